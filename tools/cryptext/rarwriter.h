#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

#include "cryptext/rarformat.h"
#include "cryptext/rarkey.h"
#include "cryptext/rarreader.h"

class QIODevice;

namespace zl {

// Writes an archive block by block to a seekable device: marker and main
// header, stored entries, end block. A file's checksum is known only after
// its data, so its header is written first and filled in afterwards.
class RarWriter {
public:
    explicit RarWriter(QIODevice& out) : m_out(out) {}

    void begin(quint16 mainFlags = 0, const QByteArray& signature = rar::kRarSignature);
    // Entries added after this are encrypted with the key and carry the salt.
    void setEncryption(const QByteArray& salt, const RarKey& key);

    // `mode` holds Unix permission bits.
    void addDirectory(const QString& name, const QDateTime& modified, quint32 mode);
    // Stores `size` bytes read from `content`.
    void addFile(const QString& name, QIODevice& content, qint64 size, const QDateTime& modified,
                 quint32 mode);
    void addRaw(const RarReader& reader, const RarReader::Entry& entry);
    void finish();

private:
    RarFileHeader headerFor(const QString& name, const QDateTime& modified,
                            quint32 attributes) const;
    quint32 storeData(const QString& name, QIODevice& content, qint64 size);
    void put(const char* data, qint64 size);
    void put(const QByteArray& bytes) { put(bytes.constData(), bytes.size()); }
    void seekTo(qint64 offset);

    QIODevice& m_out;
    QByteArray m_salt;
    std::optional<RarKey> m_key;
};

} // namespace zl
