#pragma once

#include <QObject>

namespace zl {

class Component;
class MainWindow;

// "Условие" (the component menu, the canvas menu, the editing toolbar): the
// page's points condition while the canvas is current, the display condition
// of a label on the final page or of a universal button otherwise.
class ConditionCommands : public QObject {
    Q_OBJECT
public:
    explicit ConditionCommands(MainWindow& form);

    void editCurrent();
    // Whether "Условие" has something to edit for the current object.
    bool offered() const;

private:
    void editPage();
    void editComponent(Component& component);
    void offerToolbarButton();
    bool pageEdited() const;
    bool onFinalPage() const;

    MainWindow& m_form;
};

} // namespace zl
