#pragma once

#include <QFileDevice>

namespace zl {

// Unix permission bits (rwxrwxrwx) as Qt's permission flags.
class UnixMode {
public:
    static QFileDevice::Permissions toPermissions(quint32 mode);
};

} // namespace zl
