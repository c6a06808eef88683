/*
 * Collects the player settings for a compiled test and runs the compile when the author presses
 * ОК. The dialog fills its fields from the editor's settings file. build then takes a
 * PackageStaging through its steps: prepare with the current settings, save a project copy, pack,
 * and deliver to a file the author picks. compile acts on the outcome: a saved test keeps the
 * settings and is announced, a discarded one just closes, and a failed one leaves the dialog open.
 * CompileCommand shows one dialog at a time.
 */
#include "output/compiledialog.h"

#include "output/outputhost.h"
#include "output/packagestaging.h"
#include "platform/gui/dialogservice.h"
#include "platform/inifile.h"
#include "project/files/cipher.h"
#include "project/model/project.h"
#include "shell/programsettings.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace zl {
namespace {

// What the status bar says after a compile that made no test.
const QString kNotCompiled = QStringLiteral("Тест не скомпилирован");
// This is only a placeholder, so an empty field is read, stored and written as empty, never as
// this text.
const QString kPlayerResultsFolder = QStringLiteral("По умолчанию: ~/.local/share/zelanto/results");

// Each group lays its children out in a row, and callers add widgets through group->layout().
QGroupBox* groupOf(const QString& title, QWidget* parent) {
    auto* group = new QGroupBox(title, parent);
    new QHBoxLayout(group);
    return group;
}

} // namespace

CompileDialog::CompileDialog(OutputHost& host, const QString& programFolder)
    : QDialog(&host.window(), Qt::Tool | Qt::WindowStaysOnTopHint), m_host(host),
      m_programFolder(programFolder) {
    setObjectName(QStringLiteral("frmCompil"));
    setWindowTitle(QStringLiteral("Параметры компиляции"));
    // Closing deletes the dialog, and CompileCommand's QPointer then turns null.
    setAttribute(Qt::WA_DeleteOnClose);

    QGroupBox* nameGroup = groupOf(
        QStringLiteral(" Имя данного компьютера (для идентификации при сетевом тестировании): "),
        this);
    m_computerName = new QLineEdit(nameGroup);
    m_computerName->setObjectName(QStringLiteral("Edit1"));
    m_computerName->setMaxLength(kComputerNameLength);
    nameGroup->layout()->addWidget(m_computerName);
    // textEdited fires only for typing, not for setText, so upper-casing here does not loop. The
    // cursor is put back because setText moves it to the end.
    connect(m_computerName, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int cursor = m_computerName->cursorPosition();
        m_computerName->setText(text.toUpper());
        m_computerName->setCursorPosition(cursor);
    });

    QGroupBox* folderGroup = groupOf(QStringLiteral(" Каталог результатов теста: "), this);
    m_resultsFolder = new QLineEdit(folderGroup);
    m_resultsFolder->setObjectName(QStringLiteral("Edit2"));
    m_resultsFolder->setToolTip(
        QStringLiteral("Именно в этот каталог будут записываться результаты теста"));
    // Left empty, the player writes where it keeps results on the
    // respondent's computer.
    m_resultsFolder->setPlaceholderText(kPlayerResultsFolder);
    auto* choose = new QPushButton(QStringLiteral("Выбрать"), folderGroup);
    choose->setObjectName(QStringLiteral("Button1"));
    folderGroup->layout()->addWidget(m_resultsFolder);
    folderGroup->layout()->addWidget(choose);
    connect(choose, &QPushButton::clicked, this, &CompileDialog::chooseResultsFolder);

    m_soundsOff = new QCheckBox(QStringLiteral("Отключить все звуки в тестах"), this);
    m_soundsOff->setObjectName(QStringLiteral("CheckBox2"));
    m_showLoading = new QCheckBox(QStringLiteral("Отображать процесс загрузки вопроса"), this);
    m_showLoading->setObjectName(QStringLiteral("CheckBox4"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("Label1"));

    m_ok = new QPushButton(QStringLiteral("ОК"), this);
    m_ok->setObjectName(QStringLiteral("BitBtn1"));
    m_ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("BitBtn2"));
    // ОК starts the compile directly rather than accepting, so the dialog stays up until compile
    // closes it.
    connect(m_ok, &QPushButton::clicked, this, &CompileDialog::compile);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(nameGroup);
    layout->addWidget(folderGroup);
    layout->addWidget(m_soundsOff);
    layout->addWidget(m_showLoading);
    layout->addWidget(m_status);
    layout->addLayout(buttons);

    // The dialog opens on the settings last kept, or on COMP when no computer name is stored.
    setSettings(readCompileSettings(IniFile(host.settingsFilePath())));
}

// This is read fresh from the widgets on each call, so prepare and keepSettings both see what is
// on screen.
CompileSettings CompileDialog::settings() const {
    CompileSettings settings;
    settings.computerName = storedComputerName(m_computerName->text());
    settings.resultsFolder = m_resultsFolder->text();
    settings.soundsOff = m_soundsOff->isChecked();
    settings.showLoading = m_showLoading->isChecked();
    return settings;
}

void CompileDialog::setSettings(const CompileSettings& settings) {
    m_computerName->setText(storedComputerName(settings.computerName));
    m_resultsFolder->setText(settings.resultsFolder);
    m_soundsOff->setChecked(settings.soundsOff);
    m_showLoading->setChecked(settings.showLoading);
}

void CompileDialog::chooseResultsFolder() {
    // The field names a folder on the respondent's computer; without one the
    // chooser starts at home.
    const QString current = m_resultsFolder->text();
    const QString folder = DialogService::instance().folderName(
        this, QStringLiteral("Укажите расположение каталога с результатами тестов"),
        current.isEmpty() ? QDir::homePath() : current);
    if (!folder.isEmpty())
        m_resultsFolder->setText(QDir::toNativeSeparators(folder));
}

void CompileDialog::compile() {
    // The button stays hidden for the whole run so that a second click cannot start another
    // compile.
    m_ok->hide();
    const Outcome outcome = build();
    switch (outcome) {
    // Settings are kept only after a successful save. With WA_DeleteOnClose, close defers
    // deletion, so announceCompiledTest can still read m_compiledFile; its message uses the host
    // window because the dialog is hidden.
    case Outcome::Saved:
        keepSettings();
        close();
        announceCompiledTest();
        break;
    // The author cancelled the save chooser, and the status bar says no test was made.
    case Outcome::Discarded:
        m_host.showUnfinished(kNotCompiled);
        close();
        break;
    case Outcome::Failed:
        m_host.showUnfinished(kNotCompiled);
        // The author may mend the cause and try again.
        m_ok->show();
        break;
    }
}

// The steps run in order and stop at the first failure. Each staging step returns an empty string
// on success or an error text that fail shows over the dialog.
CompileDialog::Outcome CompileDialog::build() {
    PackageStaging staging(m_programFolder, m_host.temporaryFolder(),
                           m_host.settings().archivePassword);
    staging.setStatusReport([this](const QString& status) { showStatus(status); });
    if (const QString failure = staging.prepare(settings()); !failure.isEmpty()) {
        fail(failure);
        return Outcome::Failed;
    }
    showStatus(QStringLiteral("Компиляция проекта (процесс может занять несколько минут)..."));
    // Saving tells the author itself why it could not.
    if (!m_host.saveProjectCopy(staging.projectFile()))
        return Outcome::Failed;
    if (const QString failure = staging.pack(); !failure.isEmpty()) {
        fail(failure);
        return Outcome::Failed;
    }
    m_host.window().activateWindow();
    return saveCompiledTest(staging);
}

// The loop ends only on a name that is written or on a cancel. An empty name gives Discarded,
// declining to overwrite asks again, and a failed delivery gives Failed.
CompileDialog::Outcome CompileDialog::saveCompiledTest(const PackageStaging& staging) {
    for (;;) {
        const QString target = DialogService::instance().saveFile(
            this, QStringLiteral("Сохранить как"), kCompiledTestFilter, m_host.project().FileName);
        if (target.isEmpty())
            return Outcome::Discarded;
        // "No" is no reason to throw the compiled test away: the author picks
        // another name.
        if (QFileInfo::exists(target) &&
            DialogService::instance().question(this,
                                               QStringLiteral("Файл под именем ") + target +
                                                   QStringLiteral(" уже существует, перезаписать?"),
                                               MessageButtons::YesNo) != Answer::Yes)
            continue;
        if (const QString failure = staging.deliver(target); !failure.isEmpty()) {
            fail(failure);
            return Outcome::Failed;
        }
        m_compiledFile = QFileInfo(target).absoluteFilePath();
        return Outcome::Saved;
    }
}

void CompileDialog::announceCompiledTest() {
    DialogService& dialogs = DialogService::instance();
    // The method returns unless the author chose to open the folder.
    if (dialogs.message(&m_host.window(), MessageIcon::Information,
                        QStringLiteral("Тест скомпилирован: ") + m_compiledFile,
                        MessageButtons::OkOpenFolder) != Answer::OpenFolder)
        return;
    const QString folder = QFileInfo(m_compiledFile).absolutePath();
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        dialogs.error(&m_host.window(), QStringLiteral("Не удалось открыть папку %1").arg(folder));
}

void CompileDialog::fail(const QString& message) {
    DialogService::instance().error(this, message);
}

// repaint paints the label at once, because the compile steps run without returning to the event
// loop until they end.
void CompileDialog::showStatus(const QString& status) {
    m_status->setText(status);
    m_status->repaint();
}

// The kept settings are written to the settings file and copied into the program settings. The
// computer name is enciphered there, as it is in the file.
void CompileDialog::keepSettings() {
    const CompileSettings kept = settings();
    m_host.writeSettingsFile([&kept](IniFile& ini) { writeCompileSettings(ini, kept); });
    ProgramSettings& program = m_host.settings();
    program.dataBaseDir = kept.resultsFolder;
    program.testGeneral.compName = encipherText(kept.computerName);
    program.testGeneral.soundLimit = kept.soundsOff;
    program.testGeneral.showWait = kept.showLoading;
}

// The program folder defaults to the folder of the editor's executable.
CompileCommand::CompileCommand(OutputHost& host)
    : QObject(&host.window()), m_host(host),
      m_programFolder(QCoreApplication::applicationDirPath()) {
    QAction* compile = host.compileAction();
    compile->setEnabled(true);
    connect(compile, &QAction::triggered, this, &CompileCommand::showDialog);
}

CompileDialog* CompileCommand::showDialog() {
    // A dialog that was closed and deleted leaves the pointer null, so a new one is built and
    // centred on the main window. A dialog that is still open is only brought forward.
    if (!m_dialog) {
        m_dialog = new CompileDialog(m_host, m_programFolder);
        m_dialog->adjustSize();
        // For example, a 400×300 dialog over a window centred at (800, 500) gets its top left at
        // (601, 351), since rect().center() is (199, 149).
        m_dialog->move(m_host.window().geometry().center() - m_dialog->rect().center());
    }
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
    return m_dialog;
}

} // namespace zl
