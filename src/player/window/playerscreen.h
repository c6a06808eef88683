#pragma once

class QAction;
class QMenuBar;

namespace zl {

class ControlBar;
class PageView;
class PlayerCanvas;

// The player window's widgets: the band and the page, the control bar
// under them, the view that shows the three, and the menu when the test
// has one.
struct PlayerScreen {
    PlayerCanvas* band = nullptr;
    PlayerCanvas* page = nullptr;
    ControlBar* bar = nullptr;
    PageView* view = nullptr;
    QMenuBar* menuBar = nullptr;
    QAction* interruptAction = nullptr;
};

} // namespace zl
