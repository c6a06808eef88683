#pragma once

#include <QPoint>
#include <Qt>

namespace zl {

class Component;

// A mouse event on a component, in the component's own coordinates (its top
// left corner is 0, 0).
struct ComponentMouse {
    QPoint pos;
    Qt::MouseButton button = Qt::NoButton; // the button that changed, none for a move
    Qt::MouseButtons buttons;              // the buttons held
    Qt::KeyboardModifiers modifiers;
    bool doubleClick = false; // the second press of a double click
};

// The editor side of a component: components never handle their own mouse
// events but hand every press, move and release to their host, and tell it
// whenever something the page file holds of them changes. The main window
// implements it; the player leaves components without a host.
class ComponentHost {
public:
    virtual ~ComponentHost() = default;
    virtual void ControlMouseDown(Component& component, const ComponentMouse& mouse) = 0;
    virtual void ControlMouseMove(Component& component, const ComponentMouse& mouse) = 0;
    virtual void ControlMouseUp(Component& component, const ComponentMouse& mouse) = 0;
    // A stored value, the place or the size of the component changed.
    virtual void componentEdited(Component& component) = 0;
};

} // namespace zl
