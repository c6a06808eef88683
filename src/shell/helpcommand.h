#pragma once

#include <QObject>
#include <QString>

namespace zl {

class MainWindow;

// "Справка" > "Помощь..." and F1: the program's manual, an HTML page in the
// program directory, opened with the desktop's browser.
class HelpCommand : public QObject {
    Q_OBJECT
public:
    explicit HelpCommand(MainWindow& form);

    // The manual's first page under a program directory.
    static QString manualPath(const QString& programDirectory);

    void open();

private:
    MainWindow& m_form;
};

} // namespace zl
