#pragma once

#include "player/attempt/pagefacts.h"

#include <QList>
#include <QPoint>
#include <QSet>
#include <QString>

namespace zl {

struct PageRecord;

// What the respondent gave on a page.
struct PageInput {
    int chosen = -1;      // plain: the section of the answer clicked
    QList<int> ticked;    // check-box: sections ticked, in any order
    QList<int> numbered;  // numbered: sections in the order numbered
    QString typed;        // typed: the text as typed
    QPoint point{-1, -1}; // pointer: where the respondent clicked
};

struct Verdict {
    int raw = 0;
    bool right = false;
    bool answered = true;   // false: an empty typed text answers nothing
    QList<int> matchedRows; // typed: the rows matched, from 1
    int hit = -1;           // pointer: the section hit, -1 for none
};

// Judges the page's input by its kind.
Verdict judge(const PlayerPageFacts& facts, const PageInput& input);

// The sections of a numbered choice in the order the author expects:
// by Sequence, then page order.
QList<int> expectedOrder(const PlayerPageFacts& facts);

// The page's score for raw points r: the page condition when it is on.
qint64 pageScore(const PageRecord& page, qint64 raw);

// The largest score the respondent can get on the page.
qint64 pageMaximum(const PlayerPageFacts& facts, const PageRecord& page);

// Floored percent of the total against the maximum, 0..100; 0 without a maximum.
int percentOf(qint64 total, qint64 maximum);

// Whether a display condition holds for a score value.
bool conditionHolds(const ScoreCondition& condition, qint64 total, int percent);

} // namespace zl
