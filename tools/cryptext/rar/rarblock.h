#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace zl {

// Little-endian fields and the header checksum shared by every block header.
class RarBlock {
public:
    // Low half of the CRC32 of the header after its own checksum field.
    static quint16 checksum(const QByteArray& header);
    // Writes the checksum into the first two bytes of a complete header.
    static void seal(QByteArray& header);
    static bool isSealed(const QByteArray& header);

    static quint8 type(const QByteArray& header) { return quint8(header.at(2)); }
    static quint16 flags(const QByteArray& header) { return read16(header, 3); }
    static quint16 size(const QByteArray& header) { return read16(header, 5); }

    static quint16 read16(const QByteArray& bytes, int offset);
    static quint32 read32(const QByteArray& bytes, int offset);
    static void write16(QByteArray& bytes, int offset, quint16 value);
    static void write32(QByteArray& bytes, int offset, quint32 value);
    static void append16(QByteArray& bytes, quint16 value);
    static void append32(QByteArray& bytes, quint32 value);
};

} // namespace zl
