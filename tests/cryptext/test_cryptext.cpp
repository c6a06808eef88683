// The console program as the editor and the compile step run it, and the
// free reader 7z as the peer that must open what it writes.

#include "cryptext/rar/rarreader.h"
#include "cryptext/rar/rarwriter.h"
#include "sampletree.h"

#include "filesizelimit.h"

#include <QtTest>
#include <cerrno>
#include <cstring>

using namespace zl;

namespace {

// The default exitCode of -1 marks a process that did not start or did not exit normally.
struct Result {
    int exitCode = -1;
    QString error;
    QString output;
};

Result run(const QString& program, const QStringList& arguments, const QByteArray& input = {},
           const QString& folder = {}) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start();
    if (!process.waitForStarted())
        return {};
    // Closing the write channel gives the program end of input, so one that reads standard input
    // does not wait for more.
    process.write(input);
    process.closeWriteChannel();
    // Waits at most 120000 ms, that is two minutes.
    process.waitForFinished(120000);
    if (process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError()),
            QString::fromUtf8(process.readAllStandardOutput())};
}

Result cryptext(const QStringList& arguments, const QByteArray& input = {},
                const QString& folder = {}) {
    // ZL_PROGRAM_DIR must be a string literal, because it is joined to "/Cryptext" at compile
    // time.
    return run(ZL_PROGRAM_DIR "/Cryptext", arguments, input, folder);
}

QString sevenZip() {
    // Empty when no 7z is on the search path; the tests check for that before using it.
    return QStandardPaths::findExecutable("7z");
}

// The names 7z lists in an archive, in its technical listing.
QStringList sevenZipNames(const QString& listing) {
    QStringList names;
    const QStringList lines = listing.split('\n');
    // The loop starts at the separator line. For example, "Path = question/1/struct.ini" yields
    // "question/1/struct.ini", since 7 is the length of "Path = ". Without a separator, indexOf
    // gives -1 and the list stays empty.
    for (qsizetype i = lines.indexOf("----------"); i >= 0 && i < lines.size(); ++i)
        if (lines.at(i).startsWith("Path = "))
            names << lines.at(i).mid(7).trimmed();
    // Sorted so that it compares with snapshot keys, which come from a QMap in key order.
    names.sort();
    return names;
}

QList<RarReader::Entry> entriesOf(const QString& archive) {
    QFile file(archive);
    // A missing archive gives an empty list, which tests catch with a separate check that it is
    // not empty.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const RarReader reader(file);
    return reader.entries();
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestCryptext : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void usageErrors_data();
    void usageErrors();
    void passwordFromStandardInput();
    void emptyPasswordLineMeansNone();
    void exitCodesTellFailuresApart_data();
    void exitCodesTellFailuresApart();
    void sevenZipOpensOurArchives_data();
    void sevenZipOpensOurArchives();
    void buildsCompiledTestPackage();
    void sevenZipReadsTheCompileCommands_data();
    void sevenZipReadsTheCompileCommands();
    void fullDiskNamesTheCause();

private:
    QString path(const QString& name) const { return m_temp.filePath(name); }
    QStringList packArguments(const QString& archive) const;

    QTemporaryDir m_temp;
    QString m_sample;
};

void TestCryptext::initTestCase() {
    QVERIFY(m_temp.isValid());
    // A failure in initTestCase stops the whole test run with this message.
    QVERIFY2(QFile::exists(ZL_PROGRAM_DIR "/Cryptext"), "Cryptext is not built");
    m_sample = path("sample");
    SampleTree::build(m_sample);
}

// The editor's pack command, with the password on standard input.
QStringList TestCryptext::packArguments(const QString& archive) const {
    // A "-p" with no password attached makes the program read the password from standard input, as
    // the tests below feed it.
    return {"a", "-ep1", "-y", "-c", "-r", "-s", "-p", "-m2", archive, m_sample + "/*.*"};
}

void TestCryptext::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("nothing") << QStringList{};
    QTest::newRow("unknown command") << QStringList{"l", "a.rar"};
    QTest::newRow("unknown switch") << QStringList{"a", "-v", "a.rar", "x/*.*"};
    QTest::newRow("level out of range") << QStringList{"a", "-m6", "a.rar", "x/*.*"};
    QTest::newRow("level without digit") << QStringList{"a", "-m", "a.rar", "x/*.*"};
    QTest::newRow("level of two digits") << QStringList{"a", "-m33", "a.rar", "x/*.*"};
    QTest::newRow("no archive") << QStringList{"x", "-pabc"};
    QTest::newRow("lock with extra argument") << QStringList{"k", "a.rar", "b"};
    QTest::newRow("extract with two folders") << QStringList{"x", "a.rar", "b", "c"};
}

void TestCryptext::usageErrors() {
    QFETCH(QStringList, arguments);
    // Run in the temporary folder, so a relative "a.rar" would be created there; the last check
    // makes sure none was.
    const Result result = cryptext(arguments, {}, m_temp.path());
    QCOMPARE(result.exitCode, 1);
    QVERIFY(result.error.startsWith("Cryptext: "));
    QVERIFY(result.error.contains("Использование"));
    QVERIFY(!QFile::exists(path("a.rar")));
}

void TestCryptext::passwordFromStandardInput() {
    const QString archive = path("stdin.zlt");
    QCOMPARE(cryptext(packArguments(archive), "Tbe#p42M\n").exitCode, 0);
    for (const RarReader::Entry& entry : entriesOf(archive))
        QVERIFY(entry.header.isDirectory() || entry.header.isEncrypted());
    // Without this check, the loop above would also pass on an archive with no entries.
    QVERIFY(!entriesOf(archive).isEmpty());

    const QString out = path("stdin-out");
    // The packing password ended in "\n", and this one ends in "\r\n"; both line endings must give
    // the same password.
    QCOMPARE(cryptext({"x", "-p", archive, out}, "Tbe#p42M\r\n").exitCode, 0);
    QVERIFY(SampleTree::snapshot(out) == SampleTree::snapshot(m_sample));

    const QString wrongOut = path("stdin-wrong");
    const Result wrong = cryptext({"x", "-p", archive, wrongOut}, "Tbe#p42\n");
    // The password lacks its last character: exit code 3 and exactly one line on standard error.
    QCOMPARE(wrong.exitCode, 3);
    QCOMPARE(wrong.error.count('\n'), 1);
    QVERIFY(SampleTree::snapshot(wrongOut).isEmpty());
    // An empty line means no password, which also fails on an encrypted archive; so does leaving
    // out -p.
    QCOMPARE(cryptext({"x", "-p", archive, wrongOut}, "\n").exitCode, 3);
    QCOMPARE(cryptext({"x", archive, wrongOut}).exitCode, 3);
    QVERIFY(SampleTree::snapshot(wrongOut).isEmpty());
}

void TestCryptext::emptyPasswordLineMeansNone() {
    const QString archive = path("open.zlt");
    // A line holding only "\n" packs with no password, so no entry is encrypted.
    QCOMPARE(cryptext(packArguments(archive), "\n").exitCode, 0);
    for (const RarReader::Entry& entry : entriesOf(archive))
        QVERIFY(!entry.header.isEncrypted());

    const QString out = path("open-out");
    QCOMPARE(cryptext({"x", "-p", archive, out}, "\n").exitCode, 0);
    QVERIFY(SampleTree::snapshot(out) == SampleTree::snapshot(m_sample));
}

void TestCryptext::exitCodesTellFailuresApart_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");

    const QString good = path("codes.rar");
    QCOMPARE(cryptext({"a", "-r", good, m_sample + "/*"}).exitCode, 0);
    QFile::copy(good, path("codes-locked.rar"));
    QCOMPARE(cryptext({"k", path("codes-locked.rar")}).exitCode, 0);
    // The first 1000 bytes of a good archive serve as the damaged one.
    SampleTree::writeFile(path("codes-truncated.rar"), readAll(good).left(1000));
    QFile hostile(path("codes-hostile.rar"));
    QVERIFY(hostile.open(QIODevice::WriteOnly));
    RarWriter writer(hostile);
    writer.begin();
    // A folder entry that escapes: extracted into codes-out it would become the temporary folder's
    // "outside", which every row checks is absent.
    writer.addDirectory("../outside", QDateTime::currentDateTime(), 0755);
    writer.finish();
    hostile.close();

    // From the rows: 2 is damaged or not an archive, 4 a missing input, 5 an unsafe entry, 6 a
    // locked archive.
    QTest::newRow("damaged") << QStringList{"x", path("codes-truncated.rar"), path("codes-out")}
                             << 2;
    QTest::newRow("not an archive") << QStringList{"k", m_sample + "/config.ini"} << 2;
    QTest::newRow("missing archive")
        << QStringList{"x", path("missing.rar"), path("codes-out")} << 4;
    QTest::newRow("missing folder")
        << QStringList{"a", path("codes-new.rar"), path("nowhere/*.*")} << 4;
    QTest::newRow("unsafe entry") << QStringList{"x", path("codes-hostile.rar"), path("codes-out")}
                                  << 5;
    QTest::newRow("locked archive")
        << QStringList{"a", "-o+", "-r", "-m0", path("codes-locked.rar"), m_sample + "/*"} << 6;
}

void TestCryptext::exitCodesTellFailuresApart() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    const Result result = cryptext(arguments);
    QCOMPARE(result.exitCode, exitCode);
    QVERIFY(result.error.startsWith("Cryptext: "));
    // Every failure prints exactly one line on standard error.
    QCOMPARE(result.error.count('\n'), 1);
    QVERIFY(!QFile::exists(m_temp.filePath("outside")));
}

// The disk fills up while the archive is written (here a file-size limit,
// which the archiver inherits): it says why and leaves no archive behind.
void TestCryptext::fullDiskNamesTheCause() {
    const QString archive = path("full.zlt");
    Result result;
    {
        // 65536 bytes is far below the 5 MB sample binary. The child process inherits the limit,
        // and the block ends it before the checks.
        const FileSizeLimit limit(65536);
        QVERIFY(limit.active());
        result = cryptext(packArguments(archive), "Tbe#p42M\n");
    }
    QCOMPARE(result.exitCode, 4);
    QCOMPARE(result.error, QStringLiteral("Cryptext: Не удалось записать архив: ") +
                               QString::fromLocal8Bit(std::strerror(EFBIG)) + "\n");
    // The partly written archive must be removed.
    QVERIFY(!QFile::exists(archive));
}

void TestCryptext::sevenZipOpensOurArchives_data() {
    QTest::addColumn<QString>("password");
    QTest::newRow("project password") << "Tbe#p42M";
    QTest::newRow("password over 28 characters") << "Пароль длиннее двадцати восьми знаков";
    QTest::newRow("no password") << QString();
}

void TestCryptext::sevenZipOpensOurArchives() {
    QFETCH(QString, password);
    QVERIFY2(!sevenZip().isEmpty(), "7z is missing: scripts/install-deps.sh installs p7zip-full");
    const QString archive = path("peer.rar");
    // The empty-password row sends only "\n", which packs without a password.
    QCOMPARE(cryptext(packArguments(archive), password.toUtf8() + '\n').exitCode, 0);

    // With no password this becomes just "-p".
    const Result listing = run(sevenZip(), {"l", "-slt", "-p" + password, archive});
    QCOMPARE(listing.exitCode, 0);
    // Both lists are sorted: sevenZipNames sorts its list, and QMap keys come in order.
    QCOMPARE(sevenZipNames(listing.output), SampleTree::snapshot(m_sample).keys());

    const QString out = path("peer-out");
    QDir(out).removeRecursively();
    const Result extracted = run(sevenZip(), {"x", "-y", "-p" + password, "-o" + out, archive});
    QVERIFY2(extracted.exitCode == 0, qPrintable(extracted.output + extracted.error));
    QVERIFY(SampleTree::snapshot(out) == SampleTree::snapshot(m_sample));
}

// The compile step appends the package to a copy of the self-extracting
// module, then locks it.
void TestCryptext::buildsCompiledTestPackage() {
    const QString staging = path("Compil/Temp");
    SampleTree::writeFile(staging + "/Arh", "archiver");
    SampleTree::writeFile(staging + "/Simulator", "player");
    SampleTree::writeFile(staging + "/Config/Config.INI", "[TestGeneral]\r\nMenuFile=1\r\n");
    SampleTree::writeFile(staging + "/Cursors/Hand.cur", "cursor");
    SampleTree::writeFile(staging + "/Test.zlt", "Zlt2 project");
    // The literal is split because a hex escape takes every hex digit that follows it, so
    // "\x7fE..." would swallow the "E".
    const QByteArray program = QByteArray("\x7f"
                                          "ELF module ") +
                               QByteArray(50000, '\x90');
    const QString module = path("Compil/Compil.exe");
    SampleTree::writeFile(module, program);

    // "a" with no files packs the working folder, here staging, onto the module.
    QCOMPARE(cryptext({"a", "-o+", "-r", "-m0", module}, {}, staging).exitCode, 0);
    QCOMPARE(cryptext({"k", module}, {}, staging).exitCode, 0);

    QCOMPARE(readAll(module).left(program.size()), program);
    const QString out = path("compiled-out");
    QCOMPARE(cryptext({"x", module, out}).exitCode, 0);
    QVERIFY(SampleTree::snapshot(out) == SampleTree::snapshot(staging));
    // A missing 7z is a failure here, not a skip, and it is checked only after the program's own
    // checks.
    if (sevenZip().isEmpty())
        QFAIL("7z is missing: scripts/install-deps.sh installs p7zip-full");
    const Result listing = run(sevenZip(), {"l", "-slt", module});
    QVERIFY(listing.output.contains("Characteristics = Lock"));
    // 7z must find the archive starting right after the program's bytes.
    QVERIFY(listing.output.contains(QString("Offset = %1").arg(program.size())));
}

void TestCryptext::sevenZipReadsTheCompileCommands_data() {
    QTest::addColumn<bool>("ontoProgram");
    QTest::addColumn<bool>("locked");
    QTest::newRow("the working folder into a new archive") << false << false;
    QTest::newRow("the working folder appended to a program") << true << false;
    QTest::newRow("appended to a program, then locked") << true << true;
    QTest::newRow("a new archive, then locked") << false << true;
}

// "a" without files takes everything under the working folder, hidden files
// too, by names relative to it; onto a program it appends the archive behind
// the program's bytes; "k" locks it. 7z must read each the same.
void TestCryptext::sevenZipReadsTheCompileCommands() {
    QFETCH(bool, ontoProgram);
    QFETCH(bool, locked);
    QVERIFY2(!sevenZip().isEmpty(), "7z is missing: scripts/install-deps.sh installs p7zip-full");
    const QString staging = path("compile-staging");
    QDir(staging).removeRecursively();
    SampleTree::build(staging);
    SampleTree::writeFile(staging + "/.hidden settings", "hidden");
    const QString archive = path("compile-commands/Тест");
    QDir(path("compile-commands")).removeRecursively();
    QDir().mkpath(path("compile-commands"));
    // A real program, whose own bytes 7z could mistake for an archive.
    const QByteArray program = ontoProgram ? readAll(ZL_PROGRAM_DIR "/Cryptext") : QByteArray();
    if (ontoProgram)
        SampleTree::writeFile(archive, program);

    QCOMPARE(cryptext({"a", "-o+", "-r", "-m0", archive}, {}, staging).exitCode, 0);
    if (locked)
        QCOMPARE(cryptext({"k", archive}, {}, staging).exitCode, 0);

    // Without a program, left(0) is empty and the check passes trivially.
    QCOMPARE(readAll(archive).left(program.size()), program);
    const Result listing = run(sevenZip(), {"l", "-slt", archive});
    QCOMPARE(listing.exitCode, 0);
    QCOMPARE(sevenZipNames(listing.output), SampleTree::snapshot(staging).keys());
    QVERIFY(listing.output.contains("\nType = Rar\n"));
    // Either the offset equals the program's size, or a plain archive shows no offset line at all.
    QVERIFY(listing.output.contains(QString("\nOffset = %1\n").arg(program.size())) ||
            (!ontoProgram && !listing.output.contains("\nOffset = ")));
    // The lock characteristic must appear exactly when the archive was locked.
    QCOMPARE(listing.output.contains("Characteristics = Lock"), locked);

    const QString out = path("compile-commands/out");
    const Result extracted = run(sevenZip(), {"x", "-y", "-o" + out, archive});
    QVERIFY2(extracted.exitCode == 0, qPrintable(extracted.output + extracted.error));
    QVERIFY(SampleTree::snapshot(out) == SampleTree::snapshot(staging));
    // The executable bit must survive extraction by 7z too.
    QVERIFY(QFileInfo(out + "/run.sh").isExecutable());

    const QString ours = path("compile-commands/ours");
    // The program's own reader must read the same archive.
    QCOMPARE(cryptext({"x", archive, ours}).exitCode, 0);
    QVERIFY(SampleTree::snapshot(ours) == SampleTree::snapshot(staging));
}

QTEST_GUILESS_MAIN(TestCryptext)
#include "test_cryptext.moc"
