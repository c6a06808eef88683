/*
 * Serializes and parses a file block header. toBytes() derives the name-encoding, large-size and
 * salt flags from the fields and lays out the fixed part, any high size words, the name and the
 * salt. It then fills in the size field and seals the header. fromBytes() reads the same layout
 * back and turns stored "\" separators into "/".
 */
#include "cryptext/rar/rarfileheader.h"

#include "cryptext/archiveerror.h"
#include "cryptext/rar/rarblock.h"
#include "cryptext/rar/rarname.h"

namespace zl {

namespace {

[[noreturn]] void damaged() {
    throw ArchiveError(ArchiveError::Damaged,
                       QStringLiteral("Архив повреждён: неверный заголовок файла"));
}

// Readers before 5.0 take both slashes as separators; "\" is what they write.
QString storedName(const QString& name) {
    // Example: "dir/a.txt" is stored as "dir\a.txt".
    return QString(name).replace(u'/', u'\\');
}

} // namespace

QByteArray RarFileHeader::toBytes() const {
    const RarName::Field field = RarName::encode(storedName(name));
    // Sizes above 32 bits need the LargeSizes flag and two extra high words after the fixed part.
    const bool large = packedSize > 0xffffffffu || size > 0xffffffffu;
    // The content flags are set or cleared from the data itself, whatever `flags` holds, so the
    // header never claims a Unicode name, large sizes or a salt it does not carry.
    quint16 headerFlags = flags | rar::LongBlock;
    headerFlags = field.unicode ? headerFlags | rar::UnicodeName : headerFlags & ~rar::UnicodeName;
    headerFlags = large ? headerFlags | rar::LargeSizes : headerFlags & ~rar::LargeSizes;
    headerFlags = salt.isEmpty() ? headerFlags & ~rar::HasSalt : headerFlags | rar::HasSalt;

    // Bytes 0–1 are the checksum, left zero until seal(); byte 2 is the type and bytes 3–4 the
    // flags.
    QByteArray header(5, '\0');
    // Room for every field at once: a header is written twice for each file.
    header.reserve(rar::kFileHeaderFixedSize + 8 + field.bytes.size() + salt.size());
    header[2] = char(rar::FileBlock);
    RarBlock::write16(header, 3, headerFlags);
    // Placeholder for the header size at offset 5, written once the full length is known.
    RarBlock::append16(header, 0);
    // Only the low 32 bits go here; the high halves follow at offset 32 when `large`.
    RarBlock::append32(header, quint32(packedSize));
    RarBlock::append32(header, quint32(size));
    header.append(char(hostOs));
    RarBlock::append32(header, crc);
    RarBlock::append32(header, dosTime);
    header.append(char(version));
    header.append(char(method));
    RarBlock::append16(header, quint16(field.bytes.size()));
    RarBlock::append32(header, attributes);
    if (large) {
        RarBlock::append32(header, quint32(packedSize >> 32));
        RarBlock::append32(header, quint32(size >> 32));
    }
    header += field.bytes;
    header += salt;
    // The size field has 16 bits, so a long enough name plus salt cannot be described.
    if (header.size() > 0xffff)
        throw ArchiveError(ArchiveError::InputOutput,
                           QStringLiteral("Слишком длинное имя: ") + name);
    // The size goes in before sealing, because the checksum covers it.
    RarBlock::write16(header, 5, quint16(header.size()));
    RarBlock::seal(header);
    return header;
}

RarFileHeader RarFileHeader::fromBytes(const QByteArray& header) {
    // The size check guarantees the fixed-offset reads below, up to byte 31, stay in range.
    if (header.size() < rar::kFileHeaderFixedSize)
        damaged();
    RarFileHeader h;
    h.flags = RarBlock::flags(header);
    h.packedSize = RarBlock::read32(header, 7);
    h.size = RarBlock::read32(header, 11);
    h.hostOs = quint8(header.at(15));
    h.crc = RarBlock::read32(header, 16);
    h.dosTime = RarBlock::read32(header, 20);
    h.version = quint8(header.at(24));
    h.method = quint8(header.at(25));
    const int nameSize = RarBlock::read16(header, 26);
    h.attributes = RarBlock::read32(header, 28);
    int at = rar::kFileHeaderFixedSize;
    // The high words sit right after the fixed part, so the name starts 8 bytes later when they
    // are present.
    if (h.flags & rar::LargeSizes) {
        if (header.size() < at + 8)
            damaged();
        h.packedSize |= quint64(RarBlock::read32(header, at)) << 32;
        h.size |= quint64(RarBlock::read32(header, at + 4)) << 32;
        at += 8;
    }
    // A name length read from the header may point past its end.
    if (header.size() < at + nameSize)
        damaged();
    h.name = RarName::decode(header.mid(at, nameSize), h.flags & rar::UnicodeName);
    h.name.replace(u'\\', u'/');
    at += nameSize;
    if (h.flags & rar::HasSalt) {
        if (header.size() < at + rar::kSaltSize)
            damaged();
        // The salt always has kSaltSize bytes; any bytes after it are ignored.
        h.salt = header.mid(at, rar::kSaltSize);
    }
    return h;
}

} // namespace zl
