/*
 * Judges a page's input against its facts into a Verdict of raw score, rightness and details,
 * applies the page's score condition, and finds the most a page can score. pageMaximum collects
 * every raw value the page can give, as a few points or a range, and passes them through the same
 * condition pageScore applies to real answers, so the maximum and the scores agree. percentOf and
 * conditionHolds then turn totals into percents and test them against score conditions.
 */
#include "player/attempt/judge.h"

#include "project/model/pagerecord.h"

#include <QRegularExpression>
#include <algorithm>

namespace zl {
namespace {

QString normalized(const QString& text) {
    return text.simplified();
}

// An empty stored separator keeps the text whole, one of only spaces splits on runs of whitespace,
// and any other is trimmed and split on; with ";" the text a; b;; gives A and B.
QStringList typedParts(const QString& text, const QString& storedSeparator) {
    const QString upper = text.toUpper();
    const QString separator = storedSeparator.trimmed();
    QStringList parts;
    if (storedSeparator.isEmpty())
        parts = {upper};
    else if (separator.isEmpty())
        parts = upper.split(QRegularExpression(QStringLiteral("\\s+")));
    else
        parts = upper.split(separator);
    QStringList kept;
    for (const QString& part : parts) {
        const QString clean = normalized(part);
        if (!clean.isEmpty())
            kept.append(clean);
    }
    return kept;
}

Verdict judgeTyped(const TypedFact& typed, const QString& text) {
    Verdict verdict;
    const QStringList parts = typedParts(text, typed.separator);
    if (parts.isEmpty()) {
        verdict.answered = false;
        return verdict;
    }
    // Each part fills at most the first unmatched row holding an equal variant, so parts X and X
    // with X in rows 1 and 3 match both rows, each once.
    QList<bool> matched(10, false);
    for (const QString& part : parts) {
        for (int row = 0; row < 10; ++row) {
            if (matched[row])
                continue;
            const bool holds = std::any_of(
                typed.variants[row].cbegin(), typed.variants[row].cend(), [&](const QString& v) {
                    // Empty variants never match; both sides are upper-cased and simplified, so
                    // case and extra spaces do not matter.
                    return !normalized(v).isEmpty() && normalized(v.toUpper()) == part;
                });
            if (holds) {
                matched[row] = true;
                break;
            }
        }
    }
    // Raw is the sum of the matched rows' balls, and the rows are recorded numbered from 1.
    for (int row = 0; row < 10; ++row) {
        if (matched[row]) {
            verdict.raw += typed.rowBalls[row];
            verdict.matchedRows.append(row + 1);
        }
    }
    // Right means some row matched, whatever its balls.
    verdict.right = !verdict.matchedRows.isEmpty();
    return verdict;
}

Verdict judgeChecked(const PlayerPageFacts& facts, const QList<int>& ticked) {
    Verdict verdict;
    bool right = true;
    int sum = 0;
    for (const AnswerFact& answer : facts.answers) {
        const bool isTicked = ticked.contains(answer.section);
        if (isTicked)
            sum += answer.balls;
        // Right needs exactly the answers with positive balls ticked; any other tick or any miss
        // makes it wrong.
        if (isTicked != (answer.balls > 0))
            right = false;
    }
    verdict.right = right;
    verdict.raw = facts.individual ? sum : (right ? facts.allRight : facts.wrong);
    return verdict;
}

Verdict judgeNumbered(const PlayerPageFacts& facts, const QList<int>& numbered) {
    Verdict verdict;
    const QList<int> expected = expectedOrder(facts);
    // A different count of numbers is wrong at once, even when the answers present sit in place.
    bool right = numbered.size() == expected.size();
    int sum = 0;
    for (const AnswerFact& answer : facts.answers) {
        const qsizetype given = numbered.indexOf(answer.section);
        // An answer is placed only when its index in the given order equals its index in the
        // expected order; an answer not given at all is wrong.
        const bool placed = given >= 0 && given == expected.indexOf(answer.section);
        if (placed)
            sum += answer.balls;
        else
            right = false;
    }
    verdict.right = right;
    verdict.raw = facts.individual ? sum : (right ? facts.allRight : facts.wrong);
    return verdict;
}

Verdict judgePointer(const PlayerPageFacts& facts, const QPoint& point) {
    Verdict verdict;
    for (const AnswerFact& pointer : facts.answers) {
        if (pointer.bounds.contains(point))
            verdict.hit = pointer.section; // the last one lies on top
    }
    if (const AnswerFact* hit = facts.answerAt(verdict.hit)) {
        verdict.raw = hit->balls;
        verdict.right = hit->balls > 0;
    }
    return verdict;
}

} // namespace

QList<int> expectedOrder(const PlayerPageFacts& facts) {
    QList<AnswerFact> answers = facts.answers;
    // The stable sort keeps listing order among answers with equal sequence numbers.
    std::stable_sort(answers.begin(), answers.end(), [](const AnswerFact& a, const AnswerFact& b) {
        return a.sequence < b.sequence;
    });
    QList<int> order;
    for (const AnswerFact& answer : answers)
        order.append(answer.section);
    return order;
}

Verdict judge(const PlayerPageFacts& facts, const PageInput& input) {
    switch (facts.kind) {
    case AnswerKind::Plain: {
        Verdict verdict;
        // A choice with no answer fact leaves the verdict as Verdict sets it.
        if (const AnswerFact* chosen = facts.answerAt(input.chosen)) {
            verdict.raw = chosen->balls;
            verdict.right = chosen->balls > 0;
        }
        return verdict;
    }
    case AnswerKind::Checked:
        return judgeChecked(facts, input.ticked);
    case AnswerKind::Numbered:
        return judgeNumbered(facts, input.numbered);
    case AnswerKind::Typed:
        return judgeTyped(facts.typed, input.typed);
    case AnswerKind::Pointer:
        return judgePointer(facts, input.point);
    case AnswerKind::None:
        break;
    }
    // A page with no answer kind answers nothing.
    Verdict none;
    none.answered = false;
    return none;
}

qint64 pageScore(const PageRecord& page, qint64 raw) {
    if (!page.PanelIf)
        return raw;
    // The condition is strict: with Big, Value 5 and Value2 10, raw 7 gives 10 but raw 5 falls
    // through to raw or Value3.
    const bool holds = page.Big ? raw > page.Value : raw < page.Value;
    if (holds)
        return page.Value2;
    return page.MyElse ? page.Value3 : raw;
}

namespace {

// The outcomes of r: a few points, or a whole range.
struct Outcomes {
    QList<qint64> points;
    bool range = false;
    qint64 low = 0;
    qint64 high = 0;
};

Outcomes outcomesOf(const PlayerPageFacts& facts) {
    Outcomes outcomes;
    // 0 is always an outcome, since an unanswered counted page scores raw 0.
    outcomes.points = {0};
    switch (facts.kind) {
    case AnswerKind::None:
        break;
    case AnswerKind::Plain:
    case AnswerKind::Pointer:
        for (const AnswerFact& answer : facts.answers)
            outcomes.points.append(answer.balls);
        break;
    case AnswerKind::Checked:
    case AnswerKind::Numbered:
        if (!facts.individual) {
            outcomes.points.append({facts.allRight, facts.wrong});
            break;
        }
        outcomes.range = true;
        // Low sums the negative balls and high the positive, so every subset's sum lies between
        // them.
        for (const AnswerFact& answer : facts.answers)
            (answer.balls < 0 ? outcomes.low : outcomes.high) += answer.balls;
        break;
    case AnswerKind::Typed:
        outcomes.range = true;
        for (int balls : facts.typed.rowBalls)
            (balls < 0 ? outcomes.low : outcomes.high) += balls;
        break;
    }
    return outcomes;
}

} // namespace

qint64 pageMaximum(const PlayerPageFacts& facts, const PageRecord& page) {
    const Outcomes outcomes = outcomesOf(facts);
    if (!outcomes.range) {
        // With a few points each is scored through the condition and the best kept.
        qint64 best = pageScore(page, outcomes.points.first());
        for (qint64 r : outcomes.points)
            best = std::max(best, pageScore(page, r));
        return best;
    }
    const qint64 lo = outcomes.low;
    const qint64 hi = outcomes.high;
    // With no condition the best raw is the sum of the positive balls.
    if (!page.PanelIf)
        return hi;
    const qint64 v = page.Value;
    std::optional<qint64> best;
    const auto consider = [&best](qint64 score) { best = best ? std::max(*best, score) : score; };
    // Value2 counts when some raw in the range meets the condition, and the else branch when some
    // raw fails it; for Big, failing raw is at most v, so without Value3 its best is min(hi, v).
    // With v 5, range -2..8 and Value2 3, this gives max(3, 5) = 5.
    if (page.Big ? hi > v : lo < v)
        consider(page.Value2);
    if (page.Big ? lo <= v : hi >= v)
        consider(page.MyElse ? qint64(page.Value3) : (page.Big ? std::min(hi, v) : hi));
    return best.value_or(0);
}

int percentOf(qint64 total, qint64 maximum) {
    if (maximum <= 0)
        return 0;
    // Division truncates toward zero, so negative totals step down one to floor: total -1 of 3
    // gives -100 / 3 = -33, then -34, clamped to 0.
    const qint64 scaled = total * 100;
    qint64 floored = scaled / maximum;
    if (scaled % maximum != 0 && scaled < 0)
        --floored;
    return int(std::clamp<qint64>(floored, 0, 100));
}

bool conditionHolds(const ScoreCondition& condition, qint64 total, int percent) {
    // The condition tests the percent or the total; kEquals compares condition1 alone, and the
    // range is inclusive with its bounds in either order.
    const qint64 value = condition.percents ? percent : total;
    if (condition.typeCondition == ScoreCondition::kEquals)
        return value == condition.condition1;
    const qint64 low = std::min(condition.condition1, condition.condition2);
    const qint64 high = std::max(condition.condition1, condition.condition2);
    return value >= low && value <= high;
}

} // namespace zl
