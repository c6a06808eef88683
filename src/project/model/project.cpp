/*
 * Implements the project model's reset and page labelling. newTest puts back the built-in scripts,
 * one page labelled "1", no groups and default test settings. displayNumbers numbers the pages
 * separately within each group and among the ungrouped pages. RefreshPageLabels turns those
 * numbers into page names and rebuilds each group's first page and page count. tabCaption,
 * findPageByLabel and groupOf read that state back, so labels found by findPageByLabel are only
 * current after RefreshPageLabels has run.
 */
#include "project/model/project.h"

#include "project/model/pagekinds.h"

#include <QHash>

namespace zl {

Project::Project() {
    newTest();
}

void Project::newTest() {
    CurrentPage = 1;
    PageBeforeBand = 1;
    FileName.clear();
    Parameters = TestParameters{};

    ScriptCount = kBuiltInScriptCount;
    Scripts = builtInScripts();

    // Last 0 with Count 1: a test of a single page.
    Questions.Last = 0;
    Questions.Count = 1;
    Questions.Pages.clear();
    // Pages[1] is written right below, so the table must reach slot 1 once fitPages has run.
    Questions.fitPages();
    PageRecord& first = Questions.Pages[1];
    first.Index = 1;
    first.Name = QStringLiteral("1");

    // Five spare records while GroupCount is 0; addGroup and removeGroup also keep GroupCount + 5
    // records.
    Groups = QuestionGroupList(5);
    GroupCount = 0;
}

int Project::DisplayNumber(int p) const {
    return isPage(*this, p) ? displayNumbers()[p] : 0;
}

QList<int> Project::displayNumbers() const {
    QList<int> numbers(Questions.Count + 1, 0);
    QHash<int, int> numbered; // group (-1 for none) -> its pages so far
    // Both bounds apply, so a page table shorter than Count is never read past its end.
    for (int p = 1; p <= Questions.Count && p < Questions.Pages.size(); ++p) {
        const PageRecord& page = Questions.Pages[p];
        // Ungrouped pages share key -1. For example, page 1 ungrouped, pages 2 and 4 in group 0,
        // page 3 ungrouped give 1, 1, 2, 2.
        numbers[p] = ++numbered[page.hasGroup() ? page.Group : -1];
    }
    return numbers;
}

void Project::RefreshPageLabels() {
    // The page loop below rebuilds QParent and Count from scratch, so they are cleared first.
    for (int g = 0; g < GroupCount && g < Groups.size(); ++g) {
        Groups[g].QParent = -1;
        Groups[g].Count = 0;
    }
    const QList<int> numbers = displayNumbers();
    for (int p = 1; p <= Questions.Count && p < Questions.Pages.size(); ++p) {
        PageRecord& page = Questions.Pages[p];
        page.Name = QString::number(numbers[p]);
        QuestionGroup* group = groupOf(p);
        if (!group)
            continue;
        ++group->Count;
        // The group's first page in page order takes its name. With group "A" on pages 2 and 4,
        // page 2 reads "A" and page 4 reads "2".
        if (group->QParent < 0) {
            page.Name = group->Name;
            group->QParent = p;
        }
    }
}

QString Project::tabCaption(int p) const {
    const PageRecord& page = Questions.Pages[p];
    if (page.Name.isEmpty())
        return QStringLiteral("  ");
    return page.hasGroup() ? page.Name + QLatin1Char(' ') : page.Name;
}

int Project::findPageByLabel(const QString& label, int group) const {
    QString wanted = label;
    // A group's first page carries the group's name rather than "1", so that is what is matched.
    if (label == QLatin1String("1") && group >= 0 && group < Groups.size())
        wanted = Groups[group].Name;
    for (int p = 1; p <= Questions.Count; ++p) {
        const PageRecord& page = Questions.Pages[p];
        if (page.Name == wanted && page.Group == group)
            return p;
    }
    return -1;
}

const QuestionGroup* Project::groupOf(int p) const {
    const PageRecord* page = pageRecord(*this, p);
    const int group = page ? page->Group : -1;
    return group >= 0 && group < GroupCount && group < Groups.size() ? &Groups[group] : nullptr;
}

QuestionGroup* Project::groupOf(int p) {
    // The const overload holds the bounds checks. The const_cast only removes the const it added,
    // because *this is non-const here.
    return const_cast<QuestionGroup*>(std::as_const(*this).groupOf(p));
}

} // namespace zl
