/*
 * Table-driven Qt tests for the placement rules. Each refusal row gives the component types
 * already on a page, the page's facts and the type being placed, then expects either no refusal or
 * one numbered rule from placementRefusal. Further tests check several things: that an empty
 * question page refuses only the input field; where pasteRefusal, which returns message text,
 * departs from placement; that placementMessage gives each rule its exact text; and how
 * newAnswerKind derives answer type, mark visibility and sequence from a page's components. The
 * toString overloads make QCOMPARE failures readable.
 */
#include "components/placement/placementrules.h"
#include "project/model/project.h"

#include <QtTest>

using namespace zl;
using T = ComponentType;
using R = PlacementRule;

// QTest columns and QFETCH carry values through QVariant, so every type used as a column must be
// registered with the meta-type system here.
Q_DECLARE_METATYPE(QList<zl::ComponentType>)
Q_DECLARE_METATYPE(zl::ComponentType)
Q_DECLARE_METATYPE(zl::PageFacts)
Q_DECLARE_METATYPE(std::optional<zl::PlacementRule>)
Q_DECLARE_METATYPE(zl::PlacementRule)
Q_DECLARE_METATYPE(QList<zl::PageComponent>)
Q_DECLARE_METATYPE(zl::NewAnswerKind)

namespace zl {
// QCOMPARE finds this overload by argument-dependent lookup in zl. It prints a refused rule as "R"
// followed by its enum value plus one, and an empty optional as "allowed".
char* toString(const std::optional<PlacementRule>& rule) {
    return QTest::toString(rule ? QStringLiteral("R%1").arg(int(*rule) + 1)
                                : QStringLiteral("allowed"));
}
// All three fields are printed, so a failing comparison shows which of type, marks or sequence
// differs.
char* toString(const NewAnswerKind& kind) {
    return QTest::toString(QStringLiteral("type %1, marks %2, sequence %3")
                               .arg(int(kind.answerType))
                               .arg(kind.markVisible)
                               .arg(kind.sequence));
}
} // namespace zl

namespace {

// Fixed page kinds shared by the rows: a plain question page sets neither flag, while the start
// and final pages each set one.
const PageFacts kQuestionPage{false, false};
const PageFacts kStartPage{true, false};
const PageFacts kFinalPage{false, true};

// The header band is edited as page 0 of a five-page test.
PageFacts headerFacts(int finalPage) {
    Project project;
    project.Questions.Count = 5;
    project.Questions.fitPages();
    project.Questions.Last = finalPage;
    // Anchor -1 is the value the anchor tests show as "final page", so page finalPage gets the
    // final-page marker only when it is nonzero.
    if (finalPage)
        project.Questions.Pages[finalPage].Anchor = -1;
    project.CurrentPage = 0;
    return pageFactsOf(project);
}

// An empty optional means placement is not refused.
const std::optional<PlacementRule> kAllowed;

} // namespace

class PlacementRules : public QObject {
    Q_OBJECT
private slots:
    // Each row names the page's current types, its facts and the type placed, then gives the rule
    // expected or kAllowed.
    void refusal_data() {
        QTest::addColumn<QList<ComponentType>>("page");
        QTest::addColumn<PageFacts>("facts");
        QTest::addColumn<ComponentType>("placed");
        QTest::addColumn<std::optional<PlacementRule>>("expected");

        // Keeps each row to one call, so the five columns stay in the order addColumn declared
        // them.
        auto row = [](const char* name, QList<ComponentType> page, PageFacts facts,
                      ComponentType placed, std::optional<PlacementRule> expected) {
            QTest::newRow(name) << page << facts << placed << expected;
        };

        // Answers.
        row("answer on an empty question page", {}, kQuestionPage, T::TextAnswer, kAllowed);
        row("answers share a page", {T::TextAnswer, T::ImageAnswer}, kQuestionPage,
            T::FormulaAnswer, kAllowed);
        row("answer beside an editable answer", {T::EditAnswer}, kQuestionPage, T::TextAnswer,
            R::R1);
        row("picture answer beside a pointer", {T::MyPointer}, kQuestionPage, T::ImageAnswer,
            R::R1);
        row("answer beside a description", {T::Description}, kQuestionPage, T::FormulaAnswer,
            R::R2);
        // This row and the next use the same two components in opposite order, and each expects
        // the rule of whichever comes first. The page is therefore scanned in order and the first
        // match decides.
        row("description first decides", {T::Description, T::EditAnswer}, kQuestionPage,
            T::TextAnswer, R::R2);
        row("editable answer first decides", {T::EditAnswer, T::Description}, kQuestionPage,
            T::TextAnswer, R::R1);
        row("answer on the start page", {}, kStartPage, T::TextAnswer, R::R3);
        row("answer on the final page", {T::TextLabel}, kFinalPage, T::ImageAnswer, R::R3);
        // A pointer on the start page gives R1, not R3, so the scan of the page's components runs
        // before the start/final page test for answers.
        row("scan before page test", {T::MyPointer}, kStartPage, T::TextAnswer, R::R1);
        row("answer beside a choice group", {T::Checked}, kQuestionPage, T::TextAnswer, kAllowed);

        // Editable answer.
        row("editable answer beside a selective group", {T::Checked}, kQuestionPage, T::EditAnswer,
            R::R4);
        row("editable answer beside a numbered choice", {T::Number}, kQuestionPage, T::EditAnswer,
            R::R4);
        row("editable answer beside a description", {T::Description}, kQuestionPage, T::EditAnswer,
            R::R2);
        row("second editable answer", {T::EditAnswer}, kQuestionPage, T::EditAnswer, R::R5);
        row("editable answer beside an answer", {T::TextAnswer}, kQuestionPage, T::EditAnswer,
            R::R1);
        row("editable answer beside a pointer", {T::MyPointer}, kQuestionPage, T::EditAnswer,
            R::R1);
        // For an editable answer the order splits. A second editable answer (R5) is found even on
        // the start page, while a text answer on the final page yields R3 instead of R1. So one
        // scan precedes the page test and another follows it.
        row("page test before the second scan", {T::TextAnswer}, kFinalPage, T::EditAnswer, R::R3);
        row("first scan before page test", {T::EditAnswer}, kStartPage, T::EditAnswer, R::R5);
        row("editable answer alone", {T::TextLabel, T::QTimer}, kQuestionPage, T::EditAnswer,
            kAllowed);

        // Pointer.
        row("pointers share a page", {T::MyPointer, T::MyPointer}, kQuestionPage, T::MyPointer,
            kAllowed);
        row("pointer beside a numbered choice", {T::Number}, kQuestionPage, T::MyPointer, R::R4);
        row("pointer beside a description", {T::Description}, kQuestionPage, T::MyPointer, R::R2);
        row("pointer on the start page", {}, kStartPage, T::MyPointer, R::R3);
        row("pointer beside an editable answer", {T::EditAnswer}, kQuestionPage, T::MyPointer,
            R::R1);
        row("pointer beside a formula answer", {T::FormulaAnswer}, kQuestionPage, T::MyPointer,
            R::R1);

        // Selective group.
        row("selective group beside answers", {T::TextAnswer, T::ImageAnswer}, kQuestionPage,
            T::Checked, kAllowed);
        row("selective group beside a description", {T::Description}, kQuestionPage, T::Checked,
            R::R2);
        row("selective group beside a pointer", {T::MyPointer}, kQuestionPage, T::Checked, R::R11);
        row("selective group beside a numbered choice", {T::Number}, kQuestionPage, T::Checked,
            R::R12);
        row("second selective group", {T::Checked}, kQuestionPage, T::Checked, R::R13);
        row("selective group on the final page", {}, kFinalPage, T::Checked, R::R3);

        // Numbered choice.
        row("numbered choice beside a description", {T::Description}, kQuestionPage, T::Number,
            R::R2);
        row("numbered choice beside an editable answer", {T::EditAnswer}, kQuestionPage, T::Number,
            R::R11);
        row("numbered choice beside a selective group", {T::Checked}, kQuestionPage, T::Number,
            R::R14);
        row("second numbered choice", {T::Number}, kQuestionPage, T::Number, R::R15);
        row("numbered choice on the start page", {}, kStartPage, T::Number, R::R3);

        // Timer.
        row("timer on a question page", {}, kQuestionPage, T::QTimer, kAllowed);
        row("second timer", {T::QTimer}, kQuestionPage, T::QTimer, R::R6);
        // The band still refuses a second timer, but its facts never trigger R3, whether or not
        // the test has a final page.
        row("second timer in header mode", {T::QTimer}, headerFacts(0), T::QTimer, R::R6);
        row("timer in header mode without a final page", {}, headerFacts(0), T::QTimer, kAllowed);
        row("timer in header mode with a final page", {}, headerFacts(5), T::QTimer, kAllowed);
        row("timer on the final page", {}, kFinalPage, T::QTimer, R::R3);
        row("timer on the start page", {}, kStartPage, T::QTimer, R::R3);

        // Anchor.
        row("anchor on a question page", {T::TextAnswer}, kQuestionPage, T::Anchor, kAllowed);
        row("second anchor", {T::Anchor}, kQuestionPage, T::Anchor, R::R7);
        row("anchor beside a grouping", {T::Group}, kQuestionPage, T::Anchor, R::R7);
        row("anchor beside a description", {T::Description}, kQuestionPage, T::Anchor, R::R2);
        // Unlike most rule-bearing types, an anchor is accepted on the final page.
        row("anchor on the final page", {}, kFinalPage, T::Anchor, kAllowed);

        // Description.
        row("second description", {T::Description}, kQuestionPage, T::Description, R::R8);
        row("description beside an anchor", {T::Anchor}, kQuestionPage, T::Description, R::R9);
        row("description beside a pointer", {T::MyPointer}, kQuestionPage, T::Description, R::R10);
        row("description beside a selective group", {T::Checked}, kQuestionPage, T::Description,
            R::R10);
        row("description on the start page", {T::TextLabel}, kStartPage, T::Description, R::R3);
        row("description beside labels", {T::TextLabel, T::ImageLabel}, kQuestionPage,
            T::Description, kAllowed);

        // Grouping.
        row("second grouping", {T::Group}, kQuestionPage, T::Group, R::R16);
        row("grouping beside an anchor", {T::Anchor}, kQuestionPage, T::Group, R::R16);
        row("grouping on the final page", {}, kFinalPage, T::Group, R::R3);
        row("grouping beside answers", {T::TextAnswer}, kQuestionPage, T::Group, kAllowed);

        // Input field.
        row("input field on the start page", {T::Anchor}, kStartPage, T::Input, kAllowed);
        row("input field on page 1 without an anchor", {}, PageFacts{false, false}, T::Input,
            R::R17);
        row("input field on a question page", {}, kQuestionPage, T::Input, R::R17);
        row("input field on the final page", {}, kFinalPage, T::Input, R::R17);

        // Components without rules go anywhere.
        const QList<ComponentType> crowded{T::Description, T::QTimer, T::EditAnswer, T::Anchor};
        for (ComponentType free :
             {T::TextLabel, T::ExtTextLabel, T::ScrollTextLabel, T::ImageLabel, T::Formula,
              T::Flash, T::UniversalButton, T::Excel, T::MyBevel}) {
            // Tags come from each type's name, so every generated row gets a distinct tag.
            const QByteArray name = componentTypeInfo(free).typeName.toUtf8() + " anywhere";
            QTest::newRow(name.constData()) << crowded << kStartPage << free << kAllowed;
        }
    }
    void refusal() {
        QFETCH(QList<ComponentType>, page);
        QFETCH(PageFacts, facts);
        QFETCH(ComponentType, placed);
        QFETCH(std::optional<PlacementRule>, expected);
        QCOMPARE(placementRefusal(page, facts, placed), expected);
    }

    // On an empty question page only the input field is refused.
    void everyTypeOnAnEmptyPage() {
        for (const ComponentTypeInfo& info : componentTypes()) {
            const auto refusal = placementRefusal({}, kQuestionPage, info.type);
            if (info.type == T::Input)
                QCOMPARE(refusal, std::optional(R::R17));
            else
                QVERIFY2(!refusal, qPrintable(info.typeName));
        }
    }

    // Where a paste's rules differ from placement's: the band is tested
    // first, a pointer counts against a typed answer, a grouping may go on
    // the final page, and a timer on the band.
    void pasteRefusal_data() {
        QTest::addColumn<QList<ComponentType>>("page");
        QTest::addColumn<PageFacts>("facts");
        QTest::addColumn<ComponentType>("pasted");
        QTest::addColumn<QString>("expected");

        // Only the third flag is set, which the "band" rows use as the header band.
        const PageFacts band{false, false, true};
        const QString otherAnswers = "Данная страница содержит ответы другого типа!";
        // Placement would answer R2 for this page, but the paste reports the band first.
        QTest::newRow("answer on the band beside a description")
            << QList<ComponentType>{T::Description} << band << T::TextAnswer
            << "На колонтитул добавить компонент \"Ответ\" невозможно!";
        // The pointer comes first and gives the "cannot combine" text, where placement would give
        // R1 for an editable answer beside a pointer.
        QTest::newRow("the first component decides")
            << QList<ComponentType>{T::MyPointer, T::Description} << kQuestionPage << T::EditAnswer
            << "Невозможно объединить данный тип ответа!";
        QTest::newRow("the first scan before the second")
            << QList<ComponentType>{T::TextAnswer, T::EditAnswer} << kQuestionPage << T::EditAnswer
            << "Компонент \"Редактируемый ответ\" уже присутствует!";
        // This expects the "other answers" text rather than the start/final one, so this scan runs
        // before the page test for a pasted pointer.
        QTest::newRow("the second scan before the page test")
            << QList<ComponentType>{T::TextAnswer} << kFinalPage << T::MyPointer << otherAnswers;
        // Placement refuses a grouping on the final page with R3; a paste accepts it.
        QTest::newRow("grouping on the final page")
            << QList<ComponentType>{} << kFinalPage << T::Group << QString();
        QTest::newRow("timer on the band")
            << QList<ComponentType>{} << band << T::QTimer << QString();
        QTest::newRow("input field on the start page")
            << QList<ComponentType>{} << kStartPage << T::Input << QString();
        QTest::newRow("label on the band")
            << QList<ComponentType>{T::Description} << band << T::TextLabel << QString();
    }
    void pasteRefusal() {
        QFETCH(QList<ComponentType>, page);
        QFETCH(PageFacts, facts);
        QFETCH(ComponentType, pasted);
        QFETCH(QString, expected);
        // value_or maps "no refusal" to an empty string, so accepted rows can expect QString().
        QCOMPARE(zl::pasteRefusal(page, facts, pasted).value_or(QString()), expected);
    }

    // The band is neither the start nor the final page, and placement never
    // tests it.
    void bandFacts() {
        // headerFacts(5) gives the band of a test that does have a final page, yet the band
        // reports neither start nor final page.
        const PageFacts facts = headerFacts(5);
        QVERIFY(facts.headerBand && !facts.startPage && !facts.finalPage);
        // An answer would be refused on a start or final page with R3, but the band passes.
        QVERIFY(!placementRefusal({}, facts, T::TextAnswer));
    }

    // Texts must match placementMessage exactly, including quotes and trailing punctuation.
    void messages_data() {
        QTest::addColumn<PlacementRule>("rule");
        QTest::addColumn<QString>("text");
        QTest::newRow("R1") << R::R1 << "Данная страница содержит ответы другого типа!";
        QTest::newRow("R2") << R::R2
                            << "Невозможно добавить данный компонент из-за присутствия "
                               "компонента \"Описание\"";
        QTest::newRow("R3") << R::R3
                            << "На стартовую или финальную страницу данный компонент добавить "
                               "невозможно!";
        QTest::newRow("R4") << R::R4 << "Невозможно объединить данный тип ответа!";
        QTest::newRow("R5") << R::R5 << "Компонент \"Редактируемый ответ\" уже присутствует!";
        QTest::newRow("R6") << R::R6 << "Компонент Таймер уже присутствует!";
        QTest::newRow("R7") << R::R7
                            << "Добавление компонента \"Якорь\" невозможно! Он уже либо "
                               "присутствует, либо присутствует компонент \"Группировка\"";
        QTest::newRow("R8") << R::R8 << "Компонент \"Описание\" уже присутствует!";
        QTest::newRow("R9") << R::R9
                            << "Добавление компонента \"Описание\" невозможно, т.к. "
                               "присутствует компонент \"Якорь\"";
        QTest::newRow("R10") << R::R10
                             << "Невозможно добавить данный компонент из-за присутствия "
                                "компонентов-ответов или их объединений!";
        QTest::newRow("R11") << R::R11 << "Невозможно объединить данный тип ответов!";
        QTest::newRow("R12") << R::R12 << "Присутствует компонент \"Нумерованная группа\"!";
        QTest::newRow("R13") << R::R13 << "Компонент \"Выборочная группа\" уже присутствует!";
        QTest::newRow("R14") << R::R14 << "Присутствует компонент \"Выборочная группа\"!";
        QTest::newRow("R15") << R::R15 << "Компонент \"Нумерованная группа\" уже присутствует!";
        QTest::newRow("R16") << R::R16
                             << "Добавление компонента \"Группировка\" невозможно! Он уже либо "
                                "присутствует, либо присутствует компонент \"Якорь\"";
        QTest::newRow("R17")
            << R::R17
            << "Добавление компонента \"Поле ввода\" возможно только на \"стартовую\" страницу, "
               "для этого добавьте на первую страницу компонент \"Якорь\" и установите его "
               "параметры \"всегда быть 1\"!";
    }
    void messages() {
        QFETCH(PlacementRule, rule);
        QFETCH(QString, text);
        QCOMPARE(placementMessage(rule), text);
    }

    // Each PageComponent is a type with an optional flag that the rows use for a group's points.
    // The expected kind holds answer type, mark visibility and the next sequence number.
    void newAnswerKind_data() {
        QTest::addColumn<QList<PageComponent>>("page");
        QTest::addColumn<NewAnswerKind>("expected");
        QTest::newRow("empty page")
            << QList<PageComponent>{} << NewAnswerKind{AnswerType::taNormal, true, 1};
        // Only answers count toward the sequence: three answers plus a label give 3 + 1 = 4.
        QTest::newRow("three answers") << QList<PageComponent>{{T::TextAnswer},
                                                               {T::ImageAnswer},
                                                               {T::FormulaAnswer},
                                                               {T::TextLabel}}
                                       << NewAnswerKind{AnswerType::taNormal, true, 4};
        // A numbered choice without points turns the new answer into taNumber with marks hidden.
        // It is no answer itself, so the sequence stays 1.
        QTest::newRow("numbered choice without points")
            << QList<PageComponent>{{T::Number, false}}
            << NewAnswerKind{AnswerType::taNumber, false, 1};
        // One text answer gives sequence 2, and the selective group with points keeps marks
        // visible.
        QTest::newRow("selective group with points")
            << QList<PageComponent>{{T::TextAnswer}, {T::Checked, true}}
            << NewAnswerKind{AnswerType::taChecked, true, 2};
        // With both groups present the later one, the numbered choice without points, sets both
        // type and marks.
        QTest::newRow("the last group decides")
            << QList<PageComponent>{{T::Checked, true}, {T::Number, false}}
            << NewAnswerKind{AnswerType::taNumber, false, 1};
    }
    void newAnswerKind() {
        QFETCH(QList<PageComponent>, page);
        QFETCH(NewAnswerKind, expected);
        QCOMPARE(zl::newAnswerKind(page), expected);
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(PlacementRules)
#include "test_placementrules.moc"
