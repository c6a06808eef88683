#pragma once

#include <QObject>

class QWidget;

namespace zl {

class ChoiceGroup;
class Component;
class MainWindow;
struct ActionContext;

// "Действия" (the component menu, the canvas menu, the editing toolbar,
// Alt with a double click): the action dialog for the current object's list,
// or for the page's own list while the canvas is current.
class ActionCommands : public QObject {
    Q_OBJECT
public:
    explicit ActionCommands(MainWindow& form);

    void editCurrent();

private:
    void editComponent(Component& component);
    void editPage();
    void offerToolbarButton();

    MainWindow& m_form;
};

// An answer of the plain kind, a timer or a universal button: the components
// whose "Действия" edit a list of their own.
bool ownsActionList(const Component& component);

// What the action dialogs of this editor work with.
ActionContext actionContextOf(MainWindow& form);

// The right or the wrong list of a choice group, in the action dialog; the
// group takes the list when the dialog is confirmed.
void editChoiceGroupActions(MainWindow& form, ChoiceGroup& group, bool right, QWidget* parent);

} // namespace zl
