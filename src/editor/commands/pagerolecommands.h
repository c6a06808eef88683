#pragma once

#include <QObject>

namespace zl {

class ComponentDeleter;
class TAnchor;
class Component;
class MainWindow;

// Keeps the page table, the page tabs and the page itself in step with the
// components that give a page its role: an anchor that makes it the start or
// final page clears it of what cannot stay there; anchors, descriptions and
// groupings show on the page's tab.
class PageRoleCommands : public QObject {
    Q_OBJECT
public:
    PageRoleCommands(MainWindow& form, ComponentDeleter& deleter);

    // "Дополнительная настройка" of an anchor: where the page is always shown.
    void configureAnchor(TAnchor& anchor);

private:
    void takePlaced(Component* component);
    // A start or final page keeps no answers, groups, timers, descriptions
    // or groupings.
    void clearForRole(TAnchor& anchor);
    void makeFinal(TAnchor& anchor);

    MainWindow& m_form;
    ComponentDeleter& m_deleter;
};

} // namespace zl
