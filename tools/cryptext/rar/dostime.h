#pragma once

#include <QDateTime>
#include <QtGlobal>

namespace zl {

// The DOS date and time of a file header: local time, two-second steps,
// years 1980 to 2107.
class DosTime {
public:
    // Times outside the range are clamped to its ends.
    static quint32 fromDateTime(const QDateTime& time);
    // An impossible date gives an invalid QDateTime.
    static QDateTime toDateTime(quint32 dosTime);
};

} // namespace zl
