/*
 * Runs whole attempts through the player to check its rules end to end. They cover required and
 * filtered fields, answer and choice-group scoring, pointers, page conditions, jumps and closed
 * pages, timers and the time limit, and page and button actions. They also cover preview, full
 * screen, where results go and how a failure to write them ends the run, the hand-over file,
 * passwords and message titles. Most tests build a project with ProjectBuilder, run it through
 * PlayerDriver with a manual clock and a scripted dialog service, click sections by index and read
 * the result ini. Sections are numbered in the order their components were added to the page, and
 * a second argument of true reaches the band's sections.
 */
#include "filesizelimit.h"
#include "player/run/playerrun.h"
#include "playerfixture.h"
#include "project/files/archiverunner.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <optional>
#include <pwd.h>
#include <unistd.h>

using namespace zl;
using namespace zl::test;

namespace {

// p1 start: a required field and a "Next" button; p2: answers 5, 0, -2;
// p3: answers 10, 0 with "Next"; p4 final: a label with placeholders and
// two grade labels.
void buildFirstTest(ProjectBuilder& builder) {
    builder.project.Parameters.NameOfTest = QStringLiteral("Проба");
    builder.setStart(1);
    builder.setFinal(4);
    TInput& field = builder.add<TInput>(1, QRect(10, 10, 150, 20));
    field.setCaption(QStringLiteral("Фамилия"));
    // setStop makes the field required: Next is refused while it is empty.
    field.setStop(true);
    builder.button(1, {QStringLiteral("Next")});
    builder.answer(2, 5);
    builder.answer(2, 0);
    builder.answer(2, -2);
    builder.answer(3, 10).setActionList(ProjectBuilder::listOf({QStringLiteral("Next")}));
    builder.answer(3, 0);
    // The placeholders take the field by its caption, plus the current and maximum scores.
    builder.label(4, QStringLiteral("#Фамилия#: #NowBalls# из #MaxBalls#"));
    TTextLabel& bad = builder.label(4, QStringLiteral("Плохо"));
    bad.setOcenka(true);
    bad.setScoreCondition({ScoreCondition::kBetween, 0, 49, true});
    TTextLabel& good = builder.label(4, QStringLiteral("Отлично"));
    good.setOcenka(true);
    good.setScoreCondition({ScoreCondition::kBetween, 50, 100, true});
}

} // namespace

class PlayerScenarios : public QObject {
    Q_OBJECT
private slots:
    // Runs one attempt over buildFirstTest's project. The empty required field blocks Next, each
    // answer scores and moves on, and the final page fills its placeholders, shows the matching
    // grade and writes the results.
    void wholeAttemptWithFieldsScoreAndGrade() {
        ProjectBuilder builder(4);
        buildFirstTest(builder);
        PlayerDriver driver(builder);
        QVERIFY(driver.opened);
        DrivenPlayer& player = driver.run();
        QCOMPARE(player.sequence().pages, (QList<int>{1, 2, 3, 4}));
        // The maximum of 15 is the best answer on page 2, 5, plus the best on page 3, 10.
        QCOMPARE(player.maximum(), 15);

        // Section 1 is the Next button; the empty required field stops it with a message.
        player.clickSection(1);
        QCOMPARE(driver.dialogs->texts(),
                 QStringList{QStringLiteral("Заполните поле \"Фамилия\"!")});
        QCOMPARE(player.currentPage(), 1);
        player.typeInto(0, QStringLiteral("Иванов"));
        player.clickSection(1);
        QCOMPARE(player.currentPage(), 2);
        player.clickSection(0); // 5 points
        QCOMPARE(player.currentPage(), 3);
        player.clickSection(0); // 10 points, its list says Next
        QCOMPARE(player.currentPage(), 4);

        QCOMPARE(player.total(), 15);
        // 15 of 15 is 100 percent.
        QCOMPARE(player.percent(), 100);
        QCOMPARE(player.shownText(0), QStringLiteral("Иванов: 15 из 15"));
        // At 100 percent only the 50 to 100 grade label, section 2, is shown; the 0 to 49 label,
        // section 1, stays hidden.
        QVERIFY(!player.isShown(1));
        QVERIFY(player.isShown(2));
        QCOMPARE(player.grade(), QStringLiteral("Отлично"));
        QVERIFY(!player.finishButton()->isHidden());
        QCOMPARE(player.interruptAction()->text(), QStringLiteral("Выход"));

        // Reaching the final page has already written one ini and one html result file.
        QCOMPARE(driver.resultFiles(QStringLiteral(".ini")).size(), 1);
        QCOMPARE(driver.resultFiles(QStringLiteral(".html")).size(), 1);
        const ResultRecord ini = driver.resultIni();
        QCOMPARE(ini.readString("Result", "Status"), QStringLiteral("completed"));
        QCOMPARE(ini.readString("Result", "Grade"), QStringLiteral("Отлично"));
        QCOMPARE(ini.readInteger("Result", "Total", 0), 15);
        QCOMPARE(ini.readString("Respondent", "Value1"), QStringLiteral("Иванов"));
        // Position2 is page 2: index 0 was chosen, and its answer text is 5.
        QCOMPARE(ini.readString("Position2", "Answer"), QStringLiteral("0"));
        QCOMPARE(ini.readString("Position2", "AnswerText"), QStringLiteral("5"));

        QSignalSpy finished(&player, &PlayerWindow::finished);
        player.finishButton()->click();
        QCOMPARE(finished.size(), 1);
        // finished carries the exit code, 0 for a completed attempt.
        QCOMPARE(finished.first().first().toInt(), 0);
    }

    // Later pages are read only as they are needed; what the first page
    // shows of them is the whole test all the same: a later page's field,
    // and the test's maximum.
    void firstPageSeesTheWholeTest() {
        ProjectBuilder builder(3);
        // Page 1's label names a field that only page 3 has, and the maximum.
        builder.label(1, QStringLiteral("[#Город#] из #MaxBalls#"));
        builder.answer(2, 5);
        TInput& field = builder.add<TInput>(3, QRect(10, 10, 150, 20));
        field.setCaption(QStringLiteral("Город"));
        builder.answer(3, 10);
        PlayerDriver driver(builder);
        QVERIFY(driver.opened);
        DrivenPlayer& player = driver.run();

        QCOMPARE(player.currentPage(), 1);
        // The unshown field gives empty brackets, and the maximum already counts pages 2 and 3: 5
        // plus 10.
        QCOMPARE(player.shownText(0), QStringLiteral("[] из 15"));
        QCOMPARE(player.maximum(), 15);
    }

    // kind is the field's input type and example its template. typed is what the respondent types,
    // and kept is what the field holds afterwards.
    void respondentFieldsAcceptOnlyTheirKind_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("digits") << int(TInput::kDigits) << ""
                                << "12a"
                                << "12";
        QTest::newRow("latin") << int(TInput::kLatinLetters) << ""
                               << "Ab-c1"
                               << "Ab-c";
        // The template field keeps only what fits the example: typing АГБ against АБВ leaves АБ.
        QTest::newRow("template") << int(TInput::kTemplate) << "АБВ"
                                  << "АГБ"
                                  << "АБ";
        QTest::newRow("letters") << int(TInput::kLetters) << ""
                                 << "Анна Мария"
                                 << "Анна Мария";
        // The Cyrillic-only field keeps Ё and the space but drops the Latin letters.
        QTest::newRow("cyrillic") << int(TInput::kCyrillicLetters) << ""
                                  << "Ёж Ann"
                                  << "Ёж ";
    }
    void respondentFieldsAcceptOnlyTheirKind() {
        QFETCH(int, kind);
        QFETCH(QString, example);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        ProjectBuilder builder(2);
        builder.setStart(1);
        builder.setFinal(2);
        TInput& field = builder.add<TInput>(1, QRect(10, 10, 150, 20));
        field.setCaption(QStringLiteral("Поле"));
        field.setTypeInput(kind);
        field.setExample(example);
        PlayerDriver driver(builder);
        DrivenPlayer& player = driver.run();
        player.typeInto(0, typed);
        // Refused characters never reach the field while typing.
        QCOMPARE(player.lineEdit(0)->text(), kept);
        player.nextButton()->click();
        QCOMPARE(player.currentPage(), 2);
        // The kept text, not the typed one, goes to the results.
        QCOMPARE(driver.resultIni().readString("Respondent", "Value1"), kept);
    }

    // ticks are the sections clicked before the answer button. total, page and messages are what
    // the group's judgement leads to.
    void checkBoxGroupRunsItsLists_data() {
        QTest::addColumn<QList<int>>("ticks");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("messages");
        // Ticking both 1-point answers is right: the group's 7 points and its Show message, and
        // the run moves to page 2.
        QTest::newRow("right") << QList<int>{0, 1} << 7 << 2 << QStringList{"Верно!"};
        // Any other pick, even none, is wrong: -2 points and the wrong list's jump to page 3.
        QTest::newRow("one") << QList<int>{0} << -2 << 3 << QStringList{};
        QTest::newRow("nothing") << QList<int>{} << -2 << 3 << QStringList{};
    }
    void checkBoxGroupRunsItsLists() {
        QFETCH(QList<int>, ticks);
        QFETCH(int, total);
        QFETCH(int, page);
        QFETCH(QStringList, messages);
        ProjectBuilder builder(3);
        // Two answers worth 1 and one worth 0; their own marks are hidden.
        for (int balls : {1, 1, 0}) {
            TTextAnswer& made = builder.answer(1, balls);
            made.setMarkVisible(false);
        }
        TChecked& group = builder.add<TChecked>(1, QRect(400, 10, 30, 30));
        group.setMarkVisible(false);
        group.setAllRight(7);
        group.setWrong(-2);
        group.setRightActions(ProjectBuilder::listOf({QStringLiteral("ShowВерно!")}));
        group.setWrongActions(ProjectBuilder::listOf({QStringLiteral("Goto3")}, 3));
        PlayerDriver driver(builder);
        DrivenPlayer& player = driver.run();
        // A choice group on the page brings up the answer button.
        QVERIFY(!player.answerButton()->isHidden());
        for (int section : ticks)
            player.clickSection(section);
        player.answerButton()->click();
        QCOMPARE(player.total(), total);
        QCOMPARE(player.currentPage(), page);
        QCOMPARE(driver.dialogs->texts(), messages);
    }

    void numberedChoiceIsJudgedOnLeaving() {
        ProjectBuilder builder(2);
        // Section 0 gets sequence 2 and section 1 gets sequence 1, so the right order clicks
        // section 1, then section 0.
        for (int sequence : {2, 1}) {
            TTextAnswer& made = builder.answer(1, 1);
            made.setSequence(sequence);
        }
        TNumber& group = builder.add<TNumber>(1, QRect(400, 10, 30, 30));
        group.setMarkVisible(false);
        group.setAllRight(6);
        group.setWrong(0);
        // Page 0 is the band; the 250-pixel header gives it room for the button.
        builder.button(0, {QStringLiteral("Next")});
        builder.project.Geometry.HeaderHeight = 250;
        PlayerDriver driver(builder);
        DrivenPlayer& player = driver.run();
        player.clickSection(1);
        // With only one answer numbered the group is incomplete, so the answer button stays
        // disabled.
        QVERIFY(!player.answerButton()->isEnabled());
        player.clickSection(0);
        QVERIFY(player.answerButton()->isEnabled());
        // Leaving by the band's button judges what was put in order.
        player.clickSection(0, true);
        QCOMPARE(player.currentPage(), 2);
        // The right order scores the group's 6 points.
        QCOMPARE(player.total(), 6);
    }

    void typedAnswerByEnter() {
        ProjectBuilder builder(2);
        TEditAnswer& typed = builder.add<TEditAnswer>(1, QRect(10, 10, 200, 20));
        typed.setCaption(QStringLiteral("#TESTNAME#"));
        // The comma splits the typed text into parts, each matched against the rows.
        typed.setSeparator(QStringLiteral(","));
        typed.setRowBalls(1, 5);
        typed.setVariant(1, 1, QStringLiteral("МОСКВА"));
        typed.setRowBalls(2, 3);
        typed.setVariant(2, 1, QStringLiteral("ПАРИЖ"));
        builder.project.Parameters.NameOfTest = QStringLiteral("Столицы");
        PlayerDriver driver(builder);
        DrivenPlayer& player = driver.run();
        // The caption is not shown as the field's placeholder text.
        QCOMPARE(player.lineEdit(0)->placeholderText(), QString());
        player.typeInto(0, QStringLiteral("москва, Париж"));
        // Typed text is turned to upper case.
        QCOMPARE(player.lineEdit(0)->text(), QStringLiteral("МОСКВА, ПАРИЖ"));
        player.pressEnter(0);
        // QTRY_COMPARE waits, because the move after Enter does not happen at once.
        QTRY_COMPARE(player.currentPage(), 2);
        // Both parts match a row: 5 for МОСКВА plus 3 for ПАРИЖ.
        QCOMPARE(player.total(), 8);
    }

    void pointerPage() {
        ProjectBuilder builder(2);
        TMyPointer& a = builder.add<TMyPointer>(1, QRect(0, 0, 100, 100));
        a.setBalls(10);
        // The two pointers overlap from (50, 50) to (99, 99).
        TMyPointer& b = builder.add<TMyPointer>(1, QRect(50, 50, 100, 100));
        b.setBalls(-5);
        PlayerDriver driver(builder);
        DrivenPlayer& player = driver.run();
        player.clickAt(QPoint(60, 60));
        QCOMPARE(player.currentPage(), 2);
        // The click at (60, 60) lies in both, yet only -5 counts: the pointer added later takes
        // it, and the run moves to page 2.
        QCOMPARE(player.total(), -5);
    }

    void pageConditionRatesSkippedPages() {
        ProjectBuilder builder(3);
        for (int balls : {0, 3, 7, 10})
            builder.answer(1, balls);
        builder.answer(2, 4);
        PageRecord& first = builder.page(1);
        // A page condition replaces the page's score. Below Value it becomes Value2; otherwise,
        // with MyElse on, it becomes Value3.
        first.PanelIf = true;
        first.Value = 5;
        first.Value2 = 0;
        first.MyElse = true;
        first.Value3 = 10;
        PageRecord& second = builder.page(2);
        second.PanelIf = true;
        second.Value = 1;
        second.Value2 = -3;
        builder.button(2, {QStringLiteral("Next")});
        PlayerDriver driver(builder);
        DrivenPlayer& player = driver.run();
        // The maximum of 14 is page 1's else value, 10, plus page 2's best answer, 4.
        QCOMPARE(player.maximum(), 14);
        player.clickSection(2); // 7: not below 5, so 10
        QCOMPARE(player.total(), 10);
        player.clickSection(1); // the page's button: the answer is skipped
        QCOMPARE(player.currentPage(), 3);
        // Page 2 scored 0, below its Value of 1, so its Value2 of -3 replaces it: 10 - 3 = 7.
        QCOMPARE(player.total(), 7);
    }

    void backPassesOverClosedPages() {
        ProjectBuilder builder(3);
        builder.answer(1, 1).setActionList(
            ProjectBuilder::listOf({QStringLiteral("Next")}, 0, false));
        builder.answer(2, 1).setActionList(
            ProjectBuilder::listOf({QStringLiteral("Next")}, 0, true));
        builder.button(3, {QStringLiteral("Back")});
        // The band's Next button; the tall header makes room for it.
        builder.button(0, {QStringLiteral("Next")});
        builder.project.Geometry.HeaderHeight = 250;
        PlayerDriver driver(builder);
        DrivenPlayer& player = driver.run();
        // Page 1's answer and then page 2's answer run their Next lists.
        player.clickSection(0);
        player.clickSection(0);
        QCOMPARE(player.currentPage(), 3);
        player.clickSection(0); // Back: page 2 is closed
        QCOMPARE(player.currentPage(), 1);
        player.clickSection(0, true); // Next passes over page 2
        QCOMPARE(player.currentPage(), 3);
    }

    void timersAndTheTimeLimit() {
        ProjectBuilder builder(4);
        builder.setStart(1);
        builder.setFinal(4);
        builder.button(1, {QStringLiteral("Next")});
        TQTimer& timer = builder.add<TQTimer>(2, QRect(0, 0, 30, 30));
        timer.setTime(3);
        // The page 2 timer fires after 3 seconds, shows its message and moves on.
        timer.setActionList(
            ProjectBuilder::listOf({QStringLiteral("ShowВремя!"), QStringLiteral("Next")}));
        builder.project.Parameters.TestTimeCheck = true;
        // The whole test may take 10 seconds.
        builder.project.Parameters.TestTimeSec = 10;
        PlayerDriver driver(builder);
        DrivenPlayer& player = driver.run();
        driver.clock.advance(20000); // no test clock on the start page
        QCOMPARE(player.currentPage(), 1);
        player.clickSection(0);
        QCOMPARE(player.currentPage(), 2);
        // The test clock started on leaving page 1; the timer's 3 seconds run out here.
        driver.clock.advance(3000);
        QCOMPARE(driver.dialogs->texts(), QStringList{QStringLiteral("Время!")});
        QCOMPARE(player.currentPage(), 3);
        QVERIFY(!player.nextButton()->isHidden());
        // 3 plus 7 seconds use up the 10-second limit, which jumps to the final page with its own
        // message.
        driver.clock.advance(7000);
        QCOMPARE(player.currentPage(), 4);
        QCOMPARE(driver.dialogs->texts().last(),
                 QStringLiteral("Время, отведённое на тест, истекло!"));
        QCOMPARE(driver.resultIni().readString("Result", "Status"), QStringLiteral("timeout"));
        // TestSeconds records the 10 counted seconds, not the 20 spent on the start page.
        QCOMPARE(driver.resultIni().readInteger("Result", "TestSeconds", 0), 10);
    }

    void endWithoutFinalPage() {
        ProjectBuilder builder(1);
        // A single page and no final page: answering ends the test with a message.
        builder.answer(1, 2);
        PlayerDriver driver(builder);
        DrivenPlayer& player = driver.run();
        QSignalSpy finished(&player, &PlayerWindow::finished);
        player.clickSection(0);
        QCOMPARE(driver.dialogs->texts(), QStringList{QStringLiteral("Тестирование завершено!")});
        QCOMPARE(finished.size(), 1);
        QCOMPARE(driver.resultIni().readInteger("Result", "Total", 0), 2);
    }

    void interruptionFromTheMenu() {
        ProjectBuilder builder(3);
        builder.answer(1, 2);
        builder.answer(2, 2);
        builder.answer(3, 2);
        PlayerDriver driver(builder);
        DrivenPlayer& player = driver.run();
        player.clickSection(0);
        // The confirmation question is answered Yes in advance.
        driver.dialogs->answers.enqueue(Answer::Yes);
        player.interruptAction()->trigger();
        QVERIFY(player.ended());
        const ResultRecord ini = driver.resultIni();
        QCOMPARE(ini.readString("Result", "Status"), QStringLiteral("interrupted"));
        // Page 2 was shown once and page 3 never; an unvisited position has no Kind.
        QCOMPARE(ini.readInteger("Position2", "Visits", -1), 1);
        QCOMPARE(ini.readInteger("Position3", "Visits", -1), 0);
        QCOMPARE(ini.readString("Position3", "Kind"), QString());
    }

    void actionsPlayShowAndRun() {
        ProjectBuilder builder(3);
        // Page actions run as soon as page 1 is shown: they play, show and move on before run()
        // returns.
        builder.setPageActions(
            1, {QStringLiteral("Playa.wav"), QStringLiteral("ShowДа"), QStringLiteral("Next")});
        // Page 2's button runs a program, then tries to play a sound that does not exist.
        builder.button(2, {QStringLiteral("Run_sh arg"), QStringLiteral("Playnone.wav")});
        PlayerDriver driver(builder);
        // The sound is written after the project is prepared and before the run, so Play finds it.
        QFile sound(driver.source.folder + QStringLiteral("/Sounds/a.wav"));
        QVERIFY(sound.open(QIODevice::WriteOnly));
        sound.write("RIFF");
        sound.close();
        DrivenPlayer& player = driver.run();
        // Only the existing sound is handed to the play hook.
        QCOMPARE(driver.played.size(), 1);
        QVERIFY(driver.played.first().endsWith(QStringLiteral("/Sounds/a.wav")));
        QCOMPARE(driver.dialogs->texts(), QStringList{QStringLiteral("Да")});
        QCOMPARE(player.currentPage(), 2);
        // Answers the question raised when the button is clicked, so the program runs.
        driver.dialogs->answers.enqueue(Answer::Yes);
        player.clickSection(0);
        // The text after Run_ is split into the program and its arguments.
        QCOMPARE(driver.started, (QList<QStringList>{{"sh", "arg"}}));
        // The missing sound is only noted in the event list.
        QVERIFY(player.events().last().contains(QStringLiteral("none.wav")));
    }

    void endlessPageJumpsStop() {
        ProjectBuilder builder(2);
        // Each page's actions jump to the other as soon as it shows, which loops without end.
        builder.setPageActions(1, {QStringLiteral("Goto2")}, 2);
        builder.setPageActions(2, {QStringLiteral("Goto1")}, 1);
        PlayerDriver driver(builder);
        DrivenPlayer& player = driver.run();
        QVERIFY(!player.ended());
        // The player breaks the loop, logs it and stays in the run.
        QVERIFY(player.events().last().contains(QStringLiteral("automatic jumps stopped")));
    }

    void previewWritesNothing() {
        ProjectBuilder builder(4);
        builder.project.Parameters.TestRandom = true;
        builder.answer(3, 1);
        PlayerDriver driver(builder, 1, true);
        // The preview starts at page 3, as a hand-over's NowQ would set it.
        driver.source.nowPage = 3;
        DrivenPlayer& player = driver.run();
        // Pages before the start page are left out, and the rest stay in order despite random
        // order.
        QCOMPARE(player.sequence().pages, (QList<int>{3, 4}));
        QCOMPARE(player.currentPage(), 3);
        player.clickSection(0);
        player.nextButton()->click();
        QVERIFY(player.ended());
        // The results folder gets no files.
        QVERIFY(QDir(driver.results.path()).entryList(QDir::Files).isEmpty());
    }

    void blockedKeysRefuseClosing() {
        ProjectBuilder builder(2);
        builder.answer(1, 1);
        builder.project.Parameters.TestFullScreen = true;
        builder.project.Parameters.BlockSystemKeyboard = true;
        PlayerDriver driver(builder);
        DrivenPlayer& player = driver.run();
        QVERIFY(player.isFullScreen());
        // close() returns false: with the system keys blocked, the window refuses to close and
        // shows no message.
        QVERIFY(!player.close());
        QVERIFY(!player.ended());
        QVERIFY(driver.dialogs->texts().isEmpty());
        player.clickSection(0);
        player.nextButton()->click();
        // The result records that the keyboard lock was unavailable and that the run was full
        // screen.
        QCOMPARE(driver.resultIni().readString("Result", "KeyboardLock"),
                 QStringLiteral("unavailable"));
        QCOMPARE(driver.resultIni().readString("Result", "FullScreen"), QStringLiteral("1"));
    }

    void jumpsToGroupsAndRefusedJumps_data() {
        // target is the jump's page number, page is where the run ends up, and event is the
        // expected log line, if any.
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("event");
        // Page 4 is in the group but left out of the run, so the jump lands on the group's shown
        // page, 3.
        QTest::newRow("a group's page") << 4 << 3 << "";
        // A refused jump is logged and the run moves to the next page, 2.
        QTest::newRow("never set") << 0 << 2 << "Goto 0 refused";
        QTest::newRow("no such page") << 9 << 2 << "Goto 9 refused";
    }
    void jumpsToGroupsAndRefusedJumps() {
        QFETCH(int, target);
        QFETCH(int, page);
        QFETCH(QString, event);
        ProjectBuilder builder(4);
        builder.answer(1, 1).setActionList(
            ProjectBuilder::listOf({QStringLiteral("GotoГруппа")}, target, false));
        // The group covers pages 3 and 4 and shows 1 of them, not at random, so the run is pages
        // 1, 2, 3.
        const int group = builder.addGroup(QStringLiteral("Группа"), 1, false);
        builder.page(3).Group = group;
        builder.page(4).Group = group;
        PlayerDriver driver(builder);
        DrivenPlayer& player = driver.run();
        QCOMPARE(player.sequence().pages, (QList<int>{1, 2, 3}));
        player.clickSection(0);
        QCOMPARE(player.currentPage(), page);
        if (!event.isEmpty())
            QVERIFY(player.events().last().contains(event));
    }

    void bandButtonFollowsTheScore() {
        ProjectBuilder builder(2);
        builder.project.Geometry.HeaderHeight = 250;
        TUniversalButton& next = builder.button(0, {QStringLiteral("Next")});
        // The band's Next is shown only while the score is between 0 and 5.
        next.setScoreCondition({ScoreCondition::kBetween, 0, 5, false});
        builder.answer(1, 10);
        PlayerDriver driver(builder);
        DrivenPlayer& player = driver.run();
        QVERIFY(player.isShown(0, true));
        // The answer's 10 points take the score out of range. On page 2 the band button is gone
        // and the player's next button shows instead.
        player.clickSection(0);
        QCOMPARE(player.currentPage(), 2);
        QVERIFY(!player.isShown(0, true));
        QVERIFY(!player.nextButton()->isHidden());
    }

    void bandLabelsCountQuestionsAndTime() {
        ProjectBuilder builder(3);
        builder.project.Geometry.HeaderHeight = 60;
        builder.label(0, QStringLiteral("#NumberOfQuestion# / #CountAllQuestions#"));
        // Section 0 of the band counts questions; section 1 shows the test time.
        builder.label(0, QStringLiteral("#TimeToTestDown#"));
        for (int p = 1; p <= 3; ++p)
            builder.answer(p, 1);
        PlayerDriver driver(builder);
        DrivenPlayer& player = driver.run();
        QCOMPARE(player.shownText(0, true), QStringLiteral("1 / 3"));
        player.clickSection(0);
        QCOMPARE(player.shownText(0, true), QStringLiteral("2 / 3"));
        // After 65 seconds on the manual clock the time reads as hours, minutes and seconds.
        driver.clock.advance(65000);
        QCOMPARE(player.shownText(1, true), QStringLiteral("00:01:05"));
    }

    void resultsFallBackToTheUsersFolder() {
        QTemporaryDir data;
        // The fallback folder lies under XDG_DATA_HOME, here a temporary folder.
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        ProjectBuilder builder(1);
        builder.answer(1, 1);
        PlayerDriver driver(builder);
        // A folder that cannot be made, whoever runs the test: a file stands in its way.
        QFile blocker(driver.results.filePath(QStringLiteral("taken")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The chosen results folder would have to sit inside a plain file, so creating it fails.
        driver.options.resultsFolder = blocker.fileName() + QStringLiteral("/results");
        DrivenPlayer& player = driver.run();
        player.clickSection(0);
        // The fallback is the program's results folder under the data home.
        const QString fallback = data.path() + QStringLiteral("/zelanto/results");
        QCOMPARE(driver.dialogs->texts().first(),
                 QStringLiteral("Результаты сохранены в каталог \"%1\".").arg(fallback));
        // Exactly one result file matches the class pattern in the fallback folder.
        QCOMPARE(QDir(fallback).entryList({"*_КЛАСС1_*.ini"}, QDir::Files).size(), 1);
        // A fallback still counts as success, with exit code 0.
        QCOMPARE(player.exitCode(), 0);
        qunsetenv("XDG_DATA_HOME");
    }

    // Results that fit nowhere end the run with exit code 3 and say why: a
    // folder that cannot be made, or a full disk (here a file-size limit)
    // in the system's words.
    void resultsWrittenNowhere_data() {
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("no folder can be made") << false;
        QTest::newRow("the disk is full") << true;
    }
    void resultsWrittenNowhere() {
        QFETCH(bool, diskFull);
        QTemporaryDir data;
        const QString blocked = data.filePath(QStringLiteral("zelanto"));
        // Without a full disk, a plain file takes the name of the program's folder under the data
        // home, so the fallback folder cannot be made either.
        if (!diskFull) {
            QFile dataBlocker(blocked);
            QVERIFY(dataBlocker.open(QIODevice::WriteOnly));
        }
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        ProjectBuilder builder(1);
        builder.answer(1, 1);
        PlayerDriver driver(builder);
        if (!diskFull)
            driver.options.resultsFolder = blocked + QStringLiteral("/results");
        DrivenPlayer& player = driver.run();
        QSignalSpy finished(&player, &PlayerWindow::finished);
        {
            // The limit is scoped so it is lifted right after the click that writes the results.
            std::optional<FileSizeLimit> limit;
            if (diskFull)
                QVERIFY(limit.emplace(16).active());
            player.clickSection(0);
        }
        qunsetenv("XDG_DATA_HOME");
        // The message ends with the system's text for EFBIG, or with the folder that could not be
        // made.
        const QString reason = diskFull ? QString::fromLocal8Bit(std::strerror(EFBIG))
                                        : QStringLiteral("не удалось создать каталог ") + blocked +
                                              QStringLiteral("/results");
        QCOMPARE(driver.dialogs->texts().first(),
                 QStringLiteral("Не удалось сохранить результаты тестирования: ") + reason);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toInt(), int(kExitResultsLost));
        // No file, hidden or not, is left in the results folder after the failure.
        QCOMPARE(QDir(driver.results.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void previewReadsTheHandOverFile() {
        ProjectBuilder builder(3);
        builder.project.Geometry.Width = 400;
        const QString folder = builder.write();
        QTemporaryDir exchange;
        const QString handover = exchange.filePath(QStringLiteral("Test.ini"));
        IniFile ini;
        ini.writeString("General", "NowPath", folder);
        ini.writeInteger("General", "NowQ", 2);
        // MyPanelWidth overrides the project's width of 400; the height stays as built.
        ini.writeInteger("General", "MyPanelWidth", 640);
        QVERIFY(ini.saveAs(handover));
        ProjectSource source;
        QVERIFY(source.openPreview(handover));
        QCOMPARE(source.folder, folder);
        // nowPage comes from NowQ.
        QCOMPARE(source.nowPage, 2);
        QCOMPARE(source.project.Geometry.Width, 640);
        QCOMPARE(source.project.Geometry.Height, builder.project.Geometry.Height);

        ProjectSource missing;
        QVERIFY(!missing.openPreview(exchange.filePath(QStringLiteral("none.ini"))));
        QCOMPARE(missing.error, QStringLiteral("Не найден файл предварительного просмотра ") +
                                    exchange.filePath(QStringLiteral("none.ini")));
        // A missing hand-over file stops the start with kExitCannotStart.
        QCOMPARE(missing.exitCode, int(kExitCannotStart));
        // Without config.ini the project folder reads as damaged.
        QVERIFY(QFile::remove(folder + QStringLiteral("/config.ini")));
        ProjectSource damaged;
        QVERIFY(!damaged.openPreview(handover));
        QCOMPARE(damaged.error, QStringLiteral("Проект поврежден!"));
    }

    void resultsListFieldsInPageOrder() {
        ProjectBuilder builder(2);
        builder.setStart(1);
        builder.setFinal(2);
        for (const QString& name : {QStringLiteral("Фамилия"), QStringLiteral("Класс")}) {
            // Each field's top depends on its caption's length: Фамилия, 7 letters, at y 220 and
            // Класс, 5 letters, at y 160, above it. The results' order therefore does not follow
            // the fields' height on the page.
            TInput& field = builder.add<TInput>(1, QRect(10, 10 + 30 * int(name.size()), 150, 20));
            field.setCaption(name);
        }
        PlayerDriver driver(builder);
        DrivenPlayer& player = driver.run();
        // Section 1 is Класс; Фамилия stays empty.
        player.typeInto(1, QStringLiteral("9А"));
        player.nextButton()->click();
        const ResultRecord ini = driver.resultIni();
        QCOMPARE(ini.readString("Respondent", "Name1"), QStringLiteral("Фамилия"));
        QCOMPARE(ini.readString("Respondent", "Value1"), QString());
        QCOMPARE(ini.readString("Respondent", "Name2"), QStringLiteral("Класс"));
        QCOMPARE(ini.readString("Respondent", "Value2"), QStringLiteral("9А"));
    }

    // A field stands for an empty text until the respondent types into it,
    // whether it was left untouched or its page was never shown.
    void untouchedFieldsShowEmpty_data() {
        QTest::addColumn<bool>("jumpOverThePage");
        QTest::newRow("left untouched") << false;
        QTest::newRow("on a page jumped over") << true;
    }
    void untouchedFieldsShowEmpty() {
        QFETCH(bool, jumpOverThePage);
        ProjectBuilder builder(3);
        builder.setStart(1);
        builder.setFinal(3);
        builder.add<TInput>(1, QRect(10, 10, 150, 20)).setCaption(QStringLiteral("Фамилия"));
        // The button jumps to page 3, past page 2.
        builder.button(1, {QStringLiteral("Goto")}, 3);
        // The second field goes on page 1 with the first, or on page 2, which the jump skips.
        builder.add<TInput>(jumpOverThePage ? 2 : 1, QRect(10, 40, 150, 20))
            .setCaption(QStringLiteral("Класс"));
        builder.label(3, QStringLiteral("#Фамилия#, класс: #Класс#"));
        PlayerDriver driver(builder);
        DrivenPlayer& player = driver.run();
        player.typeInto(0, QStringLiteral("Иванов"));
        player.clickSection(1);
        QCOMPARE(player.currentPage(), 3);
        // Класс stands for an empty text in both cases.
        QCOMPARE(player.shownText(0), QStringLiteral("Иванов, класс: "));
    }

    // On the final page the control bar shows what was left when the test
    // clock stopped, from the moment it stopped. The clock starts half a
    // second into the run, between two of the control bar's ticks.
    void theCountdownStopsWithTheTestClock_data() {
        QTest::addColumn<qint64>("answerAfterMs"); // 0: the time runs out
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("status");
        QTest::newRow("time out") << qint64(0) << "Осталось: 00:00:00"
                                  << "timeout";
        // Answering 3.2 seconds after the clock starts leaves 6.8 seconds, shown as 00:00:07.
        QTest::newRow("finished early") << qint64(3200) << "Осталось: 00:00:07"
                                        << "completed";
    }
    void theCountdownStopsWithTheTestClock() {
        QFETCH(qint64, answerAfterMs);
        QFETCH(QString, left);
        QFETCH(QString, status);
        ProjectBuilder builder(3);
        builder.setStart(1);
        builder.setFinal(3);
        builder.button(1, {QStringLiteral("Next")});
        builder.answer(2, 1);
        builder.project.Parameters.TestTimeCheck = true;
        builder.project.Parameters.TestTimeSec = 10;
        PlayerDriver driver(builder);
        DrivenPlayer& player = driver.run();
        // Half a second passes on the start page before Next starts the test clock.
        driver.clock.advance(500);
        player.clickSection(0);
        if (answerAfterMs > 0) {
            driver.clock.advance(answerAfterMs);
            player.clickSection(0);
        } else {
            // The whole 10 seconds run out on page 2, which ends the test.
            driver.clock.advance(10000);
        }
        QCOMPARE(player.currentPage(), 3);
        QCOMPARE(player.statusLabel()->text(), left);
        // Five more seconds leave the text as it was.
        driver.clock.advance(5000);
        QCOMPARE(player.statusLabel()->text(), left);
        QCOMPARE(driver.resultIni().readString("Result", "Status"), status);
    }

    // A session without a login shell may leave the environment without a
    // user: the results name the account all the same.
    void resultsNameTheUserWithoutTheEnvironment() {
        // USER is saved here and restored after the run, so later tests still see it.
        const QByteArray user = qgetenv("USER");
        qunsetenv("USER");
        ProjectBuilder builder(1);
        builder.answer(1, 1);
        PlayerDriver driver(builder);
        driver.run().clickSection(0);
        qputenv("USER", user);
        // The expected name comes from the account of the effective user id.
        const passwd* account = ::getpwuid(::geteuid());
        QVERIFY(account);
        QCOMPARE(driver.resultIni().readString("Result", "User"),
                 QString::fromLocal8Bit(account->pw_name));
    }

    // The respondent's messages carry the test's name, or "Тестирование"
    // before a test is open or when it has none; never the editor's.
    void messagesAreTitledWithTheTest_data() {
        // name is the test's name, fileExists whether a project file is packed, and title the
        // expected message title.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QString>("title");
        QTest::newRow("named test") << "Контрольная" << true << "Контрольная";
        QTest::newRow("test without a name") << "" << true << "Тестирование";
        QTest::newRow("no test file") << "Контрольная" << false << "Тестирование";
    }
    void messagesAreTitledWithTheTest() {
        QFETCH(QString, name);
        QFETCH(bool, fileExists);
        QFETCH(QString, title);
        ProjectBuilder builder(1);
        builder.project.Parameters.NameOfTest = name;
        builder.project.Parameters.RunTest = true;
        // RunTest with a password makes the start ask for it; the hook below always gives a wrong
        // one.
        builder.project.Parameters.PasswordOfTest = QStringLiteral("Тест1");
        QTemporaryDir place;
        const QString file = place.filePath(QStringLiteral("тест.zlt"));
        // The project is packed into an archive with the default archive password; in the last row
        // no file is made.
        const ArchiveRunner archiver(QStringLiteral(ZL_PROGRAM_DIR), kDefaultArchivePassword);
        if (fileExists)
            QVERIFY(archiver.pack(file, builder.write(), 1).ok());
        // The program folder is passed through the environment for this run and cleared
        // afterwards.
        qputenv("ZELANTO_HOME", ZL_PROGRAM_DIR);
        ScriptedDialogService::Scope dialogs;
        Invocation invocation;
        invocation.mode = Invocation::Mode::ProjectFile;
        invocation.path = file;
        PlayerRunHooks hooks;
        hooks.askPassword = [] { return std::optional<QString>(QStringLiteral("не тот")); };
        const int code = runPlayer(invocation, hooks);
        qunsetenv("ZELANTO_HOME");
        // A packed file ends with the password refused; without a file the player cannot start.
        QCOMPARE(code, int(fileExists ? kExitPasswordRefused : kExitCannotStart));
        QVERIFY(!dialogs->messages.isEmpty());
        // The messages' title follows the rows: the test's name, or the fallback when the test has
        // no name or no file could be opened.
        QCOMPARE(dialogs->messageTitle(), title);
    }

    void passwordTries() {
        ProjectBuilder builder(1);
        builder.project.Parameters.PasswordOfTest = QStringLiteral("Тест1");
        builder.project.Parameters.RunTest = true;
        PlayerDriver driver(builder);
        // promptOf makes a prompt that returns the typed strings one per call, then nullopt,
        // meaning cancel, once they run out.
        const auto promptOf = [](QStringList typed) {
            return [typed]() mutable -> std::optional<QString> {
                if (typed.isEmpty())
                    return std::nullopt;
                return typed.takeFirst();
            };
        };
        // Two wrong tries followed by the right one are accepted.
        QVERIFY(driver.source.checkPassword(promptOf({"а", "б", "Тест1"})));
        // The check is case sensitive, so all three tries are refused.
        QVERIFY(!driver.source.checkPassword(promptOf({"а", "б", "тест1"})));
        // A prompt with nothing to give cancels at once and fails.
        QVERIFY(!driver.source.checkPassword(promptOf({})));
        // Each wrong try shows one message: 2 in the first call, 3 in the second and none in the
        // cancelled one, 5 in all.
        QCOMPARE(driver.dialogs->texts().count(QStringLiteral("Пароль неверен!")), 5);
    }
};

QTEST_MAIN(PlayerScenarios)
#include "test_playerscenarios.moc"
