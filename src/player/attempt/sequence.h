#pragma once

#include <QList>
#include <QMap>

namespace zl {

class AttemptRandom;
class Project;

// What each page of the project is in a run of the test.
struct PageRoles {
    int start = 0; // the start page, 0 when the test has none
    int final = 0; // the final page, 0 when the test has none

    bool grouped(const Project& project, int page) const;
    bool pinned(const Project& project, int page) const;
    static bool description(const Project& project, int page);
};

PageRoles pageRolesOf(const Project& project);

// The pages an attempt shows, one per position, and where each group's
// block begins (for jumps whose target is a group's page).
struct Sequence {
    QList<int> pages;
    QMap<int, int> groupBlockFirst; // group -> first page of its block
    PageRoles roles;

    int positionOf(int page) const { return int(pages.indexOf(page)); }
    // Question positions: every page but the start, final and description pages.
    bool isQuestion(const Project& project, int position) const;
};

// A real run: groups drawn, units shuffled and limited, pinned pages put
// in place; every random draw comes from `random`.
Sequence buildSequence(const Project& project, AttemptRandom& random);

// Whether a real run may show other pages, or the pages in another order,
// than page order: a group drawn at random or shown in part, the units
// shuffled, or a limit on the questions.
bool drawsOrLimitsPages(const Project& project);

// The author's preview: the pages from `fromPage` on in page order, the
// final page last; nothing drawn, nothing left out.
Sequence previewSequence(const Project& project, int fromPage);

} // namespace zl
