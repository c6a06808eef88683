#pragma once

#include <QList>

namespace zl {

class Project;
struct PageRecord;

// The roles a page plays in the test, asked of the project in one place so
// that every command tells the same final, start and question pages. Only
// 1..Count are pages: the header band's 0 and the spare slots past Count
// have no record and no role.

bool isPage(const Project& project, int page);

// The record of a page, or null for a number that is no page.
const PageRecord* pageRecord(const Project& project, int page);
PageRecord* pageRecord(Project& project, int page);

// The record of the page on the canvas; null while the header band is edited.
const PageRecord* editedPageRecord(const Project& project);
PageRecord* editedPageRecord(Project& project);

// The final page's number, 0 when the test has none. The project's Last
// names it; the page's anchor says "final" as long as Last names it.
int finalPage(const Project& project);
bool isFinalPage(const Project& project, int page);

// The page whose anchor shows it first.
bool isStartPage(const Project& project, int page);

bool isDescriptionPage(const Project& project, int page);

// A page that asks something: neither the start, the final nor a
// description page, grouped or not.
bool isQuestionPage(const Project& project, int page);

// A question page that counts as one question of the test: an ungrouped
// one, or the first question page of its group, which stands for the group.
bool countsAsQuestion(const Project& project, int page);

// One question of the test: an ungrouped question page, or a group at its
// first question page (`group` -1 for an ungrouped page).
struct QuestionUnit {
    int page = 0;
    int group = -1;
};

// The questions of the test in page order, each group once; one pass.
QList<QuestionUnit> questionUnits(const Project& project);

// The questions of the test, a group counted once.
int questionCount(const Project& project);

} // namespace zl
