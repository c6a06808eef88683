#pragma once

#include <QByteArray>
#include <QString>

namespace zl {

// The name field of a file header. A name of plain ASCII is stored as it is.
// Any other name is stored as an ASCII stand-in, a zero byte and the UTF-16
// name in the format's compact form, and the header gets the Unicode flag:
// that is the form every reader since 3.0 takes, on any system.
class RarName {
public:
    struct Field {
        QByteArray bytes;
        bool unicode = false;
    };

    static Field encode(const QString& name);
    static QString decode(const QByteArray& bytes, bool unicode);

private:
    static QByteArray packUtf16(const QString& name);
    static QString unpackUtf16(const QByteArray& ascii, const QByteArray& packed);
    static QString decodeBytes(const QByteArray& bytes);
};

} // namespace zl
