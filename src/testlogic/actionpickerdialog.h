#pragma once

#include "project/model/actionmodel.h"
#include "testlogic/actioncontext.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace zl {

class SoundPlayer;

// "Выбор действия": picks one action. Takes the action to edit (empty for a
// new one) and gives back the new action string, or the input unchanged
// when nothing new was chosen. A jump target chosen here is only proposed:
// the list dialog stores it when it is confirmed.
class ActionPickerDialog : public QDialog {
    Q_OBJECT
public:
    // `targetsAndSounds` false: the list keeps no jump target and no project
    // sound (the preferences' default lists).
    ActionPickerDialog(const ActionContext& context, const QString& input, bool targetsAndSounds,
                       QWidget* parent = nullptr);
    ~ActionPickerDialog() override;

    QString result() const { return m_result; }
    // The page chosen under "Перейти к ", 0 when the result is no jump.
    int chosenTarget() const { return m_target; }

    QRadioButton* option(ActionKind kind) const;
    QComboBox* targetList() const { return m_targets; }
    QLineEdit* soundField() const { return m_soundName; }
    QToolButton* soundButton() const { return m_chooseSound; }
    QLineEdit* commandField() const { return m_command; }
    QLineEdit* messageField() const { return m_message; }
    QToolButton* testButton() const { return m_test; }
    QLabel* openingLabel() const { return m_opening; }

    void accept() override;
    void chooseSound();
    void test();

private:
    void buildLayout();
    void fillTargets();
    void showInput(const QString& input);
    void enableFields();
    ActionKind checkedKind() const;
    bool buildResult();
    void testSound();
    void testCommand();

    ActionContext m_context;
    QString m_input;
    QString m_result;
    int m_target = 0;
    QString m_chosenSoundPath; // a file picked while the chooser is open
    bool m_offersSounds = false;
    QList<JumpTarget> m_targetPages;
    SoundPlayer* m_player;

    QRadioButton* m_back;
    QRadioButton* m_next;
    QRadioButton* m_goto;
    QRadioButton* m_play;
    QRadioButton* m_run;
    QRadioButton* m_show;
    QComboBox* m_targets;
    QLineEdit* m_soundName;
    QToolButton* m_chooseSound;
    QLineEdit* m_command;
    QLineEdit* m_message;
    QToolButton* m_test;
    QLabel* m_opening;
};

enum class CommandOutcome { Declined, Started, Failed };

// A command comes from a project that someone else may have made: the author
// sees it and says yes before it is started.
CommandOutcome confirmAndStartCommand(QWidget* parent, const QString& command,
                                      const QString& folder);

} // namespace zl
