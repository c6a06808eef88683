/*
 * Opens a RAR 1.5–4.x archive on a device, possibly after leading bytes. The constructor finds the
 * marker, checks the main header and walks every block up to the end block, recording each file
 * entry's header and data offsets. extract() and copyRaw() later read at those recorded offsets,
 * so the device must keep its contents for the reader's lifetime. Each read names its own offset
 * through readAt(), and damage or early end throws ArchiveError.
 */
#include "cryptext/rar/rarreader.h"

#include "cryptext/rar/aescbc.h"
#include "cryptext/archiveerror.h"
#include "cryptext/rar/rarblock.h"
#include "platform/filewrite.h"

#include <QFileDevice>
#include <QIODevice>
#include <cerrno>
#include <libdeflate.h>
#include <optional>
#include <unistd.h>

namespace zl {

namespace {

// The marker scan reads 1 MiB at a time; entry data is decrypted and copied in 256 KiB chunks.
constexpr qint64 kScanChunk = 1 << 20;
constexpr qint64 kDataChunk = 1 << 18;
// Enough for the headers of a project's entries: a name of some dozens of
// characters, the salt.
constexpr qint64 kHeaderPeek = 256;

[[noreturn]] void damaged(const QString& why) {
    throw ArchiveError(ArchiveError::Damaged, QStringLiteral("Архив повреждён: ") + why);
}

[[noreturn]] void truncated() {
    damaged(QStringLiteral("неожиданный конец файла"));
}

// Reads up to `size` bytes at `offset`; fewer at the end of the device, -1 on
// a failure with nothing read. A file is read with pread(): one system call
// where a seek and a read take two, and an archive is read at a new offset
// for every header and every entry.
qint64 readAt(QIODevice& device, qint64 offset, char* data, qint64 size) {
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    // pread() is used only when the device is a file with an open handle; other devices seek and
    // read.
    const int handle = file ? file->handle() : -1;
    if (handle < 0)
        return device.seek(offset) ? device.read(data, size) : -1;
    qint64 done = 0;
    while (done < size) {
        const ssize_t got = ::pread(handle, data + done, size_t(size - done), off_t(offset + done));
        // A call interrupted by a signal is retried rather than reported as a failure.
        if (got < 0 && errno == EINTR)
            continue;
        // End of file or an error after some bytes returns the partial count; with nothing read it
        // returns 0 or -1.
        if (got <= 0)
            return done > 0 ? done : got;
        done += got;
    }
    return done;
}

QByteArray readAt(QIODevice& device, qint64 offset, qint64 size) {
    QByteArray bytes(size, Qt::Uninitialized);
    // A failure (-1) is clamped to an empty array.
    bytes.resize(qMax<qint64>(0, readAt(device, offset, bytes.data(), size)));
    return bytes;
}

bool startsWithMarker(const QByteArray& head) {
    const QByteArray tail = rar::kMarker.mid(4);
    // The last three bytes must match the marker, and the first four are either the RAR signature
    // or the project one.
    return head.size() == rar::kMarker.size() && head.mid(4) == tail &&
           (head.startsWith(rar::kRarSignature) || head.startsWith(rar::kProjectSignature));
}

} // namespace

RarReader::RarReader(QIODevice& device) : m_device(device), m_size(device.size()) {
    m_archiveOffset = findArchive(device);
    if (m_archiveOffset < 0)
        throw ArchiveError(ArchiveError::Damaged, QStringLiteral("Файл не является архивом"));
    readMainHeader();
    readBlocks();
}

qint64 RarReader::mainHeaderOffset() const {
    return m_archiveOffset + rar::kMarker.size();
}

bool RarReader::isLocked() const {
    return RarBlock::flags(m_mainHeader) & rar::LockedArchive;
}

qint64 RarReader::findArchive(QIODevice& device) {
    const qint64 size = device.size();
    // An archive at offset 0 is checked first, and only there is the project signature accepted.
    if (startsWithMarker(readAt(device, 0, qMin<qint64>(rar::kMarker.size(), size))))
        return 0;
    // Chunks overlap by six bytes, so a 7-byte marker split across a chunk boundary is found whole
    // in the next chunk.
    const qint64 overlap = rar::kMarker.size() - 1;
    for (qint64 chunkStart = 0; chunkStart < size; chunkStart += kScanChunk - overlap) {
        const QByteArray chunk = readAt(device, chunkStart, qMin(kScanChunk, size - chunkStart));
        for (qsizetype at = chunk.indexOf(rar::kMarker); at >= 0;
             at = chunk.indexOf(rar::kMarker, at + 1)) {
            // A marker-like sequence inside leading data counts only if a sealed main header
            // follows it.
            if (hasMainHeaderAt(device, size, chunkStart + at + rar::kMarker.size()))
                return chunkStart + at;
        }
        // A chunk shorter than requested means the end of the device.
        if (chunk.size() < kScanChunk)
            break;
    }
    return -1;
}

bool RarReader::hasMainHeaderAt(QIODevice& device, qint64 deviceSize, qint64 offset) {
    const QByteArray header = headerAt(device, deviceSize, offset);
    return header.size() >= rar::kMainHeaderSize && RarBlock::type(header) == rar::MainBlock &&
           RarBlock::isSealed(header);
}

// The whole header at the offset, or nothing when it does not fit the device.
// One read takes a usual header whole; a longer one is read on.
QByteArray RarReader::headerAt(QIODevice& device, qint64 deviceSize, qint64 offset) {
    if (offset + rar::kBaseHeaderSize > deviceSize)
        return {};
    QByteArray header = readAt(device, offset, qMin(kHeaderPeek, deviceSize - offset));
    if (header.size() < rar::kBaseHeaderSize)
        return {};
    const quint16 size = RarBlock::size(header);
    // A size below the base header would stop the block walk from advancing, so it is rejected
    // like a header that runs past the end.
    if (size < rar::kBaseHeaderSize || offset + size > deviceSize)
        return {};
    if (header.size() < size)
        header += readAt(device, offset + header.size(), size - header.size());
    if (header.size() < size)
        return {};
    // The peek may have read into the data after the header, so the result is cut to the declared
    // size.
    header.truncate(size);
    return header;
}

void RarReader::readMainHeader() {
    m_mainHeader = headerAt(m_device, m_size, mainHeaderOffset());
    if (m_mainHeader.isEmpty())
        truncated();
    if (m_mainHeader.size() < rar::kMainHeaderSize ||
        RarBlock::type(m_mainHeader) != rar::MainBlock || !RarBlock::isSealed(m_mainHeader))
        damaged(QStringLiteral("неверный заголовок архива"));
    const quint16 flags = RarBlock::flags(m_mainHeader);
    // Volumes and encrypted headers are refused here, before any block is walked.
    if (flags & rar::VolumeArchive)
        damaged(QStringLiteral("многотомные архивы не поддерживаются"));
    if (flags & rar::EncryptedHeaders)
        damaged(QStringLiteral("архивы с зашифрованными заголовками не поддерживаются"));
}

// Every step moves forward by at least one header, so a damaged archive
// cannot make the walk loop.
void RarReader::readBlocks() {
    qint64 offset = mainHeaderOffset() + m_mainHeader.size();
    for (;;) {
        const QByteArray header = headerAt(m_device, m_size, offset);
        if (header.isEmpty())
            truncated();
        const quint8 type = RarBlock::type(header);
        const quint16 flags = RarBlock::flags(header);
        // Only these three types have their checksums verified; other blocks are skipped by their
        // size alone.
        const bool checked =
            type == rar::FileBlock || type == rar::NewSubBlock || type == rar::EndBlock;
        if (checked && !RarBlock::isSealed(header))
            damaged(QStringLiteral("неверная контрольная сумма заголовка"));
        if (type == rar::EndBlock)
            return;
        if (type == rar::FileBlock) {
            offset = readFileBlock(header, offset);
            continue;
        }
        qint64 dataSize = 0;
        // A long block carries a 32-bit data size right after the base header, and that data is
        // skipped along with it.
        if (flags & rar::LongBlock) {
            if (header.size() < rar::kBaseHeaderSize + 4)
                damaged(QStringLiteral("неверный заголовок блока"));
            dataSize = RarBlock::read32(header, rar::kBaseHeaderSize);
        }
        // Example: a 20-byte header with 100 data bytes puts the next header 120 bytes on.
        offset += header.size() + dataSize;
        if (offset > m_size)
            truncated();
    }
}

qint64 RarReader::readFileBlock(const QByteArray& header, qint64 offset) {
    Entry entry;
    entry.header = RarFileHeader::fromBytes(header);
    entry.headerOffset = offset;
    entry.dataOffset = offset + header.size();
    if (entry.header.flags & (rar::SplitBefore | rar::SplitAfter))
        damaged(QStringLiteral("многотомные архивы не поддерживаются"));
    // headerAt() has ensured the header fits, so dataOffset ≤ m_size and the subtraction is not
    // negative.
    if (entry.header.packedSize > quint64(m_size - entry.dataOffset))
        truncated();
    m_entries.append(entry);
    // The next header follows the entry's packed data.
    return entry.dataOffset + qint64(entry.header.packedSize);
}

void RarReader::checkSizes(const RarFileHeader& header) const {
    if (header.method != rar::kStoreMethod)
        damaged(QStringLiteral("неподдерживаемый метод сжатия у ") + header.name);
    if (!header.isEncrypted()) {
        if (header.packedSize != header.size)
            damaged(QStringLiteral("неверный размер у ") + header.name);
        return;
    }
    if (header.version < rar::kVersionNeeded)
        damaged(QStringLiteral("неподдерживаемое шифрование у ") + header.name);
    // Encrypted data fills whole AES blocks: packedSize is a multiple of 16 and exceeds size by
    // less than 16. Example: size 20 needs packedSize 32.
    if (header.packedSize % rar::kAesBlockSize != 0 || header.packedSize < header.size ||
        header.packedSize - header.size >= rar::kAesBlockSize)
        damaged(QStringLiteral("неверный размер у ") + header.name);
}

bool RarReader::extract(const Entry& entry, QIODevice* sink, const RarKey* key) const {
    const RarFileHeader& header = entry.header;
    checkSizes(header);
    std::optional<AesCbc> cipher;
    // An encrypted entry with no data needs no key.
    if (header.isEncrypted() && header.packedSize > 0) {
        if (!key)
            throw ArchiveError(ArchiveError::WrongPassword,
                               QStringLiteral("Архив защищён паролем"));
        cipher.emplace(AesCbc::Decrypt, *key);
    }
    // The buffer is allocated once, sized to a chunk or the whole entry if that is smaller.
    QByteArray buffer(qint64(qMin<quint64>(kDataChunk, header.packedSize)), Qt::Uninitialized);
    qint64 offset = entry.dataOffset;
    quint64 packedLeft = header.packedSize;
    quint64 left = header.size;
    quint32 crc = 0;
    while (packedLeft > 0) {
        const qint64 chunk = qint64(qMin<quint64>(kDataChunk, packedLeft));
        if (readAt(m_device, offset, buffer.data(), chunk) != chunk)
            truncated();
        offset += chunk;
        if (cipher)
            cipher->process(buffer.data(), chunk);
        // The padding in the last block is decrypted but kept out of the CRC and output. Example:
        // size 20, packed 32 gives useful 20.
        const qint64 useful = qint64(qMin<quint64>(chunk, left));
        crc = libdeflate_crc32(crc, buffer.constData(), size_t(useful));
        // With a null sink the data is only decrypted and checked against the CRC.
        if (sink && !writeAll(*sink, buffer.constData(), useful))
            throw ArchiveError(ArchiveError::InputOutput, QStringLiteral("Не удалось записать ") +
                                                              header.name + ": " +
                                                              writeFailure(*sink));
        packedLeft -= quint64(chunk);
        left -= quint64(useful);
    }
    // A mismatch, whether from damaged data or a wrong key, returns false rather than throwing.
    return crc == header.crc;
}

void RarReader::copyRaw(const Entry& entry, QIODevice& out) const {
    // Copies the header and packed data verbatim, so encrypted data stays encrypted.
    copyRange(m_device, entry.headerOffset,
              entry.dataOffset + qint64(entry.header.packedSize) - entry.headerOffset, out);
}

void RarReader::copyRange(QIODevice& from, qint64 offset, qint64 size, QIODevice& to) {
    for (qint64 done = 0; done < size;) {
        const QByteArray chunk = readAt(from, offset + done, qMin(kDataChunk, size - done));
        // An empty read means the range runs past the device's end or the read failed.
        if (chunk.isEmpty())
            truncated();
        if (!writeAll(to, chunk))
            throw ArchiveError(ArchiveError::InputOutput,
                               QStringLiteral("Не удалось записать архив: ") + writeFailure(to));
        done += chunk.size();
    }
}

} // namespace zl
