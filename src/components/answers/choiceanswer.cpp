/*
 * Keeps the points, answer type, number and action list of an answer that a choice group gathers,
 * and keeps its lime points label, red mark label and bevel in step with them. Setters chain into
 * one another: setAnswerType and setMarkVisible both end in setBalls, which rewrites the points
 * text, redraws the check mark in check-box mode and reports the edit. The deriving class shows,
 * repaints and lays out the parts through the virtual hooks.
 */
#include "components/answers/choiceanswer.h"

#include "components/parts/bevelpart.h"
#include "components/parts/markpart.h"

#include <algorithm>
#include <cmath>

namespace zl {
namespace {

const QColor kLime(0, 255, 0);
const QColor kMarkRed(255, 0, 0);
const QString kTimes = QStringLiteral("Times New Roman");
// The check mark is the Wingdings character 252; the font stands in for
// whatever face holds that sign here.
const QString kWingdings = QStringLiteral("Wingdings");
const QString kCheckMark = QString(QChar(0x2714));

} // namespace

ChoiceAnswer::ChoiceAnswer()
    : m_points(new MarkPart(kLime)), m_mark(new MarkPart(kMarkRed)),
      m_bevel(new BevelPart(BevelPart::Style::Raised)) {
    // Matches the starting m_balls of 0 before any setter runs.
    m_points->setText(QStringLiteral("0"));
}

// Stored codes 1, 2 and 3 map to the plain, check-box and numbered types.
QList<std::pair<int, int>> ChoiceAnswer::answerTypeCodes() {
    return {{1, int(AnswerType::taNormal)},
            {2, int(AnswerType::taChecked)},
            {3, int(AnswerType::taNumber)}};
}

QList<QWidget*> ChoiceAnswer::answerParts() const {
    return {m_mark, m_points, m_bevel};
}

void ChoiceAnswer::setBalls(int balls) {
    // For example, 1500 becomes 1000 and -2000 becomes -1000.
    m_balls = std::clamp(balls, -kMaxBalls, kMaxBalls);
    m_points->setText(QString::number(m_balls));
    if (m_answerType == AnswerType::taChecked)
        showCheckMark();
    answerEdited();
}

void ChoiceAnswer::setActionList(const ActionList& actions) {
    // An unchanged list reports no edit.
    if (m_actions == actions)
        return;
    m_actions = actions;
    answerEdited();
}

void ChoiceAnswer::showCheckMark() {
    m_mark->setFont(kWingdings, m_mark->pointSize());
    m_mark->setText(kCheckMark);
    // The mark shows while points are visible or positive, e.g. hidden points with 0 balls hide
    // it.
    showAnswerPart(m_mark, m_markVisible || m_balls > 0);
}

void ChoiceAnswer::setAnswerType(AnswerType type) {
    m_answerType = type;
    if (type == AnswerType::taNormal) {
        showAnswerPart(m_mark, false);
        setMarkVisible(true);
    }
    // Refreshes the points text and check mark for the new type.
    setBalls(m_balls);
    repaintAnswer();
}

void ChoiceAnswer::setSequence(int sequence) {
    m_sequence = sequence;
    // Only a numbered answer shows its number, set in Times.
    if (m_answerType == AnswerType::taNumber) {
        m_mark->setFont(kTimes, m_mark->pointSize());
        m_mark->setText(QString::number(sequence));
        showAnswerPart(m_mark, true);
    }
    repaintAnswer();
}

void ChoiceAnswer::setMarkVisible(bool visible) {
    m_markVisible = visible;
    // The points are applied again either way, so the check mark follows
    // the mode also when the points stay as they are.
    setBalls(visible ? m_balls : (m_balls > 0 ? 1 : 0));
    showAnswerPart(m_points, visible);
    repaintAnswer();
}

void ChoiceAnswer::takeNewAnswerDefaults(const NewAnswerKind& kind, int balls,
                                         const QStringList& actions) {
    // The kind comes before the points, so hiding the points cannot collapse the default points
    // given here.
    takeAnswerKind(kind);
    setBalls(balls);
    // The actions are cut to kSlots entries and set directly, without reporting an edit.
    m_actions.actions = actions.mid(0, ActionList::kSlots);
}

void ChoiceAnswer::takeAnswerKind(const NewAnswerKind& kind) {
    setAnswerType(kind.answerType);
    setMarkVisible(kind.markVisible);
    setSequence(kind.sequence);
}

void ChoiceAnswer::layoutAnswerParts(const QRect& inner, const QRect& content,
                                     const QSize& component) {
    m_points->setGeometry(inner);
    // A height of 24 asks for 12-point points and an 18-point mark (24 / 1.3 rounded).
    const int pointsSize = int(std::lround(component.height() / 2.0));
    m_points->setFont(kTimes, m_points->fittedSize(pointsSize, component.width()));
    if (m_answerType != AnswerType::taNormal) {
        m_mark->setGeometry(inner);
        const int markSize = int(std::lround(component.height() / 1.3));
        m_mark->setFont(m_mark->fontName(), m_mark->fittedSize(markSize, component.width()));
    }
    // The bevel reaches one pixel beyond the content on each side.
    m_bevel->setGeometry(content.adjusted(-1, -1, 1, 1));
}

} // namespace zl
