#pragma once

#include <QByteArray>
#include <QMap>

namespace zl {

class Project;
class PageFolders;

// Adding, deleting and moving pages in the page table and in the page
// folders together, so that page n's record and files stay at number n: a
// renumbered page's struct.ini is made to name its new number and its
// anchor the page's new anchor value. Saving and loading the canvas is the
// caller's part.

// Appends an empty page record; with a final page the new page goes before
// it. Returns the new page's number.
int addPage(Project& project, const PageFolders& folders);

// Deletes page n's record and folder and closes the gap. Deleting the final
// page clears Last; the placeholder table is left alone. Returns the page
// files whose jump targets it changed as they were before, by their new
// page numbers: what putting the page back writes again.
QMap<int, QByteArray> deletePage(Project& project, const PageFolders& folders, int n);

// Puts back the folders of page n deleted from `before`: the later pages'
// folders take their old numbers again, `retargeted` (what deletePage
// returned) is written back, and the files name their numbers again. Page
// n's own files and the page table are the caller's part.
void undeletePageFolders(const Project& before, const PageFolders& folders, int n,
                         const QMap<int, QByteArray>& retargeted);

// Makes the files of pages first..last name their number and anchor in the
// project's table again.
void renumberPageFiles(const Project& project, const PageFolders& folders, int first, int last);

// Closes the gap in the page records that deleting page n left; the labels
// are the next RefreshPageLabels' work.
void CompactAfterDelete(Project& project, int n);

// Moves page `from` to position `to`, records and folders.
void MovePage(Project& project, const PageFolders& folders, int from, int to);

} // namespace zl
