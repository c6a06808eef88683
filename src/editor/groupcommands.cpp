/*
 * Runs the question group dialog. When the dialog is accepted, its tables are carried into the
 * project, the page files are rewritten and the current page is shown again.
 */
#include "editor/groupcommands.h"

#include "editor/mainwindow.h"
#include "editor/pagemanager.h"
#include "editor/pagestore.h"
#include "platform/gui/dialogservice.h"
#include "project/pagefolders.h"
#include "project/questiongroups.h"

namespace zl {
namespace {

QString lostPageMessage(const QString& folder) {
    return QStringLiteral("Не могу создать каталог ") + folder +
           QStringLiteral(". Данная страница потерянa! Перезагрузите данную программу");
}

void takeTables(Project& project, const Project& edited) {
    // Only the question, group and group count tables are taken; the rest of the edited project is
    // left behind.
    project.Questions = edited.Questions;
    project.Groups = edited.Groups;
    project.GroupCount = edited.GroupCount;
}

} // namespace

void editQuestionGroups(TForm1& form, const std::function<void(TFormGroup&)>& prepare) {
    Project& project = form.project();
    // Other pages' files change under the dialog; the current one is written
    // first, so that it too can be changed in its file.
    if (!form.pageStore().SavePage(project.CurrentPage))
        return;
    TFormGroup dialog(project, &form);
    if (prepare)
        prepare(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;

    takeTables(project, dialog.edited());
    const PageFolders folders(form.workingDirectory());
    // Each page folder that could not be created gets its own error message, and the steps after
    // this still run.
    for (const QString& folder : writeGroupingsToPageFiles(project, folders))
        DialogService::instance().error(&form, lostPageMessage(folder));
    anchorPagesAtDisplayNumbers(project, folders);
    // The canvas is cleared before the page is selected again, so the page is drawn from the
    // rewritten files.
    form.pageStore().clearCanvas();
    form.pageManager().SelectPage(project.CurrentPage - 1);
    form.pageManager().showPages();
}

} // namespace zl
