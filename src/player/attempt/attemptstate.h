#pragma once

#include "player/attempt/judge.h"
#include "player/attempt/pagefacts.h"
#include "player/attempt/resultswriter.h"
#include "player/attempt/sequence.h"

#include <QList>
#include <QSet>
#include <functional>
#include <optional>

namespace zl {

class Project;

// What the respondent did at one position of the sequence.
struct PositionState {
    int visits = 0;
    qint64 ms = 0;
    bool counted = false;
    bool answered = false;
    bool changed = false;
    Verdict verdict;
    PageInput input;
};

// Reads what the player needs to know of one page from its files.
using PageFactsReader = std::function<PlayerPageFacts(int page)>;

// The attempt as the respondent moves through it, apart from any screen:
// the sequence with what is known of its pages, where the respondent is and
// has been, the pages closed, and what was given at each position.
//
// A page's facts are read when they are first needed, so the first page
// shows without reading a large test whole; what needs every page (the
// test's maximum, the fields' names) reads the rest then.
struct AttemptState {
    Sequence sequence;
    QList<PositionState> states; // by position
    QList<int> history;          // positions as they were shown
    QSet<int> closed;            // pages
    int position = -1;
    bool ended = false; // the run is over: nothing more happens in it

    // Takes the sequence and where its pages' facts come from.
    void begin(const Sequence& pages, PageFactsReader read);

    const PlayerPageFacts& factsAt(qsizetype position) const;
    // Reads the facts of up to `pages` positions not read yet; false once
    // every position's are known.
    bool readMoreFacts(int pages) const;
    // The most the page at the position can score, and the whole test.
    qint64 maximumAt(const Project& project, qsizetype position) const;
    qint64 testMaximum(const Project& project) const;
    // The names of the input fields on every page of the attempt.
    QStringList fieldNames() const;

    int currentPage() const { return sequence.pages.value(position); }
    bool onFinal() const;
    const PlayerPageFacts& currentFacts() const { return factsAt(position); }
    PositionState& current() { return states[position]; }
    const PositionState& current() const { return states.at(position); }

    // Judges the input given at the current position; a typed answer left
    // empty answers nothing.
    void judgeCurrent();

    // The score so far: every position counted, by its page's condition.
    qint64 total(const Project& project) const;
    int percent(const Project& project) const;
    // The question positions of the attempt, and how many of them the
    // respondent has reached.
    int questionCount(const Project& project) const;
    int questionNumber(const Project& project) const;

    // The first later position whose page is not closed; -1 when none.
    int nextOpenPosition() const;
    // The history entry Back returns to: the latest before the current one
    // whose page is not closed; -1 when none.
    qsizetype backEntry() const;

    // The positions as the results record them.
    QList<PositionResult> positionResults(const Project& project, int* questions,
                                          int* answered) const;

private:
    void readAllFacts() const;

    PageFactsReader m_read;
    mutable QList<std::optional<PlayerPageFacts>> m_facts; // by position
    mutable qsizetype m_firstUnread = 0;                   // every position before it is read
};

} // namespace zl
