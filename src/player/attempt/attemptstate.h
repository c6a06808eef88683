#pragma once

#include "player/attempt/judge.h"
#include "player/attempt/pagefacts.h"
#include "player/attempt/resultswriter.h"
#include "player/attempt/sequence.h"

#include <QList>
#include <QSet>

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
    qint64 maximum = 0;
};

// The attempt as the respondent moves through it, apart from any screen:
// the sequence with what is known of its pages, where the respondent is and
// has been, the pages closed, and what was given at each position.
struct AttemptState {
    Sequence sequence;
    QList<PlayerPageFacts> facts; // by position
    QList<PositionState> states;  // by position
    QList<int> history;           // positions as they were shown
    QSet<int> closed;             // pages
    int position = -1;
    qint64 maximum = 0;
    bool ended = false; // the run is over: nothing more happens in it

    // Takes the sequence and the facts of its pages, each page's maximum
    // counted into the attempt's.
    void begin(const Project& project, const Sequence& pages, QList<PlayerPageFacts> pageFacts);

    int currentPage() const { return sequence.pages.value(position); }
    bool onFinal() const;
    const PlayerPageFacts& currentFacts() const { return facts.at(position); }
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
};

} // namespace zl
