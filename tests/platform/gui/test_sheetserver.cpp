/*
 * Exercises SheetServer, which renders workbooks to PNG and converts them between spreadsheet
 * formats through an external helper program, both blocking and through its replied signal. Most
 * tests share one server made in initTestCase, so its startCount accumulates across tests. Tests
 * that kill or misconfigure a server make their own instance, which keeps the shared count at one.
 * Every test that needs the helper begins with REQUIRE_SERVER.
 */
#include "platform/sheetserver.h"
#include "sheetprogram.h"

#include "platform/testsupport.h"

#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <memory>

using namespace zl;
using namespace zl::test;

namespace {

// An undecodable or empty payload gives a null QImage, whose size then fails the comparison with
// the reported size.
QImage pictureOf(const SheetReply& reply) {
    return QImage::fromData(reply.png, "PNG");
}

// Declares the program path under the given name and skips when it is empty; QSKIP returns from
// the calling function, so the macro belongs at the top of a test slot.
#define REQUIRE_SERVER(server)                                                                     \
    const QString server = installedSheetServer();                                                 \
    if (server.isEmpty())                                                                          \
        QSKIP("zelanto-sheet is not installed here (LibreOffice or python3-uno missing)");

} // namespace

class TestSheetServer : public QObject {
    Q_OBJECT

    // One server for the tables' rows, as the editor keeps one.
    std::unique_ptr<SheetServer> m_shared;

private slots:
    void initTestCase() {
        // m_shared stays null where no helper is installed; every test that dereferences it is
        // skipped by REQUIRE_SERVER first.
        if (!installedSheetServer().isEmpty())
            m_shared = std::make_unique<SheetServer>(installedSheetServer());
    }

    // The template's three columns of 12 characters and four rows, at 96
    // pixels to the inch, with one pixel more for the closing grid lines.
    void templateDrawnAtItsNaturalSize() {
        REQUIRE_SERVER(program);
        const SheetReply reply = m_shared->render(templateWorkbook());
        QVERIFY2(reply.ok, qPrintable(reply.error));
        const QImage picture = pictureOf(reply);
        QCOMPARE(picture.size(), reply.size);
        // A range, not one exact size: width must be 201 to 319 pixels and height 51 to 99.
        QVERIFY2(reply.size.width() > 200 && reply.size.width() < 320,
                 qPrintable(QString::number(reply.size.width())));
        QVERIFY2(reply.size.height() > 50 && reply.size.height() < 100,
                 qPrintable(QString::number(reply.size.height())));
        // The header row's ground is tinted, the cells below are white.
        const QColor header = picture.pixelColor(10, 8);
        QVERIFY2(header.blue() > header.red(), qPrintable(header.name()));
        QCOMPARE(picture.pixelColor(10, reply.size.height() - 8), QColor(Qt::white));
    }

    // Each format goes out of the server and comes back as .xlsx that draws
    // as the template does; .xls keeps column widths in its own units, a
    // pixel may go.
    void convertedToXlsx_data() {
        QTest::addColumn<QString>("format");
        QTest::newRow("ods") << "ods";
        QTest::newRow("xls") << "xls";
        QTest::newRow("xlsx") << "xlsx";
    }
    void convertedToXlsx() {
        QFETCH(QString, format);
        REQUIRE_SERVER(program);
        const SheetReply original = m_shared->render(templateWorkbook());
        const SheetReply made = m_shared->convert(templateWorkbook(), "template.xlsx", format);
        QVERIFY2(made.ok, qPrintable(made.error));
        const SheetReply back = m_shared->convert(made.workbook, "book." + format);
        QVERIFY2(back.ok, qPrintable(back.error));
        QVERIFY(back.workbook.startsWith("PK"));
        // For xlsx the round trip may give back identical bytes, so only the other formats must
        // come back changed.
        QVERIFY(back.workbook != made.workbook || format == "xlsx");
        const SheetReply drawn = m_shared->render(back.workbook);
        QVERIFY2(drawn.ok, qPrintable(drawn.error));
        QVERIFY2(
            qAbs(drawn.size.width() - original.size.width()) <= 2 &&
                qAbs(drawn.size.height() - original.size.height()) <= 2,
            qPrintable(QStringLiteral("%1x%2").arg(drawn.size.width()).arg(drawn.size.height())));
        // ods and xlsx must match pixel for pixel; the xls row relies on the two-pixel size
        // tolerance alone.
        if (format != "xls")
            QCOMPARE(pictureOf(drawn), pictureOf(original));
    }

    void unreadableReported_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");
        QTest::newRow("broken zip") << QByteArray("PK\x03\x04 broken") << "book.xlsx"
                                    << "LibreOffice не может прочитать файл.";
        QTest::newRow("text named xls") << QByteArray("just some text\n") << "book.xls"
                                        << "Файл не является книгой электронной таблицы.";
        QTest::newRow("empty") << QByteArray() << "book.ods"
                               << "Файл пуст.";
    }
    void unreadableReported() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(QString, error);
        REQUIRE_SERVER(program);
        const SheetReply reply = m_shared->convert(bytes, name);
        QVERIFY(!reply.ok);
        QVERIFY2(reply.error.startsWith(error), qPrintable(reply.error));
        // An error leaves the server serving.
        QVERIFY(m_shared->render(templateWorkbook()).ok);
        // The count covers every start of the shared server, so this also fails if any earlier
        // test made m_shared restart.
        QCOMPARE(m_shared->startCount(), 1);
    }

    void restartedAfterItDies() {
        REQUIRE_SERVER(program);
        // A private server, so the kill below leaves the shared server's start count untouched.
        SheetServer server(program);
        QVERIFY(server.render(templateWorkbook()).ok);
        QSignalSpy failures(&server, &SheetServer::failed);
        ::kill(pid_t(server.processId()), SIGKILL);
        // The death is noticed asynchronously; the loop waits up to five seconds for isRunning to
        // turn false.
        QTRY_VERIFY_WITH_TIMEOUT(!server.isRunning(), 5000);
        QCOMPARE(failures.size(), 1);
        const SheetReply again = server.render(templateWorkbook());
        QVERIFY2(again.ok, qPrintable(again.error));
        QCOMPARE(server.startCount(), 2);
    }

    void answersComeThroughTheSignal() {
        REQUIRE_SERVER(program);
        QSignalSpy replies(m_shared.get(), &SheetServer::replied);
        const int drawn = m_shared->requestRender(templateWorkbook());
        const int refused = m_shared->requestConvert("not a workbook", "a.ods");
        // Each reply carries the request id and a SheetReply, and they arrive in request order:
        // the render first, then the refused conversion.
        QTRY_COMPARE_WITH_TIMEOUT(replies.size(), 2, SheetServer::kTimeoutMs);
        QCOMPARE(replies[0][0].toInt(), drawn);
        QVERIFY(replies[0][1].value<SheetReply>().ok);
        QCOMPARE(replies[1][0].toInt(), refused);
        QVERIFY(!replies[1][1].value<SheetReply>().ok);
    }

    // Closing its input ends the server and the LibreOffice it started.
    void endsWithItsInput() {
        REQUIRE_SERVER(program);
        auto server = std::make_unique<SheetServer>(program);
        QVERIFY(server->render(templateWorkbook()).ok);
        // Linux proc file listing the direct child process ids of the helper, separated by spaces.
        const QString children =
            QStringLiteral("/proc/%1/task/%1/children").arg(server->processId());
        QFile list(children);
        QVERIFY(list.open(QIODevice::ReadOnly));
        const QList<QByteArray> office = list.readAll().trimmed().split(' ');
        QCOMPARE(office.size(), 1);
        // Destroying the server closes the helper's input; the child's /proc entry must then
        // vanish within ten seconds.
        server.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists("/proc/" + QString::fromLatin1(office[0])),
                                 10000);
    }

    // A server without LibreOffice says so, and is not started again for
    // every request.
    void missingOfficeReported() {
        REQUIRE_SERVER(program);
        const ScopedEnv office("ZELANTO_SHEET_OFFICE", "/nonexistent/soffice.bin");
        SheetServer server(program);
        const SheetReply reply = server.render(templateWorkbook());
        QVERIFY(!reply.ok);
        QVERIFY2(reply.error.startsWith("Сервер листов не запускается: "), qPrintable(reply.error));
        QVERIFY(!server.render(templateWorkbook()).ok);
        // The failed start is remembered: the second render fails without a new start, leaving the
        // count at one.
        QCOMPARE(server.startCount(), 1);
    }

    void missingProgramReported() {
        // No REQUIRE_SERVER: the path never exists, so this test runs even where the helper is
        // missing.
        SheetServer server("/nonexistent/zelanto-sheet");
        const SheetReply reply = server.render("PK");
        QVERIFY(!reply.ok);
        QVERIFY2(reply.error.startsWith("Сервер листов не запускается: "), qPrintable(reply.error));
    }
};

QTEST_MAIN(TestSheetServer)
#include "test_sheetserver.moc"
