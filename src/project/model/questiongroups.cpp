/*
 * Free functions that change question groups and their pages, keeping labels and counts in step
 * through settleGroups. Each membership change ends in settleGroups, which relabels the pages and
 * clamps every group's shown count to its new maximum. Groups live in project.Groups, with five
 * spare records past GroupCount, and pages point at them by index. So removing a group renumbers
 * the later ones on every page. The last two functions carry the groups into the pages' struct.ini
 * files: a grouping component on each grouped page, and anchors reset to display numbers.
 */
#include "project/model/questiongroups.h"

#include "platform/inifile.h"
#include "project/files/pagefolders.h"
#include "project/model/pagekinds.h"
#include "project/model/project.h"

#include <QDir>
#include <algorithm>

namespace zl {
namespace {

const QString kInfo = QStringLiteral("Info");
const QString kAllComponents = QStringLiteral("AllComponents");
const QString kGroupingType = QStringLiteral("TGroup");
// Anchor value 1 marks the start page.
constexpr int kStartAnchor = 1;

// Groups holds spare records beyond GroupCount, so an index must be below both counts.
bool isGroup(const Project& project, int group) {
    return group >= 0 && group < project.GroupCount && group < project.Groups.size();
}

// Component sections are named "0" to "count-1"; any one of type TGroup is enough.
bool holdsGrouping(const IniFile& ini, int count) {
    for (int index = 0; index < count; ++index) {
        if (ini.readString(QString::number(index), QStringLiteral("Type")) == kGroupingType)
            return true;
    }
    return false;
}

// A page that joins a group carries a grouping component from then on; one
// that never had a file gets a file holding just that.
bool ensureGrouping(const QString& folder, int page) {
    if (!QDir().mkpath(folder))
        return false;
    IniFile ini(QDir(folder).filePath(QStringLiteral("struct.ini")));
    // A negative count in the file is read as no components.
    const int count = std::max(0, ini.readInteger(kInfo, kAllComponents, 0));
    if (holdsGrouping(ini, count))
        return true;
    // An existing NowQuestion is kept; a new file records this page's number.
    if (!ini.valueExists(kInfo, QStringLiteral("NowQuestion")))
        ini.writeInteger(kInfo, QStringLiteral("NowQuestion"), page);
    // The new component takes the next free index. With 3 components it goes to section "3", and
    // AllComponents becomes 4.
    const QString section = QString::number(count);
    ini.writeString(section, QStringLiteral("Type"), kGroupingType);
    ini.writeInteger(section, QStringLiteral("Top"), 0);
    ini.writeInteger(section, QStringLiteral("Left"), 0);
    ini.writeInteger(kInfo, kAllComponents, count + 1);
    return ini.save();
}

// The anchor sections of a page file that are not the final page's.
QStringList anchorSections(const IniFile& ini) {
    QStringList sections;
    const int count = std::max(0, ini.readInteger(kInfo, kAllComponents, 0));
    for (int index = 0; index < count; ++index) {
        const QString section = QString::number(index);
        // Anchor -1 is the final page's, and a missing key reads as -1, so neither is collected.
        if (ini.readString(section, QStringLiteral("Type")) == QLatin1String("TAnchor") &&
            ini.readInteger(section, QStringLiteral("Anchor"), -1) != -1)
            sections.append(section);
    }
    return sections;
}

} // namespace

bool canAddGroup(const Project& project) {
    // With 3 pages, groups can be added while there are 0, 1 or 2 of them.
    return project.GroupCount < project.Questions.Count;
}

QString proposedGroupName(const Project& project, int from) {
    // The loop ends because only GroupCount names can be taken. A `from` below 1 starts at 1.
    for (int n = std::max(1, from);; ++n) {
        const QString name = QStringLiteral("Группа ") + QString::number(n);
        if (groupNamed(project, name) < 0)
            return name;
    }
}

int groupNamed(const Project& project, const QString& name) {
    // Scanning from the end makes the last group of a name win.
    for (int group = project.GroupCount - 1; group >= 0; --group) {
        if (project.Groups[group].Name == name)
            return group;
    }
    return -1;
}

int addGroup(Project& project, const QString& name, int color) {
    const int group = project.GroupCount;
    QuestionGroup record;
    record.Color = color;
    record.Random = true;
    record.Vis = 1;
    record.Name = name;
    project.Groups.resize(group + 1);
    project.Groups[group] = record;
    project.GroupCount = group + 1;
    // Restores the five spare records after the new group.
    project.Groups.resize(project.GroupCount + 5);
    return group;
}

void renameGroup(Project& project, int group, const QString& name) {
    if (!isGroup(project, group))
        return;
    project.Groups[group].Name = name;
    settleGroups(project);
}

void removeGroup(Project& project, int group) {
    if (!isGroup(project, group))
        return;
    // For example, removing group 1 of groups 0 to 2 makes its pages ungrouped and moves pages of
    // group 2 to group 1.
    for (int p = 1; p <= project.Questions.Count; ++p) {
        int& number = project.Questions.Pages[p].Group;
        if (number == group)
            number = -1;
        else if (number > group)
            --number;
    }
    project.Groups.removeAt(group);
    --project.GroupCount;
    // removeAt dropped a record, so the spares are topped up to five again.
    project.Groups.resize(project.GroupCount + 5);
    settleGroups(project);
}

bool isFreePage(const Project& project, int page) {
    const PageRecord* record = pageRecord(project, page);
    return record && !record->hasGroup() && record->Anchor == 0;
}

QList<int> freePages(const Project& project) {
    QList<int> pages;
    for (int p = 1; p <= project.Questions.Count; ++p) {
        if (isFreePage(project, p))
            pages.append(p);
    }
    return pages;
}

QList<int> pagesOfGroup(const Project& project, int group) {
    QList<int> pages;
    if (!isGroup(project, group))
        return pages;
    for (int p = 1; p <= project.Questions.Count; ++p) {
        if (project.Questions.Pages[p].Group == group)
            pages.append(p);
    }
    return pages;
}

int shownCountMaximum(const Project& project, int group) {
    const QList<int> pages = pagesOfGroup(project, group);
    // Description pages never count towards the shown maximum.
    return int(std::count_if(pages.cbegin(), pages.cend(),
                             [&](int p) { return !isDescriptionPage(project, p); }));
}

void setShownCount(Project& project, int group, int shown) {
    if (!isGroup(project, group))
        return;
    // The upper bound is at least 1, which keeps clamp's low bound no higher than its high one. So
    // a group with no countable pages still shows 1.
    project.Groups[group].Vis =
        std::clamp(shown, 1, std::max(1, shownCountMaximum(project, group)));
}

void addPagesToGroup(Project& project, int group, const QList<int>& pages) {
    if (!isGroup(project, group))
        return;
    for (int p : pages) {
        // Grouped or anchored pages in the list are passed over.
        if (isFreePage(project, p))
            project.Questions.Pages[p].Group = group;
    }
    settleGroups(project);
}

int anchoredPageMadeFirst(const Project& project, const QList<int>& pages) {
    for (int p = 1; p <= project.Questions.Count; ++p) {
        const PageRecord& record = project.Questions.Pages[p];
        // Joining is simulated: already grouped pages and pages about to join are skipped alike.
        const bool joins = pages.contains(p) && isFreePage(project, p);
        if (record.hasGroup() || joins)
            continue;
        // The first page that stays ungrouped.
        return record.Anchor > kStartAnchor && project.DisplayNumber(p) > 1 ? p : 0;
    }
    return 0;
}

void removePagesFromGroup(Project& project, const QList<int>& pages) {
    for (int p : pages) {
        // Numbers that name no page are skipped.
        if (PageRecord* record = pageRecord(project, p))
            record->Group = -1;
    }
    settleGroups(project);
}

void joinGroupNamed(Project& project, int page, const QString& name) {
    PageRecord* record = pageRecord(project, page);
    if (!record)
        return;
    // groupNamed gives -1 for an unknown name, so the page leaves its group.
    record->Group = groupNamed(project, name);
    settleGroups(project);
}

void keepGroupsWithinPages(Project& project) {
    for (int group = project.GroupCount - 1;
         group >= 0 && project.GroupCount > project.Questions.Count; --group) {
        if (pagesOfGroup(project, group).isEmpty())
            removeGroup(project, group);
    }
}

void settleGroups(Project& project) {
    project.RefreshPageLabels();
    // Membership may have changed each maximum, so every stored Vis is clamped again.
    for (int group = 0; group < project.GroupCount; ++group)
        setShownCount(project, group, project.Groups[group].Vis);
}

QStringList writeGroupingsToPageFiles(Project& project, const PageFolders& folders) {
    QStringList failed;
    for (int p = 1; p <= project.Questions.Count; ++p) {
        PageRecord& record = project.Questions.Pages[p];
        // groupOf is null for an ungrouped page or a group number out of range, so only grouped
        // pages are written.
        if (!project.groupOf(p))
            continue;
        const QString folder = folders.folderOf(p);
        if (!ensureGrouping(folder, p)) {
            failed.append(QDir::toNativeSeparators(folder));
            // Relabelling waits until after the loop, so it runs once however many folders fail.
            record.Group = -1;
        }
    }
    if (!failed.isEmpty())
        settleGroups(project);
    return failed;
}

void anchorPagesAtDisplayNumbers(Project& project, const PageFolders& folders) {
    for (int p = 1; p <= project.Questions.Count; ++p) {
        // The final page's anchor stays -1.
        if (isFinalPage(project, p))
            continue;
        IniFile ini(QDir(folders.folderOf(p)).filePath(QStringLiteral("struct.ini")));
        const QStringList sections = anchorSections(ini);
        if (sections.isEmpty())
            continue;
        // Uses the current labels: a page now second among the ungrouped pages is anchored at 2.
        const int anchor = project.DisplayNumber(p);
        for (const QString& section : sections)
            ini.writeInteger(section, QStringLiteral("Anchor"), anchor);
        // The record follows the file only when the file was saved.
        if (ini.save())
            project.Questions.Pages[p].Anchor = anchor;
    }
}

} // namespace zl
