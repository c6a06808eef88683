/*
 * Shows and edits the points condition of one page: less or greater than a threshold, the
 * replacement value, an optional "otherwise" value and whether the condition is processed at all.
 * The constructor lays out the controls, then `fill` copies the record's six fields into them and
 * sets which ones are enabled. Only after that does it connect the toggles, so filling goes
 * through no slot. `storeInto` reads the controls back into a record; OK only accepts the dialog,
 * and the caller decides whether to store.
 */
#include "testlogic/pageconditiondialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zl {
namespace {

// Every points box gets the class range of -1000 to 1000, so a record value outside it is clamped
// by `QSpinBox::setValue` when filled.
QSpinBox* pointsBox(const char* name, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(PageConditionDialog::kMinPoints, PageConditionDialog::kMaxPoints);
    return box;
}

} // namespace

PageConditionDialog::PageConditionDialog(const PageRecord& page, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Условия на данный вопрос"));

    auto* group =
        new QGroupBox(QStringLiteral(" Если набранное количество баллов за этот вопрос: "), this);
    m_less = new QRadioButton(QStringLiteral("меньше"), group);
    m_less->setObjectName(QStringLiteral("RadioButtonLess"));
    m_greater = new QRadioButton(QStringLiteral("больше"), group);
    m_greater->setObjectName(QStringLiteral("RadioButtonMore"));
    m_threshold = pointsBox("SpinEditValue", group);
    m_replacement = pointsBox("SpinEditValue2", group);
    m_otherwise = new QCheckBox(QStringLiteral("иначе приравнять к"), group);
    m_otherwise->setObjectName(QStringLiteral("CheckBoxElse"));
    m_otherwisePoints = pointsBox("SpinEditValue3", group);

    auto* comparison = new QVBoxLayout;
    comparison->addWidget(m_less);
    comparison->addWidget(m_greater);
    auto* grid = new QGridLayout(group);
    grid->addLayout(comparison, 0, 0);
    grid->addWidget(m_threshold, 0, 1);
    grid->addWidget(
        new QLabel(QStringLiteral(", то изменить количество баллов на значение равное"), group), 1,
        0);
    grid->addWidget(m_replacement, 1, 1);
    grid->addWidget(m_otherwise, 2, 0);
    grid->addWidget(m_otherwisePoints, 2, 1);

    m_active = new QCheckBox(QStringLiteral("Обрабатывать это условие"), this);
    m_active->setObjectName(QStringLiteral("CheckBoxActive"));
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("ButtonOK"));
    m_ok->setDefault(true);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_active);
    bottom->addStretch();
    bottom->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(bottom);

    // Runs before the `connect` calls below, so the `setChecked` calls inside `fill` reach no slot
    // and `fill` must set the enabled states itself.
    fill(page);
    connect(m_active, &QCheckBox::toggled, this, &PageConditionDialog::enableCondition);
    connect(m_otherwise, &QCheckBox::toggled, m_otherwisePoints, &QWidget::setEnabled);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

void PageConditionDialog::fill(const PageRecord& page) {
    (page.Big ? m_greater : m_less)->setChecked(true);
    m_threshold->setValue(page.Value);
    m_replacement->setValue(page.Value2);
    m_otherwisePoints->setValue(page.Value3);
    m_otherwise->setChecked(page.MyElse);
    m_active->setChecked(page.PanelIf);
    // Called directly because the `toggled` connection does not exist yet; `m_otherwisePoints` is
    // handled on the next line, since `enableCondition` leaves it alone.
    enableCondition(page.PanelIf);
    m_otherwisePoints->setEnabled(page.MyElse);
}

// The otherwise points follow their own checkbox only.
void PageConditionDialog::enableCondition(bool active) {
    // Each element is cast to `QWidget*` so the braced list has one element type across radio
    // buttons, spin boxes and a checkbox.
    for (QWidget* control :
         {static_cast<QWidget*>(m_less), static_cast<QWidget*>(m_greater),
          static_cast<QWidget*>(m_threshold), static_cast<QWidget*>(m_replacement),
          static_cast<QWidget*>(m_otherwise)})
        control->setEnabled(active);
}

void PageConditionDialog::storeInto(PageRecord& page) const {
    // `Big` is taken as "not less", so it is true only through `m_greater`, since `fill` always
    // checks one of the pair.
    page.Big = !m_less->isChecked();
    page.Value = m_threshold->value();
    page.Value2 = m_replacement->value();
    page.Value3 = m_otherwisePoints->value();
    page.PanelIf = m_active->isChecked();
    page.MyElse = m_otherwise->isChecked();
}

} // namespace zl
