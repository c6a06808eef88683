/*
 * Decides whether a component of a given type may be added to the current page, using two tables
 * keyed by the added type. One table gives a PlacementRule code, which placementMessage turns into
 * text; the other gives the finished paste message. Each type maps to an ordered list of steps: a
 * step either scans the page's components in page order against conditions, or tests the page
 * facts. The first step that refuses decides, and a type with no entry is never refused. Each
 * table is built once, on first use. placeableOnBand reuses the paste table, and newAnswerKind
 * works out the type and number of a new answer from the page.
 */
#include "components/placement/placementrules.h"

#include "project/model/pagekinds.h"
#include "project/model/project.h"

#include <map>

namespace zl {
namespace {

using T = ComponentType;
using R = PlacementRule;

// Each test names the page state that refuses, so "failing" a test means the page is in that
// state.
enum class PageTest {
    StartOrFinal,
    NotStartPage,
    HeaderBand,
};

// Returns true when the page is in the refusing state. StartOrFinal refuses on either special
// page, NotStartPage refuses everywhere except the start page, and HeaderBand refuses while the
// band is edited.
bool failsTest(PageTest test, const PageFacts& facts) {
    switch (test) {
    case PageTest::StartOrFinal:
        return facts.startPage || facts.finalPage;
    case PageTest::NotStartPage:
        return !facts.startPage;
    case PageTest::HeaderBand:
        return facts.headerBand;
    }
    // Reached only for a value outside the enum, which never refuses.
    return false;
}

// A table of rules whose refusals give an `Outcome`: a placement rule, or the
// message of a paste.
template <class Outcome> struct RuleTable {
    // One condition of a scan: the first component of the page whose type
    // is named by any condition of the scan decides.
    struct Condition {
        QList<ComponentType> types;
        Outcome outcome;
    };
    // Either a scan of the page or a test of the page facts.
    struct Step {
        QList<Condition> scan;
        // A scan step keeps these defaults unused, because applyStep reads `test` and `outcome`
        // only when `scan` is empty.
        PageTest test = PageTest::StartOrFinal;
        Outcome outcome{};
    };
    using Table = std::map<ComponentType, QList<Step>>;

    // Leaves `test` and `outcome` at their defaults, so the step is told apart from a test only by
    // its non-empty scan.
    static Step scan(QList<Condition> conditions) { return {std::move(conditions)}; }
    static Step test(PageTest test, Outcome outcome) { return {{}, test, std::move(outcome)}; }

    // The outer loop runs over the page, so the earliest component on the page that matches any
    // condition decides; the order of the conditions only matters when one component matches
    // several. For EditAnswer on the page [Description, Checked], Description is met first and
    // gives R2, even though the Checked condition (R4) is listed first.
    static std::optional<Outcome> scanPage(const QList<Condition>& conditions,
                                           const QList<ComponentType>& page) {
        for (ComponentType present : page) {
            for (const Condition& condition : conditions) {
                if (condition.types.contains(present))
                    return condition.outcome;
            }
        }
        return std::nullopt;
    }

    // A scan step never looks at the page facts, and a scan that matches nothing lets the next
    // step run.
    static std::optional<Outcome> applyStep(const Step& step, const QList<ComponentType>& page,
                                            const PageFacts& facts) {
        if (!step.scan.isEmpty())
            return scanPage(step.scan, page);
        if (failsTest(step.test, facts))
            return step.outcome;
        return std::nullopt;
    }

    // Steps run in table order and stop at the first refusal. For example, a TextAnswer added to a
    // start page holding a MyPointer is refused by its scan (R1) before the start/final test could
    // give R3.
    static std::optional<Outcome> refusal(const Table& table, const QList<ComponentType>& page,
                                          const PageFacts& facts, ComponentType added) {
        const auto rules = table.find(added);
        if (rules == table.end())
            return std::nullopt;
        for (const Step& step : rules->second) {
            if (const auto refused = applyStep(step, page, facts))
                return refused;
        }
        return std::nullopt;
    }
};

using Placement = RuleTable<PlacementRule>;
using Paste = RuleTable<QString>;

// The three plain answer kinds. They serve as table keys, inside conditions, and in the answer
// count of newAnswerKind.
const QList<ComponentType> kAnswers{T::TextAnswer, T::ImageAnswer, T::FormulaAnswer};

Placement::Table buildRuleTable() {
    using K = Placement;
    // Shared by most types. Anchor and Input do not use it, so those two are not refused on start
    // or final pages by this step.
    const K::Step startOrFinal = K::test(PageTest::StartOrFinal, R::R3);
    const K::Condition description{{T::Description}, R::R2};
    K::Table table;
    // Plain answers do not scan for each other, so answers of different plain kinds may share a
    // page. Only an edit answer or a pointer (R1) or a description (R2) refuses them.
    for (ComponentType answer : kAnswers) {
        table[answer] = {
            K::scan({{{T::EditAnswer, T::MyPointer}, R::R1}, description}),
            startOrFinal,
        };
    }
    // The second scan comes after the start/final test. On a start page already holding a
    // TextAnswer, an EditAnswer therefore gets R3 rather than R1.
    table[T::EditAnswer] = {
        K::scan({{{T::Checked, T::Number}, R::R4}, description, {{T::EditAnswer}, R::R5}}),
        startOrFinal,
        K::scan({{kAnswers + QList{T::MyPointer}, R::R1}}),
    };
    table[T::MyPointer] = {
        K::scan({{{T::Checked, T::Number}, R::R4}, description}),
        startOrFinal,
        K::scan({{{T::TextAnswer, T::EditAnswer, T::ImageAnswer, T::FormulaAnswer}, R::R1}}),
    };
    // A second Checked gives R13 and a Number gives R12; Number's entry below mirrors this with
    // R14 and R15.
    table[T::Checked] = {
        K::scan({description,
                 {{T::EditAnswer, T::MyPointer}, R::R11},
                 {{T::Number}, R::R12},
                 {{T::Checked}, R::R13}}),
        startOrFinal,
    };
    table[T::Number] = {
        K::scan({description,
                 {{T::EditAnswer, T::MyPointer}, R::R11},
                 {{T::Checked}, R::R14},
                 {{T::Number}, R::R15}}),
        startOrFinal,
    };
    // At most one timer per page.
    table[T::QTimer] = {
        K::scan({{{T::QTimer}, R::R6}}),
        startOrFinal,
    };
    table[T::Anchor] = {
        K::scan({{{T::Group, T::Anchor}, R::R7}, description}),
    };
    // Refused when any answer-like component is present, so a description page holds no question.
    table[T::Description] = {
        K::scan({{{T::Description}, R::R8},
                 {{T::Anchor}, R::R9},
                 {kAnswers + QList{T::EditAnswer, T::Number, T::Checked, T::MyPointer}, R::R10}}),
        startOrFinal,
    };
    table[T::Group] = {
        K::scan({{{T::Group, T::Anchor}, R::R16}}),
        startOrFinal,
    };
    // The only rule is the page test: an input field is refused on every page except the start
    // page, whatever the page holds.
    table[T::Input] = {
        K::test(PageTest::NotStartPage, R::R17),
    };
    return table;
}

// The words a paste message names a component by.
QString pastedName(ComponentType type) {
    // Types without a paste rule get an empty name.
    switch (type) {
    case T::TextAnswer:
        return QStringLiteral("Ответ");
    case T::ImageAnswer:
        return QStringLiteral("Ответ-изображение");
    case T::FormulaAnswer:
        return QStringLiteral("Ответ-формула");
    case T::EditAnswer:
        return QStringLiteral("Редактируемый ответ");
    case T::MyPointer:
        return QStringLiteral("Указатель");
    case T::Checked:
        return QStringLiteral("Выборочная группа");
    case T::Number:
        return QStringLiteral("Нумерованная группа");
    case T::QTimer:
        return QStringLiteral("Таймер");
    case T::Anchor:
        return QStringLiteral("Якорь");
    case T::Description:
        return QStringLiteral("Описание");
    case T::Group:
        return QStringLiteral("Группировка");
    case T::Input:
        return QStringLiteral("Поле ввода");
    default:
        return QString();
    }
}

// A band test whose message names the pasted type.
Paste::Step refusedOnBand(ComponentType type) {
    return Paste::test(PageTest::HeaderBand,
                       QStringLiteral("На колонтитул добавить компонент \"%1\" невозможно!")
                           .arg(pastedName(type)));
}

// A scan condition that refuses the pasted type when the page holds a Description.
Paste::Condition besideDescription(ComponentType type) {
    return {{T::Description},
            QStringLiteral("Невозможно добавить компонент \"%1\" из-за присутствия компонента "
                           "\"Описание\"")
                .arg(pastedName(type))};
}

// Answers and typed answers say "добавить компонент ... невозможно", the
// others "компонент ... добавить невозможно".
Paste::Step refusedOnStartOrFinal(const QString& name) {
    return Paste::test(
        PageTest::StartOrFinal,
        QStringLiteral("На стартовую или финальную страницу добавить компонент \"%1\" невозможно!")
            .arg(name));
}

// The start/final test with the word order used for non-answer components.
Paste::Step componentRefusedOnStartOrFinal(ComponentType type) {
    return Paste::test(
        PageTest::StartOrFinal,
        QStringLiteral("На стартовую или финальную страницу компонент \"%1\" добавить невозможно!")
            .arg(pastedName(type)));
}

const QString kOtherAnswers = QStringLiteral("Данная страница содержит ответы другого типа!");
const QString kCannotCombine = QStringLiteral("Невозможно объединить данный тип ответа!");

// The band test comes first, so a paste onto the band gets the band message even if a later step
// would also refuse.
QList<Paste::Step> answerPasteRules(ComponentType answer) {
    return {
        refusedOnBand(answer),
        Paste::scan({besideDescription(answer),
                     {{T::EditAnswer, T::MyPointer},
                      QStringLiteral("Вставка компонента \"%1\" невозможна! %2")
                          .arg(pastedName(answer), kOtherAnswers)}}),
        refusedOnStartOrFinal(pastedName(answer)),
    };
}

// Built once for each choice group with the other group as `other`, so Checked and Number get
// mirror-image rules. The "%2" is filled with the other group's name.
QList<Paste::Step> choiceGroupPasteRules(ComponentType group, ComponentType other) {
    const QString name = pastedName(group);
    return {
        refusedOnBand(group),
        Paste::scan(
            {besideDescription(group),
             {{T::EditAnswer, T::MyPointer},
              QStringLiteral("Невозможно вставить компонент \"%1\" из-за несоответствия типов "
                             "ответов!")
                  .arg(name)},
             {{other},
              QStringLiteral("Невозможно вставить компонент \"%1\", из-за присутствия компонента "
                             "\"%2\"!")
                  .arg(name, pastedName(other))},
             {{group},
              QStringLiteral("Невозможно вставить компонент \"%1\", т.к. он уже присутствует!")
                  .arg(name)}}),
        componentRefusedOnStartOrFinal(group),
    };
}

Paste::Table buildPasteTable() {
    Paste::Table table;
    for (ComponentType answer : kAnswers)
        table[answer] = answerPasteRules(answer);
    // The order is band, then conflicts with choice groups, a pointer or another edit answer, then
    // conflicts with plain answers, then the start/final test.
    table[T::EditAnswer] = {
        refusedOnBand(T::EditAnswer),
        Paste::scan({besideDescription(T::EditAnswer),
                     {{T::Checked, T::MyPointer, T::Number}, kCannotCombine},
                     {{T::EditAnswer},
                      QStringLiteral("Компонент \"Редактируемый ответ\" уже присутствует!")}}),
        Paste::scan({{kAnswers, kOtherAnswers}}),
        refusedOnStartOrFinal(QStringLiteral("Редактируемый ввод")),
    };
    table[T::MyPointer] = {
        refusedOnBand(T::MyPointer),
        Paste::scan({besideDescription(T::MyPointer), {{T::Checked, T::Number}, kCannotCombine}}),
        Paste::scan({{kAnswers + QList{T::EditAnswer}, kOtherAnswers}}),
        refusedOnStartOrFinal(pastedName(T::MyPointer)),
    };
    table[T::Checked] = choiceGroupPasteRules(T::Checked, T::Number);
    table[T::Number] = choiceGroupPasteRules(T::Number, T::Checked);
    // No band step, so a timer may be pasted onto the band.
    table[T::QTimer] = {
        Paste::scan({{{T::QTimer},
                      QStringLiteral("Невозможно добавить компонент \"Таймер\", т.к. он уже "
                                     "присутствует!")}}),
        componentRefusedOnStartOrFinal(T::QTimer),
    };
    // No start/final step, so an anchor may be pasted onto start and final pages.
    table[T::Anchor] = {
        refusedOnBand(T::Anchor),
        Paste::scan({besideDescription(T::Anchor),
                     {{T::Anchor}, QStringLiteral("Компонент \"Якорь\" уже присутствует!")},
                     {{T::Group},
                      QStringLiteral("Невозможно добавить компонент \"Якорь\", т.к. присутствует "
                                     "компонент \"Группировка\"!")}}),
    };
    table[T::Description] = {
        refusedOnBand(T::Description),
        Paste::scan(
            {{{T::Anchor},
              QStringLiteral("Невозможно добавить компонент \"Описание\", т.к. присутствуют "
                             "компонент \"Якорь\"!")},
             {{T::Description},
              QStringLiteral("Невозможно добавить компонент \"Описание\", т.к. он уже "
                             "присутствует!")},
             {kAnswers + QList{T::MyPointer, T::EditAnswer, T::Number, T::Checked},
              QStringLiteral("Невозможно добавить компонент \"Описание\", т.к. присутствуют "
                             "компоненты-ответы или их объединения!")}}),
        componentRefusedOnStartOrFinal(T::Description),
    };
    // Unlike the placement table, there is no start/final step here.
    table[T::Group] = {
        refusedOnBand(T::Group),
        Paste::scan({{{T::Anchor},
                      QStringLiteral("Невозможно добавить компонент \"Групировка\", т.к. "
                                     "присутствуют компонент \"Якорь\"!")},
                     {{T::Group},
                      QStringLiteral("Невозможно добавить компонент \"Групировка\", т.к. он уже "
                                     "присутствует!")}}),
    };
    // The band test comes before the start-page test, so the band message wins on the band.
    table[T::Input] = {
        refusedOnBand(T::Input),
        Paste::test(PageTest::NotStartPage,
                    QStringLiteral("Компонент \"Поле ввода\" добавить невозможно, он добавляется "
                                   "только на стартовую страницу!")),
    };
    return table;
}

} // namespace

// The paste rules know which components the band refuses: whatever an
// empty band would not take.
bool placeableOnBand(ComponentType type) {
    // With an empty page no scan can refuse, so only the page tests decide. QTimer passes both of
    // its steps (its scan finds nothing, and the page is neither start nor final) and so is
    // placeable. Input fails the band test first, and a type with no table entry is always
    // placeable.
    const PageFacts band{false, false, true};
    return !pasteRefusal({}, band, type);
}

PageFacts pageFactsOf(const Project& project) {
    // The band is page index 0, and headerBand is set only there.
    return {isStartPage(project, project.CurrentPage), isFinalPage(project, project.CurrentPage),
            project.CurrentPage == 0};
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
    // Reached only for a value outside the enum.
    return QString();
}

std::optional<PlacementRule> placementRefusal(const QList<ComponentType>& page,
                                              const PageFacts& facts, ComponentType placed) {
    // Built on the first call and kept for the rest of the program; C++ makes this one-time
    // initialisation thread-safe.
    static const Placement::Table table = buildRuleTable();
    return Placement::refusal(table, page, facts, placed);
}

std::optional<QString> pasteRefusal(const QList<ComponentType>& page, const PageFacts& facts,
                                    ComponentType pasted) {
    static const Paste::Table table = buildPasteTable();
    return Paste::refusal(table, page, facts, pasted);
}

// Walks the whole page. Each choice group overwrites the answer type and mark visibility, so the
// last one wins, and each plain answer adds one to the sequence, which starts at 1. For
// [TextAnswer, Checked with marks hidden, ImageAnswer] the result is taChecked, markVisible false,
// sequence 3. EditAnswer and MyPointer are not counted.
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
