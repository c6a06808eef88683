#pragma once

#include <QObject>

namespace zl {

class Component;
class MainWindow;

// The value box "Значение" of the editing toolbar, which edits the points of
// the selected answers and pointers and the time of the selected timers, and
// the current page's maximum command.
class ScoringCommands : public QObject {
    Q_OBJECT
public:
    explicit ScoringCommands(MainWindow& form);

    // Sets every selected answer's and pointer's points and every selected
    // timer's time, each clamped to what it can hold.
    void applyValue(int value);
    void showPageMaximum();

private:
    // Range, step and value follow the current object's own flags.
    void setUpValueBox();
    void setUpForSeveral();

    MainWindow& m_form;
};

} // namespace zl
