/*
 * Tests the player's action lists, its Run commands and the way it hands project files to the
 * desktop's opener. Most cases build a project with ProjectBuilder and run it through
 * PlayerDriver, which yields a DrivenPlayer. The test then clicks a section and reads back the
 * page reached, the total, the event log, and what the driver recorded as played, started, opened
 * or asked. The list-order cases skip the window and run an ActionRunner straight against
 * FakeHost, which logs each request as a short string. isProgramFile and desktopUrlOf are checked
 * on files made in temporary folders.
 */
#include "player/attempt/actionrunner.h"
#include "player/run/desktopopener.h"
#include "player/run/runtarget.h"
#include "playerfixture.h"

#include <QPushButton>
#include <QtTest>

using namespace zl;
using namespace zl::test;

namespace {

// Records what a list asks of the window; navigation comes out as told.
class FakeHost : public ActionHost {
public:
    // The close flag is written through QString::arg, so true shows as 1 and a call reads "next
    // 1", the spelling the expected calls use.
    Outcome goNext(bool close) override { return record(QStringLiteral("next %1").arg(close)); }
    Outcome goBack(bool close) override { return record(QStringLiteral("back %1").arg(close)); }
    Outcome goTo(int target, bool close) override {
        return record(QStringLiteral("goto %1 %2").arg(target).arg(close));
    }
    // Besides logging, this calls onShow if set, which lets a test act while a list waits on its
    // message, for instance by leaving the page or cancelling the runner.
    void showMessage(const QString& text) override {
        calls.append(QStringLiteral("show ") + text);
        if (onShow)
            onShow();
    }
    // Logs the question and always answers no.
    bool confirm(const QString& question) override {
        calls.append(QStringLiteral("confirm ") + question);
        return false;
    }
    void note(const QString& event) override { calls.append(QStringLiteral("note ") + event); }
    // record moves this on by one for each navigation that went, and a test may also set it to
    // another page, as the page-left case does with 3.
    int shownPosition() const override { return position; }

    // Shared by the three navigation calls: it logs the call, then advances position only when the
    // set outcome is Navigated, so a Refused outcome leaves the shown page where it was.
    Outcome record(const QString& call) {
        calls.append(call);
        if (outcome == Outcome::Navigated)
            ++position;
        return outcome;
    }

    QStringList calls;
    // Every navigation call returns this one value; tests set Refused to see a list end on a jump
    // that did not go.
    Outcome outcome = Outcome::Navigated;
    int position = 0;
    // Empty by default, in which case showMessage only logs.
    std::function<void()> onShow;
};

// Files a project may carry beside its pages: a document, a script, a
// launcher and a Windows program.
void writeCarriedFiles(const QString& folder) {
    // Each entry is a path relative to the folder and the bytes written there; the names match the
    // Docs paths the Run rows refer to.
    const QList<std::pair<QString, QByteArray>> files = {
        {"Docs/карта мира.pdf", "%PDF-1.4\n"},
        {"Docs/run.sh", "#!/bin/sh\necho 1\n"},
        {"Docs/start.desktop", "[Desktop Entry]\nType=Application\nName=X\nExec=xterm\n"},
        {"Docs/setup.exe", "MZ\x90\x00"}};
    for (const auto& [name, bytes] : files) {
        // mkpath on the parent ("Docs") makes the folder first; QVERIFY in a void helper only
        // returns from the helper, so a failure is reported and the calling test carries on.
        QVERIFY(QDir(folder).mkpath(QFileInfo(name).path()));
        QFile file(QDir(folder).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The QFile closes as it leaves scope at the end of each pass, so the bytes are on disk
        // before the player starts.
        file.write(bytes);
    }
}

} // namespace

// Each private slot is a test run by QTest; a slot with a _data partner runs once per row added
// there and fetches the columns by name.
class PlayerActions : public QObject {
    Q_OBJECT
private slots:
    // Pages 2..5 are questions, the limit keeps two units: page 2 and the
    // group of pages 3 and 4, which shows one of them; page 5 is left out.
    // A jump to a page left out of this attempt is refused and the answer
    // moves on as if its list had no jump.
    void jumpsWhenTheLimitDropsPages_data() {
        // target is the page the Goto on page 1 names, page is where the click must leave the
        // respondent, and event is a fragment the one new log entry must hold, or empty for no new
        // entry.
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("event");
        // Page 5 is outside the sequence {1, 2, 3}, so the jump is refused with an event and the
        // answer goes on to the next page, 2.
        QTest::newRow("a page the limit dropped") << 5 << 2 << "Goto 5 refused";
        // Page 4 belongs to the group whose page 3 was shown this attempt, and the click lands on
        // page 3 with no event.
        QTest::newRow("a group page its count dropped") << 4 << 3 << "";
        QTest::newRow("a kept page") << 3 << 3 << "";
    }
    void jumpsWhenTheLimitDropsPages() {
        QFETCH(int, target);
        QFETCH(int, page);
        QFETCH(QString, event);
        ProjectBuilder builder(5);
        builder.answer(1, 1).setActionList(
            ProjectBuilder::listOf({QStringLiteral("GotoДальше")}, target, false));
        // The second argument 1 is the group's count, so the sequence checked below holds page 3
        // and not page 4.
        const int group = builder.addGroup(QStringLiteral("Группа"), 1, false);
        builder.page(3).Group = group;
        builder.page(4).Group = group;
        for (int p = 2; p <= 5; ++p)
            builder.answer(p, 1);
        // With LimitQ 3 the expected sequence is pages 1, 2 and 3, leaving out page 5 and the
        // group's other page.
        builder.project.Parameters.LimitQCheck = true;
        builder.project.Parameters.LimitQ = 3;
        PlayerDriver driver(builder);
        DrivenPlayer& player = driver.run();
        // Checking the sequence first pins the layout that all three rows rely on.
        QCOMPARE(player.sequence().pages, (QList<int>{1, 2, 3}));
        // Events logged while opening are kept aside so that only those added by the click are
        // compared.
        const QStringList before = player.events();
        player.clickSection(0);
        QCOMPARE(player.currentPage(), page);
        // Total 1 is the single point of the answer clicked on page 1, whatever the jump did.
        QCOMPARE(player.total(), 1);
        const QStringList added = player.events().mid(before.size());
        if (event.isEmpty()) {
            QVERIFY(added.isEmpty());
        } else {
            QCOMPARE(added.size(), 1);
            QVERIFY(added.first().contains(event));
        }
    }

    // The group's block itself may fall to the limit: a jump to its page
    // has nowhere to go.
    void aJumpIntoAGroupTheLimitDroppedIsRefused() {
        // Four pages with a group of count 2 over pages 3 and 4, and LimitQ 2 keeps only pages 1
        // and 2. The whole group falls out, a jump to page 4 is refused, and the answer moves on
        // to page 2.
        ProjectBuilder builder(4);
        builder.answer(1, 1).setActionList(
            ProjectBuilder::listOf({QStringLiteral("GotoГруппа")}, 4, false));
        const int group = builder.addGroup(QStringLiteral("Группа"), 2, false);
        builder.page(3).Group = group;
        builder.page(4).Group = group;
        for (int p = 2; p <= 4; ++p)
            builder.answer(p, 1);
        builder.project.Parameters.LimitQCheck = true;
        builder.project.Parameters.LimitQ = 2;
        PlayerDriver driver(builder);
        DrivenPlayer& player = driver.run();
        QCOMPARE(player.sequence().pages, (QList<int>{1, 2}));
        player.clickSection(0);
        QCOMPARE(player.currentPage(), 2);
        QVERIFY(player.events().last().contains(QStringLiteral("Goto 4 refused")));
    }

    // "Отключить все звуки в тестах" silences the page's sound and the beep
    // of a refused jump; the rest of the list runs all the same.
    void soundLimitSilencesSoundsAndBeeps_data() {
        // played is how many sounds the driver recorded and beeps how many beeps its dialogs
        // counted; the Show text is expected in both rows.
        QTest::addColumn<bool>("soundLimit");
        QTest::addColumn<int>("played");
        QTest::addColumn<int>("beeps");
        QTest::newRow("sounds on") << false << 1 << 2;
        QTest::newRow("sounds off") << true << 0 << 0;
    }
    void soundLimitSilencesSoundsAndBeeps() {
        QFETCH(bool, soundLimit);
        QFETCH(int, played);
        QFETCH(int, beeps);
        ProjectBuilder builder(2);
        // These actions belong to page 1 itself rather than to an answer, and their effects are
        // checked right after run() with no click.
        builder.setPageActions(1, {QStringLiteral("PlayC:\\Звуки\\a.wav"),
                                   QStringLiteral("ShowСлушайте"), QStringLiteral("Back")});
        builder.answer(1, 1);
        PlayerDriver driver(builder);
        // The sound is written into the project folder's Sounds subfolder under the file name the
        // Play entry ends with, even though the entry gives a drive path.
        QFile sound(driver.source.folder + QStringLiteral("/Sounds/a.wav"));
        QVERIFY(sound.open(QIODevice::WriteOnly));
        // The test counts plays recorded by the driver, so a few bytes are enough.
        sound.write("RIFF");
        sound.close();
        // Set before run(), since the checks that follow take no further action on the player.
        driver.options.settings.soundLimit = soundLimit;
        DrivenPlayer& player = driver.run();
        QCOMPARE(driver.played.size(), played);
        QCOMPARE(driver.dialogs->texts(), QStringList{QStringLiteral("Слушайте")});
        QCOMPARE(driver.dialogs->beeps, beeps);
        // Back on the first page has nowhere to go, so it is refused and logged, and the player
        // stays on page 1.
        QVERIFY(player.events().last().contains(QStringLiteral("Back refused")));
        QCOMPARE(player.currentPage(), 1);
    }

    // A document of the project goes to the desktop's opener unasked; a
    // program, on the search path or carried by the project, starts only
    // after the respondent's yes, and a carried one (never executable once
    // unpacked) is then handed to the opener to start. A refusal, or a
    // command that neither starts nor opens, is an event of the results.
    void runAsksBeforeAProgram_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer"); // -1: no question expected
        // starts sets driver.startSucceeds; in the row where it is false, the allowed script is
        // still recorded as started and then goes to the opener.
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QString>("asked"); // the program the question names
        // started lists the program and its arguments as the driver should record them, empty for
        // no start.
        QTest::addColumn<QStringList>("started");
        QTest::addColumn<QString>("opened"); // "@" stands for the project folder
        QTest::addColumn<QString>("event");
        // A null QString marks rows where the player must log no event at all.
        const QString noEvent;
        // The quoted name is kept whole despite its blank, and the words after it do not reach the
        // URL: only the file under Docs is opened, with no question.
        QTest::newRow("a document, with words after it")
            << "\"Docs\\карта мира.pdf\" -x" << -1 << true << QString() << QStringList()
            << "file://@/Docs/карта мира.pdf" << noEvent;
        // Quoting groups "echo 1" into one argument, so the recorded start is sh, -c, echo 1.
        QTest::newRow("a program on the path, allowed")
            << "sh -c \"echo 1\"" << int(Answer::Yes) << true << "sh"
            << QStringList{"sh", "-c", "echo 1"} << QString() << noEvent;
        QTest::newRow("a program on the path, refused")
            << "sh -c \"echo 1\"" << int(Answer::No) << true << "sh" << QStringList() << QString()
            << "did not allow";
        // The relative ./Docs/run.sh is resolved into the project folder for the start, while the
        // question names it as written.
        QTest::newRow("a script the project carries, allowed, started")
            << "./Docs/run.sh arg" << int(Answer::Yes) << true << "./Docs/run.sh"
            << QStringList{"@/Docs/run.sh", "arg"} << QString() << noEvent;
        // Backslashes become slashes for the start and the URL, while the question quotes the
        // command unchanged. With starts false the start is tried, recorded and fails, and the
        // same file then goes to the opener with no event.
        QTest::newRow("a script the project carries, allowed, opened")
            << "Docs\\run.sh" << int(Answer::Yes) << false << "Docs\\run.sh"
            << QStringList{"@/Docs/run.sh"} << "file://@/Docs/run.sh" << noEvent;
        QTest::newRow("a launcher the project carries, refused")
            << "Docs/start.desktop" << int(Answer::No) << true << "Docs/start.desktop"
            << QStringList() << QString() << "did not allow";
        QTest::newRow("a Windows program named by a file address")
            << "file://@/Docs/setup.exe" << int(Answer::No) << true << "@/Docs/setup.exe"
            << QStringList() << QString() << "did not allow";
        // The file is absent, so there is no question, no start and no open, and the failure is
        // the one event.
        QTest::newRow("nothing to open")
            << "Docs\\нет.doc" << -1 << true << QString() << QStringList() << QString() << "failed";
    }
    void runAsksBeforeAProgram() {
        QFETCH(QString, command);
        QFETCH(int, answer);
        QFETCH(bool, starts);
        QFETCH(QString, asked);
        QFETCH(QStringList, started);
        QFETCH(QString, opened);
        QFETCH(QString, event);
        ProjectBuilder builder(2);
        const QString folder = builder.folder();
        writeCarriedFiles(folder);
        // QString::replace changes command itself, so '@' is already expanded when the button is
        // built; the expected values are expanded separately below.
        builder.button(1, {QStringLiteral("Run_") + command.replace('@', folder)});
        PlayerDriver driver(builder);
        driver.startSucceeds = starts;
        // Rows with -1 queue no answer, since no question is expected.
        if (answer >= 0)
            driver.dialogs->answers.enqueue(Answer(answer));
        DrivenPlayer& player = driver.run();
        player.clickSection(0);

        // Takes the text by value, so expanding '@' never alters the fetched column.
        const auto inFolder = [&folder](QString text) { return text.replace('@', folder); };
        const QStringList texts = driver.dialogs->texts();
        if (asked.isEmpty()) {
            QCOMPARE(texts, QStringList());
        } else {
            QCOMPARE(texts, QStringList{QStringLiteral("Тест запускает программу «%1». Разрешить?")
                                            .arg(inFolder(asked))});
            // The question must come with Yes and No buttons, not as a plain message.
            QCOMPARE(driver.dialogs->messages.first().buttons, MessageButtons::YesNo);
        }
        QList<QStringList> expectedStarts;
        // replaceInStrings expands '@' in every argument, such as @/Docs/run.sh; at most one
        // recorded start is expected.
        if (!started.isEmpty())
            expectedStarts.append(started.replaceInStrings(QStringLiteral("@"), folder));
        QCOMPARE(driver.started, expectedStarts);
        QList<QUrl> expectedOpened;
        if (!opened.isEmpty())
            expectedOpened.append(QUrl(inFolder(opened)));
        QCOMPARE(driver.opened_, expectedOpened);
        if (event.isEmpty())
            QVERIFY2(player.events().isEmpty(), qPrintable(player.events().join('\n')));
        else
            QVERIFY(player.events().last().contains(event));
        // Whatever happened to the command, a Run entry leaves the respondent on page 1.
        QCOMPARE(player.currentPage(), 1);
    }

    // Each program is asked about once in an attempt and the answer holds
    // for the rest of it; where the settings forbid programs nothing is
    // asked and nothing starts. Every refusal is an event.
    void runAsksOncePerProgram_data() {
        // never switches the settings to RunPrograms::Never.
        QTest::addColumn<bool>("never");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<int>("started");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("refusals");
        const QList<int> yesYes{int(Answer::Yes), int(Answer::Yes)};
        const QList<int> noYes{int(Answer::No), int(Answer::Yes)};
        // sh and env are each asked once, and the second sh entry reuses the first yes, so all 3
        // entries start after only two questions.
        QTest::newRow("both allowed")
            << false << yesYes << QStringList{"sh", "env"} << 3 << QString() << 0;
        // The no for sh covers both sh entries, giving 2 refusal events, and only env starts.
        QTest::newRow("one refused")
            << false << noYes << QStringList{"sh", "env"} << 1 << "did not allow" << 2;
        // Nothing is asked, the queued answers stay unused, and each of the three entries logs its
        // own refusal.
        QTest::newRow("forbidden by the settings")
            << true << yesYes << QStringList() << 0 << "may not be started" << 3;
    }
    void runAsksOncePerProgram() {
        QFETCH(bool, never);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, asked);
        QFETCH(int, started);
        QFETCH(QString, refusal);
        QFETCH(int, refusals);
        ProjectBuilder builder(2);
        // Two entries name sh with different arguments, so the answer is tied to the program
        // rather than to the whole command line.
        builder.button(1, {"Run_sh -c \"echo 1\"", "Run_env", "Run_sh -c \"echo 2\""});
        PlayerDriver driver(builder);
        if (never)
            driver.options.settings.runPrograms = PlayerSettings::RunPrograms::Never;
        for (int answer : answers)
            driver.dialogs->answers.enqueue(Answer(answer));
        DrivenPlayer& player = driver.run();
        player.clickSection(0);
        QStringList questions;
        for (const QString& program : asked)
            questions << QStringLiteral("Тест запускает программу «%1». Разрешить?").arg(program);
        QCOMPARE(driver.dialogs->texts(), questions);
        QCOMPARE(driver.started.size(), started);
        QCOMPARE(player.events().size(), refusals);
        // Each event, not just the last, must carry the refusal text.
        for (const QString& event : player.events())
            QVERIFY(event.contains(refusal));
        // Programs on the search path never reach the opener in any row.
        QVERIFY(driver.opened_.isEmpty());
    }

    // Only a document, picture, sound, video or web page is handed to the
    // desktop's opener unasked; programs, scripts, launchers, Windows
    // programs and files of unknown kind are programs.
    void programFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        // program is what isProgramFile must return for that file.
        QTest::addColumn<bool>("program");
        QTest::newRow("PDF") << "a.pdf" << QByteArray("%PDF-1.4\n") << false;
        QTest::newRow("web page") << "a.html" << QByteArray("<html><body>1</body></html>") << false;
        QTest::newRow("picture") << "a.png" << QByteArray("\x89PNG\r\n\x1a\n") << false;
        QTest::newRow("text") << "a.txt" << QByteArray("Привет") << false;
        QTest::newRow("spreadsheet") << "a.ods" << QByteArray("PK") << false;
        // Empty bytes make the test create a folder instead of a file, and a folder does not count
        // as a program.
        QTest::newRow("folder") << "Docs" << QByteArray() << false;
        QTest::newRow("shell script") << "a.sh" << QByteArray("echo 1\n") << true;
        // This name has no extension, so the expected answer rests on the contents alone; the row
        // named "tool" is the same.
        QTest::newRow("script by its first line")
            << "run" << QByteArray("#!/bin/sh\necho\n") << true;
        QTest::newRow("Python") << "a.py" << QByteArray("print(1)\n") << true;
        QTest::newRow("launcher") << "a.desktop"
                                  << QByteArray("[Desktop Entry]\nType=Application\nExec=x\n")
                                  << true;
        // The extension is in capitals and the file is still expected to count as a program.
        QTest::newRow("Windows program") << "A.EXE" << QByteArray("MZ") << true;
        QTest::newRow("Windows script") << "a.vbs" << QByteArray("MsgBox 1") << true;
        QTest::newRow("program") << "tool"
                                 << QByteArray("\x7f"
                                               "ELF\x02\x01\x01")
                                 << true;
        // A file of no recognised kind counts as a program and is not handed to the opener
        // unasked.
        QTest::newRow("unknown kind") << "a.bin" << QByteArray("\x01\x02\x03\xff") << true;
    }
    void programFiles() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, program);
        // Each row gets a fresh temporary folder, removed when the test returns.
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        if (bytes.isEmpty()) {
            QVERIFY(QDir().mkpath(path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        QCOMPARE(isProgramFile(path), program);
    }

    // A list runs in order up to its first navigation, whether that went or
    // not; empty entries, unknown keywords and entries past ten are passed over.
    void listsRunUpToTheFirstNavigation_data() {
        QTest::addColumn<QStringList>("actions");
        // outcome is what every FakeHost navigation returns.
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("calls");
        // The empty entry and the unknown keyword are skipped, Next ends the list, and ShowБ after
        // it never runs.
        QTest::newRow("show, then next")
            << QStringList{"ShowА", "", "Xxxx?", "Next", "ShowБ"} << int(Outcome::Navigated)
            << QStringList{"show А", "next 1"};
        // The Goto target is the 7 given to listOf; the jump is refused, yet the list still ends
        // there.
        QTest::newRow("a refused jump ends it too")
            << QStringList{"GotoКуда-то", "ShowБ"} << int(Outcome::Refused)
            << QStringList{"goto 7 1"};
        QTest::newRow("back") << QStringList{"Back"} << int(Outcome::Navigated)
                              << QStringList{"back 1"};
        // "Next page" and lower-case "back" match no navigation, so they are skipped and the Show
        // after them runs.
        QTest::newRow("next and back only as whole words")
            << QStringList{"Next page", "back", "ShowВ"} << int(Outcome::Navigated)
            << QStringList{"show В"};
        // Ten Show entries followed by Next: the eleventh entry lies past the limit of ten, so the
        // list runs out without navigating.
        QStringList eleven(10, QStringLiteral("ShowЖ"));
        eleven.append(QStringLiteral("Next"));
        QTest::newRow("ten entries at most")
            << eleven << int(Outcome::Navigated) << QStringList(10, QStringLiteral("show Ж"));
    }
    void listsRunUpToTheFirstNavigation() {
        QFETCH(QStringList, actions);
        QFETCH(int, outcome);
        QFETCH(QStringList, calls);
        FakeHost host;
        host.outcome = Outcome(outcome);
        PlayerOptions options;
        ActionRunner runner(host, options, QString());
        // 7 becomes the target of any Goto entry, as the expected call "goto 7 1" shows.
        ActionList list = ProjectBuilder::listOf(actions, 7, true);
        runner.run(list, list.backLimit);
        QCOMPARE(host.calls, calls);
        // Once a list ends, by navigation or by running out, the runner no longer reports running.
        QVERIFY(!runner.running());
    }

    // A list stops when its page is left under it (a timer's jump while its
    // message waited) or when the time limit cancels it.
    void aListStopsWhenItsPageIsLeftOrItIsCancelled_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("page left") << false;
        QTest::newRow("cancelled") << true;
    }
    void aListStopsWhenItsPageIsLeftOrItIsCancelled() {
        QFETCH(bool, cancel);
        FakeHost host;
        PlayerOptions options;
        ActionRunner runner(host, options, QString());
        bool runningMeanwhile = false;
        // Fires during the first message while run is still on the call stack. It records
        // running(), then either cancels or moves the shown position to 3, so that the page has
        // changed under the list.
        host.onShow = [&] {
            runningMeanwhile = runner.running();
            if (cancel)
                runner.cancel();
            else
                host.position = 3;
        };
        runner.run(ProjectBuilder::listOf({"ShowА", "ShowБ", "Next"}), true);
        // The list was still running while its message was shown.
        QVERIFY(runningMeanwhile);
        // Neither ShowБ nor Next ran after the stop.
        QCOMPARE(host.calls, QStringList{"show А"});
        // Cancelling holds for the list it stopped only.
        host.position = 0;
        // Without the callback the second list runs undisturbed, which shows a cancel does not
        // carry over to the next list.
        host.onShow = nullptr;
        runner.run(ProjectBuilder::listOf({"ShowВ"}), true);
        QCOMPARE(host.calls.last(), QStringLiteral("show В"));
    }

    // What the opener gets: the project's file however the author wrote its
    // name, an address as it is, and nothing for a Windows path to a file
    // that is not here.
    void theOpenerGetsTheProjectsFile_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("url"); // "@" stands for the project folder
        QTest::newRow("relative") << "Docs/справка.doc"
                                  << "file://@/Docs/справка.doc";
        QTest::newRow("Windows separators") << "Docs\\справка.doc"
                                            << "file://@/Docs/справка.doc";
        QTest::newRow("quoted, with a blank") << "\"Docs\\карта мира.pdf\""
                                              << "file://@/Docs/карта мира.pdf";
        QTest::newRow("a blank, no quotes") << "Docs/карта мира.pdf"
                                            << "file://@/Docs/карта мира.pdf";
        // An address with a scheme passes through unchanged, query included.
        QTest::newRow("address") << "https://example.org/a?b=1"
                                 << "https://example.org/a?b=1";
        QTest::newRow("host name") << "www.example.org"
                                   << "http://www.example.org";
        // A relative name whose file is absent gives an invalid URL rather than a file URL.
        QTest::newRow("missing, Windows path") << "Docs\\нет.doc"
                                               << "";
        QTest::newRow("missing, drive") << "C:\\Тесты\\a.doc"
                                        << "";
        // Blanks alone give an invalid URL too.
        QTest::newRow("empty") << "  "
                               << "";
    }
    void theOpenerGetsTheProjectsFile() {
        QFETCH(QString, command);
        QFETCH(QString, url);
        QTemporaryDir project;
        QVERIFY(QDir(project.path()).mkpath(QStringLiteral("Docs")));
        // The files are created empty; opening for writing is enough for them to exist.
        for (const QString& name :
             {QStringLiteral("справка.doc"), QStringLiteral("карта мира.pdf")}) {
            QFile file(project.filePath(QStringLiteral("Docs/") + name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // The name is resolved against the project path given as the second argument.
        const QUrl got = desktopUrlOf(command, project.path());
        if (url.isEmpty()) {
            // On failure the unexpected URL is printed.
            QVERIFY2(!got.isValid(), qPrintable(got.toString()));
            return;
        }
        // '@' is replaced with the project path only after the empty check has passed.
        url.replace(QLatin1Char('@'), project.path());
        QCOMPARE(got, QUrl(url));
    }
};

QTEST_MAIN(PlayerActions)
#include "test_playeractions.moc"
