#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

#include "cryptext/rar/rarformat.h"
#include "cryptext/rar/rarkey.h"
#include "cryptext/rar/rarreader.h"

class QIODevice;

namespace zl {

// Writes an archive block by block to a seekable device: marker and main
// header, stored entries, end block. A file's checksum is known only after
// its data, so its header is written first and filled in afterwards.
// Blocks are gathered and go to the device in large pieces: a project holds
// hundreds of small files, and a write for each of their headers and data
// would cost more than the data itself.
class RarWriter {
public:
    explicit RarWriter(QIODevice& out);

    // The marker goes to the device at once, so a target that takes no bytes
    // fails before any file is read.
    void begin(quint16 mainFlags = 0, const QByteArray& signature = rar::kRarSignature);
    // Entries added after this are encrypted with the key and carry the salt.
    void setEncryption(const QByteArray& salt, const RarKey& key);

    // `mode` holds Unix permission bits.
    void addDirectory(const QString& name, const QDateTime& modified, quint32 mode);
    // Stores `size` bytes read from `content`.
    void addFile(const QString& name, QIODevice& content, qint64 size, const QDateTime& modified,
                 quint32 mode);
    void addRaw(const RarReader& reader, const RarReader::Entry& entry);
    // Writes the end block and everything still gathered.
    void finish();

private:
    RarFileHeader headerFor(const QString& name, const QDateTime& modified,
                            quint32 attributes) const;
    quint32 storeData(const QString& name, QIODevice& content, qint64 size);
    qint64 position() const { return m_gatheredAt + m_gathered.size(); }
    // Room for `size` more bytes at the end of what is gathered.
    char* append(qint64 size);
    void put(const QByteArray& bytes);
    // Overwrites bytes put before, at their offset in the archive.
    void replace(qint64 offset, const QByteArray& bytes);
    void flushIfFull();
    void flush();
    void write(const char* data, qint64 size);
    void seekTo(qint64 offset);

    QIODevice& m_out;
    QByteArray m_gathered;
    // Where the gathered bytes go on the device.
    qint64 m_gatheredAt = 0;
    QByteArray m_salt;
    std::optional<RarKey> m_key;
};

} // namespace zl
