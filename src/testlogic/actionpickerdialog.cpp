/*
 * Turns one action string into a set of options with their fields, and back into a new action
 * string when the dialog is confirmed. The constructor builds the widgets, fills the jump targets
 * from the project, decides which options are allowed, and then shows the parsed input. Each
 * option toggle stops any playing sound and enables only the fields of the checked option. On OK,
 * buildResult reads the checked option into m_result and m_target, and it may import a picked
 * sound into the project's sounds folder. If that import fails, the dialog stays open. Test runs
 * the checked action in place without touching the result, and confirmAndStartCommand asks before
 * any command starts.
 */
#include "testlogic/actionpickerdialog.h"

#include "components/dialogs/dialogbuttons.h"
#include "platform/gui/commandstart.h"
#include "platform/gui/dialogservice.h"
#include "project/files/soundimport.h"
#include "project/model/project.h"
#include "testlogic/soundplayer.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace zl {
namespace {

const QString kSoundFilter = QStringLiteral(
    "Мультимедиа файлы (*.wav, *.mp3, *.mid, *.rmi, *.avi) (*.wav *.mp3 *.mid *.rmi *.avi);;"
    "Все файлы (*.*) (*)");

// The command and message fields share this constructor, so both are capped at kActionTextLength
// characters.
QLineEdit* textField() {
    auto* field = new QLineEdit;
    field->setMaxLength(kActionTextLength);
    return field;
}

} // namespace

// Any answer but Yes returns Declined, so a refused command never reaches startCommand; otherwise
// startCommand's success picks Started or Failed.
CommandOutcome confirmAndStartCommand(QWidget* parent, const QString& command,
                                      const QString& folder) {
    const Answer answer = DialogService::instance().question(
        parent, QStringLiteral("Выполнить команду из теста?\n") + command, MessageButtons::YesNo);
    if (answer != Answer::Yes)
        return CommandOutcome::Declined;
    return startCommand(command, folder) ? CommandOutcome::Started : CommandOutcome::Failed;
}

ActionPickerDialog::ActionPickerDialog(const ActionContext& context, const QString& input,
                                       bool targetsAndSounds, QWidget* parent)
    : QDialog(parent), m_context(context), m_input(input), m_result(input),
      m_player(new SoundPlayer(this)),
      m_back(new QRadioButton(QStringLiteral("Перейти к предыдущему вопросу"))),
      m_next(new QRadioButton(QStringLiteral("Перейти к следующему вопросу"))),
      m_goto(new QRadioButton(QStringLiteral("Перейти к "))),
      m_play(new QRadioButton(QStringLiteral("Проиграть файл мультимедиа"))),
      m_run(new QRadioButton(QStringLiteral("Выполнить команду"))),
      m_show(new QRadioButton(QStringLiteral("Показать сообщение"))), m_targets(new QComboBox),
      m_soundName(new QLineEdit), m_chooseSound(new QToolButton), m_command(textField()),
      m_message(textField()), m_test(new QToolButton),
      m_opening(new QLabel(QStringLiteral("Открытие..."))) {
    setWindowTitle(QStringLiteral("Выбор действия"));
    buildLayout();
    fillTargets();
    // The jump option is enabled only when the list keeps targets and the project has more than
    // one question.
    m_goto->setEnabled(targetsAndSounds && m_context.project->Questions.Count > 1);
    // Kept in a member because enableFields needs it again on every toggle to decide the sound
    // chooser button.
    m_offersSounds = targetsAndSounds && m_context.soundDevice;
    m_play->setEnabled(m_offersSounds);
    // Must follow fillTargets: a jump input is shown by looking its label up among the combo box
    // items.
    showInput(input);
    // toggled fires for the option switched off as well as the one switched on; the !on guard
    // makes the body run once per switch.
    for (QRadioButton* option : {m_back, m_next, m_goto, m_play, m_run, m_show})
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (!on)
                return;
            m_player->stop();
            enableFields();
        });
    connect(m_chooseSound, &QToolButton::clicked, this, &ActionPickerDialog::chooseSound);
    connect(m_test, &QToolButton::clicked, this, &ActionPickerDialog::test);
}

ActionPickerDialog::~ActionPickerDialog() = default;

void ActionPickerDialog::buildLayout() {
    m_soundName->setReadOnly(true);
    m_chooseSound->setText(QStringLiteral("..."));
    m_chooseSound->setToolTip(QStringLiteral("Выбрать звуковой файл"));
    m_test->setText(QStringLiteral("Тест"));
    m_test->setToolTip(QStringLiteral("Тест"));
    m_opening->hide();

    auto* box = new QGroupBox(QStringLiteral(" Перечень возможных действий: "));
    auto* grid = new QGridLayout(box);
    grid->addWidget(m_back, 0, 0, 1, 3);
    grid->addWidget(m_next, 1, 0, 1, 3);
    grid->addWidget(m_goto, 2, 0);
    grid->addWidget(m_targets, 2, 1, 1, 2);
    grid->addWidget(m_play, 3, 0);
    grid->addWidget(m_soundName, 3, 1);
    grid->addWidget(m_chooseSound, 3, 2);
    grid->addWidget(m_run, 4, 0);
    grid->addWidget(m_command, 4, 1, 1, 2);
    grid->addWidget(m_show, 5, 0);
    grid->addWidget(m_message, 5, 1, 1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    auto* testRow = new QHBoxLayout;
    testRow->addWidget(m_test);
    testRow->addWidget(m_opening);
    testRow->addStretch(1);
    layout->addLayout(testRow);
    addOkCancel(*this, layout);
}

// m_targetPages and the combo box items share indices, which lets buildResult map currentIndex
// back to a page. With no targets, the index stays at -1, so nothing is selected.
void ActionPickerDialog::fillTargets() {
    m_targetPages = jumpTargets(*m_context.project, m_context.editedPage);
    for (const JumpTarget& target : m_targetPages)
        m_targets->addItem(target.label);
    m_targets->setCurrentIndex(m_targetPages.isEmpty() ? -1 : 0);
}

void ActionPickerDialog::showInput(const QString& input) {
    const Action action = parseAction(input);
    switch (action.kind) {
    case ActionKind::Next:
        m_next->setChecked(true);
        break;
    case ActionKind::Goto:
        m_goto->setChecked(true);
        // findText gives -1 when the stored label is no longer among the targets, which leaves
        // nothing selected; confirming then asks for a page instead of jumping.
        m_targets->setCurrentIndex(m_targets->findText(action.parameter));
        break;
    case ActionKind::Play:
        m_play->setChecked(true);
        m_soundName->setText(action.parameter);
        break;
    case ActionKind::Run:
        m_run->setChecked(true);
        m_command->setText(action.parameter);
        break;
    case ActionKind::Show:
        m_show->setChecked(true);
        m_message->setText(action.parameter);
        break;
    case ActionKind::Back:
    // An unparsable input shows as the back option, so confirming it unchanged stores the back
    // action.
    case ActionKind::Unknown:
        m_back->setChecked(true);
        break;
    }
    enableFields();
}

void ActionPickerDialog::enableFields() {
    m_targets->setEnabled(m_goto->isChecked());
    m_soundName->setEnabled(m_play->isChecked());
    // The name field follows the play option alone, but picking a new file also needs a sound
    // device.
    m_chooseSound->setEnabled(m_play->isChecked() && m_offersSounds);
    m_command->setEnabled(m_run->isChecked());
    m_message->setEnabled(m_show->isChecked());
}

QRadioButton* ActionPickerDialog::option(ActionKind kind) const {
    switch (kind) {
    case ActionKind::Back:
        return m_back;
    case ActionKind::Next:
        return m_next;
    case ActionKind::Goto:
        return m_goto;
    case ActionKind::Play:
        return m_play;
    case ActionKind::Run:
        return m_run;
    case ActionKind::Show:
        return m_show;
    case ActionKind::Unknown:
        break;
    }
    return nullptr;
}

// Returns the first checked option in this fixed order; option() returns a button for each of
// these six kinds, and Unknown comes back only when none is checked.
ActionKind ActionPickerDialog::checkedKind() const {
    for (ActionKind kind : {ActionKind::Back, ActionKind::Next, ActionKind::Goto, ActionKind::Play,
                            ActionKind::Run, ActionKind::Show}) {
        if (option(kind)->isChecked())
            return kind;
    }
    return ActionKind::Unknown;
}

void ActionPickerDialog::chooseSound() {
    const QString path = DialogService::instance().openFile(
        this, QStringLiteral("Выбрать звуковой файл"), kSoundFilter,
        m_context.project ? m_context.project->FileName : QString());
    // Cancelling the file dialog yields an empty path and keeps any earlier pick.
    if (path.isEmpty())
        return;
    // Only the path is remembered here; the file is imported in buildResult, so cancelling the
    // dialog imports nothing.
    m_chosenSoundPath = path;
    m_soundName->setText(QFileInfo(path).fileName());
}

void ActionPickerDialog::accept() {
    if (buildResult())
        QDialog::accept();
}

// False when the dialog must stay open: a chosen sound that could not be
// taken into the project.
bool ActionPickerDialog::buildResult() {
    // Reset first, so every result other than a jump reports 0.
    m_target = 0;
    const ActionKind kind = checkedKind();
    switch (kind) {
    case ActionKind::Back:
    case ActionKind::Next:
        m_result = actionString(kind);
        return true;
    case ActionKind::Goto: {
        const int index = m_targets->currentIndex();
        if (index < 0) {
            DialogService::instance().information(
                this, QStringLiteral("Выберите страницу, к которой нужно перейти."));
            return false;
        }
        // The index is in range because fillTargets added exactly one combo item per target.
        m_target = m_targetPages[index].page;
        m_result = actionString(kind, m_targetPages[index].label);
        return true;
    }
    case ActionKind::Play: {
        // With no new file picked, or the picked file no longer a regular file, the result is the
        // input unchanged.
        if (m_chosenSoundPath.isEmpty() || !QFileInfo(m_chosenSoundPath).isFile()) {
            m_result = m_input;
            return true;
        }
        const SoundImport sound = importSound(m_chosenSoundPath, m_context.soundsFolder());
        if (!sound.ok()) {
            DialogService::instance().error(this, sound.error);
            return false;
        }
        m_result = actionString(kind, sound.name);
        return true;
    }
    case ActionKind::Run:
        m_result = actionString(kind, m_command->text());
        return true;
    case ActionKind::Show:
        m_result = actionString(kind, m_message->text());
        return true;
    case ActionKind::Unknown:
        break;
    }
    // Reached only when no option is checked; the input is returned as it came.
    m_result = m_input;
    return true;
}

void ActionPickerDialog::test() {
    // The label frames a synchronous test, which may open a modal message or question before it
    // returns.
    m_opening->show();
    switch (checkedKind()) {
    case ActionKind::Show:
        if (!m_message->text().isEmpty())
            DialogService::instance().information(this, m_message->text());
        break;
    case ActionKind::Play:
        testSound();
        break;
    case ActionKind::Run:
        testCommand();
        break;
    default:
        break;
    }
    m_opening->hide();
}

void ActionPickerDialog::testSound() {
    if (!m_context.soundDevice)
        return;
    // A freshly picked file plays from where it was picked; otherwise the shown name is looked up
    // in the project's sounds folder.
    const QString path = !m_chosenSoundPath.isEmpty()
                             ? m_chosenSoundPath
                             : findSound(m_context.soundsFolder(), m_soundName->text());
    if (QFileInfo(path).isFile())
        m_player->play(path);
}

void ActionPickerDialog::testCommand() {
    const QString command = m_command->text();
    if (command.isEmpty())
        return;
    // A declined confirmation is silent; only a start that failed reports an error.
    if (confirmAndStartCommand(this, command, m_context.workingDirectory) == CommandOutcome::Failed)
        DialogService::instance().error(this,
                                        QStringLiteral("Невозможно выполнить данную команду!"));
}

} // namespace zl
