/*
 * Turns the nine rwx bits of a Unix mode into Qt's owner, group and other flags by checking each
 * table bit; file type, setuid, setgid and sticky bits are ignored.
 */
#include "cryptext/rar/unixmode.h"

namespace zl {

namespace {

struct Bit {
    quint32 mode;
    QFileDevice::Permission permission;
};

const Bit kBits[] = {
    {0400, QFileDevice::ReadOwner}, {0200, QFileDevice::WriteOwner}, {0100, QFileDevice::ExeOwner},
    {0040, QFileDevice::ReadGroup}, {0020, QFileDevice::WriteGroup}, {0010, QFileDevice::ExeGroup},
    {0004, QFileDevice::ReadOther}, {0002, QFileDevice::WriteOther}, {0001, QFileDevice::ExeOther},
};

} // namespace

// 0754 gives owner read, write and execute, group read and execute, others read; Qt's user flags
// stay unset.
QFileDevice::Permissions UnixMode::toPermissions(quint32 mode) {
    QFileDevice::Permissions permissions;
    for (const Bit& bit : kBits)
        if (mode & bit.mode)
            permissions |= bit.permission;
    return permissions;
}

} // namespace zl
