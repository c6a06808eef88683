/*
 * Builds an archive on a seekable device by gathering blocks in one buffer and writing it out once
 * it holds a megabyte or more. begin puts the marker and main header and writes them at once.
 * addFile puts a header without its checksum, streams the data in chunks, then replaces the
 * header: in the buffer, or on the device after seeking back. m_gatheredAt records where the
 * buffer's first byte lands, so position() and replace() can tell gathered offsets from written
 * ones. finish must come last: only it writes what is still gathered.
 */
#include "cryptext/rar/rarwriter.h"

#include "cryptext/rar/aescbc.h"
#include "cryptext/archiveerror.h"
#include "cryptext/rar/dostime.h"
#include "cryptext/rar/rarblock.h"
#include "platform/filewrite.h"

#include <QIODevice>
#include <libdeflate.h>

namespace zl {

namespace {

// File data is read, checksummed and encrypted 256 KiB at a time; being a multiple of the 16-byte
// AES block, only a file's last chunk ever needs padding.
constexpr qint64 kDataChunk = 1 << 18;
// The gathered buffer goes to the device once it reaches 1 MiB.
constexpr qint64 kFlushSize = 1 << 20;
// A full buffer, plus the largest piece that can join it before it is
// written: a data chunk with its padding, or a header.
constexpr qint64 kGatherCapacity = kFlushSize + kDataChunk + 0x10000;
// File-type bits joined to the permission bits in the entry's attributes; 07777 keeps rwx for all
// three classes plus setuid, setgid and sticky.
constexpr quint32 kUnixDirectory = 0040000;
constexpr quint32 kUnixRegularFile = 0100000;
constexpr quint32 kPermissionBits = 07777;

// Rounds up to whole AES blocks: with 16-byte blocks, 100 gives 112 and 96 stays 96; 0 stays 0.
qint64 alignedToBlock(qint64 size) {
    return (size + rar::kAesBlockSize - 1) / rar::kAesBlockSize * rar::kAesBlockSize;
}

// Zero-filled header of `size` bytes with type at byte 2, flags at 3 and size at 5; sealed last so
// seal sees the finished fields.
QByteArray block(rar::BlockType type, quint16 flags, int size) {
    QByteArray header(size, '\0');
    header[2] = char(type);
    RarBlock::write16(header, 3, flags);
    RarBlock::write16(header, 5, quint16(size));
    RarBlock::seal(header);
    return header;
}

} // namespace

RarWriter::RarWriter(QIODevice& out) : m_out(out) {
    // Room for a full buffer plus its largest addition, so the buffer need not grow while it
    // fills.
    m_gathered.reserve(kGatherCapacity);
}

void RarWriter::begin(quint16 mainFlags, const QByteArray& signature) {
    // Taken from the device, so the archive may start after bytes already there, such as a program
    // it is appended to.
    m_gatheredAt = m_out.pos();
    // The signature's first four bytes replace the marker's, the rest of the marker is kept.
    put(signature.left(4) + rar::kMarker.mid(4));
    put(block(rar::MainBlock, mainFlags, rar::kMainHeaderSize));
    flush();
}

void RarWriter::setEncryption(const QByteArray& salt, const RarKey& key) {
    m_salt = salt;
    m_key = key;
}

void RarWriter::addDirectory(const QString& name, const QDateTime& modified, quint32 mode) {
    RarFileHeader header = headerFor(name, modified, kUnixDirectory | (mode & kPermissionBits));
    // Assigned, not or-ed: a directory carries no size, data or encryption flag even when a key is
    // set.
    header.flags = rar::DirectoryMask;
    put(header.toBytes());
}

void RarWriter::addFile(const QString& name, QIODevice& content, qint64 size,
                        const QDateTime& modified, quint32 mode) {
    RarFileHeader header = headerFor(name, modified, kUnixRegularFile | (mode & kPermissionBits));
    header.size = quint64(size);
    // Encrypted data is padded to whole blocks: a 100-byte file is stored as 112 bytes.
    header.packedSize = quint64(m_key ? alignedToBlock(size) : size);
    if (m_key) {
        header.flags |= rar::Encrypted;
        header.salt = m_salt;
    }
    // Taken before the header is put, so replace finds it whether it is still gathered or flushed
    // meanwhile.
    const qint64 headerOffset = position();
    put(header.toBytes());
    header.crc = storeData(name, content, size);
    // Relies on the header keeping its length when only the checksum changes, since the new bytes
    // overwrite the old in place.
    replace(headerOffset, header.toBytes());
}

void RarWriter::addRaw(const RarReader& reader, const RarReader::Entry& entry) {
    // Flushed first so the copied entry lands after everything gathered; copyRaw writes to the
    // device directly, so the position is read back afterwards.
    flush();
    reader.copyRaw(entry, m_out);
    m_gatheredAt = m_out.pos();
}

void RarWriter::finish() {
    put(block(rar::EndBlock, rar::SkipIfUnknown, rar::kBaseHeaderSize));
    flush();
}

RarFileHeader RarWriter::headerFor(const QString& name, const QDateTime& modified,
                                   quint32 attributes) const {
    RarFileHeader header;
    header.name = name;
    header.dosTime = DosTime::fromDateTime(modified);
    header.attributes = attributes;
    return header;
}

// The last block of encrypted data is padded with zeros, as the format's
// readers expect; the checksum covers the file's own bytes only.
quint32 RarWriter::storeData(const QString& name, QIODevice& content, qint64 size) {
    // A new cipher for each file, so the CBC chain starts anew with every entry.
    std::optional<AesCbc> cipher;
    if (m_key)
        cipher.emplace(AesCbc::Encrypt, *m_key);
    quint32 crc = 0;
    // A size of 0 stores nothing and returns checksum 0.
    for (qint64 left = size; left > 0;) {
        const qint64 chunk = qMin(kDataChunk, left);
        const qint64 stored = cipher ? alignedToBlock(chunk) : chunk;
        // Room is reserved first so the data is read straight into the buffer; encrypted, a
        // 100-byte last chunk reserves 112.
        char* data = append(stored);
        if (content.read(data, chunk) != chunk)
            throw ArchiveError(ArchiveError::InputOutput,
                               QStringLiteral("Не удалось прочитать ") + name);
        // Computed before padding and encryption, over the chunk's own bytes only.
        crc = libdeflate_crc32(crc, data, size_t(chunk));
        if (cipher) {
            std::fill(data + chunk, data + stored, '\0');
            cipher->process(data, stored);
        }
        flushIfFull();
        left -= chunk;
    }
    return crc;
}

char* RarWriter::append(qint64 size) {
    const qsizetype at = m_gathered.size();
    m_gathered.resize(at + size);
    return m_gathered.data() + at;
}

void RarWriter::put(const QByteArray& bytes) {
    std::copy(bytes.cbegin(), bytes.cend(), append(bytes.size()));
    flushIfFull();
}

// A header still gathered is changed in place; one already written is
// written again where it stands.
void RarWriter::replace(qint64 offset, const QByteArray& bytes) {
    // An offset at or past m_gatheredAt is still in the buffer, at offset - m_gatheredAt.
    if (offset >= m_gatheredAt) {
        std::copy(bytes.cbegin(), bytes.cend(), m_gathered.data() + (offset - m_gatheredAt));
        return;
    }
    // Flushed first so the gathered bytes land at their own place; the seek back to m_gatheredAt
    // lets the next flush continue at the end.
    flush();
    seekTo(offset);
    write(bytes.constData(), bytes.size());
    seekTo(m_gatheredAt);
}

void RarWriter::flushIfFull() {
    if (m_gathered.size() >= kFlushSize)
        flush();
}

void RarWriter::flush() {
    write(m_gathered.constData(), m_gathered.size());
    m_gatheredAt += m_gathered.size();
    m_gathered.resize(0);
}

void RarWriter::write(const char* data, qint64 size) {
    if (!writeAll(m_out, data, size))
        throw ArchiveError(ArchiveError::InputOutput,
                           QStringLiteral("Не удалось записать архив: ") + writeFailure(m_out));
}

void RarWriter::seekTo(qint64 offset) {
    if (!m_out.seek(offset))
        throw ArchiveError(ArchiveError::InputOutput,
                           QStringLiteral("Не удалось записать архив: ") + m_out.errorString());
}

} // namespace zl
