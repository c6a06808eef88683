#include "editor/pages/crashrecovery.h"

#include "editor/pages/projectfilecommands.h"
#include "editor/window/mainwindow.h"
#include "platform/folders.h"
#include "platform/gui/dialogservice.h"
#include "platform/workingdirectorylock.h"
#include "project/files/pagefolders.h"

#include <QDirIterator>

namespace zl {
namespace {

void recover(MainWindow& form, std::unique_ptr<WorkingDirectoryLock> lock) {
    const QString fileName = lock->projectFile();
    form.takeOverWorkingDirectory(std::move(lock));
    if (form.fileCommands().openWorkingDirectory(fileName))
        form.markUnsaved();
}

// An editor that ended before it wrote a page of an unnamed project left
// nothing to recover: every change is written with the page it was made on.
bool holdsWork(const QString& folder, const WorkingDirectoryLock& lock) {
    if (!lock.projectFile().isEmpty())
        return true;
    const PageFolders pages(folder);
    return QDirIterator(pages.questionFolder(), {QStringLiteral("struct.ini")}, QDir::Files,
                        QDirIterator::Subdirectories)
        .hasNext();
}

} // namespace

bool offerCrashedProjects(MainWindow& form) {
    for (const QString& folder : lockedWorkingDirectories(form.folders().temporary)) {
        // Taken only from an editor that no longer runs.
        std::unique_ptr<WorkingDirectoryLock> lock = WorkingDirectoryLock::claim(folder);
        if (!lock)
            continue;
        if (holdsWork(folder, *lock) &&
            DialogService::instance().question(&form, QString::fromUtf16(kRecoveryQuestion),
                                               MessageButtons::YesNo) == Answer::Yes) {
            recover(form, std::move(lock));
            return true;
        }
        DeleteTree(folder, true);
    }
    return false;
}

} // namespace zl
