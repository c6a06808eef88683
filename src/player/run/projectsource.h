#pragma once

#include "project/model/project.h"

#include <QString>

class QLockFile;
#include <functional>
#include <memory>
#include <optional>

namespace zl {

// Exit codes of the player.
enum PlayerExit {
    kExitNormal = 0,
    kExitCannotStart = 1,
    kExitPasswordRefused = 2,
    kExitResultsLost = 3,
    kExitUsage = 4,
};

// The project a run reads, in a folder of its own files: the editor's
// working directory in a preview, else a private unpack of the file that
// is deleted with this object.
class ProjectSource {
public:
    ProjectSource();
    ~ProjectSource();
    ProjectSource(const ProjectSource&) = delete;
    ProjectSource& operator=(const ProjectSource&) = delete;

    // Asks for the test's password; nothing when the respondent cancels.
    using PasswordPrompt = std::function<std::optional<QString>()>;

    // The preview: the hand-over file names the working directory. An empty
    // path means the exchange folder's Test.ini.
    bool openPreview(const QString& handoverPath);
    // A project folder as it is (config.ini, question/<n>/, Sounds/).
    bool openFolder(const QString& projectFolder);
    // A project file, unpacked with the archiver of the program directory.
    bool openFile(const QString& file, const QString& programDirectory);
    // After openFile: asks for the password while the test wants one. False
    // when it was refused three times or the prompt was cancelled.
    bool checkPassword(const PasswordPrompt& prompt) const;
    // What the respondent's window and messages are titled: the test's
    // name, or "Тестирование" for a test without one.
    QString title() const;

    Project project;
    QString folder;      // config.ini, question/<n>/, Sounds/
    QString projectFile; // the file opened, empty in a preview
    bool preview = false;
    bool compiled = false; // the file lies in the program directory
    int nowPage = 1;       // the preview's first page

    // Why opening failed, in the respondent's words, and the exit code.
    QString error;
    int exitCode = kExitNormal;

private:
    bool fail(const QString& message);
    bool readConfig();
    bool m_ownsFolder = false;
    // Marks the unpacked folder as this run's, so that the next run removes
    // it when this one is killed.
    std::unique_ptr<QLockFile> m_claim;
};

// The folder of page n.
QString pageFolderOf(const QString& projectFolder, int page);

} // namespace zl
