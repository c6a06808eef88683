/*
 * Keeps the attempt's sequence, the state of each position and where the respondent has been, and
 * derives scores and result records from them. Page facts come lazily through the reader given to
 * begin and are cached per position in a mutable list, so const methods such as factsAt and
 * testMaximum can fill it. begin has to run first, since every lookup indexes the lists it sizes.
 * Scores go through pageScore with each position's page record, and positionResults turns every
 * position into a record for the results.
 */
#include "player/attempt/attemptstate.h"

#include "project/model/project.h"

#include <algorithm>

namespace zl {
namespace {

// Any kind not listed, like None, is named none.
QString kindName(AnswerKind kind) {
    switch (kind) {
    case AnswerKind::Plain:
        return QStringLiteral("plain");
    case AnswerKind::Checked:
        return QStringLiteral("checked");
    case AnswerKind::Numbered:
        return QStringLiteral("numbered");
    case AnswerKind::Typed:
        return QStringLiteral("typed");
    case AnswerKind::Pointer:
        return QStringLiteral("pointer");
    case AnswerKind::None:
        break;
    }
    return QStringLiteral("none");
}

QString joined(const QList<int>& numbers) {
    QStringList texts;
    for (int n : numbers)
        texts.append(QString::number(n));
    return texts.join(QLatin1Char(','));
}

// What the respondent gave at a judged position, in the results' words.
void describeAnswer(const PlayerPageFacts& facts, const PositionState& state, PositionResult& p) {
    QList<int> given;
    switch (facts.kind) {
    case AnswerKind::Plain:
        // A plain answer is the single section chosen.
        given = {state.input.chosen};
        break;
    case AnswerKind::Checked:
        given = state.input.ticked;
        // Ticks are sorted so the record does not depend on the order they were made; numbered
        // answers keep their order, which is the answer itself.
        std::sort(given.begin(), given.end());
        break;
    case AnswerKind::Numbered:
        given = state.input.numbered;
        break;
    case AnswerKind::Typed:
        // Typed and pointer answers fill their own fields and leave given empty, so the return
        // below ends them.
        p.answer = state.input.typed.toUpper();
        p.matchedRows = joined(state.verdict.matchedRows);
        break;
    case AnswerKind::Pointer:
        p.answer = QStringLiteral("%1,%2").arg(state.input.point.x()).arg(state.input.point.y());
        p.pointer = QString::number(state.verdict.hit);
        break;
    case AnswerKind::None:
        break;
    }
    if (given.isEmpty())
        return;
    p.answer = joined(given);
    QStringList texts;
    for (int section : given) {
        // Sections with no answer fact add no caption, so given 2,5 with no fact for 5 gives
        // answer 2,5 but only the caption of 2.
        if (const AnswerFact* fact = facts.answerAt(section))
            texts.append(fact->caption);
    }
    p.answerText = texts.join(QLatin1Char('|'));
}

} // namespace

// States and the facts cache are rebuilt to the new sequence's length; position, history and
// closed are not reset here.
void AttemptState::begin(const Sequence& pages, PageFactsReader read) {
    sequence = pages;
    states = QList<PositionState>(sequence.pages.size());
    m_read = std::move(read);
    m_facts = QList<std::optional<PlayerPageFacts>>(sequence.pages.size());
    m_firstUnread = 0;
}

// The position must be a valid index; the reader runs only on the first access and its facts are
// kept.
const PlayerPageFacts& AttemptState::factsAt(qsizetype position) const {
    std::optional<PlayerPageFacts>& facts = m_facts[position];
    if (!facts)
        facts = m_read(sequence.pages.at(position));
    return *facts;
}

bool AttemptState::readMoreFacts(int pages) const {
    // Positions already read are passed over without using up the count: with 0 and 2 read, 1, 3
    // and 4 unread and pages 2, it reads 1 and 3, stops at 4 and returns true.
    for (; m_firstUnread < m_facts.size() && pages > 0; ++m_firstUnread) {
        if (!m_facts.at(m_firstUnread)) {
            factsAt(m_firstUnread);
            --pages;
        }
    }
    return m_firstUnread < m_facts.size();
}

// The size is always enough, since each read uses up one of the count.
void AttemptState::readAllFacts() const {
    readMoreFacts(int(m_facts.size()));
}

qint64 AttemptState::maximumAt(const Project& project, qsizetype position) const {
    return pageMaximum(factsAt(position), project.Questions.Pages.at(sequence.pages.at(position)));
}

qint64 AttemptState::testMaximum(const Project& project) const {
    readAllFacts();
    qint64 maximum = 0;
    for (qsizetype i = 0; i < sequence.pages.size(); ++i)
        maximum += maximumAt(project, i);
    return maximum;
}

QStringList AttemptState::fieldNames() const {
    readAllFacts();
    QStringList names;
    // Dereferencing is valid here because readAllFacts has filled every position.
    for (const std::optional<PlayerPageFacts>& facts : std::as_const(m_facts))
        names.append(facts->fields);
    return names;
}

bool AttemptState::onFinal() const {
    // A final role of 0 means there is none; currentPage also gives 0 when the position is out of
    // range, which the second test keeps from reading as final.
    return currentPage() == sequence.roles.final && sequence.roles.final != 0;
}

void AttemptState::judgeCurrent() {
    PositionState& state = current();
    const Verdict verdict = judge(currentFacts(), state.input);
    // A typed answer with no usable parts answers nothing, and the old verdict is cleared so an
    // earlier score does not stay.
    if (currentFacts().kind == AnswerKind::Typed && !verdict.answered) {
        state.answered = false;
        state.verdict = Verdict();
        return;
    }
    state.verdict = verdict;
    state.answered = true;
}

qint64 AttemptState::total(const Project& project) const {
    qint64 sum = 0;
    for (qsizetype i = 0; i < states.size(); ++i) {
        const PositionState& state = states[i];
        if (!state.counted)
            continue;
        // Uncounted positions add nothing, while a counted but unanswered one scores its page's
        // condition at raw 0: with no Big, Value 1 and Value2 5, that is 5.
        const qint64 raw = state.answered ? state.verdict.raw : 0;
        sum += pageScore(project.Questions.Pages.at(sequence.pages[i]), raw);
    }
    return sum;
}

int AttemptState::percent(const Project& project) const {
    return percentOf(total(project), testMaximum(project));
}

int AttemptState::questionCount(const Project& project) const {
    int count = 0;
    for (qsizetype i = 0; i < sequence.pages.size(); ++i)
        count += sequence.isQuestion(project, int(i));
    return count;
}

int AttemptState::questionNumber(const Project& project) const {
    int number = 0;
    // Questions at every position up to and including the current one are counted; position -1
    // gives 0.
    for (qsizetype i = 0; i < sequence.pages.size() && i <= position; ++i)
        number += sequence.isQuestion(project, int(i));
    return number;
}

int AttemptState::nextOpenPosition() const {
    for (int p = position + 1; p < sequence.pages.size(); ++p) {
        // closed holds page numbers, so the position is mapped to its page before the test.
        if (!closed.contains(sequence.pages[p]))
            return p;
    }
    return -1;
}

qsizetype AttemptState::backEntry() const {
    // The last entry is the page on screen and is skipped, as is any entry equal to the current
    // position.
    for (qsizetype i = history.size() - 2; i >= 0; --i) {
        const int entry = history[i];
        if (!closed.contains(sequence.pages.value(entry)) && entry != position)
            return i;
    }
    return -1;
}

QList<PositionResult> AttemptState::positionResults(const Project& project, int* questions,
                                                    int* answered) const {
    QList<PositionResult> results;
    for (qsizetype i = 0; i < sequence.pages.size(); ++i) {
        const int page = sequence.pages[i];
        const PositionState& state = states[i];
        const PlayerPageFacts& pageFacts = factsAt(i);
        PositionResult p;
        p.page = page;
        // The start and final roles are checked before description, so a start page is never
        // called a description.
        p.role = page == sequence.roles.start            ? QStringLiteral("start")
                 : page == sequence.roles.final          ? QStringLiteral("final")
                 : PageRoles::description(project, page) ? QStringLiteral("description")
                                                         : QStringLiteral("question");
        if (sequence.isQuestion(project, int(i))) {
            ++*questions;
            if (state.answered)
                ++*answered;
        }
        // The group name is recorded only when the page has a group and the roles treat it as
        // grouped.
        if (const QuestionGroup* group = project.groupOf(page);
            group && sequence.roles.grouped(project, page))
            p.group = group->Name;
        p.visits = state.visits;
        p.seconds = state.ms / 1000;
        p.kind = kindName(pageFacts.kind);
        p.maximum = maximumAt(project, i);
        p.closed = closed.contains(page);
        p.raw = state.answered ? state.verdict.raw : 0;
        // An uncounted position records its raw value but scores 0.
        p.score = state.counted ? pageScore(project.Questions.Pages.at(page), p.raw) : 0;
        p.choice = pageFacts.kind == AnswerKind::Checked || pageFacts.kind == AnswerKind::Numbered;
        p.right = state.verdict.right;
        if (state.answered)
            describeAnswer(pageFacts, state, p);
        results.append(p);
    }
    return results;
}

} // namespace zl
