/*
 * Exercises EquationServer, which renders TeX to SVG through an external helper process, both
 * through the blocking render and through request ids answered by the replied signal. The helper
 * starts lazily on the first request and restarts after it dies. After a failed start it is not
 * restarted until retryStart is called. startCount, startFailure and the failed signal expose
 * these transitions. Exit and startup failures are tested with short shell scripts written to
 * temporary folders, so those tests need no install.
 */
#include "platform/equationserver.h"

#include "testsupport.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <memory>

using namespace zl;

namespace {

// The server the build put beside the editor; it is there where the install
// script installed node and MathJax.
QString installedServer() {
    // ZL_PROGRAM_DIR is a build-time string joined to the name; a missing or non-executable file
    // yields an empty path, which REQUIRE_SERVER turns into a skip.
    const QString path = QStringLiteral(ZL_PROGRAM_DIR "/zelanto-equation");
    return QFileInfo(path).isExecutable() ? path : QString();
}

// A stand-in server that cannot load MathJax, in `dir`; empty when it could
// not be written.
QString serverWithoutMathJax(const QTemporaryDir& dir) {
    const QString program = dir.filePath("zelanto-equation");
    // The script prints one JSON line with a fatal field and exits 1; the tests below expect that
    // text to end up after the start-failure prefix.
    const QByteArray script = "#!/bin/sh\necho '{\"fatal\":\"MathJax not found\"}'\nexit 1\n";
    return writeExecutable(program, script) ? program : QString();
}

#define REQUIRE_SERVER(server)                                                                   \
    const QString server = installedServer();                                                    \
    if (server.isEmpty())                                                                        \
        QSKIP("zelanto-equation is not installed here (node or MathJax missing)");

} // namespace

class TestEquationServer : public QObject {
    Q_OBJECT

    // One server for the tables' rows, as the editor keeps one.
    std::unique_ptr<EquationServer> m_shared;

private slots:
    void initTestCase() {
        if (!installedServer().isEmpty())
            m_shared = std::make_unique<EquationServer>(installedServer());
    }

    void texInSvgOut_data() {
        QTest::addColumn<QString>("tex");
        QTest::addColumn<bool>("display");
        QTest::newRow("fraction with a root") << "\\frac{1}{\\sqrt{2}}" << true;
        QTest::newRow("cube root") << "\\sqrt[3]{x}" << true;
        QTest::newRow("matrix") << "\\begin{pmatrix} a & b \\\\ c & d \\end{pmatrix}" << true;
        QTest::newRow("sum inline") << "\\sum_{i=1}^{n} i^2" << false;
        QTest::newRow("cyrillic text") << "\\text{площадь } S = \\pi r^2" << true;
    }
    void texInSvgOut() {
        QFETCH(QString, tex);
        QFETCH(bool, display);
        REQUIRE_SERVER(program);
        EquationServer& server = *m_shared;
        // The options carry the display flag and an em size of 16.
        const EquationReply reply = server.render(tex, {display, 16});
        QVERIFY2(reply.ok, qPrintable(reply.error));
        QVERIFY(reply.svg.startsWith("<svg"));
        // currentColor lets the drawing take the surrounding text colour, and the px check
        // requires its sizes in pixels.
        QVERIFY(reply.svg.contains("currentColor"));
        QVERIFY(reply.svg.contains("px\""));
        QVERIFY(reply.size.width() > 4 && reply.size.height() > 4);
    }

    void largerEmGivesLargerFormula() {
        REQUIRE_SERVER(program);
        EquationServer server(program);
        const EquationReply small = server.render("x^2", {true, 16});
        const EquationReply large = server.render("x^2", {true, 32});
        QVERIFY(small.ok && large.ok);
        // Doubling the em doubles the width up to rounding: a small width of 20.3 gives
        // qRound(40.6) = 41, which the large width must also round to.
        QCOMPARE(qRound(large.size.width()), qRound(2 * small.size.width()));
    }

    void texErrorReported_data() {
        QTest::addColumn<QString>("tex");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing brace") << "\\frac{a" << "Missing close brace";
        QTest::newRow("unknown command") << "\\nosuchthing x" << "Undefined control sequence";
        QTest::newRow("extra brace") << "a}" << "Extra close brace";
    }
    void texErrorReported() {
        QFETCH(QString, tex);
        QFETCH(QString, error);
        REQUIRE_SERVER(program);
        EquationServer& server = *m_shared;
        const EquationReply reply = server.render(tex);
        QVERIFY(!reply.ok);
        // The TeX error message need only appear somewhere in the error text.
        QVERIFY2(reply.error.contains(error), qPrintable(reply.error));
        // An error leaves the server serving.
        QVERIFY(server.render("y").ok);
        // Counts starts of the shared server across all tests, so any earlier restart of m_shared
        // fails this too.
        QCOMPARE(server.startCount(), 1);
    }

    void oneServerForManyRequests() {
        REQUIRE_SERVER(program);
        EquationServer server(program);
        // A private server starts at zero, and nothing runs until the first request.
        QVERIFY(!server.isRunning());
        QSignalSpy replies(&server, &EquationServer::replied);
        const int first = server.request("a");
        const int second = server.request("\\frac{");
        // request starts the helper and returns its id without waiting for the answer.
        QVERIFY(server.isRunning());
        // Both requests go to one process; replies come back in order with the ids request
        // returned, and the failing fraction causes no restart.
        QTRY_COMPARE_WITH_TIMEOUT(replies.size(), 2, 10000);
        QCOMPARE(replies[0][0].toInt(), first);
        QVERIFY(replies[0][1].value<EquationReply>().ok);
        QCOMPARE(replies[1][0].toInt(), second);
        QVERIFY(!replies[1][1].value<EquationReply>().ok);
        QCOMPARE(server.startCount(), 1);
    }

    void restartedAfterItDies() {
        REQUIRE_SERVER(program);
        EquationServer server(program);
        QVERIFY(server.render("a").ok);
        QSignalSpy failures(&server, &EquationServer::failed);
        ::kill(pid_t(server.processId()), SIGKILL);
        QTRY_VERIFY_WITH_TIMEOUT(!server.isRunning(), 5000);
        QCOMPARE(failures.size(), 1);
        const EquationReply again = server.render("b^2");
        QVERIFY2(again.ok, qPrintable(again.error));
        QCOMPARE(server.startCount(), 2);
    }

    // A server that ends without answering fails the request in words the
    // author reads, and is started again for the next one.
    void unansweredRequestFails() {
        QTemporaryDir dir;
        const QString program = dir.filePath("zelanto-equation");
        // The script reads the request line and exits 3 without writing any answer.
        QVERIFY(writeExecutable(program, "#!/bin/sh\nread line\nexit 3\n"));
        EquationServer server(program);
        QSignalSpy replies(&server, &EquationServer::replied);
        const EquationReply reply = server.render("x");
        QVERIFY(!reply.ok);
        QCOMPARE(reply.error, QStringLiteral("Сервер формул завершил работу."));
        // Even the blocking render emits replied, once, for its own request.
        QCOMPARE(replies.size(), 1);
        QVERIFY(!server.render("y").ok);
        // The second render starts a new process, which exits the same way, giving two starts.
        QCOMPARE(server.startCount(), 2);
    }

    void fatalMessageReported() {
        QTemporaryDir dir;
        EquationServer server(serverWithoutMathJax(dir));
        QSignalSpy failures(&server, &EquationServer::failed);
        QVERIFY(!server.render("x").ok);
        // failed may be delivered after render has returned, hence the waiting comparison.
        QTRY_COMPARE(failures.size(), 1);
        QCOMPARE(failures[0][0].toString(),
                 QStringLiteral("Сервер формул не запускается: MathJax not found"));
    }

    // A server that cannot start is not started again for every request
    // (a preview asks at each keystroke); it is tried again when asked to.
    void failedStartTriedAgainOnlyWhenAsked() {
        QTemporaryDir dir;
        EquationServer server(serverWithoutMathJax(dir));
        QSignalSpy failures(&server, &EquationServer::failed);
        QVERIFY(!server.render("x").ok);
        QTRY_COMPARE(failures.size(), 1);
        const QString why = QStringLiteral("Сервер формул не запускается: MathJax not found");
        QCOMPARE(server.startFailure(), why);
        QSignalSpy replies(&server, &EquationServer::replied);
        server.request("y");
        // The stored failure answers at once: replied has already been emitted when request
        // returns, with no event loop run.
        QCOMPARE(replies.size(), 1);
        QCOMPARE(replies[0][1].value<EquationReply>().error, why);
        QCOMPARE(server.startCount(), 1);
        QCOMPARE(failures.size(), 1);

        // retryStart clears the stored failure; the next render launches the script again, which
        // fails again, making two starts.
        server.retryStart();
        QVERIFY(server.startFailure().isEmpty());
        QVERIFY(!server.render("z").ok);
        QCOMPARE(server.startCount(), 2);
    }

    void missingProgram() {
        EquationServer server(QStringLiteral("/nonexistent/zelanto-equation"));
        QSignalSpy failures(&server, &EquationServer::failed);
        const EquationReply reply = server.render("x");
        QVERIFY(!reply.ok);
        QVERIFY(reply.error.startsWith(QStringLiteral("Сервер формул не запускается")));
        // For a program that cannot be found, failed has already been emitted when render returns,
        // and startFailure holds the same text as the reply.
        QCOMPARE(failures.size(), 1);
        QCOMPARE(server.startFailure(), reply.error);
        QVERIFY(!server.render("y").ok);
        QCOMPARE(server.startCount(), 1);
    }
};

QTEST_GUILESS_MAIN(TestEquationServer)
#include "test_equationserver.moc"
