#pragma once

#include "components/storage/scorecondition.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace zl {

// "Настройка условия": when a label or a universal button of the final page
// shows, by the test taker's result. The owner takes the condition only when
// the author presses "OK".
class DisplayConditionDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxPercent = 100;
    static constexpr int kMaxPoints = 999999;

    // `grade` is the label's "Надпись является оценкой"; a button has none.
    DisplayConditionDialog(const ScoreCondition& condition, std::optional<bool> grade,
                           QWidget* parent = nullptr);

    // The condition as the controls hold it.
    ScoreCondition condition() const;
    bool grade() const;

    QRadioButton* equalsButton() const { return m_equals; }
    QRadioButton* betweenButton() const { return m_between; }
    QSpinBox* equalsBox() const { return m_equalsValue; }
    QSpinBox* lowerBox() const { return m_lower; }
    QSpinBox* upperBox() const { return m_upper; }
    QRadioButton* percentButton() const { return m_percent; }
    QRadioButton* pointsButton() const { return m_points; }
    QCheckBox* gradeCheck() const { return m_grade; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

private:
    void fill(const ScoreCondition& condition);
    void setUnits(bool percent);
    // Editing a box picks the comparison it belongs to.
    void pickOnEdit(QSpinBox* box, QRadioButton* kind);

    QRadioButton* m_equals;
    QRadioButton* m_between;
    QSpinBox* m_equalsValue;
    QSpinBox* m_lower;
    QSpinBox* m_upper;
    QRadioButton* m_percent;
    QRadioButton* m_points;
    QCheckBox* m_grade;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace zl
