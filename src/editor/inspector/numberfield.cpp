/*
 * Implements the inspector's number cell on QAbstractSpinBox, keeping its own optional value in
 * place of a spin box value. Typing only marks the field; the text is parsed and handed on when
 * editing finishes or before a step, while steps and wheel turns are clamped to the field's range
 * and handed on at once.
 */
#include "editor/inspector/numberfield.h"

#include "editor/inspector/inspectorrows.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QWheelEvent>
#include <algorithm>

namespace zl {

NumberField::NumberField(int minimum, int maximum, WheelRule wheelRule, QWidget* parent)
    : QAbstractSpinBox(parent), m_minimum(minimum), m_maximum(maximum),
      m_wheelRule(std::move(wheelRule)) {
    setAccelerated(true);
    // textEdited fires only for the author's edits and not for setText in showValue, so m_typed
    // marks an entry not yet handed on.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { m_typed = true; });
    connect(this, &QAbstractSpinBox::editingFinished, this, &NumberField::commitTypedEntry);
}

void NumberField::showValue(std::optional<int> value) {
    m_shown = value;
    m_typed = false;
    lineEdit()->setText(value ? QString::number(*value) : QString());
}

void NumberField::commitTypedEntry() {
    if (!m_typed)
        return;
    // Cleared before emitting, because the receiver may refresh and call this again; that call
    // then returns at once.
    m_typed = false;
    // A typed number goes on as typed: what takes it keeps it within its own
    // limits, and the field then shows what was kept.
    if (const std::optional<int> number = typedNumber(text())) {
        m_shown = *number;
        emit valueEntered(*number);
    } else {
        showValue(m_shown);
    }
}

void NumberField::enter(int value) {
    showValue(std::clamp(value, m_minimum, m_maximum));
    emit valueEntered(*m_shown);
}

// A pending entry is committed first, so an arrow press steps from the typed number; with no value
// shown nothing moves.
void NumberField::stepBy(int steps) {
    commitTypedEntry();
    if (m_shown)
        enter(*m_shown + steps);
}

QAbstractSpinBox::StepEnabled NumberField::stepEnabled() const {
    if (isReadOnly() || !m_shown)
        return StepNone;
    StepEnabled enabled = StepNone;
    if (*m_shown < m_maximum)
        enabled |= StepUpEnabled;
    if (*m_shown > m_minimum)
        enabled |= StepDownEnabled;
    return enabled;
}

QValidator::State NumberField::validate(QString& input, int&) const {
    // An optional minus and up to six digits; an empty text and a lone "-" also pass here, and
    // typedNumber then rejects them so the old value returns.
    static const QRegularExpression number(QStringLiteral("^-?\\d{0,6}$"));
    return number.match(input).hasMatch() ? QValidator::Acceptable : QValidator::Invalid;
}

void NumberField::wheelEvent(QWheelEvent* event) {
    // The wheel changes the value and never scrolls what holds the field.
    event->accept();
    const int delta = event->angleDelta().y();
    if (delta == 0 || isReadOnly() || !m_shown)
        return;
    // A negative y delta, a turn towards the user, becomes +1; a purely horizontal turn has a y
    // delta of 0 and has already returned.
    const int towardsUser = delta < 0 ? 1 : -1;
    enter(m_wheelRule(*m_shown, towardsUser, event->buttons() & Qt::MiddleButton));
}

} // namespace zl
