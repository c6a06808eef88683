#pragma once

#include <QFileDevice>

namespace zl {

// Unix permission bits (rwxrwxrwx) as Qt's permission flags and back.
class UnixMode {
public:
    static quint32 fromPermissions(QFileDevice::Permissions permissions);
    static QFileDevice::Permissions toPermissions(quint32 mode);
};

} // namespace zl
