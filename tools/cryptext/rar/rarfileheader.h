#pragma once

#include <QByteArray>
#include <QString>

#include "cryptext/rar/rarformat.h"

namespace zl {

// One file header: the entry's name (with "/" between folders), sizes,
// checksum, time, attributes and encryption salt.
class RarFileHeader {
public:
    QString name;
    quint16 flags = 0;
    quint64 packedSize = 0;
    quint64 size = 0;
    quint8 hostOs = rar::Unix;
    quint32 crc = 0;
    quint32 dosTime = 0;
    quint8 version = rar::kVersionNeeded;
    quint8 method = rar::kStoreMethod;
    quint32 attributes = 0;
    QByteArray salt;

    bool isDirectory() const { return (flags & rar::DirectoryMask) == rar::DirectoryMask; }
    bool isEncrypted() const { return flags & rar::Encrypted; }

    // The complete header with its checksum.
    QByteArray toBytes() const;
    // Reads a complete header whose checksum has been checked; a field that
    // runs past the header's end is a damaged archive.
    static RarFileHeader fromBytes(const QByteArray& header);
};

} // namespace zl
