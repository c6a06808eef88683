/*
 * Opens and saves projects, where a project file is the editor's working directory packed by an
 * external archiver. Opening clears the canvas and deletes the old config.ini, then unpacks the
 * file into the working directory. It then checks the editing password and reads the settings into
 * the model before showing a page; a failure after the archiver check ends in failOpen with an
 * empty test. Saving writes the current page, then config.ini, removes unlisted sounds and packs
 * the directory into the target. m_knownFile and m_knownStamp record the file as this editor last
 * read or wrote it, so a later save can notice another program's change.
 */
#include "editor/pages/projectfilecommands.h"

#include "editor/canvas/pagecanvas.h"
#include "editor/pages/pagemanager.h"
#include "editor/pages/pagestore.h"
#include "editor/undo/edithistory.h"
#include "editor/window/mainactions.h"
#include "editor/window/mainwindow.h"
#include "editor/window/pagetabs.h"
#include "editor/window/progressdisplay.h"
#include "platform/gui/dialogservice.h"
#include "platform/inifile.h"
#include "project/files/pagefolders.h"
#include "project/files/projectarchive.h"
#include "project/files/projectsettings.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zl {
namespace {

const QString kLoading = QStringLiteral("Подождите, идет загрузка проекта...");
const QString kUnpacking =
    QStringLiteral("Подождите, идет загрузка проекта (процесс распаковки)...");
const QString kSaving = QStringLiteral("Подождите, идет сохранение теста...");
const QString kPacking = QStringLiteral("Подождите, идет сохранение теста (процесс сжатия)...");
const QString kArchiverMissing = QStringLiteral("Внешний архиватор не найден!");
const QString kDamaged = QStringLiteral("Проект поврежден!");
// What the status bar says after an open or a save that did not happen.
const QString kNotOpened = QStringLiteral("Проект не открыт");
const QString kNotSaved = QStringLiteral("Проект не сохранен");
const QString kChangedOnDisk =
    QStringLiteral("Файл проекта был изменён другой программой. Заменить его?");

} // namespace

ProjectFileCommands::ProjectFileCommands(MainWindow& form, PageStore& store, PageManager& pages,
                                         ProgressDisplay& progress)
    : QObject(&form), m_form(form), m_store(store), m_pages(pages), m_progress(progress),
      m_askPassword(passwordFormPrompt()),
      m_archiverFolder(QCoreApplication::applicationDirPath()) {
    MainActions& actions = form.actions();
    // The three file actions are enabled here because from now on this object answers them.
    for (QAction* action : {actions.fileOpen, actions.fileSave, actions.fileSaveAs})
        action->setEnabled(true);
    connect(actions.fileOpen, &QAction::triggered, this, &ProjectFileCommands::open);
    connect(actions.fileSave, &QAction::triggered, this, &ProjectFileCommands::save);
    connect(actions.fileSaveAs, &QAction::triggered, this, &ProjectFileCommands::saveAs);
    // The window's saver is quiet only for the project's own file; any other name asks before
    // overwriting an existing file.
    form.setProjectSaver([this](const QString& fileName) {
        return SaveProject(fileName, fileName == m_form.project().FileName);
    });
}

ArchiveRunner ProjectFileCommands::runner() const {
    // Built anew on each call, so a password changed in the settings takes effect at the next open
    // or save.
    return ArchiveRunner(m_archiverFolder, m_form.settings().archivePassword);
}

bool ProjectFileCommands::archiverPresent(const ArchiveRunner& runner) {
    if (runner.archiverExists())
        return true;
    DialogService::instance().error(&m_form, kArchiverMissing);
    return false;
}

bool ProjectFileCommands::OpenProject(const QString& fileName) {
    // Progress runs out of 100: 10 at the start, 30 while unpacking, 70 to 90 while reading the
    // settings, and 100 once the project is shown.
    m_progress.ShowProgress(kLoading, 100, 10);
    const QString file = ToLongPath(fileName);
    const ArchiveRunner archiver = runner();
    // Checked before anything is dropped: without the archiver the open
    // project stays as it is.
    if (!archiverPresent(archiver)) {
        m_progress.showUnfinished(kNotOpened);
        return false;
    }
    m_store.clearCanvas();
    m_form.resetWorkingDirectory();
    const QString config = configPath();
    // Removing config.ini means a stale one from the previous project can never be read as the new
    // project's; if the unpack brings none, readWorkingDirectory reports the project as damaged.
    QFile::remove(config);

    m_progress.ShowProgress(kUnpacking, 100, 30);
    // Lets the panel repaint before the blocking unpack.
    QCoreApplication::processEvents();
    // Taken before unpacking, so a save by another editor meanwhile is seen.
    const std::optional<FileStamp> stamp = fileStampOf(file);
    // An empty file name skips unpacking, so only what the working directory already holds is
    // read.
    if (!file.isEmpty() && !unpacked(archiver.unpack(file, m_form.workingDirectory()), file))
        return false;
    m_progress.ShowProgress(kLoading, 100, 70);
    if (!readWorkingDirectory(file))
        return false;
    // The name and stamp are recorded only after a successful read; a failed open leaves them as
    // they were.
    m_knownFile = file;
    m_knownStamp = stamp;
    showOpenedProject(1);
    m_progress.ShowProgress(kLoading, 100, 100);
    return true;
}

bool ProjectFileCommands::openWorkingDirectory(const QString& fileName) {
    m_progress.ShowProgress(kLoading, 100, 70);
    if (!readWorkingDirectory(fileName))
        return false;
    // Whatever this editor finds in the file later, it never read the file.
    m_knownFile.clear();
    m_knownStamp.reset();
    const PageFolders folders(m_form.workingDirectory());
    showOpenedProject(folders.lastWrittenPage(m_form.project().Questions.Count));
    m_progress.ShowProgress(kLoading, 100, 100);
    return true;
}

// The checks run in a fixed order: config.ini exists, the password is accepted, then the settings
// are read. The file name is set only after all three pass, so a failed open never labels the
// empty test with the file.
bool ProjectFileCommands::readWorkingDirectory(const QString& fileName) {
    const QString config = configPath();
    const IniFile settings(config);
    if (!QFileInfo::exists(config)) {
        failOpen(kDamaged, true);
        return false;
    }
    m_progress.ShowProgress(kLoading, 100, 80);
    if (!passwordAccepted(readPasswordSettings(settings)))
        return false;
    m_progress.ShowProgress(kLoading, 100, 90);
    if (!ReadProjectSettings(m_form.project(), settings)) {
        failOpen(kDamaged, true);
        return false;
    }
    m_form.setProjectFile(fileName);
    return true;
}

// Part of a project is no project: opened and saved again, it would replace
// the file with what the archiver managed to write before it stopped (a full
// disk, entries refused as unsafe).
bool ProjectFileCommands::unpacked(const ArchiveResult& result, const QString& file) {
    // Damaged and WrongPassword both get the short damaged message. Any other failing status names
    // the file and adds the archiver's details when it gave any.
    switch (result.status) {
    case ArchiveStatus::Ok:
        return true;
    case ArchiveStatus::Damaged:
    case ArchiveStatus::WrongPassword:
        failOpen(kDamaged, true);
        return false;
    default:
        break;
    }
    QString message =
        QStringLiteral("Не удалось открыть проект из файла ") + file + QStringLiteral("!");
    if (!result.details.isEmpty())
        message += QLatin1Char('\n') + result.details;
    failOpen(message, true);
    return false;
}

bool ProjectFileCommands::passwordAccepted(const PasswordSettings& password) {
    // A project that does not protect editing opens without a prompt.
    if (!password.protectsEditing())
        return true;
    if (checkPassword(m_askPassword, &m_form, PasswordDialog::TestPassword, password.Password) ==
        PasswordAnswer::Right)
        return true;
    // Any answer but Right gives an empty message, so only the status bar tells of the failure; no
    // dialog is shown.
    failOpen(QString(), false);
    return false;
}

void ProjectFileCommands::failOpen(const QString& message, bool error) {
    // What was open is gone with the working directory: an empty test, asking nothing.
    m_form.startEmptyTest();
    m_progress.showUnfinished(kNotOpened);
    if (message.isEmpty())
        return;
    // Callers pass true together with a message, or false together with an empty one.
    if (error)
        DialogService::instance().error(&m_form, message);
    else
        DialogService::instance().information(&m_form, message);
}

void ProjectFileCommands::showOpenedProject(int page) {
    Project& project = m_form.project();
    m_form.setBandEditing(false);
    m_form.showPageLook();
    project.CurrentPage = page;
    m_pages.showPages();
    // SelectPage takes a zero-based index while CurrentPage counts from one, so page 1 is index 0.
    m_pages.SelectPage(page - 1);
    // Steps of the project before would put back pages this one lacks.
    m_form.editHistory()->clear();
    // Marked saved right after clearing, so the freshly opened project counts as unchanged.
    m_form.editHistory()->markSaved();
    m_form.updateCaption();
}

bool ProjectFileCommands::writeProjectFiles() {
    Project& project = m_form.project();
    // The current page is written first; its failure has already been reported, so this returns
    // false without a second dialog and writes no config.ini.
    if (!m_store.SavePage(project.CurrentPage))
        return false;
    m_progress.ShowProgress(kSaving, 100, 10);
    if (!writeProjectSettingsFile())
        return false;
    m_progress.ShowProgress(kSaving, 100, 50);
    removeUnlistedSounds(m_form.workingDirectory(), project.Questions.Count);
    return true;
}

bool ProjectFileCommands::writeProjectSettingsFile() {
    IniFile config = projectSettingsDocument();
    // Written whole beside the old file and renamed over it: a failed write
    // never leaves the working directory without its config.ini.
    if (config.save())
        return true;
    DialogService::instance().error(
        &m_form,
        QStringLiteral("Не удалось записать файл %1: %2").arg(config.path(), config.errorString()));
    return false;
}

QString ProjectFileCommands::refreshProjectSettingsFile() {
    IniFile config = projectSettingsDocument();
    // The bytes that would be written are compared with the file on disk; when they are equal the
    // file is left untouched. An empty result means either no change was needed or the write
    // succeeded.
    if (config.toBytes() == IniFile(config.path()).toBytes() || config.save())
        return QString();
    return QStringLiteral("Не удалось записать файл %1: %2")
        .arg(config.path(), config.errorString());
}

QString ProjectFileCommands::configPath() const {
    return QDir(m_form.workingDirectory()).filePath(QStringLiteral("config.ini"));
}

IniFile ProjectFileCommands::projectSettingsDocument() {
    // Every config.ini built here carries the canvas's width and colour, and building one also
    // updates the model itself.
    takePageLookFromCanvas();
    IniFile config(configPath());
    WriteProjectSettings(m_form.project(), config);
    return config;
}

void ProjectFileCommands::takePageLookFromCanvas() {
    // The canvas is what the author sized and coloured; the page height is
    // kept apart because the canvas takes the band's height while the header
    // is edited.
    PageGeometry& geometry = m_form.project().Geometry;
    geometry.Width = m_form.canvas()->width();
    geometry.Color = m_form.canvas()->winColor();
}

bool ProjectFileCommands::SaveProject(const QString& fileName, bool quiet) {
    // The name is made absolute before the project extension is applied, so the stamp and the
    // recent file refer to one full path.
    const QString target = projectFileName(QFileInfo(fileName).absoluteFilePath());
    if (!packedInto(target, quiet)) {
        m_progress.showUnfinished(kNotSaved);
        return false;
    }
    m_progress.ShowProgress(kSaving, 100, 100);
    // A package's copy of the project is no new name for the author's file.
    if (m_compileMode)
        return true;
    m_knownFile = target;
    // The stamp is taken after packing, so the next save compares against the file this save
    // wrote.
    m_knownStamp = fileStampOf(target);
    m_form.setProjectFile(target);
    m_form.editHistory()->markSaved();
    emit projectSaved(target);
    return true;
}

bool ProjectFileCommands::packedInto(const QString& target, bool quiet) {
    const ArchiveRunner archiver = runner();
    // The archiver is checked before anything is written, and writeProjectFiles reports its own
    // failures.
    if (!archiverPresent(archiver) || !writeProjectFiles())
        return false;
    // The overwrite question is asked only when not quiet and the target exists. Any answer but
    // Yes returns false with no further dialog, and SaveProject then shows kNotSaved.
    if (!quiet && QFileInfo::exists(target) &&
        DialogService::instance().question(&m_form,
                                           QStringLiteral("Файл под именем ") + target +
                                               QStringLiteral(" уже существует, перезаписать?"),
                                           MessageButtons::YesNo) != Answer::Yes)
        return false;
    if (!m_compileMode && !mayReplaceChangedFile(target))
        return false;
    QCoreApplication::processEvents();
    m_progress.ShowProgress(kPacking, 100, 60);
    // The page folders and config.ini were written just before this point, so the archive holds
    // the canvas as it stands now.
    const ArchiveResult packed = packProject(archiver, m_form.workingDirectory(), target,
                                             m_form.settings().general.compress);
    if (packed.ok())
        return true;
    QString message = QStringLiteral("Не удалось сохранить проект в файл ") + target +
                      QStringLiteral("! Прежний файл остался без изменений.");
    if (!packed.details.isEmpty())
        message += QLatin1Char('\n') + packed.details;
    DialogService::instance().error(&m_form, message);
    return false;
}

// Two editors with one project open would otherwise each replace the
// other's work unasked. A file that is gone is simply written again.
bool ProjectFileCommands::mayReplaceChangedFile(const QString& target) {
    // The check applies only when the target is both the project's file and the file last read or
    // written, with a stamp recorded. After openWorkingDirectory the stamp is reset, so that
    // project's first save never asks.
    if (target != m_form.project().FileName || target != m_knownFile || !m_knownStamp)
        return true;
    const std::optional<FileStamp> now = fileStampOf(target);
    // A file that is gone, or whose stamp still matches, is written at once; otherwise the author
    // decides.
    return !now || *now == *m_knownStamp ||
           DialogService::instance().question(&m_form, kChangedOnDisk, MessageButtons::YesNo) ==
               Answer::Yes;
}

QString ProjectFileCommands::askFileName() {
    return DialogService::instance().saveFile(&m_form, QStringLiteral("Сохранить как"),
                                              kProjectFileFilter, m_form.project().FileName);
}

bool ProjectFileCommands::save() {
    const QString current = m_form.project().FileName;
    // With a name, the save is quiet under the absolute path. Without one the author is asked for
    // a name, and cancelling returns false without saving.
    if (!current.isEmpty())
        return SaveProject(QFileInfo(current).absoluteFilePath(), true);
    const QString chosen = askFileName();
    return !chosen.isEmpty() && SaveProject(chosen, false);
}

bool ProjectFileCommands::saveAs() {
    const QString chosen = askFileName();
    return !chosen.isEmpty() && SaveProject(chosen, false);
}

void ProjectFileCommands::open() {
    // Nothing is cleared before OpenProject, so declining here or cancelling the file dialog
    // leaves the open project as it is.
    if (!m_form.askToSaveChanges())
        return;
    const QString chosen = DialogService::instance().openFile(
        &m_form, QStringLiteral("Открыть"), kProjectFileFilter, m_form.project().FileName);
    if (!chosen.isEmpty())
        OpenProject(chosen);
}

} // namespace zl
