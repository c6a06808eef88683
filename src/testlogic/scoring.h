#pragma once

#include "project/model/pagerecord.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace zl {

class Project;
class Component;

// What a page's maximum depends on, one item per scoring component in page
// order: an answer-like component with its points, or a choice group with
// its scoring mode and its points for a right answer as a whole.
struct ScoreItem {
    enum class Kind { Answer, Pointer, ChoiceGroup };
    Kind kind = Kind::Answer;
    int balls = 0;
    bool individual = true; // a choice group scoring each answer on its own
    int allRight = 0;       // a choice group scoring the group as a whole
};

QList<ScoreItem> scoreItemsOf(const QList<Component*>& page);
// The same from a page file's sections; a missing file is an empty page.
QList<ScoreItem> scoreItemsOfPageFile(const QString& folder);

// The most a respondent can earn from the components; none when the page has
// no scoring component. A choice group scoring each answer replaces what
// came before it by the sum of the positive points of the page's answers,
// which is what picking exactly those earns; one scoring as a whole by its
// points for a right answer. Components after it still count.
std::optional<int> componentsMaximum(const QList<ScoreItem>& items);

// The page condition: its replacement points, and its otherwise points, are
// results the page can give too.
std::optional<int> withPageCondition(std::optional<int> maximum, const PageRecord& page);

// "Рассчитать максимальное кол-во баллов за текущий вопрос".
int currentPageMaximum(const QList<Component*>& page, const PageRecord& record);

struct TestMaximumOptions {
    bool randomOrder = false; // "Вопросы выводятся вразброс"
    std::optional<int> limit; // "Ограничить количество показываемых вопросов и групп"
    std::function<void(int page)> progress; // called per page read, then with 0
};

// The most a respondent can earn in the whole test, from the saved page
// files of the working directory. Only question pages count: the start,
// final and description pages take no place of the question limit.
qint64 testMaximum(const Project& project, const QString& workingDirectory,
                   const TestMaximumOptions& options);

} // namespace zl
