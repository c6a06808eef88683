/*
 * Provides little-endian reads and writes at byte offsets of a header array, plus its checksum.
 * seal() and isSealed() share checksum(), so a header sealed after its last field is written
 * passes isSealed() unchanged.
 */
#include "cryptext/rar/rarblock.h"

#include <QtEndian>
#include <libdeflate.h>

namespace zl {

quint16 RarBlock::checksum(const QByteArray& header) {
    // Skips bytes 0–1, the checksum's own field, so the header needs at least two bytes.
    return quint16(libdeflate_crc32(0, header.constData() + 2, size_t(header.size() - 2)) & 0xffff);
}

void RarBlock::seal(QByteArray& header) {
    write16(header, 0, checksum(header));
}

bool RarBlock::isSealed(const QByteArray& header) {
    // The length test comes first, so checksum() never runs on a header shorter than its checksum
    // field.
    return header.size() >= 2 && read16(header, 0) == checksum(header);
}

// The offset plus the field width must lie within the array; nothing here checks it.
quint16 RarBlock::read16(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

quint32 RarBlock::read32(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

void RarBlock::write16(QByteArray& bytes, int offset, quint16 value) {
    qToLittleEndian(value, bytes.data() + offset);
}

void RarBlock::write32(QByteArray& bytes, int offset, quint32 value) {
    qToLittleEndian(value, bytes.data() + offset);
}

void RarBlock::append16(QByteArray& bytes, quint16 value) {
    // Grows the array, then writes into its new last two bytes.
    bytes.resize(bytes.size() + 2);
    write16(bytes, bytes.size() - 2, value);
}

void RarBlock::append32(QByteArray& bytes, quint32 value) {
    bytes.resize(bytes.size() + 4);
    write32(bytes, bytes.size() - 4, value);
}

} // namespace zl
