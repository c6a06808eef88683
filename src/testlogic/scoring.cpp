/*
 * Computes the maximum points a page and a whole test can give. Each scoring component becomes a
 * `ScoreItem`, taken either from live components or from the sections of a page folder's
 * struct.ini. `componentsMaximum` folds a page's items into one value, and `withPageCondition`
 * widens it by the page's points condition. `testMaximum` then gathers the pages into question
 * units, single pages or whole groups, and sums the units the test shows.
 */
#include "testlogic/scoring.h"

#include "components/answers/choiceanswer.h"
#include "components/answers/editanswer.h"
#include "components/answers/mypointer.h"
#include "components/choicegroups/choicegroup.h"
#include "components/core/component.h"
#include "project/files/pagedocument.h"
#include "project/files/pagefile.h"
#include "project/files/pagefolders.h"
#include "project/model/pagekinds.h"
#include "project/model/project.h"

#include <QDir>
#include <QHash>
#include <algorithm>
#include <limits>

namespace zl {
namespace {

using Kind = ScoreItem::Kind;

// Answers carry their own points, count individually and have no all-right value.
ScoreItem answerItem(int balls) {
    return {Kind::Answer, balls, true, 0};
}

// Components of any other type give no item and so do not affect the maximum.
std::optional<ScoreItem> itemOf(const Component& component) {
    if (const auto* answer = dynamic_cast<const ChoiceAnswer*>(&component))
        return answerItem(answer->balls());
    if (const auto* typed = qobject_cast<const TEditAnswer*>(&component))
        return answerItem(typed->balls());
    if (const auto* pointer = qobject_cast<const TMyPointer*>(&component))
        return ScoreItem{Kind::Pointer, pointer->balls(), true, 0};
    if (const auto* group = qobject_cast<const ChoiceGroup*>(&component))
        return ScoreItem{Kind::ChoiceGroup, 0, group->markVisible(), group->allRight()};
    return std::nullopt;
}

// Sections are named by their index. A missing `Balls` reads as 0, a missing `MarkVisible` as true
// and a missing `AllRight` as 0.
std::optional<ScoreItem> itemOfSection(const IniFile& ini, const SectionType& section) {
    const QString name = QString::number(section.index);
    const QString& type = section.typeName;
    const int balls = ini.readInteger(name, QStringLiteral("Balls"), 0);
    if (type == QLatin1String("TTextAnswer") || type == QLatin1String("TImageAnswer") ||
        type == QLatin1String("TFormulaAnswer") || type == QLatin1String("TEditAnswer"))
        return answerItem(balls);
    if (type == QLatin1String("TMyPointer"))
        return ScoreItem{Kind::Pointer, balls, true, 0};
    if (type == QLatin1String("TChecked") || type == QLatin1String("TNumber")) {
        return ScoreItem{Kind::ChoiceGroup, 0,
                         ini.readBool(name, QStringLiteral("MarkVisible"), true),
                         ini.readInteger(name, QStringLiteral("AllRight"), 0)};
    }
    return std::nullopt;
}

int positiveAnswerPoints(const QList<ScoreItem>& items) {
    int sum = 0;
    for (const ScoreItem& item : items) {
        if (item.kind == Kind::Answer && item.balls > 0)
            sum += item.balls;
    }
    return sum;
}

// Picks the largest value again and again, the earliest on ties, as the
// test draws the best pages of a group or the best units at random.
QList<qint64> largestFirst(QList<qint64> values) {
    std::stable_sort(values.begin(), values.end(), std::greater<>());
    return values;
}

qint64 sumOfFirst(const QList<qint64>& values, qsizetype count) {
    qint64 sum = 0;
    for (qsizetype i = 0; i < std::min(count, values.size()); ++i)
        sum += values[i];
    return sum;
}

// A group's worth: its `Vis` best pages when they are drawn at random, its
// first `Vis` otherwise. A page without a value counts 0.
qint64 groupWorth(const QuestionGroup& group, const QList<qint64>& pages) {
    // For example, page values {3, 7, 7, 1} with `Vis` 2 give 14 when drawn at random and 10
    // otherwise.
    return sumOfFirst(group.Random ? largestFirst(pages) : pages, group.Vis);
}

} // namespace

QList<ScoreItem> scoreItemsOf(const QList<Component*>& page) {
    QList<ScoreItem> items;
    for (const Component* component : page) {
        if (const std::optional<ScoreItem> item = itemOf(*component))
            items.append(*item);
    }
    return items;
}

QList<ScoreItem> scoreItemsOfPageFile(const QString& folder) {
    PageDocument document;
    document.structIni = IniFile(QDir(folder).filePath(QStringLiteral("struct.ini")));
    const PageContent content = readPage(0, document);
    QList<ScoreItem> items;
    for (const SectionType& section : content.sections) {
        if (const std::optional<ScoreItem> item = itemOfSection(document.structIni, section))
            items.append(*item);
    }
    return items;
}

// Order matters: a choice group replaces everything before it, and later items can only raise the
// value. For example, Answer 5 then a group with AllRight 2 gives 2, and a Pointer 4 after that
// gives 4. With no items the result is empty.
std::optional<int> componentsMaximum(const QList<ScoreItem>& items) {
    std::optional<int> maximum;
    for (const ScoreItem& item : items) {
        if (item.kind == Kind::ChoiceGroup)
            maximum = item.individual ? positiveAnswerPoints(items) : item.allRight;
        else
            maximum = std::max(maximum.value_or(item.balls), item.balls);
    }
    return maximum;
}

std::optional<int> withPageCondition(std::optional<int> maximum, const PageRecord& page) {
    if (!page.PanelIf)
        return maximum;
    // An active condition makes its replacement reachable, and also the "otherwise" value when
    // that is on. For example, maximum 3, `Value2` 5 and `Value3` 1 give 5; with no components it
    // starts from `Value2`.
    int result = std::max(maximum.value_or(page.Value2), page.Value2);
    if (page.MyElse)
        result = std::max(result, page.Value3);
    return result;
}

int currentPageMaximum(const QList<Component*>& page, const PageRecord& record) {
    // Given a value, `withPageCondition` returns one from both branches, so the dereference always
    // finds a value.
    return *withPageCondition(componentsMaximum(scoreItemsOf(page)).value_or(0), record);
}

qint64 testMaximum(const Project& project, const QString& workingDirectory,
                   const TestMaximumOptions& options) {
    const PageFolders folders(workingDirectory);
    const PageTable& pages = project.Questions;
    // Pages are numbered from 1; index 0 is unused.
    QList<std::optional<int>> pageMaxima(pages.Count + 1);
    for (int p = 1; p <= pages.Count; ++p) {
        // Reports each page number as it is read, and 0 once the total is done.
        if (options.progress)
            options.progress(p);
        pageMaxima[p] = withPageCondition(
            componentsMaximum(scoreItemsOfPageFile(folders.folderOf(p))), pages.Pages[p]);
    }

    // A group makes one unit, where its first question page stands.
    QHash<int, QList<qint64>> groupPages; // group -> its question pages' maxima
    for (int p = 1; p <= pages.Count; ++p) {
        // Only question pages of a group enter its list, in page order.
        if (project.groupOf(p) && isQuestionPage(project, p))
            groupPages[pages.Pages[p].Group].append(pageMaxima[p].value_or(0));
    }
    QList<std::optional<qint64>> units;
    for (const QuestionUnit& unit : questionUnits(project)) {
        if (unit.group < 0)
            units.append(pageMaxima[unit.page]);
        else
            units.append(groupWorth(*project.groupOf(unit.page), groupPages.value(unit.group)));
    }

    // Drawn at random, the best units may come first; a unit without a value
    // comes last.
    if (options.randomOrder) {
        static constexpr qint64 kNoValue = std::numeric_limits<qint64>::min();
        // The sort is stable and descending; an empty unit maps to the smallest `qint64`, so it
        // sorts last.
        std::stable_sort(units.begin(), units.end(), [](const auto& a, const auto& b) {
            return a.value_or(kNoValue) > b.value_or(kNoValue);
        });
    }
    // A negative limit counts as 0; with no limit every unit is summed.
    const qsizetype shown = options.limit ? std::max(0, *options.limit) : units.size();
    qint64 total = 0;
    for (qsizetype i = 0; i < std::min(shown, units.size()); ++i)
        total += units[i].value_or(0);
    if (options.progress)
        options.progress(0);
    return total;
}

} // namespace zl
