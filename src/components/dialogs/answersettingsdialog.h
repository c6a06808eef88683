#pragma once

#include <QDialog>
#include <QList>

class QSpinBox;

namespace zl {

class ChoiceAnswer;
class Component;

// "Настройка последовательного ответа": the number of an answer in a
// numbered choice. The answer that held the chosen number takes the
// answer's old one, so the numbers stay a set.
class AnswerSettingsDialog : public QDialog {
    Q_OBJECT
public:
    AnswerSettingsDialog(const ChoiceAnswer& answer, const QList<Component*>& page,
                         QWidget* parent = nullptr);

    void applyTo(ChoiceAnswer& answer, const QList<Component*>& page) const;

    QSpinBox* numberBox() const { return m_number; }

private:
    QSpinBox* m_number;
};

// The text, picture and formula answers of the page, in page order.
QList<ChoiceAnswer*> choiceAnswersOf(const QList<Component*>& page);

// Gives `answer` the number `chosen`; the answers that had it take the
// answer's previous number.
void assignSequence(const QList<ChoiceAnswer*>& answers, ChoiceAnswer& answer, int chosen);

} // namespace zl
