#pragma once

#include "project/model/pagerecord.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace zl {

// "Условия на данный вопрос": the points condition of one page. The record
// takes the six condition fields only when the author confirms.
class PageConditionDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMinPoints = -1000;
    static constexpr int kMaxPoints = 1000;

    explicit PageConditionDialog(const PageRecord& page, QWidget* parent = nullptr);

    // Puts the condition as the controls hold it into the record, enabled or
    // not: an author who switches the condition off keeps what was entered.
    void storeInto(PageRecord& page) const;

    QRadioButton* lessButton() const { return m_less; }
    QRadioButton* greaterButton() const { return m_greater; }
    QSpinBox* thresholdBox() const { return m_threshold; }
    QSpinBox* replacementBox() const { return m_replacement; }
    QCheckBox* otherwiseCheck() const { return m_otherwise; }
    QSpinBox* otherwiseBox() const { return m_otherwisePoints; }
    QCheckBox* activeCheck() const { return m_active; }
    QPushButton* okButton() const { return m_ok; }

private:
    void fill(const PageRecord& page);
    void enableCondition(bool active);

    QRadioButton* m_less;
    QRadioButton* m_greater;
    QSpinBox* m_threshold;
    QSpinBox* m_replacement;
    QCheckBox* m_otherwise;
    QSpinBox* m_otherwisePoints;
    QCheckBox* m_active;
    QPushButton* m_ok;
};

} // namespace zl
