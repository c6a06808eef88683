#include "player/window/playerwindow.h"

#include "components/answers/choiceanswer.h"
#include "components/answers/editanswer.h"
#include "components/answers/mypointer.h"
#include "components/core/barcomponent.h"
#include "components/core/component.h"
#include "components/core/iconcomponent.h"
#include "components/labels/animatedlabel.h"
#include "components/labels/textlabel.h"
#include "components/parts/markpart.h"
#include "components/roles/input.h"
#include "components/roles/universalbutton.h"
#include "platform/gui/dialogservice.h"
#include "platform/gui/guiconvert.h"
#include "platform/progresstext.h"
#include "player/attempt/attemptrandom.h"
#include "player/attempt/playerclock.h"
#include "player/run/projectsource.h"
#include "player/window/inputfilter.h"
#include "player/window/playercanvas.h"
#include "player/window/playerwindowshown.h"

#include <QAction>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QSysInfo>
#include <QVBoxLayout>
#include <QWindow>
#include <pwd.h>
#include <unistd.h>

// The player window's answers: presses on the page, answers and buttons chosen, and the
// respondent's side for drivers.

namespace zl {

// ---- answers ----

void PlayerWindow::onCanvasPress(QWidget* canvas, const QPoint& point) {
    if (m_ended || m_actions.running() || m_attempt.position < 0)
        return;
    const bool band = canvas == m_bandCanvas;
    Shown* shown = band ? m_band.get() : m_page.get();
    if (!shown)
        return;
    QList<int> sections = shown->bySection.keys();
    std::sort(sections.begin(), sections.end(), std::greater<int>()); // topmost first
    for (int section : sections) {
        Component* component = shown->bySection.value(section);
        if (!component->isVisibleTo(this) || !component->geometry().contains(point))
            continue;
        if (dynamic_cast<TUniversalButton*>(component))
            return onButtonClicked(section, band);
        if (band)
            continue;
        if (currentFacts().kind != AnswerKind::Pointer && dynamic_cast<ChoiceAnswer*>(component))
            return onAnswerClicked(section);
    }
    if (band || currentFacts().kind != AnswerKind::Pointer)
        return;
    m_autoJumps = 0;
    current().input.point = point;
    answerEvent();
}

void PlayerWindow::onAnswerClicked(int section) {
    m_autoJumps = 0;
    PositionState& state = current();
    switch (currentFacts().kind) {
    case AnswerKind::Plain:
        state.input.chosen = section;
        answerEvent();
        return;
    case AnswerKind::Checked:
        if (!state.input.ticked.removeOne(section))
            state.input.ticked.append(section);
        break;
    case AnswerKind::Numbered:
        if (!state.input.numbered.removeOne(section))
            state.input.numbered.append(section);
        break;
    default:
        return;
    }
    state.changed = true;
    showMarks();
    refreshBuiltInButtons();
}

void PlayerWindow::onButtonClicked(int section, bool band) {
    m_autoJumps = 0;
    const PlayerPageFacts& facts = band ? m_bandFacts : currentFacts();
    for (const ListOwnerFact& button : facts.buttons) {
        if (button.section == section) {
            const ActionList list = button.actions;
            m_actions.run(list, list.backLimit);
            return;
        }
    }
}

void PlayerWindow::answerEvent() {
    const PlayerPageFacts facts = currentFacts();
    judgeCurrent();
    PositionState& state = current();
    state.changed = false;
    state.counted = true;
    showMarks();
    refreshTexts();
    refreshButtons();
    ActionList list;
    bool owned = false;
    if (facts.kind == AnswerKind::Plain) {
        if (const AnswerFact* chosen = facts.answerAt(state.input.chosen)) {
            list = chosen->actions;
            owned = true;
        }
    } else if (facts.kind == AnswerKind::Checked || facts.kind == AnswerKind::Numbered) {
        list = state.verdict.right ? facts.rightList : facts.wrongList;
        owned = true;
    }
    const int position = m_attempt.position;
    if (owned && state.answered) {
        const Outcome outcome = m_actions.run(list, list.backLimit);
        if (outcome == Outcome::Navigated || outcome == Outcome::Ended || m_ended ||
            m_attempt.position != position)
            return;
    }
    if (m_ended || m_attempt.position != position)
        return;
    goNext(owned && list.backLimit);
}

// ---- the respondent's side, for drivers ----

Component* PlayerWindow::component(int section, bool band) const {
    const Shown* shown = band ? m_band.get() : m_page.get();
    return shown ? shown->bySection.value(section) : nullptr;
}

QLineEdit* PlayerWindow::lineEdit(int section) const {
    return m_page ? m_page->edits.value(section).data() : nullptr;
}

QString PlayerWindow::shownText(int section, bool band) const {
    if (auto* text = dynamic_cast<TextComponent*>(component(section, band)))
        return text->caption();
    return {};
}

bool PlayerWindow::isShown(int section, bool band) const {
    Component* shown = component(section, band);
    return shown && shown->isVisibleTo(const_cast<PlayerWindow*>(this));
}

void PlayerWindow::clickSection(int section, bool band) {
    if (Component* target = component(section, band))
        onCanvasPress(band ? m_bandCanvas : m_pageCanvas, target->geometry().center());
}

void PlayerWindow::clickAt(const QPoint& pagePoint) {
    onCanvasPress(m_pageCanvas, pagePoint);
}

void PlayerWindow::typeInto(int section, const QString& text) {
    QLineEdit* edit = lineEdit(section);
    if (!edit)
        return;
    edit->setFocus();
    edit->clear();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &press);
    }
}

void PlayerWindow::pressEnter(int section) {
    if (QLineEdit* edit = lineEdit(section))
        emit edit->returnPressed();
}

} // namespace zl
