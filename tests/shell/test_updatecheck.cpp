/*
 * Exercises the update check from the server's version answer up to the menu commands.
 * versionFromAnswer turns a WebAnswer into a version number or nothing, webEndpoint decides which
 * configured addresses may be used, and updateRequestMail builds the mailto link offered when a
 * newer version exists. theCheck runs an UpdateCheck against a LocalHttpServer and feeds it
 * scripted dialog answers in order. It then compares the shown texts, beeps, request line and
 * opened links. The last two tests write Config.INI and then build the form, whose web actions
 * follow those settings.
 */
#include "editor/editorfixture.h"
#include "shell/localhttpserver.h"

#include "editor/window/mainactions.h"
#include "platform/gui/scripteddialogservice.h"
#include "shell/programinfocommands.h"
#include "shell/updatecheck.h"
#include "shell/webendpoints.h"

#include <QUrlQuery>

using namespace zl;
using namespace zl::test;

// Registered so that QList<Answer> can serve as a data column in theCheck_data.
Q_DECLARE_METATYPE(zl::Answer)

namespace {

// Marks the answer as complete. The cut-off row builds one with the flag false, which shows that
// an incomplete download is refused even with status 200 and a valid number.
WebAnswer complete(int status, const QByteArray& body) {
    return {true, status, body};
}

// Settings of a program directory of the test's own, with the given web
// addresses.
void writeWebSettings(const QMap<QString, QString>& web) {
    // Each key is written to the Web section of Config.INI under ZELANTO_HOME, and QVERIFY fails
    // the running test if the file cannot be saved.
    IniFile ini(QString::fromUtf8(qgetenv("ZELANTO_HOME")) + "/Config/Config.INI");
    for (auto it = web.begin(); it != web.end(); ++it)
        ini.writeString("Web", it.key(), it.value());
    QVERIFY(ini.save());
}

} // namespace

class TestUpdateCheck : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs an answer with the expected number. Only a complete 200 answer counts, and
    // only if its body, once blanks and line ends around it are dropped, is one run of decimal
    // digits.
    void versionAnswers_data() {
        QTest::addColumn<WebAnswer>("answer");
        QTest::addColumn<qint64>("version"); // -1 for none
        QTest::newRow("a number") << complete(200, "203111") << qint64(203111);
        QTest::newRow("a line of a text file") << complete(200, "203111\r\n") << qint64(203111);
        QTest::newRow("blanks around") << complete(200, "  203110 \n") << qint64(203110);
        // kVersionAnswerLimit - 6 spaces plus 6 digits makes a body of exactly kVersionAnswerLimit
        // bytes, which is accepted. The next row is one byte longer and is refused, so the limit
        // is inclusive.
        QTest::newRow("exactly the limit")
            << complete(200, QByteArray(kVersionAnswerLimit - 6, ' ') + "203111") << qint64(203111);
        QTest::newRow("over the limit")
            << complete(200, QByteArray(kVersionAnswerLimit - 5, ' ') + "203111") << qint64(-1);
        QTest::newRow("not found") << complete(404, "203111") << qint64(-1);
        QTest::newRow("server error") << complete(500, "203111") << qint64(-1);
        QTest::newRow("no answer") << WebAnswer{} << qint64(-1);
        QTest::newRow("cut off") << WebAnswer{false, 200, "203111"} << qint64(-1);
        QTest::newRow("empty") << complete(200, "") << qint64(-1);
        // Anything besides the digits rejects the whole answer, whether words, markup, a second
        // line, a sign, a hex prefix or a decimal point; no number is picked out of it.
        QTest::newRow("words") << complete(200, "версия 203111") << qint64(-1);
        QTest::newRow("a page") << complete(200, "<html>203111</html>") << qint64(-1);
        QTest::newRow("two numbers") << complete(200, "203111\n203112") << qint64(-1);
        QTest::newRow("a sign") << complete(200, "+203111") << qint64(-1);
        QTest::newRow("negative") << complete(200, "-1") << qint64(-1);
        QTest::newRow("hexadecimal") << complete(200, "0x31A27") << qint64(-1);
        QTest::newRow("a fraction") << complete(200, "203111.5") << qint64(-1);
        // Nineteen nines exceed the largest qint64, 9223372036854775807, so a value that would
        // overflow is refused.
        QTest::newRow("too many digits") << complete(200, QByteArray(19, '9')) << qint64(-1);
    }

    void versionAnswers() {
        QFETCH(WebAnswer, answer);
        QFETCH(qint64, version);
        // value_or(-1) lets the -1 rows stand for no version at all.
        QCOMPARE(versionFromAnswer(answer).value_or(-1), version);
    }

    // Only https addresses, or http to a loopback host, are usable. Blank settings, other schemes,
    // and addresses without a host or a scheme are not.
    void endpoints_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("usable");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank") << "   " << false;
        QTest::newRow("https") << "https://zelanto.example/version.txt" << true;
        QTest::newRow("https in capitals") << "HTTPS://zelanto.example/" << true;
        QTest::newRow("http") << "http://zelanto.example/version.txt" << false;
        QTest::newRow("http to 127.0.0.1") << "http://127.0.0.1:8000/version.txt" << true;
        QTest::newRow("http to 127.0.0.2") << "http://127.0.0.2/version.txt" << true;
        QTest::newRow("http to ::1") << "http://[::1]:8000/version.txt" << true;
        QTest::newRow("http to localhost") << "http://localhost/news.html" << true;
        QTest::newRow("http to a look-alike") << "http://localhost.example/news.html" << false;
        QTest::newRow("http to 127.0.0.1 as a user name")
            << "http://127.0.0.1@evil.example/" << false;
        QTest::newRow("ftp") << "ftp://zelanto.example/version.txt" << false;
        QTest::newRow("a file") << "file:///etc/passwd" << false;
        QTest::newRow("no host") << "https:///version.txt" << false;
        QTest::newRow("no scheme") << "zelanto.example/version.txt" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
    }

    void endpoints() {
        QFETCH(QString, setting);
        QFETCH(bool, usable);
        QCOMPARE(webEndpoint(setting).has_value(), usable);
    }

    // Addresses holding characters that carry meaning in a URL (?, #, %, &, +), which must be
    // encoded so they stay part of the path.
    void updateMail_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("plain") << "support@zelanto.example";
        QTest::newRow("a question mark") << "who?@zelanto.example";
        QTest::newRow("a hash") << "a#b@zelanto.example";
        QTest::newRow("a percent sign") << "a%20b@zelanto.example";
        QTest::newRow("an ampersand and a plus") << "a&b+c@zelanto.example";
    }

    // Whatever the address holds, the mail goes to it with the subject and
    // the body whole.
    void updateMail() {
        // The link is written fully encoded and parsed again in strict mode. A character left raw
        // would shift the path, add a fragment or split the query beyond its two items, subject
        // and body; the body ends with 203110, the number kInstalledVersion yields here.
        QFETCH(QString, address);
        const QUrl mail = updateRequestMail(address, kInstalledVersion);
        const QUrl reread(mail.toString(QUrl::FullyEncoded), QUrl::StrictMode);
        QVERIFY(reread.isValid());
        QCOMPARE(reread.scheme(), QStringLiteral("mailto"));
        QCOMPARE(reread.path(QUrl::FullyDecoded), address);
        QVERIFY(!reread.hasFragment());
        const QUrlQuery query(reread);
        QCOMPARE(query.queryItems().size(), 2);
        QCOMPARE(query.queryItemValue("subject", QUrl::FullyDecoded),
                 QStringLiteral("New Version"));
        QCOMPARE(query.queryItemValue("body", QUrl::FullyDecoded),
                 QStringLiteral("Требуется обновление!\r\nТекущая версия:203110"));
    }

    // Pins the exact encoded text: spaces become %20, the exclamation mark, CR LF and colon are
    // percent-encoded, and the Cyrillic body appears as its UTF-8 bytes.
    void plainMailText() {
        QCOMPARE(updateRequestMail("support@zelanto.example", 203110).toString(QUrl::FullyEncoded),
                 QStringLiteral("mailto:support@zelanto.example?subject=New%20Version&body="
                                "%D0%A2%D1%80%D0%B5%D0%B1%D1%83%D0%B5%D1%82%D1%81%D1%8F%20"
                                "%D0%BE%D0%B1%D0%BD%D0%BE%D0%B2%D0%BB%D0%B5%D0%BD%D0%B8%D0%B5%21"
                                "%0D%0A%D0%A2%D0%B5%D0%BA%D1%83%D1%89%D0%B0%D1%8F%20"
                                "%D0%B2%D0%B5%D1%80%D1%81%D0%B8%D1%8F%3A203110"));
    }

    // Status 0 makes the server stay silent, so the check runs into its time limit. answers are
    // the Yes/No replies the dialog service gives in order, texts the messages expected, and mails
    // how many mailto links get opened.
    void theCheck_data() {
        QTest::addColumn<int>("status"); // 0: the server keeps silent
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("supportMail");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("mails");

        const QString mail = QStringLiteral("support@zelanto.example");
        QTest::newRow("newer, a mail asked for")
            << 200 << QByteArray("203111\n") << mail << QList<Answer>{Answer::Yes}
            << QStringList{kNewerVersionQuestion} << 1;
        QTest::newRow("newer, no mail")
            << 200 << QByteArray("203111") << mail << QList<Answer>{Answer::No}
            << QStringList{kNewerVersionQuestion} << 0;
        // With no support mail, a Yes to the question leads to a second message, kNoSupportMail,
        // and no link.
        QTest::newRow("newer, no address to ask")
            << 200 << QByteArray("999999") << QString() << QList<Answer>{Answer::Yes}
            << QStringList{kNewerVersionQuestion, kNoSupportMail} << 0;
        // A number equal to or lower than the installed 203110 produces kNoNewerVersion and asks
        // nothing.
        QTest::newRow("the same") << 200 << QByteArray("203110") << mail << QList<Answer>{}
                                  << QStringList{kNoNewerVersion} << 0;
        QTest::newRow("older") << 200 << QByteArray("203109") << mail << QList<Answer>{}
                               << QStringList{kNoNewerVersion} << 0;
        // Every refused answer reports kCannotConnect, whether it is not a number, a 404, an
        // over-long body or no reply in time.
        QTest::newRow("not a number") << 200 << QByteArray("<html>Not here</html>") << mail
                                      << QList<Answer>{} << QStringList{kCannotConnect} << 0;
        QTest::newRow("not found") << 404 << QByteArray("203111") << mail << QList<Answer>{}
                                   << QStringList{kCannotConnect} << 0;
        // 6 digits plus 8000 spaces make 8006 bytes, far past the answer limit.
        QTest::newRow("more than 4 KiB")
            << 200 << (QByteArray("203111") + QByteArray(8000, ' ')) << mail << QList<Answer>{}
            << QStringList{kCannotConnect} << 0;
        QTest::newRow("no answer within the limit")
            << 0 << QByteArray() << mail << QList<Answer>{} << QStringList{kCannotConnect} << 0;
    }

    // The whole check against a web server of the test's own.
    void theCheck() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, supportMail);
        QFETCH(QList<Answer>, answers);
        QFETCH(QStringList, texts);
        QFETCH(int, mails);
        LocalHttpServer server;
        if (status == 0)
            server.keepSilent();
        else
            server.answer(status, body);
        // opened collects the mailto links the check asks to open, so they can be counted and
        // compared.
        OpenedUrls opened({"mailto"});
        // The queued answers stand in for the user's replies to each question in turn.
        ScriptedDialogService::Scope dialogs;
        for (Answer answer : answers)
            dialogs->answers.enqueue(answer);
        QWidget window;
        UpdateCheck check(&window);
        // A 300 ms limit keeps the silent-server row short, well under the 5000 ms wait for
        // finished.
        check.setTimeLimit(300);
        QSignalSpy finished(&check, &UpdateCheck::finished);
        check.start(server.url("/version.txt"), supportMail);
        QVERIFY(finished.wait(5000));

        // Each message shown comes with one beep. The first message offers Yes/No only when it is
        // the newer-version question; otherwise it has just Ok.
        QCOMPARE(dialogs->texts(), texts);
        QCOMPARE(dialogs->beeps, texts.size());
        QCOMPARE(dialogs->messages.first().buttons, texts.first() == kNewerVersionQuestion
                                                        ? MessageButtons::YesNo
                                                        : MessageButtons::Ok);
        // Whatever the outcome, exactly one GET is made for the path given to start, and it
        // carries the User-Agent header.
        QCOMPARE(server.requests(), QList<QByteArray>{"GET /version.txt HTTP/1.1"});
        QVERIFY(server.lastHeaders().contains("User-Agent: MyApp"));
        QCOMPARE(opened.urls.size(), mails);
        // The opened link must equal what updateRequestMail builds for the installed version.
        if (mails)
            QCOMPARE(opened.urls.first(), updateRequestMail(supportMail, kInstalledVersion));
    }

    // Empty addresses, plain http to another host and ftp leave the command disabled, just as
    // webEndpoint refuses them.
    void commandsFollowTheSettings_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("none") << "" << false;
        QTest::newRow("https") << "https://zelanto.example/x" << true;
        QTest::newRow("http elsewhere") << "http://zelanto.example/x" << false;
        QTest::newRow("http here") << "http://127.0.0.1:8000/x" << true;
        QTest::newRow("ftp") << "ftp://zelanto.example/x" << false;
    }

    // Each web command needs its own address.
    void commandsFollowTheSettings() {
        // Each pass writes a single key, so the two other web commands must stay disabled while
        // About is always enabled.
        QFETCH(QString, address);
        QFETCH(bool, enabled);
        for (const char* key : {"VersionFile", "NewsPage", "HomePage"}) {
            // Each key gets a fresh EditorHome and form, and the setting is written before
            // makeForm, so the form is built with it.
            EditorHome home;
            writeWebSettings({{key, address}});
            ScriptedDialogService::Scope dialogs;
            auto form = makeForm();
            MainActions& a = form->actions();
            QCOMPARE(a.checkUpdate->isEnabled(), enabled && key == QLatin1String("VersionFile"));
            QCOMPARE(a.news->isEnabled(), enabled && key == QLatin1String("NewsPage"));
            QCOMPARE(a.homePage->isEnabled(), enabled && key == QLatin1String("HomePage"));
            QVERIFY(a.about->isEnabled());
        }
    }

    // From the menu, with the addresses in Config.INI.
    void theMenuChecksAndOpensTheHomePage() {
        // The check URL points at the local server, which makes plain http usable here; only the
        // home page needs https.
        LocalHttpServer server;
        server.answer(200, "203111");
        EditorHome home;
        writeWebSettings({{"VersionFile", server.url("/version.txt").toString()},
                          {"HomePage", "https://zelanto.example/"},
                          {"SupportMail", "support@zelanto.example"}});
        // Both schemes are recorded, so the mail from answering Yes and the home page land in one
        // list in the order they were opened.
        OpenedUrls opened({"https", "mailto"});
        ScriptedDialogService::Scope dialogs;
        dialogs->answers.enqueue(Answer::Yes);
        auto form = makeForm();
        // The spy watches the UpdateCheck owned by the form's ProgramInfoCommands, the one the
        // menu action starts.
        QSignalSpy finished(&form->findChild<ProgramInfoCommands*>()->updateCheck(),
                            &UpdateCheck::finished);
        form->actions().checkUpdate->trigger();
        QVERIFY(finished.wait(5000));
        QCOMPARE(dialogs->texts(), QStringList{kNewerVersionQuestion});
        form->actions().homePage->trigger();
        // The mail comes first because the check had finished, and the Yes had been given, before
        // the home page command ran.
        QCOMPARE(opened.urls, QList<QUrl>({updateRequestMail("support@zelanto.example", 203110),
                                           QUrl("https://zelanto.example/")}));
    }
};

// Also compiles the moc output of LocalHttpServer and of this file's Q_OBJECT class into the test.
QTEST_MAIN(TestUpdateCheck)
#include "moc_localhttpserver.cpp"
#include "test_updatecheck.moc"
