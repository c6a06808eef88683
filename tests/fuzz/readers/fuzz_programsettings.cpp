// libFuzzer target: any Config.INI reads into settings that the editor
// writes back in a form it reads unchanged. The editor writes its settings
// over the file it read, keeping what it does not write (a window state it
// does not know), so the check writes over the file as well.

#include "fuzzcheck.h"
#include "platform/inifile.h"
#include "shell/programsettings.h"

using namespace zl;

namespace {

QByteArray writtenOver(IniFile ini, const ProgramSettings& settings) {
    settings.write(ini);
    return ini.toBytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const IniFile file = IniFile::fromBytes(bytesOf(data, size));
    ProgramSettings settings;
    settings.read(file);
    const QByteArray first = writtenOver(file, settings);
    const IniFile rewritten = IniFile::fromBytes(first);
    ProgramSettings again;
    require(again.read(rewritten), "written settings are of this version");
    require(writtenOver(rewritten, again) == first, "settings written and read write unchanged");
    return 0;
}
