#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QRandomGenerator>
#include <QString>

// Header-only, so that the archiver program shares it without linking the
// platform layer.
namespace zl {

// Writes every byte or fails. Open files Unbuffered, so that each write goes
// to the system at once: a system that stores only part of the bytes (a disk
// filling up, a file-size limit) is given the rest again, and that write fails
// with the cause, which writeFailure() names. A buffered file would report the
// same loss only when flushed, and without its cause.
inline bool writeAll(QIODevice& out, const char* data, qint64 size) {
    while (size > 0) {
        const qint64 written = out.write(data, size);
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

inline bool writeAll(QIODevice& out, const QByteArray& bytes) {
    return writeAll(out, bytes.constData(), bytes.size());
}

// Files as other programs make them: read and write for all, less what the
// user's creation mask takes away.
inline constexpr QFileDevice::Permissions kUsualFileMode =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
    QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;

// Makes a new file under a name no one can guess in the folder (`prefix`
// and a random tail; never one that exists) and opens it for writeAll():
// write-only and unbuffered. Its permissions are `permissions` less the
// creation mask. False when no file could be made; `file` says why.
inline bool createFreshFile(QFile& file, const QString& folder, const QString& prefix,
                            QFileDevice::Permissions permissions = kUsualFileMode) {
    constexpr int kAttempts = 8;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        file.setFileName(folder + u'/' + prefix +
                         QString::number(QRandomGenerator::global()->generate64(), 36));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered,
                      permissions))
            return true;
    }
    return false;
}

// Why a write failed, for the author: a full disk by name, any other cause
// in the system's words. Qt marks a write refused for want of space (ENOSPC)
// as a resource error.
inline QString writeFailure(const QIODevice& out) {
    const auto* file = qobject_cast<const QFileDevice*>(&out);
    if (file && file->error() == QFileDevice::ResourceError)
        return QStringLiteral("Нет места на диске");
    return out.errorString();
}

// Writes `bytes` as the whole of the file at `path`; empty on success, else
// "<path>: <why>".
inline QString writeWholeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return QStringLiteral("%1: %2").arg(path, file.errorString());
    if (!writeAll(file, bytes))
        return QStringLiteral("%1: %2").arg(path, writeFailure(file));
    return QString();
}

} // namespace zl
