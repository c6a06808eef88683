#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QIODevice>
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

// Why a write failed, for the author: a full disk by name, any other cause
// in the system's words. Qt marks a write refused for want of space (ENOSPC)
// as a resource error.
inline QString writeFailure(const QIODevice& out) {
    const auto* file = qobject_cast<const QFileDevice*>(&out);
    if (file && file->error() == QFileDevice::ResourceError)
        return QStringLiteral("Нет места на диске");
    return out.errorString();
}

} // namespace zl
