#include "project/model/pageorder.h"

#include "platform/inifile.h"
#include "project/files/pagefolders.h"
#include "project/model/actionmodel.h"
#include "project/model/project.h"
#include "project/model/questiongroups.h"

#include <QDir>
#include <QFileInfo>
#include <QVector>

namespace zl {
namespace {

constexpr int kFinalAnchor = -1;

PageRecord emptyPage(int page) {
    PageRecord record;
    record.Index = page;
    return record;
}

// A renumbered folder still names its old page, and its anchor the old
// kind, until the page is saved again; the player reads the files as they
// lie, so they are made to name their new page at once. A page that was
// never saved has no file to correct. Like the renames, a failure here is
// left to the next save of the page.
void renumberPageFile(const PageFolders& folders, int page, int anchor) {
    const QString path = QDir(folders.folderOf(page)).filePath(QStringLiteral("struct.ini"));
    if (!QFileInfo(path).isFile())
        return;
    IniFile ini(path);
    ini.writeInteger(QStringLiteral("Info"), QStringLiteral("NowQuestion"), page);
    for (const QString& section : ini.sections()) {
        if (ini.readString(section, QStringLiteral("Type")) == QLatin1String("TAnchor"))
            ini.writeInteger(section, QStringLiteral("Anchor"), anchor);
    }
    ini.save();
}

// Jump targets are page numbers: every page file, the header's included,
// follows the pages to their new numbers, or a jump would silently lead to
// whichever page now has the old number.
QMap<int, QByteArray> remapJumpTargets(const PageFolders& folders, int count,
                                       const PageRenumbering& newNumber) {
    return folders.changePageFiles(
        count, [&](IniFile& ini) { return remapTargets(ini, newNumber); },
        [&](const QByteArray& bytes) { return mayHoldMovedTarget(bytes, newNumber); });
}

} // namespace

void renumberPageFiles(const Project& project, const PageFolders& folders, int first, int last) {
    for (int page = first; page <= last; ++page)
        renumberPageFile(folders, page, project.Questions.Pages[page].Anchor);
}

int addPage(Project& project, const PageFolders& folders) {
    PageTable& questions = project.Questions;
    const int count = questions.Count + 1;
    questions.Count = count;
    questions.fitPages();
    questions.Pages[count] = emptyPage(count);
    int page = count;
    if (questions.Last > 0 && questions.Last < count) {
        // The final page stays last: the new page goes just before it.
        page = questions.Last;
        MovePage(project, folders, questions.Last, count);
    }
    project.RefreshPageLabels();
    return page;
}

QMap<int, QByteArray> deletePage(Project& project, const PageFolders& folders, int n) {
    PageTable& questions = project.Questions;
    const int oldCount = questions.Count;
    const bool deletesFinalPage = questions.Pages[n].Anchor == kFinalAnchor || questions.Last == n;
    folders.removeAndClose(n, oldCount);
    CompactAfterDelete(project, n);
    questions.Count = oldCount - 1;
    // A Last past the end would make the next added page the final one.
    if (deletesFinalPage)
        questions.Last = 0;
    questions.fitPages();
    keepGroupsWithinPages(project);
    project.RefreshPageLabels();
    renumberPageFiles(project, folders, n, questions.Count);
    return remapJumpTargets(folders, questions.Count, renumberingForDelete(oldCount, n));
}

void undeletePageFolders(const Project& before, const PageFolders& folders, int n,
                         const QMap<int, QByteArray>& retargeted) {
    const int count = before.Questions.Count;
    folders.openGap(n, count - 1);
    for (auto file = retargeted.cbegin(); file != retargeted.cend(); ++file)
        folders.writePageFile(file.key() < n ? file.key() : file.key() + 1, file.value());
    renumberPageFiles(before, folders, n + 1, count);
}

void CompactAfterDelete(Project& project, int n) {
    PageTable& questions = project.Questions;
    int i = n;
    for (int j = n; j <= questions.Count; ++j) {
        if (j == n)
            continue;
        PageRecord& record = questions.Pages[i];
        record = questions.Pages[j];
        record.Index = i;
        if (record.Anchor > 0)
            record.Anchor = i;
        else if (record.Anchor == kFinalAnchor)
            questions.Last = i;
        ++i;
    }
}

void MovePage(Project& project, const PageFolders& folders, int from, int to) {
    if (from == to)
        return;
    PageTable& questions = project.Questions;
    const int low = qMin(from, to);
    const int high = qMax(from, to);
    const QList<int> displayBefore = project.displayNumbers();

    folders.move(from, to);
    const PageRecord moved = questions.Pages[from];
    if (from < to) {
        for (int k = from + 1; k <= to; ++k)
            questions.Pages[k - 1] = questions.Pages[k];
    } else {
        for (int k = from - 1; k >= to; --k)
            questions.Pages[k + 1] = questions.Pages[k];
    }
    questions.Pages[to] = moved;

    for (int d = low; d <= high; ++d) {
        PageRecord& record = questions.Pages[d];
        record.Index = d;
        if (record.Anchor > 0)
            record.Anchor = displayBefore[d];
        else if (record.Anchor == kFinalAnchor)
            questions.Last = d;
    }
    renumberPageFiles(project, folders, low, high);
    remapJumpTargets(folders, questions.Count, renumberingForMove(questions.Count, from, to));
}

} // namespace zl
