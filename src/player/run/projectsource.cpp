/*
 * Opens the project a run reads into a folder holding config.ini and the page folders. It does so
 * either from the editor's preview hand-over or by unpacking a test file into a fresh working
 * directory, which this object claims and deletes when it is destroyed. Every open path ends in
 * readConfig, and every failure goes through fail. fail leaves a message for the respondent and
 * kExitCannotStart for the caller to show and return. checkPassword reads the parameters that
 * opening filled in, so it only makes sense afterwards.
 */
#include "player/run/projectsource.h"

#include "platform/folderclaim.h"
#include "platform/folders.h"
#include "platform/gui/dialogservice.h"
#include "platform/inifile.h"
#include "platform/packagelayout.h"
#include "project/files/archiverunner.h"
#include "project/files/projectsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace zl {
namespace {

// The number of wrong passwords allowed before checkPassword refuses.
constexpr int kPasswordTries = 3;

QString damagedMessage() {
    return QStringLiteral("Проект поврежден!");
}

} // namespace

QString pageFolderOf(const QString& projectFolder, int page) {
    // Page numbers are used as given: page 3 of /tmp/w gives /tmp/w/question/3.
    return QDir(projectFolder).filePath(QStringLiteral("question/%1").arg(page));
}

ProjectSource::ProjectSource() = default;

ProjectSource::~ProjectSource() {
    // The claim is dropped before the tree is deleted. A preview folder is never deleted, because
    // only openFile sets m_ownsFolder.
    m_claim.reset();
    if (m_ownsFolder && !folder.isEmpty())
        DeleteTree(folder, true);
}

bool ProjectSource::fail(const QString& message) {
    error = message;
    exitCode = kExitCannotStart;
    return false;
}

bool ProjectSource::readConfig() {
    const QString config = QDir(folder).filePath(QStringLiteral("config.ini"));
    // A missing config.ini and one that does not parse both report a damaged project.
    if (!QFileInfo(config).isFile())
        return fail(damagedMessage());
    const IniFile ini(config);
    // This fills project from config.ini.
    if (!ReadProjectSettings(project, ini))
        return fail(damagedMessage());
    return true;
}

bool ProjectSource::openPreview(const QString& handoverPath) {
    preview = true;
    QString handover = handoverPath;
    if (handover.isEmpty()) {
        const FolderResult temporary = temporaryFolder();
        const FolderResult exchange = temporary.ok() ? exchangeFolder(temporary.path) : temporary;
        handover = QDir(exchange.path).filePath(QStringLiteral("Test.ini"));
    }
    if (!QFileInfo(handover).isFile())
        return fail(QStringLiteral("Не найден файл предварительного просмотра ") + handover);
    const IniFile ini(handover);
    const QString general = QStringLiteral("General");
    folder = ini.readString(general, QStringLiteral("NowPath"));
    // Any failure of readConfig ends in the same damaged-project message.
    if (folder.isEmpty() || !readConfig())
        return fail(damagedMessage());
    // With no NowQ key, the preview starts on page 1.
    nowPage = ini.readInteger(general, QStringLiteral("NowQ"), 1);
    PageGeometry& geometry = project.Geometry;
    // The hand-over's panel size, colour and header height override those from config.ini; a
    // missing key keeps the config value.
    geometry.Width = ini.readInteger(general, QStringLiteral("MyPanelWidth"), geometry.Width);
    geometry.Height = ini.readInteger(general, QStringLiteral("MyPanelHeight"), geometry.Height);
    geometry.Color = ini.readInteger(general, QStringLiteral("MyPanelColor"), geometry.Color);
    geometry.HeaderHeight =
        ini.readInteger(general, QStringLiteral("ColontHeight"), geometry.HeaderHeight);
    return true;
}

bool ProjectSource::openFolder(const QString& projectFolder) {
    folder = projectFolder;
    return readConfig();
}

bool ProjectSource::openFile(const QString& file, const QString& programDirectory) {
    const QFileInfo info(file);
    if (!info.isFile() || !info.isReadable())
        return fail(QStringLiteral("Файл теста не найден: ") + file);
    projectFile = info.absoluteFilePath();
    // QDir compares the two paths, so a test opened from the program directory counts as compiled,
    // whatever the path was written like.
    compiled = QDir(info.absolutePath()) == QDir(programDirectory);
    ArchiveRunner archiver(programDirectory, kDefaultArchivePassword,
                           QString::fromLatin1(package::kArchiverProgram));
    // The package's archiver program is tried first and the other name second; if neither exists,
    // opening fails.
    if (!archiver.archiverExists())
        archiver = ArchiveRunner(programDirectory, kDefaultArchivePassword,
                                 QString::fromLatin1(package::kArchiver));
    if (!archiver.archiverExists())
        return fail(QStringLiteral("Внешний архиватор не найден!"));
    const FolderResult temporary = temporaryFolder();
    // Folders left by runs that were killed are removed before this run creates its own, so its
    // own folder is never among them.
    if (temporary.ok())
        removeAbandonedFolders(temporary.path, workingDirectoryName());
    const FolderResult working =
        temporary.ok() ? CreateWorkingDirectory(temporary.path) : temporary;
    if (!working.ok())
        return fail(working.error);
    folder = working.path;
    // Set right after creation, so even a failed unpack leaves a folder that the destructor
    // deletes.
    m_ownsFolder = true;
    m_claim = claimFolder(folder);
    // Any unpack failure is reported as a damaged project, not as an archiver error.
    if (!archiver.unpack(projectFile, folder).ok())
        return fail(damagedMessage());
    return readConfig();
}

QString ProjectSource::title() const {
    const QString& name = project.Parameters.NameOfTest;
    return name.isEmpty() ? QStringLiteral("Тестирование") : name;
}

bool ProjectSource::checkPassword(const PasswordPrompt& prompt) const {
    const TestParameters& parameters = project.Parameters;
    // No prompt at all when the test is not marked to run with a password or has an empty one.
    if (!parameters.RunTest || parameters.PasswordOfTest.isEmpty())
        return true;
    for (int attempt = 0; attempt < kPasswordTries; ++attempt) {
        const std::optional<QString> typed = prompt();
        // A cancel ends at once and does not use up a try.
        if (!typed)
            return false;
        if (*typed == parameters.PasswordOfTest)
            return true;
        // After each wrong try the respondent is told and asked again; wrong, wrong, wrong gives
        // false, and wrong, right gives true.
        DialogService::instance().information(nullptr, QStringLiteral("Пароль неверен!"));
    }
    return false;
}

} // namespace zl
