/*
 * Plays projects in a shown window and feeds it real mouse and key events through its window
 * handle, checking that the player reacts as it would to a person at the screen. Each test builds
 * a small project, runs it with PlayerDriver and waits for the window to be exposed. It then reads
 * the page reached, the total score, a button's bevel or the texts the status label painted.
 * PaintedTexts watches a label through an event filter so that every text it paints is caught.
 */
#include "playerfixture.h"

#include "components/answers/editanswer.h"
#include "components/answers/mypointer.h"
#include "components/parts/bevelpart.h"
#include "components/roles/universalbutton.h"

#include <QLabel>
#include <QLineEdit>

#include <QtTest>

using namespace zl;
using namespace zl::test;

namespace {

// The texts a label shows each time it is painted.
class PaintedTexts : public QObject {
public:
    // Installs itself as the label's filter at once, so only paints after construction are
    // recorded.
    explicit PaintedTexts(QLabel* label) : m_label(label) { label->installEventFilter(this); }
    QStringList texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The text is read at the moment of each paint, so texts shown only briefly are still
        // caught.
        if (watched == m_label && event->type() == QEvent::Paint)
            texts.append(m_label->text());
        // Returning false lets the label paint as usual.
        return false;
    }

private:
    QLabel* m_label;
};

} // namespace

// The respondent clicks with the mouse: the press goes through the window to
// the widget under it, as on a real screen, and must reach the player
// whichever component it lands on.
class PlayerClicks : public QObject {
    Q_OBJECT
private slots:
    void aMouseClickOnAComponentReachesThePlayer_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("total");
        // total is the score expected on reaching page 2: an answer worth 5, a Next button that
        // scores nothing, or a pointer area holding 7.
        QTest::newRow("text answer") << QStringLiteral("answer") << 5;
        QTest::newRow("universal button") << QStringLiteral("button") << 0;
        QTest::newRow("pointer area") << QStringLiteral("pointer") << 7;
    }
    void aMouseClickOnAComponentReachesThePlayer() {
        QFETCH(QString, kind);
        QFETCH(int, total);
        ProjectBuilder builder(2);
        if (kind == u"answer")
            builder.answer(1, 5);
        else if (kind == u"button")
            builder.button(1, {QStringLiteral("Next")});
        else
            builder.add<TMyPointer>(1, QRect(20, 20, 120, 80)).setBalls(7);
        PlayerDriver driver(builder);
        // opened confirms the project loaded before run is called.
        QVERIFY(driver.opened);
        DrivenPlayer& player = driver.run();
        player.show();
        QVERIFY(QTest::qWaitForWindowExposed(&player));
        QWidget* target = player.component(0);
        QVERIFY(target);

        // windowPoint turns the component's centre into window coordinates, so the click goes
        // through the window's own hit testing instead of being sent to the widget.
        QTest::mouseClick(player.windowHandle(), Qt::LeftButton, {},
                          windowPoint(player, target, target->rect().center()));

        // QTRY_COMPARE keeps processing events until page 2 shows or the wait times out.
        QTRY_COMPARE(player.currentPage(), 2);
        QCOMPARE(player.total(), total);
    }

    // Enter in a typed answer leaves the page, whose line it was pressed in
    // goes with it.
    void enterInATypedAnswerAnswers() {
        ProjectBuilder builder(3);
        TEditAnswer& typed = builder.add<TEditAnswer>(1, QRect(10, 10, 200, 20));
        typed.setRowBalls(1, 5);
        // The respondent types it in lower case below and the answer still scores its 5.
        typed.setVariant(1, 1, QStringLiteral("MOSCOW"));
        PlayerDriver driver(builder);
        DrivenPlayer& player = driver.run();
        player.show();
        QVERIFY(QTest::qWaitForWindowExposed(&player));
        QLineEdit* line = player.lineEdit(0);
        line->setFocus();
        QTest::keyClicks(line, QStringLiteral("moscow"));

        // Return goes to the window, not the line edit, as a key on a real keyboard would.
        QTest::keyClick(player.windowHandle(), Qt::Key_Return);

        QTRY_COMPARE(player.currentPage(), 2);
        QCOMPARE(player.total(), 5);
    }

    void aButtonLooksPressedWhileHeld() {
        ProjectBuilder builder(2);
        // An empty action list, so press and release only change the button's look.
        builder.button(1, {});
        PlayerDriver driver(builder);
        DrivenPlayer& player = driver.run();
        player.show();
        QVERIFY(QTest::qWaitForWindowExposed(&player));
        auto* button = qobject_cast<TUniversalButton*>(player.component(0));
        QVERIFY(button);
        const QPoint centre = windowPoint(player, button, button->rect().center());

        QTest::mousePress(player.windowHandle(), Qt::LeftButton, {}, centre);
        // Checked while the button is held, between press and release.
        QCOMPARE(button->bevel()->style(), BevelPart::Style::Lowered);
        QTest::mouseRelease(player.windowHandle(), Qt::LeftButton, {}, centre);
        QCOMPARE(button->bevel()->style(), BevelPart::Style::Raised);
    }

    // With "Отображать процесс загрузки вопроса" the control bar counts the
    // components of a page as they are built, then shows what it showed.
    void loadingIsShownWhenTheTestAsks_data() {
        QTest::addColumn<bool>("showWait");
        QTest::newRow("asked") << true;
        QTest::newRow("not asked") << false;
    }
    void loadingIsShownWhenTheTestAsks() {
        QFETCH(bool, showWait);
        ProjectBuilder builder(2);
        builder.answer(1, 1);
        for (const char* caption : {"а", "б", "в"})
            builder.label(2, QString::fromUtf8(caption));
        PlayerDriver driver(builder);
        driver.options.settings.showWait = showWait;
        DrivenPlayer& player = driver.run();
        player.show();
        QVERIFY(QTest::qWaitForWindowExposed(&player));
        const QString before = player.statusLabel()->text();
        // The watcher starts after before is read, so only paints during the page change are
        // collected.
        PaintedTexts painted(player.statusLabel());

        player.clickSection(0);

        QCOMPARE(player.currentPage(), 2);
        const QString loading = QStringLiteral("Подождите, загрузка вопроса... ");
        if (showWait)
            QCOMPARE(painted.texts.mid(0, 3),
                     QStringList({loading + "33%", loading + "67%", loading + "100%"}));
        else
            QVERIFY(painted.texts.filter(loading).isEmpty());
        // After loading, the status label shows the text it had before the click.
        QCOMPARE(player.statusLabel()->text(), before);
    }

    void aClickOnTheEmptyPageMissesEveryAnswer() {
        ProjectBuilder builder(2);
        builder.answer(1, 5);
        PlayerDriver driver(builder);
        DrivenPlayer& player = driver.run();
        player.show();
        QVERIFY(QTest::qWaitForWindowExposed(&player));
        QWidget* answer = player.component(0);
        QWidget* page = answer->parentWidget();

        // The point is 40 pixels right of and below the answer's bottom-right corner, on the page
        // but outside the answer.
        QTest::mouseClick(
            player.windowHandle(), Qt::LeftButton, {},
            windowPoint(player, page, answer->geometry().bottomRight() + QPoint(40, 40)));
        // A plain wait, since nothing should change that could be polled for.
        QTest::qWait(50);

        QCOMPARE(player.currentPage(), 1);
        QCOMPARE(player.total(), 0);
    }
};

QTEST_MAIN(PlayerClicks)
#include "test_playerclicks.moc"
