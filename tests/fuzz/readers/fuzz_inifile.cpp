// libFuzzer target: any bytes read as an INI document give a document that
// writes out in a form it reads back from unchanged, and what is written
// into a document reads the same before and after it is saved.

#include "fuzzcheck.h"
#include "platform/inifile.h"

using namespace zl;

namespace {

// Every section and key of `a` reads in `b` as in `a`.
bool readsAlike(const IniFile& a, const IniFile& b) {
    if (a.sections() != b.sections())
        return false;
    for (const QString& section : a.sections()) {
        const QStringList keys = a.keys(section);
        if (keys != b.keys(section))
            return false;
        for (const QString& key : keys) {
            if (a.readString(section, key) != b.readString(section, key))
                return false;
        }
    }
    return true;
}

// The document saved and read back.
IniFile reopened(const IniFile& ini) {
    return IniFile::fromBytes(ini.toBytes());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const IniFile read = IniFile::fromBytes(bytesOf(data, size));
    const IniFile again = reopened(read);
    require(again.toBytes() == read.toBytes(), "a saved document saves again unchanged");
    require(readsAlike(read, again), "a saved document reads as it was read");

    // Every value written anew, key by key, as the editor writes its files.
    IniFile written;
    for (const QString& section : read.sections()) {
        for (const QString& key : read.keys(section))
            written.writeString(section, key, read.readString(section, key));
    }
    require(readsAlike(written, reopened(written)), "written values read the same once saved");
    return 0;
}
