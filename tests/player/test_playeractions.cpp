#include "player/actionrunner.h"
#include "player/desktopopener.h"
#include "playerfixture.h"

#include <QPushButton>
#include <QtTest>

using namespace zl;
using namespace zl::test;

namespace {

// Records what a list asks of the window; navigation comes out as told.
class FakeHost : public ActionHost {
public:
    Outcome goNext(bool close) override { return record(QStringLiteral("next %1").arg(close)); }
    Outcome goBack(bool close) override { return record(QStringLiteral("back %1").arg(close)); }
    Outcome goTo(int target, bool close) override {
        return record(QStringLiteral("goto %1 %2").arg(target).arg(close));
    }
    void showMessage(const QString& text) override {
        calls.append(QStringLiteral("show ") + text);
        if (onShow)
            onShow();
    }
    void note(const QString& event) override { calls.append(QStringLiteral("note ") + event); }
    int shownPosition() const override { return position; }

    Outcome record(const QString& call) {
        calls.append(call);
        if (outcome == Outcome::Navigated)
            ++position;
        return outcome;
    }

    QStringList calls;
    Outcome outcome = Outcome::Navigated;
    int position = 0;
    std::function<void()> onShow;
};

} // namespace

class PlayerActions : public QObject {
    Q_OBJECT
private slots:
    // Pages 2..5 are questions, the limit keeps two units: page 2 and the
    // group of pages 3 and 4, which shows one of them; page 5 is left out.
    // A jump to a page left out of this attempt is refused and the answer
    // moves on as if its list had no jump.
    void jumpsWhenTheLimitDropsPages_data() {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("event");
        QTest::newRow("a page the limit dropped") << 5 << 2 << "Goto 5 refused";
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
        const int group = builder.addGroup(QStringLiteral("Группа"), 1, false);
        builder.page(3).Group = group;
        builder.page(4).Group = group;
        for (int p = 2; p <= 5; ++p)
            builder.answer(p, 1);
        builder.project.Parameters.LimitQCheck = true;
        builder.project.Parameters.LimitQ = 3;
        PlayerDriver driver(builder);
        PlayerWindow& player = driver.run();
        QCOMPARE(player.sequence().pages, (QList<int>{1, 2, 3}));
        const QStringList before = player.events();
        player.clickSection(0);
        QCOMPARE(player.currentPage(), page);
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
        PlayerWindow& player = driver.run();
        QCOMPARE(player.sequence().pages, (QList<int>{1, 2}));
        player.clickSection(0);
        QCOMPARE(player.currentPage(), 2);
        QVERIFY(player.events().last().contains(QStringLiteral("Goto 4 refused")));
    }

    // "Отключить все звуки в тестах" silences the page's sound and the beep
    // of a refused jump; the rest of the list runs all the same.
    void soundLimitSilencesSoundsAndBeeps_data() {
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
        builder.setPageActions(1, {QStringLiteral("PlayC:\\Звуки\\a.wav"),
                                   QStringLiteral("ShowСлушайте"), QStringLiteral("Back")});
        builder.answer(1, 1);
        PlayerDriver driver(builder);
        QFile sound(driver.source.folder + QStringLiteral("/Sounds/a.wav"));
        QVERIFY(sound.open(QIODevice::WriteOnly));
        sound.write("RIFF");
        sound.close();
        driver.options.settings.soundLimit = soundLimit;
        PlayerWindow& player = driver.run();
        QCOMPARE(driver.played.size(), played);
        QCOMPARE(driver.dialogs->texts(), QStringList{QStringLiteral("Слушайте")});
        QCOMPARE(driver.dialogs->beeps, beeps);
        QVERIFY(player.events().last().contains(QStringLiteral("Back refused")));
        QCOMPARE(player.currentPage(), 1);
    }

    // A command that cannot be started as a program is handed whole to the
    // desktop's opener; when that fails too, the results say so and the
    // respondent sees no message.
    void runFallsBackToTheOpener_data() {
        QTest::addColumn<bool>("starts");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<int>("openerCalls");
        QTest::addColumn<bool>("failed");
        QTest::newRow("program started") << true << true << 0 << false;
        QTest::newRow("opener") << false << true << 1 << false;
        QTest::newRow("neither") << false << false << 1 << true;
    }
    void runFallsBackToTheOpener() {
        QFETCH(bool, starts);
        QFETCH(bool, opens);
        QFETCH(int, openerCalls);
        QFETCH(bool, failed);
        ProjectBuilder builder(2);
        builder.button(1, {QStringLiteral("Run_\"карта мира.pdf\" -x")});
        PlayerDriver driver(builder);
        driver.startSucceeds = starts;
        QStringList handed;
        driver.options.openWithDesktop = [&](const QString& text, const QString& folder) {
            handed.append(text);
            return opens && folder == driver.source.folder;
        };
        PlayerWindow& player = driver.run();
        player.clickSection(0);
        QCOMPARE(driver.started, (QList<QStringList>{{"карта мира.pdf", "-x"}}));
        QCOMPARE(handed.size(), openerCalls);
        if (openerCalls > 0)
            QCOMPARE(handed.first(), QStringLiteral("\"карта мира.pdf\" -x"));
        QCOMPARE(!player.events().isEmpty() &&
                     player.events().last().contains(QStringLiteral("failed")),
                 failed);
        QVERIFY(driver.dialogs->texts().isEmpty());
        QCOMPARE(player.currentPage(), 1);
    }

    // A list runs in order up to its first navigation, whether that went or
    // not; empty entries, unknown keywords and entries past ten are passed over.
    void listsRunUpToTheFirstNavigation_data() {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("show, then next")
            << QStringList{"ShowА", "", "Xxxx?", "Next", "ShowБ"} << int(Outcome::Navigated)
            << QStringList{"show А", "next 1"};
        QTest::newRow("a refused jump ends it too")
            << QStringList{"GotoКуда-то", "ShowБ"} << int(Outcome::Refused)
            << QStringList{"goto 7 1"};
        QTest::newRow("back") << QStringList{"Back"} << int(Outcome::Navigated)
                              << QStringList{"back 1"};
        QTest::newRow("next and back only as whole words")
            << QStringList{"Next page", "back", "ShowВ"} << int(Outcome::Navigated)
            << QStringList{"show В"};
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
        ActionList list = ProjectBuilder::listOf(actions, 7, true);
        runner.run(list, list.backLimit);
        QCOMPARE(host.calls, calls);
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
        host.onShow = [&] {
            runningMeanwhile = runner.running();
            if (cancel)
                runner.cancel();
            else
                host.position = 3;
        };
        runner.run(ProjectBuilder::listOf({"ShowА", "ShowБ", "Next"}), true);
        QVERIFY(runningMeanwhile);
        QCOMPARE(host.calls, QStringList{"show А"});
        // Cancelling holds for the list it stopped only.
        host.position = 0;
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
        QTest::newRow("address") << "https://example.org/a?b=1"
                                 << "https://example.org/a?b=1";
        QTest::newRow("host name") << "www.example.org"
                                   << "http://www.example.org";
        QTest::newRow("missing, Windows path") << "Docs\\нет.doc"
                                               << "";
        QTest::newRow("missing, drive") << "C:\\Тесты\\a.doc"
                                        << "";
        QTest::newRow("empty") << "  "
                               << "";
    }
    void theOpenerGetsTheProjectsFile() {
        QFETCH(QString, command);
        QFETCH(QString, url);
        QTemporaryDir project;
        QVERIFY(QDir(project.path()).mkpath(QStringLiteral("Docs")));
        for (const QString& name :
             {QStringLiteral("справка.doc"), QStringLiteral("карта мира.pdf")}) {
            QFile file(project.filePath(QStringLiteral("Docs/") + name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QUrl got = desktopUrlOf(command, project.path());
        if (url.isEmpty()) {
            QVERIFY2(!got.isValid(), qPrintable(got.toString()));
            return;
        }
        url.replace(QLatin1Char('@'), project.path());
        QCOMPARE(got, QUrl(url));
    }
};

QTEST_MAIN(PlayerActions)
#include "test_playeractions.moc"
