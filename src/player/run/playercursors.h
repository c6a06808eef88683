#pragma once

#include <QCursor>
#include <QString>
#include <optional>

namespace zl {

// The mouse pointers of the test window, from the program directory's
// `Cursors` folder that every compiled test carries; a missing or
// unreadable file leaves Qt's own pointer in its place.
struct PlayerCursors {
    QCursor hand{Qt::PointingHandCursor};    // plain answers, universal buttons
    QCursor checked{Qt::PointingHandCursor}; // check-box answers
    QCursor number{Qt::PointingHandCursor};  // numbered answers
    QCursor pointer{Qt::CrossCursor};        // the page of a pointer page

    static PlayerCursors load(const QString& folder);
};

// A Windows cursor file: its picture, with the hot spot its header gives.
std::optional<QCursor> readCursorFile(const QString& path);
// A bitmap whose bottom-left pixel's colour is transparent, pointing with
// its centre.
std::optional<QCursor> readBitmapCursor(const QString& path);

} // namespace zl
