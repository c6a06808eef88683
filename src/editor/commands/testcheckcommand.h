#pragma once

#include "testlogic/checkwindow.h"
#include "testlogic/testcheck.h"

#include <QObject>
#include <QPointer>

namespace zl {

class MainWindow;

// "Дополнительно" → "Проверить тест" (F7): writes the page on the canvas,
// checks the whole test and shows the findings; a finding chosen in the
// list shows its page with its component selected.
class TestCheckCommand : public QObject {
    Q_OBJECT
public:
    explicit TestCheckCommand(MainWindow& form);

    // Checks the test as it stands and shows the window.
    QList<CheckFinding> run();
    CheckWindow* window() const { return m_window; }
    void goTo(const CheckFinding& finding);

private:
    QList<CheckFinding> check();
    void showPage(int page);

    MainWindow& m_form;
    QPointer<CheckWindow> m_window;
};

} // namespace zl
