#include "playerfixture.h"

#include "player/window/pageview.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace zl;
using namespace zl::test;

namespace {

// What the respondent sees of a typed answer on page 1, first shown or
// come back to from page 2.
struct TypedAnswerSeen {
    QString text;
    QString hint;
    QImage window;
};

void seeTypedAnswer(const QString& caption, bool preview, bool comeBack, TypedAnswerSeen& seen) {
    ProjectBuilder builder(2);
    TEditAnswer& typed = builder.add<TEditAnswer>(1, QRect(20, 20, 220, 20));
    typed.setCaption(caption);
    typed.setRowBalls(1, 5);
    typed.setVariant(1, 1, QStringLiteral("ДА"));
    builder.button(1, {QStringLiteral("Next")});
    builder.button(2, {QStringLiteral("Back")});
    PlayerDriver driver(builder, 1, preview);
    QVERIFY(driver.opened);
    DrivenPlayer& player = driver.run();
    player.show();
    QVERIFY(QTest::qWaitForWindowExposed(&player));
    if (comeBack) {
        player.clickSection(1);
        QCOMPARE(player.currentPage(), 2);
        player.clickSection(0);
        QCOMPARE(player.currentPage(), 1);
    }
    QLineEdit* box = player.lineEdit(0);
    QVERIFY(box);
    seen = {box->text(), box->placeholderText(), player.grab().toImage()};
}

// Where the page shows in the window.
QRect pageOnWindow(DrivenPlayer& player) {
    const PageView* view = player.view();
    const QPoint viewport = view->viewport()->mapTo(&player, QPoint());
    return view->rectOnView(player.pageCanvas()).translated(viewport).toRect();
}

// Keys typed on the keyboard, as the window receives them.
void typeOnKeyboard(QWindow* window, const QString& latinCapitals) {
    for (const QChar c : latinCapitals)
        QTest::keyClick(window, Qt::Key(c.unicode()));
}

} // namespace

class PlayerLook : public QObject {
    Q_OBJECT
private slots:
    // The typed answer's caption is sample text the author never sees a
    // field for: the respondent's box starts empty, without a hint, and the
    // caption shows nowhere on the window, first shown or come back to.
    void typedAnswerBoxStartsEmpty_data() {
        QTest::addColumn<bool>("preview");
        QTest::addColumn<bool>("comeBack");
        QTest::newRow("a run") << false << false;
        QTest::newRow("a preview") << true << false;
        QTest::newRow("come back to") << false << true;
    }
    void typedAnswerBoxStartsEmpty() {
        QFETCH(bool, preview);
        QFETCH(bool, comeBack);
        TypedAnswerSeen withCaption;
        TypedAnswerSeen withoutCaption;
        seeTypedAnswer(QStringLiteral("ЖЖЖЖЖЖЖЖЖЖ"), preview, comeBack, withCaption);
        seeTypedAnswer(QString(), preview, comeBack, withoutCaption);
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(withCaption.text, QString());
        QCOMPARE(withCaption.hint, QString());
        QCOMPARE(withCaption.window, withoutCaption.window);
    }

    // In full screen the band, the page and the control bar are scaled as
    // one to fill the screen keeping their proportions, in the middle of
    // it; in a window the page keeps its size. The screen is 1280 x 1024.
    void pageFillsTheFullScreen_data() {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<int>("band");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<QRect>("shown");
        // 800 x 600 with the control bar: 1.6 times, as wide as the screen.
        QTest::newRow("limited by the width")
            << QSize(800, 560) << 0 << true << false << QRect(0, 32, 1280, 896);
        // 400 x 640: 1.6 times, as high as the screen.
        QTest::newRow("limited by the height")
            << QSize(400, 600) << 0 << true << false << QRect(320, 0, 640, 960);
        // 1600 x 1200: made smaller, 0.8 times.
        QTest::newRow("larger than the screen")
            << QSize(1600, 1160) << 0 << true << false << QRect(0, 32, 1280, 928);
        // The band above counts: 800 x 600 again, the page 160 lower.
        QTest::newRow("under a band")
            << QSize(800, 460) << 100 << true << false << QRect(0, 192, 1280, 736);
        QTest::newRow("windowed") << QSize(800, 560) << 0 << false << false
                                  << QRect(0, 0, 800, 560);
        QTest::newRow("a full-screen test previewed")
            << QSize(800, 560) << 0 << true << true << QRect(0, 0, 800, 560);
    }
    void pageFillsTheFullScreen() {
        QFETCH(QSize, page);
        QFETCH(int, band);
        QFETCH(bool, fullScreen);
        QFETCH(bool, preview);
        QFETCH(QRect, shown);
        ProjectBuilder builder(2);
        builder.answer(1, 5);
        builder.project.Geometry.Width = page.width();
        builder.project.Geometry.Height = page.height();
        builder.project.Geometry.HeaderHeight = band;
        builder.project.Parameters.TestFullScreen = fullScreen;
        PlayerDriver driver(builder, 1, preview);
        driver.options.settings.menuFile = false;
        DrivenPlayer& player = driver.run();
        player.show();
        QVERIFY(QTest::qWaitForWindowExposed(&player));

        QTRY_COMPARE(pageOnWindow(player), shown);
        // A video covers the page as it shows.
        const QWidget* video = player.videoScreen();
        QCOMPARE(QRect(video->mapTo(&player, QPoint()), video->size()), shown);
        const QSize form(page.width(), band + page.height() + 40);
        QCOMPARE(player.size(), fullScreen && !preview ? QSize(1280, 1024) : form);
    }

    // A window larger than the test form shows the form at its own size in
    // the middle, the rest in the page colour.
    void windowedFormStaysInTheMiddle() {
        QWidget* form = new QWidget;
        form->setFixedSize(800, 600);
        auto* page = new QWidget(form);
        page->setGeometry(0, 100, 800, 460);
        PageView view(form);
        view.setSurround(Qt::yellow);
        view.resize(1000, 700);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        QCOMPARE(view.rectOnView(page).toRect(), QRect(100, 150, 800, 460));
        const QImage shown = view.grab().toImage();
        QCOMPARE(shown.pixelColor(50, 350), QColor(Qt::yellow));
        QCOMPARE(shown.pixelColor(500, 20), QColor(Qt::yellow));
    }

    // The respondent works the scaled page as an unscaled one: the pointer
    // changes over an answer, a click chooses it, the typed answer takes
    // the keys, and the built-in button answers; the screen kept over the
    // page for a video lets the mouse through.
    void scaledPageTakesTheMouseAndKeys() {
        ProjectBuilder builder(3);
        builder.answer(1, 5);
        TEditAnswer& typed = builder.add<TEditAnswer>(2, QRect(100, 100, 200, 20));
        typed.setRowBalls(1, 4);
        typed.setVariant(1, 1, QStringLiteral("MOSCOW"));
        builder.project.Geometry.Width = 800;
        builder.project.Geometry.Height = 560;
        builder.project.Parameters.TestFullScreen = true;
        PlayerDriver driver(builder);
        DrivenPlayer& player = driver.run();
        player.show();
        QVERIFY(QTest::qWaitForWindowExposed(&player));
        QTRY_COMPARE(player.view()->formScale(), 1.6);
        QWindow* window = player.windowHandle();
        QWidget* answer = player.component(0);
        QVERIFY(player.videoScreen()->isVisible());

        QTest::mouseMove(window, windowPoint(player, answer, answer->rect().center()));
        QTRY_COMPARE(player.view()->viewport()->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(window, Qt::LeftButton, {},
                          windowPoint(player, answer, answer->rect().center()));
        QTRY_COMPARE(player.currentPage(), 2);
        QCOMPARE(player.total(), 5);

        QLineEdit* box = player.lineEdit(0);
        QTest::mouseClick(window, Qt::LeftButton, {}, windowPoint(player, box, QPoint(10, 10)));
        typeOnKeyboard(window, QStringLiteral("MOSCOW"));
        QCOMPARE(box->text(), QStringLiteral("MOSCOW"));
        QPushButton* answerButton = player.answerButton();
        QTest::mouseClick(window, Qt::LeftButton, {},
                          windowPoint(player, answerButton, answerButton->rect().center()));
        QTRY_COMPARE(player.currentPage(), 3);
        QCOMPARE(player.total(), 9);
    }
};

// The tests see the screen of a classroom monitor, whatever the machine's.
int main(int argc, char** argv) {
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    QFile screen(config);
    if (!screen.open(QIODevice::WriteOnly))
        return 1;
    screen.write(R"({"screens": [{"name": "Classroom", "x": 0, "y": 0,)"
                 R"( "width": 1280, "height": 1024, "logicalDpi": 96}]})");
    screen.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    PlayerLook test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_playerlook.moc"
