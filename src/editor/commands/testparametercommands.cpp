#include "editor/commands/testparametercommands.h"

#include "editor/pages/pagestore.h"
#include "editor/window/mainactions.h"
#include "editor/window/mainwindow.h"
#include "project/model/pagekinds.h"
#include "project/model/project.h"
#include "project/model/testparameterrules.h"
#include "testlogic/scoring.h"
#include "testlogic/testparametersdialog.h"

#include <QAction>

namespace zl {

TestParameterCommands::TestParameterCommands(MainWindow& form)
    : QObject(&form), m_form(form), m_askPassword(passwordFormPrompt()) {
    QAction* action = form.actions().testSettings;
    action->setEnabled(true);
    connect(action, &QAction::triggered, this, &TestParameterCommands::editParameters);
}

void TestParameterCommands::editParameters() {
    Project& project = m_form.project();
    // The test maximum reads the page files, so the page on the canvas goes
    // to its folder first.
    m_form.pageStore().SavePage(project.CurrentPage);
    ParametrContext context;
    context.finalPage = finalPage(project) != 0;
    context.questions = questionCount(project);
    context.pageCount = project.Questions.Count;
    context.testMaximum = [this](const TestMaximumOptions& options) {
        return testMaximum(m_form.project(), m_form.workingDirectory(), options);
    };
    context.askPassword = m_askPassword;
    TestParametersDialog dialog(project.Parameters, context, &m_form);
    // Every way of closing keeps the settings, Escape included.
    dialog.exec();
    project.Parameters = dialog.parameters();
}

} // namespace zl
