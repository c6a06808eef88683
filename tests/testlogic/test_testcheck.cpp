/*
 * Tests checkTest, which reads the project and its working directory and returns one CheckFinding
 * per problem. It also tests the check window the editor opens on F7. Each fault row starts from a
 * test of two ten-point questions and a final page, first proven free of findings. One Build then
 * adds a single fault, and the row checks that exactly one finding appears with the expected page,
 * weight and text. The window test jumps to a missing page and follows a double click on the
 * finding back to the answer that causes it.
 */
#include "checkpages.h"

#include "components/answers/textanswer.h"
#include "components/labels/textlabel.h"
#include "components/roles/anchor.h"
#include "components/roles/qtimer.h"
#include "editor/commands/testcheckcommand.h"
#include "editor/pages/pagemanager.h"
#include "editor/pages/pagestore.h"
#include "editor/window/mainactions.h"
#include "editor/window/pagetabs.h"
#include "testlogic/checkwindow.h"
#include "testlogic/testcheck.h"

#include <QTreeWidget>
#include <QtTest>

using namespace zl;
using namespace zl::test;

namespace {

using T = ComponentType;
using Weight = CheckFinding::Weight;

// A question: a label and two answers, the right one worth 10.
void question(PageFixture& page) {
    // The right answer is worth 10, so two such questions make the test worth 0 to 20 points, the
    // range quoted in one expected message.
    static_cast<TTextLabel*>(page.place(T::TextLabel, {20, 10}, {300, 40}))
        ->setCaption(QStringLiteral("Столица Франции?"));
    answer(page, QStringLiteral("Париж"), 10, 60);
    answer(page, QStringLiteral("Лион"), 0, 100);
}

// Page 3 becomes the final page, with a grade label for 0 to `upTo` %.
void finalPage(PageFixture& page, int upTo) {
    // The final page is the third page, added after the two questions.
    page.form->pageManager().addPage();
    auto* anchor = static_cast<TAnchor*>(page.place(T::Anchor, {400, 10}, {440, 50}));
    anchor->setAnchor(TAnchor::kFinal);
    // The final role is set on the anchor component and also in the project's page record and
    // Questions.Last, so the project data agrees with the placed component.
    page.form->project().Questions.Last = page.form->project().CurrentPage;
    page.form->project().Questions.Pages[page.form->project().CurrentPage].Anchor = TAnchor::kFinal;
    auto* grade = static_cast<TTextLabel*>(page.place(T::TextLabel, {20, 10}, {300, 40}));
    grade->setCaption(QStringLiteral("Отлично"));
    // With upTo at 100 the grade label covers 0 to 100 %, which keeps the starting test free of
    // findings.
    grade->setScoreCondition({ScoreCondition::kBetween, 0, upTo, true});
}

using Build = std::function<void(PageFixture&)>;

} // namespace

Q_DECLARE_METATYPE(Build)
Q_DECLARE_METATYPE(Weight)

class TestTestCheck : public QObject {
    Q_OBJECT

private slots:
    // Two questions and a final page, with exactly one fault each.
    void eachFaultIsFound_data() {
        QTest::addColumn<Build>("fault");
        QTest::addColumn<int>("page");
        QTest::addColumn<Weight>("weight");
        QTest::addColumn<QString>("text");
        QTest::newRow("jump to a page not in the test")
            << Build([](PageFixture& p) {
                   p.form->pageTabs()->setCurrentIndex(1);
                   ActionList jump;
                   jump.actions = {QStringLiteral("Gotoвопросу №9")};
                   jump.tag = 9;
                   answer(p, QStringLiteral("Лион"), 0, 140)->setActionList(jump);
               })
            << 2 << Weight::Error
            << "Страница 2: переход к странице 9, которой нет в тесте. Выберите другую страницу "
               "в «Действиях» ответа «Лион».";
        // 101 is beyond the 0 to 100 range of a percentage, which makes this an error on the final
        // page.
        QTest::newRow("grade above 100 %") << Build([](PageFixture& p) {
            p.form->pageTabs()->setCurrentIndex(2);
            auto* grade = static_cast<TTextLabel*>(p.place(T::TextLabel, {20, 60}, {300, 90}));
            grade->setCaption(QStringLiteral("Хорошо"));
            grade->setScoreCondition({ScoreCondition::kBetween, 50, 101, true});
        }) << 3 << Weight::Error
                                           << "Страница 3: условие надписи «Хорошо» называет 101 "
                                              "%, а процент бывает только "
                                              "от 0 до 100. Исправьте границы в «Условии» надписи "
                                              "«Хорошо».";
        // An exact score of 25 points is more than the test's 20 can reach.
        QTest::newRow("grade above the test's points") << Build([](PageFixture& p) {
            p.form->pageTabs()->setCurrentIndex(2);
            auto* grade = static_cast<TTextLabel*>(p.place(T::TextLabel, {20, 60}, {300, 90}));
            grade->setCaption(QStringLiteral("Все баллы"));
            grade->setScoreCondition({ScoreCondition::kEquals, 25, 0, false});
        }) << 3 << Weight::Error
                                                       << "Страница 3: условие надписи «Все баллы» "
                                                          "называет 25 баллах, а в тесте можно "
                                                          "набрать от 0 до 20. Исправьте границы в "
                                                          "«Условии» надписи «Все баллы».";
        QTest::newRow("question worth nothing")
            << Build([](PageFixture& p) {
                   // Setting every answer on page 1 to 0 points leaves the question worth nothing,
                   // which is reported as a warning, not an error.
                   p.form->pageTabs()->setCurrentIndex(0);
                   for (Component* component : p.editor().components()) {
                       if (auto* choice = qobject_cast<TTextAnswer*>(component))
                           choice->setBalls(0);
                   }
               })
            << 1 << Weight::Warning
            << "Страница 1: за вопрос нельзя получить ни одного балла. Назначьте баллы "
               "правильным ответам.";
        QTest::newRow("timer of 0 seconds")
            << Build([](PageFixture& p) {
                   p.form->pageTabs()->setCurrentIndex(1);
                   static_cast<TQTimer*>(p.place(T::QTimer, {400, 10}, {440, 50}))->setTime(0);
               })
            << 2 << Weight::Warning
            << "Страница 2: таймер на 0 секунд сработает сразу. Задайте время в «Настройке» "
               "таймера.";
        QTest::newRow("empty page")
            << Build([](PageFixture& p) {
                   // Selecting everything and deleting it leaves page 2 with no components.
                   p.form->pageTabs()->setCurrentIndex(1);
                   p.editor().selectAll();
                   p.editor().commands().run(EditorCommand::Delete);
               })
            << 2 << Weight::Warning
            << "Страница 2: страница пуста. Добавьте на неё вопрос или удалите её.";
    }
    void eachFaultIsFound() {
        QFETCH(Build, fault);
        QFETCH(int, page);
        QFETCH(Weight, weight);
        QFETCH(QString, text);
        PageFixture fixture;
        question(fixture);
        fixture.form->pageManager().addPage();
        question(fixture);
        finalPage(fixture, 100);
        MainWindow& form = *fixture.form;
        // Only the current page is saved, the final page here, since the pages checked are the
        // ones saved.
        form.pageStore().SavePage(form.project().CurrentPage);
        QCOMPARE(checkTest(form.project(), form.workingDirectory()), QList<CheckFinding>{});

        fault(fixture);
        // The page the Build switched to is saved, so that the fault is among the saved pages that
        // checkTest reads.
        form.pageStore().SavePage(form.project().CurrentPage);
        const QList<CheckFinding> findings = checkTest(form.project(), form.workingDirectory());
        QCOMPARE(findings.size(), 1);
        QCOMPARE(findings[0].text, text);
        QCOMPARE(findings[0].page, page);
        QCOMPARE(findings[0].weight, weight);
        // hasErrors is true only when the single finding has error weight; warnings alone leave it
        // false.
        QCOMPARE(hasErrors(findings), weight == Weight::Error);
    }

    // F7 shows the findings; a double click shows the finding's page with
    // its component selected.
    void theWindowLeadsToTheFinding() {
        PageFixture page;
        question(page);
        page.form->pageManager().addPage();
        question(page);
        ActionList jump;
        // The test has no page 7, which gives exactly one error. There is no final page here, and
        // the expected summary shows no warnings.
        jump.actions = {QStringLiteral("Gotoвопросу №7")};
        jump.tag = 7;
        answer(page, QStringLiteral("Марсель"), 0, 140)->setActionList(jump);
        page.form->pageTabs()->setCurrentIndex(0);

        QTest::keyClick(page.form.get(), Qt::Key_F7);
        CheckWindow* window = page.form->testCheck().window();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->summary(),
                 QStringLiteral("Ошибок: 1, предупреждений: 0. Двойной щелчок ведёт к месту."));
        QTreeWidgetItem* item = window->list()->topLevelItem(0);
        QCOMPARE(item->text(0), QStringLiteral("ошибка"));
        QCOMPARE(item->text(1), QStringLiteral("2"));

        // Emitting the signal stands in for the user's double click on the finding's row.
        emit window->list()->itemDoubleClicked(item, 2);
        QCOMPARE(page.form->project().CurrentPage, 2);
        auto* current = qobject_cast<TTextAnswer*>(page.editor().currentComponent());
        QVERIFY(current);
        QCOMPARE(current->caption(), QStringLiteral("Марсель"));
        // The finding's component must be both current and selected on page 2.
        QVERIFY(current->select());
    }
};

QTEST_MAIN(TestTestCheck)
#include "test_testcheck.moc"
