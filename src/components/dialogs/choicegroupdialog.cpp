/*
 * Sets how a choice group is scored: either the whole group with right and wrong points, or each
 * answer by itself. The radio choice enables the point boxes, and applyTo writes the result to the
 * group. The action buttons stay disabled until offerActionLists gives them an editor.
 */
#include "components/dialogs/choicegroupdialog.h"

#include "components/choicegroups/choicegroup.h"
#include "components/dialogs/dialogbuttons.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <limits>

namespace zl {
namespace {

QSpinBox* pointsBox(int value) {
    auto* box = new QSpinBox;
    // The full int range keeps negative points and any stored value without clamping.
    box->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    box->setValue(value);
    return box;
}

// Offered once someone can edit the lists.
QToolButton* actionsButton(const QString& hint) {
    auto* button = new QToolButton;
    button->setText(QStringLiteral("..."));
    button->setToolTip(hint);
    button->setEnabled(false);
    return button;
}

} // namespace

ChoiceGroupDialog::ChoiceGroupDialog(const ChoiceGroup& group, QWidget* parent)
    : QDialog(parent), m_whole(new QRadioButton(QStringLiteral("всю группу ответов в общем"))),
      m_each(new QRadioButton(QStringLiteral("каждый ответ индивидуально"))),
      m_right(pointsBox(group.allRight())), m_wrong(pointsBox(group.wrong())),
      m_rightActions(actionsButton(QStringLiteral("Настройка действий за верный ответ"))),
      m_wrongActions(actionsButton(QStringLiteral("Настройка действий за неверный ответ"))) {
    setWindowTitle(group.answerType() == AnswerType::taChecked
                       ? QStringLiteral("Настройка выборочного ответа")
                       : QStringLiteral("Настройка нумеровочного ответа"));
    auto* scoring = new QGroupBox(QStringLiteral("Вопрос оценивается за:"));
    auto* scoringLayout = new QVBoxLayout(scoring);
    scoringLayout->addWidget(m_whole);
    scoringLayout->addWidget(m_each);

    auto* points = new QGroupBox(QStringLiteral(" Кол-во баллов за: "));
    auto* pointsLayout = new QGridLayout(points);
    pointsLayout->addWidget(new QLabel(QStringLiteral("верный ответ:")), 0, 0);
    pointsLayout->addWidget(m_right, 0, 1);
    pointsLayout->addWidget(m_rightActions, 0, 2);
    pointsLayout->addWidget(new QLabel(QStringLiteral("неверный ответ:")), 1, 0);
    pointsLayout->addWidget(m_wrong, 1, 1);
    pointsLayout->addWidget(m_wrongActions, 1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scoring);
    layout->addWidget(points);
    addOkCancel(*this, layout);

    (group.markVisible() ? m_each : m_whole)->setChecked(true);
    // Called once before connecting, to set the initial state. The two radios share the scoring
    // box, so toggling either one toggles m_whole, and one connection covers both.
    enablePoints();
    connect(m_whole, &QRadioButton::toggled, this, &ChoiceGroupDialog::enablePoints);
}

void ChoiceGroupDialog::enablePoints() {
    m_right->setEnabled(m_whole->isChecked());
    m_wrong->setEnabled(m_whole->isChecked());
}

void ChoiceGroupDialog::applyTo(ChoiceGroup& group, const QList<Component*>& page) const {
    // Scoring each answer keeps the group's old points; only whole-group scoring writes the boxes'
    // values.
    if (m_each->isChecked()) {
        group.setMarkVisible(true);
    } else {
        group.setAllRight(m_right->value());
        group.setWrong(m_wrong->value());
        group.setMarkVisible(false);
    }
    // Called in both branches, after the flag is set, with the page's components.
    group.SetVisibleMark(page);
}

void ChoiceGroupDialog::offerActionLists(std::function<void(bool right)> edit) {
    for (QToolButton* button : {m_rightActions, m_wrongActions}) {
        const bool right = button == m_rightActions;
        button->setEnabled(true);
        // The lambda copies edit and the flag, so the callback passes true for the right-answer
        // button and false for the wrong-answer one.
        connect(button, &QToolButton::clicked, this, [edit, right] { edit(right); });
    }
}

} // namespace zl
