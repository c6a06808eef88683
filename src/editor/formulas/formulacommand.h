#pragma once

#include <QObject>
#include <functional>
#include <memory>

namespace zl {

class EquationServer;
class FormulaHolder;
class Component;
class MainWindow;

// "Текст" on a formula or a formula answer: the formula window edits the
// current object's formula through the equation server, which is started
// on first use and kept. Any other current object goes to `otherwise`, the
// text dialog.
//
// Without the server the formulas stay as they are, shown by their
// snapshots. A formula of an older program cannot be edited here; the
// author may replace it by a new one.
class FormulaCommand : public QObject {
    Q_OBJECT
public:
    FormulaCommand(MainWindow& form, std::function<void()> otherwise);
    ~FormulaCommand() override;

    void editCurrent();
    // The server, made on first use; null when none is installed.
    EquationServer* server();

private:
    void editFormula(FormulaHolder& formula);
    void serverFailed();
    // Any answer from a running server: it started after all.
    void serverAnswered();
    void enableFormulaTools(bool enabled);

    MainWindow& m_form;
    std::function<void()> m_otherwise;
    std::unique_ptr<EquationServer> m_server;
};

} // namespace zl
