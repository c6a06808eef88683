#pragma once

#include <QByteArray>
#include <QList>

#include "cryptext/rar/rarfileheader.h"

class QIODevice;

namespace zl {

class RarKey;

// Reads the headers of an archive from a device that the caller keeps open:
// an archive starting with "Rar!" or the project's "Zlt2", or one appended to
// a program. Every size is checked against the device before it is used, so
// a truncated or damaged archive ends in an ArchiveError, never in a large
// allocation or a read past the end.
class RarReader {
public:
    struct Entry {
        RarFileHeader header;
        qint64 headerOffset = 0;
        qint64 dataOffset = 0;
    };

    explicit RarReader(QIODevice& device);

    // Where the marker of the archive starts, or -1 when the device holds no
    // archive. A marker inside a program counts only when a valid main
    // header follows it.
    static qint64 findArchive(QIODevice& device);

    qint64 archiveOffset() const { return m_archiveOffset; }
    qint64 mainHeaderOffset() const;
    const QByteArray& mainHeader() const { return m_mainHeader; }
    bool isLocked() const;
    const QList<Entry>& entries() const { return m_entries; }

    // Streams the entry's data into `sink` (none: only check it), decrypting
    // with `key` when the entry is encrypted. Returns whether the data
    // matches the checksum of the header.
    bool extract(const Entry& entry, QIODevice* sink, const RarKey* key) const;
    // Copies the entry's header and data unchanged.
    void copyRaw(const Entry& entry, QIODevice& out) const;
    // Copies `size` bytes from `offset` of one device to the end of another.
    static void copyRange(QIODevice& from, qint64 offset, qint64 size, QIODevice& to);

private:
    // The device's size is passed along: asking a file for it is a system call.
    static bool hasMainHeaderAt(QIODevice& device, qint64 deviceSize, qint64 offset);
    static QByteArray headerAt(QIODevice& device, qint64 deviceSize, qint64 offset);
    void readMainHeader();
    void readBlocks();
    qint64 readFileBlock(const QByteArray& header, qint64 offset);
    void checkSizes(const RarFileHeader& header) const;

    QIODevice& m_device;
    // Read once: the archive does not change while it is read.
    qint64 m_size;
    qint64 m_archiveOffset = -1;
    QByteArray m_mainHeader;
    QList<Entry> m_entries;
};

} // namespace zl
