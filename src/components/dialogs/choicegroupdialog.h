#pragma once

#include <QDialog>
#include <QList>
#include <functional>

class QRadioButton;
class QSpinBox;
class QToolButton;

namespace zl {

class ChoiceGroup;
class Component;

// The settings of a choice group: whether the question is scored as a
// whole or answer by answer, the points for a right and a wrong answer, and
// the action lists that follow them.
class ChoiceGroupDialog : public QDialog {
    Q_OBJECT
public:
    ChoiceGroupDialog(const ChoiceGroup& group, QWidget* parent = nullptr);

    // OK: stores the scoring and applies the group to the page's answers.
    void applyTo(ChoiceGroup& group, const QList<Component*>& page) const;

    QRadioButton* wholeGroupOption() const { return m_whole; }
    QRadioButton* eachAnswerOption() const { return m_each; }
    QSpinBox* rightBox() const { return m_right; }
    QSpinBox* wrongBox() const { return m_wrong; }
    // Open the right (true) or the wrong (false) action list; the lists are
    // edited by whoever opens this dialog.
    void offerActionLists(std::function<void(bool right)> edit);
    QToolButton* rightActionsButton() const { return m_rightActions; }
    QToolButton* wrongActionsButton() const { return m_wrongActions; }

private:
    void enablePoints();

    QRadioButton* m_whole;
    QRadioButton* m_each;
    QSpinBox* m_right;
    QSpinBox* m_wrong;
    QToolButton* m_rightActions;
    QToolButton* m_wrongActions;
};

} // namespace zl
