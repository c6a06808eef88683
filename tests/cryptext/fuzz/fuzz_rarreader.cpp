// libFuzzer target: any bytes given to the reader end in entries or in an
// ArchiveError, never in a crash, a hang or a read out of bounds.

#include "cryptext/archiveerror.h"
#include "cryptext/rar/rarkey.h"
#include "cryptext/rar/rarreader.h"
#include "cryptext/safepath.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>

using namespace zl;

namespace {

// A fixed key: deriving one per input would leave no time for fuzzing, and
// the decryption path only needs some key.
const RarKey& fixedKey() {
    static const RarKey key = RarKey::fromBytes(QByteArray(16, 'k'), QByteArray(16, 'v'));
    return key;
}

void readEntries(QBuffer& archive) {
    const RarReader reader(archive);
    const SafePath destination(QStringLiteral("/nonexistent-destination"));
    for (const RarReader::Entry& entry : reader.entries()) {
        try {
            destination.target(entry.header.name);
            reader.extract(entry, nullptr, &fixedKey());
        } catch (const ArchiveError&) {
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer archive(&bytes);
    archive.open(QIODevice::ReadOnly);
    try {
        readEntries(archive);
    } catch (const ArchiveError&) {
    }
    return 0;
}
