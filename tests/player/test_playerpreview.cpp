/*
 * Checks the player's preview mode, which opens a project through a hand-over ini file naming the
 * editor's working folder and start page. One test fingerprints that folder and the exchange
 * folder with stateOf before a full preview run and compares them afterwards. It does this both
 * when the run reaches the final page and when it is closed on the way. The other test checks that
 * the control bar shows its note once exactly when random, group or limit settings would make a
 * real run differ from the in-order preview.
 */
#include "playerfixture.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace zl;
using namespace zl::test;

namespace {

// Every file and folder under `folder` with its size, time and contents.
QStringList stateOf(const QString& folder) {
    // Each line is the path relative to folder. Files add their size, modification time in
    // milliseconds and a SHA-256 of their contents, so writing, touching or adding anything
    // changes the list.
    QStringList state;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QString line = QDir(folder).relativeFilePath(info.filePath());
        if (info.isFile()) {
            QFile file(info.filePath());
            file.open(QIODevice::ReadOnly);
            line += QStringLiteral(" %1 %2 %3")
                        .arg(info.size())
                        .arg(info.lastModified().toMSecsSinceEpoch())
                        .arg(QString::fromLatin1(
                            QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                .toHex()));
        }
        state.append(line);
    }
    // Sorted so that the order of the directory walk does not affect the comparison.
    state.sort();
    return state;
}

} // namespace

class PlayerPreview : public QObject {
    Q_OBJECT
private slots:
    // The preview reads the editor's working directory as it stands and
    // changes nothing in it, whatever the author does in the player and
    // however the preview ends.
    void previewLeavesTheWorkingDirectoryAsItWas_data() {
        // toTheEnd chooses between finishing on page 4 and closing the window on page 3.
        QTest::addColumn<bool>("toTheEnd");
        QTest::newRow("to the final page") << true;
        QTest::newRow("closed on the way") << false;
    }
    void previewLeavesTheWorkingDirectoryAsItWas() {
        QFETCH(bool, toTheEnd);
        ProjectBuilder builder(4);
        builder.setStart(1);
        builder.setFinal(4);
        TInput& field = builder.add<TInput>(1, QRect(10, 10, 150, 20));
        field.setCaption(QStringLiteral("Фамилия"));
        builder.button(1, {QStringLiteral("Next")});
        // Page 2's 5-point answer plays a sound and moves on.
        builder.answer(2, 5).setActionList(
            ProjectBuilder::listOf({QStringLiteral("Playa.wav"), QStringLiteral("Next")}));
        TEditAnswer& typed = builder.add<TEditAnswer>(3, QRect(10, 10, 200, 20));
        // Row 1 of the typed answer is worth 2 points for ДА.
        typed.setRowBalls(1, 2);
        typed.setVariant(1, 1, QStringLiteral("ДА"));
        builder.label(4, QStringLiteral("#Фамилия#: #NowBalls#"));
        // Random order is on, yet the preview must show pages 1 to 4 in order.
        builder.project.Parameters.TestRandom = true;
        const QString folder = builder.write();
        // The sound file exists so the Play action finds it. It is written before the snapshot, so
        // it is part of what must stay unchanged.
        QFile sound(folder + QStringLiteral("/Sounds/a.wav"));
        QVERIFY(sound.open(QIODevice::WriteOnly));
        sound.write("RIFF");
        sound.close();
        QTemporaryDir exchange;
        const QString handover = exchange.filePath(QStringLiteral("Test.ini"));
        IniFile ini;
        // The hand-over names the folder to preview and the page to start on.
        ini.writeString("General", "NowPath", folder);
        ini.writeInteger("General", "NowQ", 1);
        QVERIFY(ini.saveAs(handover));
        // The fingerprints are taken after every file is in place and before any player code runs.
        const QStringList before = stateOf(folder);
        const QStringList exchangeBefore = stateOf(exchange.path());

        // The scoped dialog service records messages; they are checked after the run.
        ScriptedDialogService::Scope dialogs;
        ManualClock clock;
        QTemporaryDir results;
        {
            // Source and player live in this block, so both are destroyed before the folders are
            // compared. Anything written while they shut down is caught.
            ProjectSource source;
            QVERIFY(source.openPreview(handover));
            PlayerOptions options;
            options.clock = &clock;
            options.resultsFolder = results.path();
            // Sounds are not actually played.
            options.play = [](const QString&) {};
            DrivenPlayer player(source, options);
            player.start();
            QCOMPARE(player.sequence().pages, (QList<int>{1, 2, 3, 4}));
            QVERIFY(!player.isFullScreen());
            player.typeInto(0, QStringLiteral("Петров"));
            // Section 1 is page 1's Next button. Section 0 on page 2 is the answer whose list
            // moves the run to page 3.
            player.clickSection(1);
            player.clickSection(0);
            QCOMPARE(player.currentPage(), 3);
            // Time passes on the manual clock while page 3 is shown.
            clock.advance(5000);
            if (toTheEnd) {
                // Typed in lower case, it still matches ДА and adds 2 points, so the label reads 5
                // + 2 = 7.
                player.typeInto(0, QStringLiteral("да"));
                player.pressEnter(0);
                // QTRY_COMPARE waits, because the move after Enter does not happen at once.
                QTRY_COMPARE(player.currentPage(), 4);
                QCOMPARE(player.shownText(0), QStringLiteral("Петров: 7"));
                player.finishButton()->click();
            } else {
                player.close();
            }
            QVERIFY(player.ended());
        }
        QCOMPARE(stateOf(folder), before);
        QCOMPARE(stateOf(exchange.path()), exchangeBefore);
        // A preview writes no result files.
        QVERIFY(QDir(results.path()).isEmpty());
        QVERIFY(dialogs->texts().isEmpty());
    }

    // The preview shows every page in page order; when a run of the test
    // would draw, reorder or leave out pages, the control bar tells the
    // author so, once.
    void noteWhenARunWouldShowOtherPages_data() {
        // setting names the project option to turn on, preview whether the project opens as a
        // preview, and noted whether the note is expected.
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<bool>("noted");
        QTest::newRow("nothing drawn") << "none" << true << false;
        QTest::newRow("random group") << "random group" << true << true;
        QTest::newRow("group shown in part") << "part of a group" << true << true;
        // Both group pages shown in order make a real run the same as the preview, so no note is
        // shown.
        QTest::newRow("group shown whole in order") << "whole group" << true << false;
        QTest::newRow("random order") << "random order" << true << true;
        // A limit of 3 questions on a 4-page test leaves a page out.
        QTest::newRow("question limit") << "limit" << true << true;
        // Outside preview the run is the real one, so nothing is noted.
        QTest::newRow("random order, not in preview") << "random order" << false << false;
        QTest::newRow("random group, not in preview") << "random group" << false << false;
    }
    void noteWhenARunWouldShowOtherPages() {
        QFETCH(QString, setting);
        QFETCH(bool, preview);
        QFETCH(bool, noted);
        ProjectBuilder builder(4);
        for (int p = 1; p <= 4; ++p)
            builder.answer(p, p);
        TestParameters& parameters = builder.project.Parameters;
        if (setting == u"random group" || setting == u"part of a group" ||
            setting == u"whole group") {
            // "Part of a group" shows 1 of the group's 2 pages; the other group rows show both.
            const int vis = setting == u"part of a group" ? 1 : 2;
            const int group =
                builder.addGroup(QStringLiteral("Г"), vis, setting == u"random group");
            builder.page(2).Group = group;
            builder.page(3).Group = group;
        }
        parameters.TestRandom = setting == u"random order";
        parameters.LimitQCheck = setting == u"limit";
        // LimitQ is set in every row but counts only where LimitQCheck is on.
        parameters.LimitQ = 3;
        // The third argument opens the project as a preview or as a normal run.
        PlayerDriver driver(builder, 1, preview);
        QVERIFY(driver.opened);
        DrivenPlayer& player = driver.run();
        const QString note =
            QStringLiteral("Просмотр: все страницы по порядку, без случайного выбора");

        int shown = 0;
        // Counts every visible label in the whole window with the note's text, so a second copy
        // anywhere fails the check.
        for (const QLabel* label : player.statusLabel()->window()->findChildren<QLabel*>())
            shown += label->isVisibleTo(&player) && label->text() == note;

        QCOMPARE(shown, noted ? 1 : 0);
        QCOMPARE(player.previewNote()->isVisibleTo(&player), noted);
        if (noted)
            QCOMPARE(player.previewNote()->text(), note);
    }
};

QTEST_MAIN(PlayerPreview)
#include "test_playerpreview.moc"
