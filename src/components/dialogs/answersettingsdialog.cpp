/*
 * Edits a choice answer's number within its page's choice answers, and swaps numbers on OK so that
 * no two answers share one.
 */
#include "components/dialogs/answersettingsdialog.h"

#include "components/answers/choiceanswer.h"
#include "components/core/component.h"
#include "components/dialogs/dialogbuttons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace zl {

QList<ChoiceAnswer*> choiceAnswersOf(const QList<Component*>& page) {
    QList<ChoiceAnswer*> answers;
    for (Component* component : page) {
        if (auto* answer = dynamic_cast<ChoiceAnswer*>(component))
            answers.append(answer);
    }
    return answers;
}

void assignSequence(const QList<ChoiceAnswer*>& answers, ChoiceAnswer& answer, int chosen) {
    const int previous = answer.sequence();
    for (ChoiceAnswer* other : answers) {
        // For example, if the answer holds 2 and 4 is chosen, the answer that held 4 gets 2, then
        // the answer gets 4. Choosing its own number changes nothing.
        if (other->sequence() == chosen)
            other->setSequence(previous);
    }
    answer.setSequence(chosen);
}

AnswerSettingsDialog::AnswerSettingsDialog(const ChoiceAnswer& answer,
                                           const QList<Component*>& page, QWidget* parent)
    : QDialog(parent), m_number(new QSpinBox) {
    setWindowTitle(QStringLiteral("Настройка последовательного ответа"));
    const int count = int(choiceAnswersOf(page).size());
    // The range runs from 1 to the number of choice answers, at least 1, so a page with none still
    // gives a valid box. With one answer or none, the box is disabled.
    m_number->setRange(1, qMax(1, count));
    m_number->setValue(answer.sequence());
    m_number->setEnabled(count > 1);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Номер данного вопроса в группе:")));
    row->addWidget(m_number);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    addOkCancel(*this, layout);
}

void AnswerSettingsDialog::applyTo(ChoiceAnswer& answer, const QList<Component*>& page) const {
    assignSequence(choiceAnswersOf(page), answer, m_number->value());
}

} // namespace zl
