#include "editor/formulas/formulacommand.h"

#include "components/core/component.h"
#include "components/embedded/formulaholder.h"
#include "editor/canvas/editorcommands.h"
#include "editor/canvas/pageeditor.h"
#include "editor/formulas/formulawindow.h"
#include "editor/window/mainactions.h"
#include "editor/window/mainwindow.h"
#include "platform/equationserver.h"
#include "platform/gui/dialogservice.h"
#include "platform/objectservers.h"

#include <QAction>

namespace zl {
namespace {

const QString kNoServer =
    QStringLiteral("Сервер формул zelanto-equation не установлен: формулу нельзя изменить.");
const QString kReplaceOlder =
    QStringLiteral("Эта формула создана другой программой и не может быть изменена здесь. "
                   "Заменить ее новой формулой?");

} // namespace

FormulaCommand::FormulaCommand(MainWindow& form, std::function<void()> otherwise)
    : QObject(&form), m_form(form), m_otherwise(std::move(otherwise)) {
    form.pageEditor().commands().add(EditorCommand::Text, [this] { editCurrent(); });
}

FormulaCommand::~FormulaCommand() = default;

EquationServer* FormulaCommand::server() {
    if (!m_server && m_form.serverPresentFor(QStringLiteral("TFormula"))) {
        const QString program = findObjectServer(ObjectServer::Equation, m_form.folders().program);
        if (!program.isEmpty()) {
            m_server = std::make_unique<EquationServer>(program);
            connect(m_server.get(), &EquationServer::failed, this, &FormulaCommand::serverFailed);
            connect(m_server.get(), &EquationServer::replied, this,
                    &FormulaCommand::serverAnswered);
        }
    }
    return m_server.get();
}

void FormulaCommand::editCurrent() {
    auto* formula = dynamic_cast<FormulaHolder*>(m_form.pageEditor().currentComponent());
    if (!formula)
        return m_otherwise();
    if (!server()) {
        DialogService::instance().information(&m_form, kNoServer);
        return;
    }
    if (formula->formula().hasObject() && !formula->formula().isOurs() &&
        DialogService::instance().question(&m_form, kReplaceOlder, MessageButtons::YesNo) !=
            Answer::Yes)
        return;
    editFormula(*formula);
}

// The formula changes only when the window gives back a formula the server
// drew; a server that dies meanwhile leaves it as it was.
void FormulaCommand::editFormula(FormulaHolder& formula) {
    const EquationDocument start =
        formula.formula().isOurs() ? *formula.formula().document() : EquationDocument{};
    // The author asks again: a server that could not start gets one more
    // try as the window opens.
    m_server->retryStart();
    const std::optional<EquationDocument> edited = FormulaWindow::edit(*m_server, start, &m_form);
    if (edited && edited != start)
        formula.setEquation(*edited);
}

// A server that cannot start at all (node or MathJax gone) makes no new
// formulas: placing them stops until a later "Текст" starts it after all.
void FormulaCommand::serverFailed() {
    if (!m_server->startFailure().isEmpty())
        enableFormulaTools(false);
}

void FormulaCommand::serverAnswered() {
    if (m_server->isRunning())
        enableFormulaTools(true);
}

void FormulaCommand::enableFormulaTools(bool enabled) {
    m_form.setEquationServerPresent(enabled);
}

} // namespace zl
