/*
 * Frames an embedded object's storage with a 12-byte header: signature at offset 0, aspect at 4,
 * storage length at 8, and the storage from 12.
 */
#include "project/files/olestream.h"

#include <QtEndian>

namespace zl {
namespace {

constexpr char kSignature[4] = {'B', 'D', 'O', 'C'};
constexpr int kHeaderSize = 12;

qint32 int32At(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<qint32>(bytes.constData() + offset);
}

void appendInt32(QByteArray& bytes, qint32 value) {
    char little[4];
    qToLittleEndian(value, little);
    bytes.append(little, 4);
}

} // namespace

std::optional<OleStream> readOleStream(const QByteArray& bytes) {
    if (bytes.size() < kHeaderSize || !bytes.startsWith(QByteArrayView(kSignature, 4)))
        return std::nullopt;
    // The size check above guarantees that bytes 4 to 11 exist.
    const qint32 length = int32At(bytes, 8);
    // Bytes past the stated length are ignored: a 20-byte input stating length 5 yields 5 bytes of
    // storage, and the last 3 bytes are dropped.
    if (length < 0 || length > bytes.size() - kHeaderSize)
        return std::nullopt;
    return OleStream{int32At(bytes, 4), bytes.mid(kHeaderSize, length)};
}

QByteArray writeOleStream(const OleStream& stream) {
    QByteArray bytes;
    bytes.reserve(kHeaderSize + stream.storage.size());
    bytes.append(kSignature, 4);
    appendInt32(bytes, stream.aspect);
    appendInt32(bytes, qint32(stream.storage.size()));
    bytes.append(stream.storage);
    return bytes;
}

} // namespace zl
