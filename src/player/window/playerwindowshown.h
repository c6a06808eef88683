#pragma once

#include "player/attempt/pagefacts.h"
#include "player/window/playerwindow.h"

#include <QHash>
#include <QLineEdit>
#include <QPointer>

namespace zl {

// What the window knows of a page or the band on screen: its components by
// section, their stored captions and the respondent's fields.
struct PlayerWindow::Shown {
    LoadedPage loaded;
    int page = 0;
    QHash<int, Component*> bySection;
    QHash<int, QString> captions; // as stored, before placeholders
    QHash<int, QPointer<QLineEdit>> edits;
    QList<int> hidden; // sections the player never shows

    ~Shown() {
        for (const QPointer<QLineEdit>& edit : std::as_const(edits))
            delete edit.data();
    }
};

} // namespace zl
