#include "components/placement/placementrules.h"

#include "project/model/pagekinds.h"
#include "project/model/project.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace zl {
namespace {

using T = ComponentType;
using R = PlacementRule;

enum class PageTest {
    StartOrFinal,
    NotStartPage,
};

// One condition of a scan: the first component of the page whose type is
// named by any condition of the scan decides.
struct ScanCondition {
    QList<ComponentType> types;
    PlacementRule rule;
};

// Either a scan of the page or a test of the page facts.
struct RuleStep {
    QList<ScanCondition> scan;
    PageTest test = PageTest::StartOrFinal;
    PlacementRule rule = R::R1;
};

RuleStep scan(QList<ScanCondition> conditions) {
    return {std::move(conditions)};
}

RuleStep test(PageTest test, PlacementRule rule) {
    return {{}, test, rule};
}

const QList<ComponentType> kAnswers{T::TextAnswer, T::ImageAnswer, T::FormulaAnswer};

std::map<ComponentType, QList<RuleStep>> buildRuleTable() {
    const RuleStep startOrFinal = test(PageTest::StartOrFinal, R::R3);
    const ScanCondition description{{T::Description}, R::R2};
    std::map<ComponentType, QList<RuleStep>> table;
    for (ComponentType answer : kAnswers) {
        table[answer] = {
            scan({{{T::EditAnswer, T::MyPointer}, R::R1}, description}),
            startOrFinal,
        };
    }
    table[T::EditAnswer] = {
        scan({{{T::Checked, T::Number}, R::R4}, description, {{T::EditAnswer}, R::R5}}),
        startOrFinal,
        scan({{kAnswers + QList{T::MyPointer}, R::R1}}),
    };
    table[T::MyPointer] = {
        scan({{{T::Checked, T::Number}, R::R4}, description}),
        startOrFinal,
        scan({{{T::TextAnswer, T::EditAnswer, T::ImageAnswer, T::FormulaAnswer}, R::R1}}),
    };
    table[T::Checked] = {
        scan({description,
              {{T::EditAnswer, T::MyPointer}, R::R11},
              {{T::Number}, R::R12},
              {{T::Checked}, R::R13}}),
        startOrFinal,
    };
    table[T::Number] = {
        scan({description,
              {{T::EditAnswer, T::MyPointer}, R::R11},
              {{T::Checked}, R::R14},
              {{T::Number}, R::R15}}),
        startOrFinal,
    };
    table[T::QTimer] = {
        scan({{{T::QTimer}, R::R6}}),
        startOrFinal,
    };
    table[T::Anchor] = {
        scan({{{T::Group, T::Anchor}, R::R7}, description}),
    };
    table[T::Description] = {
        scan({{{T::Description}, R::R8},
              {{T::Anchor}, R::R9},
              {kAnswers + QList{T::EditAnswer, T::Number, T::Checked, T::MyPointer}, R::R10}}),
        startOrFinal,
    };
    table[T::Group] = {
        scan({{{T::Group, T::Anchor}, R::R16}}),
        startOrFinal,
    };
    table[T::Input] = {
        test(PageTest::NotStartPage, R::R17),
    };
    return table;
}

bool failsTest(PageTest test, const PageFacts& facts) {
    switch (test) {
    case PageTest::StartOrFinal:
        return facts.startPage || facts.finalPage;
    case PageTest::NotStartPage:
        return !facts.startPage;
    }
    return false;
}

std::optional<PlacementRule> scanPage(const QList<ScanCondition>& conditions,
                                      const QList<ComponentType>& page) {
    for (ComponentType present : page) {
        for (const ScanCondition& condition : conditions) {
            if (condition.types.contains(present))
                return condition.rule;
        }
    }
    return std::nullopt;
}

std::optional<PlacementRule> applyStep(const RuleStep& step, const QList<ComponentType>& page,
                                       const PageFacts& facts) {
    if (!step.scan.isEmpty())
        return scanPage(step.scan, page);
    if (failsTest(step.test, facts))
        return step.rule;
    return std::nullopt;
}

} // namespace

bool placeableOnBand(ComponentType type) {
    using T = ComponentType;
    static constexpr T kPageOnly[] = {
        T::TextAnswer, T::ImageAnswer, T::FormulaAnswer, T::EditAnswer, T::Checked, T::Number,
        T::MyPointer,  T::Anchor,      T::Description,   T::Group,      T::Input};
    return std::find(std::begin(kPageOnly), std::end(kPageOnly), type) == std::end(kPageOnly);
}

PageFacts pageFactsOf(const Project& project) {
    return {isStartPage(project, project.CurrentPage), isFinalPage(project, project.CurrentPage)};
}

QString placementMessage(PlacementRule rule) {
    switch (rule) {
    case R::R1:
        return QStringLiteral("Данная страница содержит ответы другого типа!");
    case R::R2:
        return QStringLiteral(
            "Невозможно добавить данный компонент из-за присутствия компонента \"Описание\"");
    case R::R3:
        return QStringLiteral(
            "На стартовую или финальную страницу данный компонент добавить невозможно!");
    case R::R4:
        return QStringLiteral("Невозможно объединить данный тип ответа!");
    case R::R5:
        return QStringLiteral("Компонент \"Редактируемый ответ\" уже присутствует!");
    case R::R6:
        return QStringLiteral("Компонент Таймер уже присутствует!");
    case R::R7:
        return QStringLiteral("Добавление компонента \"Якорь\" невозможно! Он уже либо "
                              "присутствует, либо присутствует компонент \"Группировка\"");
    case R::R8:
        return QStringLiteral("Компонент \"Описание\" уже присутствует!");
    case R::R9:
        return QStringLiteral("Добавление компонента \"Описание\" невозможно, т.к. присутствует "
                              "компонент \"Якорь\"");
    case R::R10:
        return QStringLiteral("Невозможно добавить данный компонент из-за присутствия "
                              "компонентов-ответов или их объединений!");
    case R::R11:
        return QStringLiteral("Невозможно объединить данный тип ответов!");
    case R::R12:
        return QStringLiteral("Присутствует компонент \"Нумерованная группа\"!");
    case R::R13:
        return QStringLiteral("Компонент \"Выборочная группа\" уже присутствует!");
    case R::R14:
        return QStringLiteral("Присутствует компонент \"Выборочная группа\"!");
    case R::R15:
        return QStringLiteral("Компонент \"Нумерованная группа\" уже присутствует!");
    case R::R16:
        return QStringLiteral("Добавление компонента \"Группировка\" невозможно! Он уже либо "
                              "присутствует, либо присутствует компонент \"Якорь\"");
    case R::R17:
        return QStringLiteral(
            "Добавление компонента \"Поле ввода\" возможно только на \"стартовую\" страницу, для "
            "этого добавьте на первую страницу компонент \"Якорь\" и установите его параметры "
            "\"всегда быть 1\"!");
    }
    return QString();
}

std::optional<PlacementRule> placementRefusal(const QList<ComponentType>& page,
                                              const PageFacts& facts, ComponentType placed) {
    static const std::map<ComponentType, QList<RuleStep>> table = buildRuleTable();
    const auto rules = table.find(placed);
    if (rules == table.end())
        return std::nullopt;
    for (const RuleStep& step : rules->second) {
        if (const auto refusal = applyStep(step, page, facts))
            return refusal;
    }
    return std::nullopt;
}

NewAnswerKind newAnswerKind(const QList<PageComponent>& page) {
    NewAnswerKind kind;
    for (const PageComponent& component : page) {
        if (component.type == T::Checked || component.type == T::Number) {
            kind.answerType =
                component.type == T::Checked ? AnswerType::taChecked : AnswerType::taNumber;
            kind.markVisible = component.markVisible;
        } else if (kAnswers.contains(component.type)) {
            ++kind.sequence;
        }
    }
    return kind;
}

} // namespace zl
