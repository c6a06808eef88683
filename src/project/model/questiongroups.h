#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zl {

class PageFolders;
class Project;

// Question groups and their pages. Every change of membership goes through
// here, so that each group's first page, page count, page names and shown
// count, and the group numbers the pages hold, stay right together.

// Groups can be made while there are fewer groups than pages.
bool canAddGroup(const Project& project);

// "Группа " followed by the smallest number from `from` up that no group
// is named by.
QString proposedGroupName(const Project& project, int from = 1);

// The last group of that name, or -1.
int groupNamed(const Project& project, const QString& name);

// Appends a group without pages, drawn at random, one page shown. Returns
// its number.
int addGroup(Project& project, const QString& name, int color);

// The group's first page takes the new name.
void renameGroup(Project& project, int group, const QString& name);

// The group's pages leave it and the later groups close up: their records
// move down by one and so does every page's group number that named them.
void removeGroup(Project& project, int group);

// A page that may join a group: in none and without an anchor.
bool isFreePage(const Project& project, int page);
QList<int> freePages(const Project& project);

// The pages of a group, in page order.
QList<int> pagesOfGroup(const Project& project, int group);

// The most pages the group can show: its pages that are no descriptions.
int shownCountMaximum(const Project& project, int group);

// Sets how many of the group's pages the test shows: at least 1, at most
// the group's maximum while it has pages to show.
void setShownCount(Project& project, int group, int shown);

// The free pages among `pages` join the group. The caller names pages by
// number: a display number changes as soon as one page joins.
void addPagesToGroup(Project& project, int group, const QList<int>& pages);

// Anchors follow display numbers (see anchorPagesAtDisplayNumbers), so a
// page anchored at a later place that becomes the first ungrouped page
// would be anchored as the start page. Returns that page if `pages`
// joining a group would make one so, else 0.
int anchoredPageMadeFirst(const Project& project, const QList<int>& pages);

// The pages leave their groups; a group's first page hands the group's
// name on to the next of its pages.
void removePagesFromGroup(Project& project, const QList<int>& pages);

// A page joins the last group of that name, or leaves its group when no
// group has that name: what a grouping component brought onto the page
// from elsewhere stands for.
void joinGroupNamed(Project& project, int page, const QString& name);

// A test has no more groups than pages: the project file of one that had
// could not be opened again. When pages are gone, empty groups go too, the
// last first, until there are as many groups as pages.
void keepGroupsWithinPages(Project& project);

// Recounts each group's pages and first page and relabels the pages.
void settleGroups(Project& project);

// Makes sure each page of a group carries a grouping component in its page
// file, the header band's none. Returns the folders that could not be
// written; their pages leave their groups.
QStringList writeGroupingsToPageFiles(Project& project, const PageFolders& folders);

// Pages joining or leaving groups change the display numbers of the others:
// each page that carries an anchor component, the final page's aside, is
// anchored at its display number again, in its record and in its file.
// Pages without an anchor component keep their records as they are.
void anchorPagesAtDisplayNumbers(Project& project, const PageFolders& folders);

} // namespace zl
