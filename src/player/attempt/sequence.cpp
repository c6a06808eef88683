/*
 * Turns a project's pages into the page order of one attempt. pageRolesOf picks the start and
 * final pages, and PageRoles sorts the rest into grouped, pinned, description or plain.
 * buildSequence draws each group's block, lays out slots in page order, shuffles and limits the
 * movable units, refills the slots and then inserts pinned pages by anchor. previewSequence draws
 * nothing.
 */
#include "player/attempt/sequence.h"

#include "player/attempt/attemptrandom.h"
#include "project/model/project.h"

#include <algorithm>

namespace zl {
namespace {

const PageRecord& entry(const Project& project, int page) {
    return project.Questions.Pages.at(page);
}

int pageCount(const Project& project) {
    // Counting starts at page 1, so the declared count is cut to the list size minus one: Count 10
    // with 8 entries gives 7.
    return std::min(project.Questions.Count, int(project.Questions.Pages.size()) - 1);
}

// A slot of the page list before the units are shuffled: a fixed page, or
// the place of a unit (one page, or a group's whole block).
struct Item {
    bool unit = false;
    QList<int> pages;
};

int groupCount(const Project& project) {
    return std::min(project.GroupCount, int(project.Groups.size()));
}

// A group's pages in page order, its description pages apart.
struct GroupMembers {
    QList<int> questions;
    QList<int> descriptions;
};

GroupMembers membersOf(const Project& project, const PageRoles& roles, int group) {
    GroupMembers members;
    for (int p = 1; p <= pageCount(project); ++p) {
        if (entry(project, p).Group != group || !roles.grouped(project, p))
            continue;
        (PageRoles::description(project, p) ? members.descriptions : members.questions).append(p);
    }
    return members;
}

QList<int> groupBlock(const Project& project, const PageRoles& roles, int group,
                      AttemptRandom& random) {
    GroupMembers members = membersOf(project, roles, group);
    QList<int>& questions = members.questions;
    const QuestionGroup& record = project.Groups.at(group);
    if (record.Random)
        random.shuffle(questions);
    // Vis 2 over questions 4, 7, 9 shows 4 and 7 when unshuffled, and Vis 5 shows all three; zero
    // shown drops the block, descriptions included.
    const int shown = std::clamp(record.Vis, 0, int(questions.size()));
    if (shown == 0)
        return {};
    // Description pages lead the block, and only when descriptions are shown.
    QList<int> block = project.Parameters.DescriptionCheck ? members.descriptions : QList<int>();
    block.append(questions.mid(0, shown));
    return block;
}

} // namespace

bool PageRoles::grouped(const Project& project, int page) const {
    const int group = entry(project, page).Group;
    return group >= 0 && group < project.GroupCount && group < project.Groups.size() &&
           page != start && page != final;
}

// Anchor 2 and above is the position, counted from 1, that a pinned page goes to; 1 and -1 mark
// start and final candidates instead.
bool PageRoles::pinned(const Project& project, int page) const {
    return !grouped(project, page) && page != start && page != final &&
           !description(project, page) && entry(project, page).Anchor >= 2;
}

bool PageRoles::description(const Project& project, int page) {
    return entry(project, page).Explanation;
}

PageRoles pageRolesOf(const Project& project) {
    PageRoles roles;
    const int count = pageCount(project);
    // An in-range Last wins; otherwise the highest page with Anchor -1 is final, and the start is
    // the lowest Anchor 1 page that is not it.
    if (project.Questions.Last >= 1 && project.Questions.Last <= count) {
        roles.final = project.Questions.Last;
    } else {
        for (int p = count; p >= 1 && roles.final == 0; --p) {
            if (entry(project, p).Anchor == -1)
                roles.final = p;
        }
    }
    for (int p = 1; p <= count && roles.start == 0; ++p) {
        if (p != roles.final && entry(project, p).Anchor == 1)
            roles.start = p;
    }
    return roles;
}

bool Sequence::isQuestion(const Project& project, int position) const {
    const int page = pages.value(position);
    return page != roles.start && page != roles.final && !PageRoles::description(project, page);
}

Sequence buildSequence(const Project& project, AttemptRandom& random) {
    Sequence sequence;
    const PageRoles roles = pageRolesOf(project);
    sequence.roles = roles;
    const int count = pageCount(project);
    const int groups = groupCount(project);

    QList<QList<int>> blocks;
    for (int g = 0; g < groups; ++g)
        blocks.append(groupBlock(project, roles, g, random));

    QList<Item> items;
    QList<int> pinned;
    QList<bool> groupSeen(groups, false);
    for (int p = 1; p <= count; ++p) {
        if (p == roles.start || p == roles.final)
            continue;
        if (roles.pinned(project, p)) {
            pinned.append(p);
        } else if (roles.grouped(project, p)) {
            const int g = entry(project, p).Group;
            // A group's block takes the slot of its first page met; its later pages add nothing,
            // and an empty block leaves no slot.
            if (!groupSeen[g] && !blocks[g].isEmpty())
                items.append(Item{true, blocks[g]});
            groupSeen[g] = true;
        } else if (PageRoles::description(project, p)) {
            if (project.Parameters.DescriptionCheck)
                items.append(Item{false, {p}});
        } else {
            items.append(Item{true, {p}});
        }
    }

    QList<QList<int>> units;
    for (const Item& item : items) {
        if (item.unit)
            units.append(item.pages);
    }
    if (project.Parameters.TestRandom)
        random.shuffle(units);
    if (project.Parameters.LimitQCheck) {
        // The limit counts units, a group block as one, minus the pinned pages: LimitQ 5 with 2
        // pinned keeps 3 units, and a negative result keeps none.
        const int kept = std::max(0, project.Parameters.LimitQ - int(pinned.size()));
        units = units.mid(0, std::min(kept, int(units.size())));
    }

    QList<int> pages;
    if (roles.start)
        pages.append(roles.start);
    qsizetype nextUnit = 0;
    // Fixed slots keep their place; unit slots take the shuffled units in turn, and slots past the
    // kept ones stay empty.
    for (const Item& item : items) {
        if (!item.unit)
            pages.append(item.pages);
        else if (nextUnit < units.size())
            pages.append(units.at(nextUnit++));
    }

    // Inserting in rising anchor order leaves each page at index Anchor-1, since later inserts
    // land after it: after the start at index 0, Anchor 2 is second. A too-large anchor appends,
    // still before the final page.
    std::stable_sort(pinned.begin(), pinned.end(), [&](int a, int b) {
        return entry(project, a).Anchor < entry(project, b).Anchor;
    });
    for (int p : pinned)
        pages.insert(std::min(qsizetype(entry(project, p).Anchor - 1), pages.size()), p);
    if (roles.final)
        pages.append(roles.final);

    sequence.pages = pages;
    // Each non-empty block is recorded, even one the limit left out of pages.
    for (int g = 0; g < groups; ++g) {
        if (!blocks[g].isEmpty())
            sequence.groupBlockFirst.insert(g, blocks[g].first());
    }
    return sequence;
}

Sequence previewSequence(const Project& project, int fromPage) {
    Sequence sequence;
    sequence.roles = pageRolesOf(project);
    const int count = pageCount(project);
    const int first = fromPage >= 1 && fromPage <= count ? fromPage : 1;
    for (int p = first; p <= count; ++p) {
        if (p != sequence.roles.final)
            sequence.pages.append(p);
    }
    if (sequence.roles.final)
        sequence.pages.append(sequence.roles.final);
    // A start page before fromPage is not shown, so its role is dropped.
    if (!sequence.pages.contains(sequence.roles.start))
        sequence.roles.start = 0;
    return sequence;
}

bool drawsOrLimitsPages(const Project& project) {
    const TestParameters& parameters = project.Parameters;
    if (parameters.TestRandom || parameters.LimitQCheck)
        return true;
    const PageRoles roles = pageRolesOf(project);
    for (int g = 0; g < groupCount(project); ++g) {
        const qsizetype questions = membersOf(project, roles, g).questions.size();
        const QuestionGroup& record = project.Groups.at(g);
        // A group drawn at random or shown in part can change the pages even with no shuffle or
        // limit.
        if (questions > 0 && (record.Random || record.Vis < questions))
            return true;
    }
    return false;
}

} // namespace zl
