/*
 * Ties the check action to run, which writes the current page, checks the project's page files and
 * shows the findings in one CheckWindow, created on the first run and reused after. The window's
 * "check again" signal runs the check again, and choosing a finding calls goTo. The QPointer turns
 * null if the window is destroyed, so the next run creates a new one.
 */
#include "editor/commands/testcheckcommand.h"

#include "components/core/component.h"
#include "editor/canvas/pageeditor.h"
#include "editor/pages/pagestore.h"
#include "editor/window/mainactions.h"
#include "editor/window/mainwindow.h"
#include "editor/window/pagetabs.h"
#include "testlogic/checkwindow.h"

#include <QAction>

namespace zl {

TestCheckCommand::TestCheckCommand(MainWindow& form) : QObject(&form), m_form(form) {
    QAction* action = form.actions().checkTest;
    action->setEnabled(true);
    connect(action, &QAction::triggered, this, &TestCheckCommand::run);
}

QList<CheckFinding> TestCheckCommand::check() {
    // The check reads the page files: the page on the canvas is written first.
    m_form.pageStore().SavePage(m_form.project().CurrentPage);
    return checkTest(m_form.project(), m_form.workingDirectory());
}

QList<CheckFinding> TestCheckCommand::run() {
    const QList<CheckFinding> findings = check();
    if (!m_window) {
        m_window = new CheckWindow(&m_form);
        connect(m_window, &CheckWindow::findingChosen, this, &TestCheckCommand::goTo);
        connect(m_window, &CheckWindow::checkAgain, this, &TestCheckCommand::run);
    }
    m_window->showFindings(findings);
    m_window->show();
    m_window->raise();
    return findings;
}

void TestCheckCommand::showPage(int page) {
    // Page 0 is the band; other pages are numbered from 1, so page 3 is tab index 2. The band
    // action is triggered only when the mode has to change.
    const bool band = page == 0;
    if (band != m_form.bandEditing())
        m_form.actions().bandEdit->trigger();
    if (!band)
        m_form.pageTabs()->setCurrentIndex(page - 1);
}

void TestCheckCommand::goTo(const CheckFinding& finding) {
    showPage(finding.page);
    PageEditor& editor = m_form.pageEditor();
    editor.deselectAll();
    // value() gives null for a section that names no component, and then the canvas itself is made
    // current.
    if (Component* component = m_form.pageStore().components().value(finding.section))
        editor.chooseObject(component->displayName());
    else
        editor.makeCanvasCurrent();
}

} // namespace zl
