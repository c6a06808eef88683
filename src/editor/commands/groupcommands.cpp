#include "editor/commands/groupcommands.h"

#include "editor/pages/pagemanager.h"
#include "editor/pages/pagestore.h"
#include "editor/undo/edithistory.h"
#include "editor/window/mainwindow.h"
#include "platform/gui/dialogservice.h"
#include "project/files/pagefolders.h"
#include "project/model/actionmodel.h"
#include "project/model/questiongroups.h"

namespace zl {
namespace {

QString lostPageMessage(const QString& folder) {
    return QStringLiteral("Не могу создать каталог ") + folder +
           QStringLiteral(". Данная страница потеряна! Перезагрузите данную программу");
}

// The page files follow the groups the dialog left: groupings on the pages
// that joined, anchors at the display numbers, and jump labels naming the
// groups and pages as they are now called.
void writeGroupsToPageFiles(MainWindow& form) {
    Project& project = form.project();
    const PageFolders folders(form.workingDirectory());
    for (const QString& folder : writeGroupingsToPageFiles(project, folders))
        DialogService::instance().error(&form, lostPageMessage(folder));
    anchorPagesAtDisplayNumbers(project, folders);
    folders.changePageFiles(project.Questions.Count,
                            [&](IniFile& ini) { return relabelGotos(ini, project); });
}

} // namespace

void editQuestionGroups(MainWindow& form,
                        const std::function<void(QuestionGroupsDialog&)>& prepare) {
    Project& project = form.project();
    // Other pages' files change under the dialog; the current one is written
    // first, so that it too can be changed in its file.
    if (!form.pageStore().SavePage(project.CurrentPage))
        return;
    form.editHistory()->recordPageFilesChange(QStringLiteral("группы вопросов"), [&] {
        QuestionGroupsDialog dialog(project, &form);
        if (prepare)
            prepare(dialog);
        // The dialog's changes are made as the author makes them, so they
        // stand however it was closed.
        dialog.exec();

        writeGroupsToPageFiles(form);
        form.pageStore().clearCanvas();
        form.pageManager().SelectPage(project.CurrentPage - 1);
        form.pageManager().showPages();
    });
}

} // namespace zl
