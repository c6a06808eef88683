/*
 * Tells what role a page number plays, from the project's page table alone. isPage bounds every
 * query, pageRecord and the role tests build on it, and the question counters build on the role
 * tests. A question page is any page that no other role claims. A group is counted once, through
 * its first question page in page order.
 */
#include "project/model/pagekinds.h"

#include "project/model/project.h"

#include <QSet>

namespace zl {
namespace {

// The anchor value that marks a start page; isStartPage compares it exactly.
constexpr int kStartAnchor = 1;

// The first question page of the group, 0 when it has none.
int firstQuestionPageOfGroup(const Project& project, int group) {
    // Scans in page order, so a group whose first page is a description page is stood for by its
    // next question page: grouped pages 3 and 5, with 3 a description page, give 5.
    for (int p = 1; p <= project.Questions.Count; ++p) {
        if (project.Questions.Pages[p].Group == group && isQuestionPage(project, p))
            return p;
    }
    return 0;
}

} // namespace

bool isPage(const Project& project, int page) {
    // The size check keeps a Count larger than the fitted table from indexing past it; 0 and
    // negative numbers fail the first test.
    return page >= 1 && page <= project.Questions.Count && page < project.Questions.Pages.size();
}

const PageRecord* pageRecord(const Project& project, int page) {
    return isPage(project, page) ? &project.Questions.Pages[page] : nullptr;
}

PageRecord* pageRecord(Project& project, int page) {
    return isPage(project, page) ? &project.Questions.Pages[page] : nullptr;
}

const PageRecord* editedPageRecord(const Project& project) {
    return pageRecord(project, project.CurrentPage);
}

PageRecord* editedPageRecord(Project& project) {
    return pageRecord(project, project.CurrentPage);
}

int finalPage(const Project& project) {
    const int last = project.Questions.Last;
    return isPage(project, last) ? last : 0;
}

bool isFinalPage(const Project& project, int page) {
    return isPage(project, page) && page == finalPage(project);
}

bool isStartPage(const Project& project, int page) {
    const PageRecord* record = pageRecord(project, page);
    // A page that Last names is final and never the start page, even when its anchor reads 1.
    return record && record->Anchor == kStartAnchor && !isFinalPage(project, page);
}

bool isDescriptionPage(const Project& project, int page) {
    const PageRecord* record = pageRecord(project, page);
    return record && record->Explanation;
}

bool isQuestionPage(const Project& project, int page) {
    return isPage(project, page) && !isStartPage(project, page) && !isFinalPage(project, page) &&
           !isDescriptionPage(project, page);
}

bool countsAsQuestion(const Project& project, int page) {
    if (!isQuestionPage(project, page))
        return false;
    const int group = project.Questions.Pages[page].Group;
    // When groupOf finds no group, the page stands alone; otherwise only the group's first
    // question page counts.
    if (!project.groupOf(page))
        return true;
    return firstQuestionPageOfGroup(project, group) == page;
}

QList<QuestionUnit> questionUnits(const Project& project) {
    QList<QuestionUnit> units;
    QSet<int> groupsMet;
    for (int p = 1; p <= project.Questions.Count; ++p) {
        if (!isQuestionPage(project, p))
            continue;
        if (!project.groupOf(p)) {
            units.append({p, -1});
            continue;
        }
        const int group = project.Questions.Pages[p].Group;
        // The set makes each group's first question page in the pass its only unit, at that page's
        // place in the order.
        if (!groupsMet.contains(group)) {
            groupsMet.insert(group);
            units.append({p, group});
        }
    }
    return units;
}

int questionCount(const Project& project) {
    return int(questionUnits(project).size());
}

} // namespace zl
