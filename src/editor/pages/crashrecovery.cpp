#include "editor/pages/crashrecovery.h"

#include "editor/pages/projectfilecommands.h"
#include "editor/window/mainwindow.h"
#include "platform/folders.h"
#include "platform/gui/dialogservice.h"
#include "platform/workingdirectorylock.h"

namespace zl {
namespace {

void recover(MainWindow& form, std::unique_ptr<WorkingDirectoryLock> lock) {
    const QString fileName = lock->projectFile();
    form.takeOverWorkingDirectory(std::move(lock));
    if (form.fileCommands().openWorkingDirectory(fileName))
        form.markUnsaved();
}

} // namespace

bool offerCrashedProjects(MainWindow& form) {
    for (const QString& folder : lockedWorkingDirectories(form.folders().temporary)) {
        // Taken only from an editor that no longer runs.
        std::unique_ptr<WorkingDirectoryLock> lock = WorkingDirectoryLock::claim(folder);
        if (!lock)
            continue;
        if (DialogService::instance().question(&form, QString::fromUtf16(kRecoveryQuestion),
                                               MessageButtons::YesNo) == Answer::Yes) {
            recover(form, std::move(lock));
            return true;
        }
        DeleteTree(folder, true);
    }
    return false;
}

} // namespace zl
