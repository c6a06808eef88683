/*
 * Exercises NewsWindow against a LocalHttpServer on this computer: the window's look, a page read
 * in the encoding it declares, a fresh request on each show and each "Обновить", failures told in
 * the window as text starting with kCannotConnect, no pictures fetched, and links handed to the
 * desktop through OpenedUrls. shownPage shows the window and waits for pageShown, which comes both
 * for a page and for a failure message.
 */
#include "shell/localhttpserver.h"

#include "shell/newswindow.h"
#include "shell/updatecheck.h"

#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

using namespace zl;
using namespace zl::test;

namespace {

QPushButton* button(const QWidget& window, const QString& text) {
    for (QPushButton* candidate : window.findChildren<QPushButton*>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

// Shows the window and waits for the page or the message about it.
bool shownPage(NewsWindow& news) {
    // The spy is made before show, so a signal sent during show is still caught.
    QSignalSpy shown(&news, &NewsWindow::pageShown);
    news.show();
    return shown.wait(5000);
}

} // namespace

class TestNewsWindow : public QObject {
    Q_OBJECT

private slots:
    void theWindow() {
        NewsWindow news(QUrl("https://zelanto.example/news.html"));
        QCOMPARE(news.windowTitle(), QStringLiteral("Новости о программе"));
        QVERIFY(news.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(news.windowType(), Qt::Tool);
        QVERIFY(news.minimumWidth() >= 300 && news.minimumHeight() >= 200);
        QVERIFY(button(news, "Обновить"));
        QVERIFY(button(news, "OK"));
    }

    // The page as the server sends it, its encoding taken from the page.
    void showsThePage_data() {
        QTest::addColumn<QByteArray>("page");
        QTest::newRow("utf-8") << QString("<html><head><meta charset=\"utf-8\"></head><body>"
                                          "<h1>Вышла новая версия</h1></body></html>")
                                      .toUtf8();
        // The meta tag names a single-byte encoding and the heading bytes are in it, so the window
        // has to take the charset from the page rather than read the body as UTF-8.
        QTest::newRow("windows-1251")
            << QByteArray("<html><head><meta http-equiv=\"Content-Type\" "
                          "content=\"text/html; charset=windows-1251\"></head><body><h1>") +
                   QByteArray(
                       "\xc2\xfb\xf8\xeb\xe0 \xed\xee\xe2\xe0\xff \xe2\xe5\xf0\xf1\xe8\xff") +
                   QByteArray("</h1></body></html>");
    }

    void showsThePage() {
        QFETCH(QByteArray, page);
        LocalHttpServer server;
        server.answer(200, page);
        NewsWindow news(server.url("/news.html"));
        news.setTimeLimit(1000);
        QVERIFY(shownPage(news));
        QVERIFY(news.browser()->toPlainText().contains(QStringLiteral("Вышла новая версия")));
        // One show gives one request; "Обновить" makes it two, and hiding and showing again three.
        QCOMPARE(server.requests().size(), 1);

        // "Обновить" asks again; so does showing the window again.
        QSignalSpy shown(&news, &NewsWindow::pageShown);
        button(news, "Обновить")->click();
        QVERIFY(shown.wait(5000));
        QCOMPARE(server.requests().size(), 2);
        button(news, "OK")->click();
        QVERIFY(!news.isVisible());
        QVERIFY(shownPage(news));
        QCOMPARE(server.requests().size(), 3);
    }

    void failuresAreSaidInTheWindow_data() {
        QTest::addColumn<int>("status"); // 0: no answer
        QTest::newRow("not found") << 404;
        // Status 0 keeps the server silent, so only the time limit set below ends the wait.
        QTest::newRow("no answer within the limit") << 0;
    }

    void failuresAreSaidInTheWindow() {
        QFETCH(int, status);
        LocalHttpServer server;
        if (status)
            server.answer(status, "<h1>Not Found</h1>");
        else
            server.keepSilent();
        NewsWindow news(server.url("/news.html"));
        news.setTimeLimit(300);
        QVERIFY(shownPage(news));
        const QString text = news.browser()->toPlainText();
        QVERIFY2(text.startsWith(kCannotConnect), qPrintable(text));
        // The server's error body never reaches the window's text.
        QVERIFY(!text.contains("Not Found"));
    }

    // Pictures the page names are not loaded, neither from the web nor from
    // this computer's files.
    void noPicturesAreLoaded() {
        QTemporaryDir dir;
        // A picture on disk, to see whether a file address in the page gets loaded.
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString local = dir.filePath("local.png");
        QVERIFY(picture.save(local));
        LocalHttpServer server;
        const QUrl remote = server.url("/picture.png");
        const QUrl file = QUrl::fromLocalFile(local);
        server.answer(200, QString("<p>Новости</p><img src=\"%1\"><img src=\"%2\">")
                               .arg(remote.toString(), file.toString())
                               .toUtf8());
        NewsWindow news(server.url("/news.html"));
        QVERIFY(shownPage(news));
        // Laying out the document is when pictures would be asked for, and processEvents lets any
        // such request reach the server before requests are counted.
        news.browser()->document()->adjustSize();
        QCoreApplication::processEvents();
        QCOMPARE(server.requests().size(), 1);
        const QVariant loaded =
            news.browser()->document()->resource(QTextDocument::ImageResource, file);
        QVERIFY(loaded.value<QImage>().isNull());
        QVERIFY(loaded.toByteArray().isEmpty());
    }

    // Links open in the desktop's browser, resolved against the page; a
    // link to a file of this computer is not followed.
    void linksOpenInTheDesktopsBrowser() {
        LocalHttpServer server;
        server.answer(200, "<p><a href=\"/releases.html\">Подробнее</a> "
                           "<a href=\"https://zelanto.example/forum\">Форум</a> "
                           "<a href=\"file:///etc/passwd\">Файл</a></p>");
        // The "file" scheme is handled too, so a file link that was followed would show up in
        // urls.
        OpenedUrls opened({"http", "https", "file"});
        NewsWindow news(server.url("/news.html"));
        QVERIFY(shownPage(news));
        QTextBrowser* browser = news.browser();
        browser->setFocus();
        // Each Tab moves to the next of the three links and Return follows it.
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(browser, Qt::Key_Tab);
            QTest::keyClick(browser, Qt::Key_Return);
        }
        // The relative "/releases.html" is resolved against the page's address on the server; the
        // file link is absent.
        QCOMPARE(opened.urls, QList<QUrl>({server.url("/releases.html"),
                                           QUrl("https://zelanto.example/forum")}));
        // Following the links made no request of the server, so none of them loaded inside the
        // window.
        QCOMPARE(server.requests().size(), 1);
    }
};

QTEST_MAIN(TestNewsWindow)
#include "moc_localhttpserver.cpp"
#include "test_newswindow.moc"
