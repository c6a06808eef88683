/*
 * Edits a ScoreCondition: either an exact value or a range, counted in percent or in points, plus
 * an optional grade flag. The constructor builds the widgets and then fills them from the
 * condition before wiring any signals. Switching units changes every spin box's maximum, and
 * editing a box selects the comparison that the box belongs to. condition() and grade() read the
 * result back after the dialog closes.
 */
#include "testlogic/displayconditiondialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zl {
namespace {

// Each box starts with kMaxPoints as its maximum; setUnits later narrows or widens it to the
// chosen units.
QSpinBox* unitsBox(const char* name, int minimum, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(minimum, DisplayConditionDialog::kMaxPoints);
    return box;
}

} // namespace

DisplayConditionDialog::DisplayConditionDialog(const ScoreCondition& condition,
                                               std::optional<bool> grade, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FormCondition"));
    setWindowTitle(QStringLiteral("Настройка условия"));

    auto* comparison =
        new QGroupBox(QStringLiteral(" Отображать, только если верное кол-во единиц: "), this);
    m_equals = new QRadioButton(QStringLiteral("равняется"), comparison);
    m_equals->setObjectName(QStringLiteral("RadioButtonEquals"));
    m_equalsValue = unitsBox("SpinEditEquals", 0, comparison);
    m_between = new QRadioButton(QStringLiteral("между"), comparison);
    m_between->setObjectName(QStringLiteral("RadioButtonBetween"));
    m_lower = unitsBox("SpinEditLower", 0, comparison);
    // The upper bound starts at 1 while the others start at 0.
    m_upper = unitsBox("SpinEditUpper", 1, comparison);
    auto* grid = new QGridLayout(comparison);
    grid->addWidget(m_equals, 0, 0);
    grid->addWidget(m_equalsValue, 0, 1);
    grid->addWidget(m_between, 1, 0);
    grid->addWidget(m_lower, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("и"), comparison), 1, 2);
    grid->addWidget(m_upper, 1, 3);

    auto* units = new QGroupBox(QStringLiteral(" Тип единиц: "), this);
    m_percent = new QRadioButton(QStringLiteral("Проценты"), units);
    m_percent->setObjectName(QStringLiteral("RadioButtonPercent"));
    m_percent->setChecked(true);
    m_points = new QRadioButton(QStringLiteral("Баллы"), units);
    m_points->setObjectName(QStringLiteral("RadioButtonPoints"));
    auto* unitsLayout = new QVBoxLayout(units);
    unitsLayout->addWidget(m_percent);
    unitsLayout->addWidget(m_points);

    m_grade = new QCheckBox(QStringLiteral("Надпись является оценкой"), this);
    m_grade->setObjectName(QStringLiteral("CheckBoxOcenka"));
    // Without a grade value the box is unchecked and disabled, so grade() returns false.
    m_grade->setChecked(grade.value_or(false));
    m_grade->setEnabled(grade.has_value());

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Отмена"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(comparison);
    layout->addWidget(units);
    layout->addWidget(m_grade);
    layout->addLayout(buttons);

    // Filled before pickOnEdit is connected; otherwise setting m_upper from condition2 would
    // select "between" even for an equals condition.
    fill(condition);
    connect(m_percent, &QRadioButton::toggled, this, &DisplayConditionDialog::setUnits);
    pickOnEdit(m_equalsValue, m_equals);
    pickOnEdit(m_lower, m_between);
    pickOnEdit(m_upper, m_between);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void DisplayConditionDialog::fill(const ScoreCondition& condition) {
    if (condition.typeCondition == ScoreCondition::kBetween) {
        m_lower->setValue(condition.condition1);
        m_between->setChecked(true);
    } else {
        m_equalsValue->setValue(condition.condition1);
        m_equals->setChecked(true);
    }
    (condition.percents ? m_percent : m_points)->setChecked(true);
    // Called directly because the toggled connection does not exist yet, and the percent option is
    // already checked, so no toggle would fire anyway.
    setUnits(condition.percents);
    // Set after setUnits, so the upper value is clamped to the maximum of the chosen units rather
    // than the initial one.
    m_upper->setValue(condition.condition2);
}

// A box that a new maximum cuts down is not an edit of the author's: it
// must not change the comparison.
void DisplayConditionDialog::setUnits(bool percent) {
    // A QSpinBox clamps a value above its new maximum. The blocker keeps that clamp from emitting
    // valueChanged, so pickOnEdit does not switch the comparison.
    const int maximum = percent ? kMaxPercent : kMaxPoints;
    for (QSpinBox* box : {m_equalsValue, m_lower, m_upper}) {
        const QSignalBlocker blocker(box);
        box->setMaximum(maximum);
    }
}

void DisplayConditionDialog::pickOnEdit(QSpinBox* box, QRadioButton* kind) {
    // Any value change, whether typed or stepped, checks the radio that owns the box; using the
    // radio as the context object ends the connection along with it.
    connect(box, &QSpinBox::valueChanged, kind, [kind] { kind->setChecked(true); });
}

ScoreCondition DisplayConditionDialog::condition() const {
    ScoreCondition condition;
    if (m_between->isChecked()) {
        condition.typeCondition = ScoreCondition::kBetween;
        condition.condition1 = m_lower->value();
    } else {
        condition.typeCondition = ScoreCondition::kEquals;
        condition.condition1 = m_equalsValue->value();
    }
    condition.percents = m_percent->isChecked();
    // The upper box is read for both comparisons, even when the comparison is "equals".
    condition.condition2 = m_upper->value();
    return condition;
}

bool DisplayConditionDialog::grade() const {
    return m_grade->isChecked();
}

} // namespace zl
