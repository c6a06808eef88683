// A test compiled in the editor's compile dialog with the built archiver,
// module and player, then started as the one file a teacher copies to the
// classroom: it unpacks itself, runs the player on the package with nobody
// at the keys, writes the results where the package says and leaves no
// folder behind.

#include "editor/editorfixture.h"
#include "player/playerfixture.h"

#include "output/compiledialog.h"
#include "project/files/archiverunner.h"

#include <QDirIterator>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

using namespace zl;
using namespace zl::test;

namespace {

// The whole run starts three programs and unpacks some tens of megabytes:
// generous for a loaded machine.
constexpr int kRunTimeoutMs = 180000;
const QString kComputerName = QStringLiteral("КЛАСС1");
const QString kTestPassword = QStringLiteral("Тест1");

// Two question pages, each with a text answer worth points and a timer that
// moves on after a second, and a final page whose own list closes the player,
// so the attempt runs through unattended.
void buildTest(ProjectBuilder& builder) {
    builder.project.Parameters.NameOfTest = QStringLiteral("Сквозной тест");
    for (const int page : {1, 2}) {
        builder.answer(page, 3 * page, QStringLiteral("Ответ"));
        TQTimer& timer = builder.add<TQTimer>(page, QRect(300, 0, 30, 30));
        timer.setTime(1);
        timer.setActionList(ProjectBuilder::listOf({QStringLiteral("Next")}));
    }
    builder.label(3, QStringLiteral("Тест окончен"));
    builder.setFinal(3);
    builder.setPageActions(3, {QStringLiteral("Next")});
}

// One question page that waits for the respondent, and a final page.
void buildWaitingTest(ProjectBuilder& builder) {
    builder.project.Parameters.NameOfTest = QStringLiteral("Ждущий тест");
    builder.answer(1, 2, QStringLiteral("Ответ"));
    builder.label(2, QStringLiteral("Тест окончен"));
    builder.setFinal(2);
}

struct Run {
    int exitCode = -1;
    QString errors;
};

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

QStringList filesUnder(const QString& folder, const QString& pattern) {
    QStringList files;
    QDirIterator it(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

} // namespace

class TestCompiledTestRun : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void theCompiledFileHoldsThePackage();
    void aCompiledTestRunsAndLeavesItsResults_data();
    void aCompiledTestRunsAndLeavesItsResults();
    void aSecondRunKeepsTheFirstResults();
    void resultsGoToTheFallbackFolderWhenTheirsCannotBeMade();
    void thePasswordIsAskedBeforeTheTest_data();
    void thePasswordIsAskedBeforeTheTest();
    void aTerminatedRunKeepsItsResultsAndLeavesNoFolder();

private:
    // Compiles the project through the compile dialog of an editor that has
    // it open, with the computer name and results folder in the editor's
    // settings, into `target`.
    void compile(ProjectBuilder& builder, const QString& resultsFolder, const QString& target);
    // The compiled test without a password, made once.
    QString plainTest();
    QString passwordTest();
    QString waitingTest();
    QProcessEnvironment runEnvironment() const;
    // Starts the compiled file as a respondent would, with a temporary and a
    // data folder of the run's own; `input` is its standard input. On "xcb"
    // it gets a display of its own from Xvfb.
    Run run(const QString& compiledTest, const QByteArray& input = QByteArray(),
            const QString& platform = QStringLiteral("offscreen"));
    // The module's and the player's folders a run left in the temporary
    // folder, and files in the data folder (where no results are to be).
    QString leftovers() const;

    QTemporaryDir m_place;
    QString m_plainTest;
    QString m_passwordTest;
    QString m_waitingTest;
    QTemporaryDir m_runtime;
    QTemporaryDir m_data;
};

void TestCompiledTestRun::initTestCase() {
    for (const char* part : {"Cryptext", "Simulator", "Compil/Compil.dll"})
        if (!QFileInfo(QDir(ZL_PROGRAM_DIR).filePath(part)).isExecutable())
            QSKIP(qPrintable(QStringLiteral("%1 is not built").arg(part)));
    QVERIFY(m_place.isValid());
}

void TestCompiledTestRun::cleanup() {
    // Each run starts from empty folders, so whatever is there is its own.
    for (const QTemporaryDir* folder : {&m_runtime, &m_data})
        for (const QString& entry : entriesOf(folder->path()))
            DeleteTree(QDir(folder->path()).filePath(entry), true);
}

void TestCompiledTestRun::compile(ProjectBuilder& builder, const QString& resultsFolder,
                                  const QString& target) {
    EditorHome home;
    {
        IniFile settings(qEnvironmentVariable("ZELANTO_HOME") + "/Config/Config.INI");
        // Typed in lower case: the package gets the upper-case name.
        settings.writeString("TestGeneral", "CompName", encipherText(kComputerName.toLower()));
        settings.writeString("Zelanto", "DataBaseDir", resultsFolder);
        QVERIFY(settings.save());
    }
    const QString project = QDir(home.files()).filePath(QStringLiteral("Сквозной тест.zlt"));
    const ArchiveRunner archiver(QStringLiteral(ZL_PROGRAM_DIR), kDefaultArchivePassword);
    QVERIFY(archiver.pack(project, builder.write(), 1).ok());

    ScriptedDialogService::Scope dialogs;
    auto form = makeForm();
    QVERIFY(form->fileCommands().OpenProject(project));
    CompileCommand& command = *form->findChild<CompileCommand*>();
    command.setProgramFolder(QStringLiteral(ZL_PROGRAM_DIR));
    CompileDialog* dialog = command.showDialog();
    dialogs->fileAnswers << target;
    dialog->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    QStringList messages;
    for (const ScriptedDialogService::Message& message : dialogs->messages)
        messages << message.text;
    QCOMPARE(messages, QStringList{QStringLiteral("Тест скомпилирован: ") +
                                   QFileInfo(target).absoluteFilePath()});
    QVERIFY(QFileInfo(target).isExecutable());
}

QString TestCompiledTestRun::plainTest() {
    if (m_plainTest.isEmpty()) {
        ProjectBuilder builder(3);
        buildTest(builder);
        const QString target = m_place.filePath(QStringLiteral("Тест"));
        compile(builder, m_place.filePath(QStringLiteral("Результаты")), target);
        if (!QTest::currentTestFailed())
            m_plainTest = target;
    }
    return m_plainTest;
}

QString TestCompiledTestRun::passwordTest() {
    if (m_passwordTest.isEmpty()) {
        ProjectBuilder builder(3);
        buildTest(builder);
        builder.project.Parameters.PasswordOfTest = kTestPassword;
        builder.project.Parameters.RunTest = true;
        const QString target = m_place.filePath(QStringLiteral("Тест с паролем"));
        compile(builder, m_place.filePath(QStringLiteral("Результаты с паролем")), target);
        if (!QTest::currentTestFailed())
            m_passwordTest = target;
    }
    return m_passwordTest;
}

QString TestCompiledTestRun::waitingTest() {
    if (m_waitingTest.isEmpty()) {
        ProjectBuilder builder(2);
        buildWaitingTest(builder);
        const QString target = m_place.filePath(QStringLiteral("Ждущий тест"));
        compile(builder, m_place.filePath(QStringLiteral("Результаты ждущего")), target);
        if (!QTest::currentTestFailed())
            m_waitingTest = target;
    }
    return m_waitingTest;
}

QProcessEnvironment TestCompiledTestRun::runEnvironment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("ZELANTO_HOME"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ZELANTO_PLAYER_UNATTENDED"), QStringLiteral("1"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_data.path());
    return environment;
}

Run TestCompiledTestRun::run(const QString& compiledTest, const QByteArray& input,
                             const QString& platform) {
    QProcess process;
    QProcessEnvironment environment = runEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    process.setProcessEnvironment(environment);
    // Started where the teacher put it, from another folder.
    process.setWorkingDirectory(m_data.path());
    if (platform == QLatin1String("xcb")) {
        const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
        if (xvfbRun.isEmpty())
            return {-1,
                    QStringLiteral("xvfb-run is missing: scripts/install-deps.sh installs xvfb")};
        process.start(xvfbRun, {QStringLiteral("-a"), compiledTest});
    } else {
        process.start(compiledTest, {});
    }
    if (!process.waitForStarted(kRunTimeoutMs))
        return {-1, process.errorString()};
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(kRunTimeoutMs)) {
        process.terminate();
        if (!process.waitForFinished(30000))
            process.kill();
        process.waitForFinished();
        return {-1, QStringLiteral("no end in time: ") +
                        QString::fromLocal8Bit(process.readAllStandardError())};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError())};
}

QString TestCompiledTestRun::leftovers() const {
    // The sound system keeps a folder of its own there ("pulse"), as on any
    // desktop: only the names the module and the player use count.
    const QStringList left = QDir(m_runtime.path())
                                 .entryList({QStringLiteral("compiled-test-*"),
                                             QStringLiteral("~*"), QStringLiteral("toCopyZel")},
                                            QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    return (left + filesUnder(m_data.path(), QStringLiteral("*"))).join(u' ');
}

// 7z reads the package behind the module: every part the player needs.
void TestCompiledTestRun::theCompiledFileHoldsThePackage() {
    const QString sevenZip = QStandardPaths::findExecutable(QStringLiteral("7z"));
    QVERIFY2(!sevenZip.isEmpty(), "7z is missing: scripts/install-deps.sh installs p7zip-full");
    const QString compiled = plainTest();
    QVERIFY(!compiled.isEmpty());
    qInfo("a compiled test of three pages: %lld bytes", qlonglong(QFileInfo(compiled).size()));
    QProcess listing;
    listing.start(sevenZip, {QStringLiteral("l"), QStringLiteral("-slt"), compiled});
    QVERIFY(listing.waitForFinished(kRunTimeoutMs));
    QCOMPARE(listing.exitCode(), 0);
    const QString output = QString::fromUtf8(listing.readAllStandardOutput());
    QVERIFY(output.contains(QStringLiteral("\nType = Rar\n")));
    QVERIFY(output.contains(QStringLiteral("\nCharacteristics = Lock\n")));
    for (const char* name :
         {"Arh", "Simulator", "Config/Config.INI", "Cursors/Checked.cur", "Cursors/Hand.cur",
          "Cursors/Number.cur", "Cursors/Pointer.bmp", "Test.zlt", "Runtime/lib/libQt6Core.so.6"})
        QVERIFY2(output.contains(QStringLiteral("\nPath = %1\n").arg(QLatin1String(name))), name);
    // The programs go as they are in the program directory, where their
    // debug information lies beside them, not in them: every respondent's
    // computer gets a copy.
    const std::pair<const char*, const char*> copies[] = {{"Simulator", "Simulator"},
                                                          {"Arh", "Cryptext"}};
    for (const auto& [packed, programName] : copies) {
        const QString program = QDir(ZL_PROGRAM_DIR).filePath(QLatin1String(programName));
        const QString entry = QStringLiteral("\nPath = %1\nFolder = -\nSize = %2\n")
                                  .arg(QLatin1String(packed))
                                  .arg(QFileInfo(program).size());
        QVERIFY2(output.contains(entry), packed);
        QVERIFY2(!fileBytes(program).contains(".debug_info"), qPrintable(program));
    }
}

void TestCompiledTestRun::aCompiledTestRunsAndLeavesItsResults_data() {
    QTest::addColumn<QString>("platform");
    QTest::newRow("no display") << "offscreen";
    // The player's X11 plugin and its libraries come from the package.
    QTest::newRow("X11 under Xvfb") << "xcb";
}

void TestCompiledTestRun::aCompiledTestRunsAndLeavesItsResults() {
    QFETCH(QString, platform);
    const QString compiled = plainTest();
    QVERIFY(!compiled.isEmpty());
    const QString results = m_place.filePath(QStringLiteral("Результаты"));
    DeleteTree(results, true);

    const Run ran = run(compiled, QByteArray(), platform);
    QVERIFY2(ran.exitCode == 0, qPrintable(ran.errors));

    const QStringList records = filesUnder(results, QStringLiteral("*.ini"));
    const QStringList reports = filesUnder(results, QStringLiteral("*.html"));
    QCOMPARE(records.size(), 1);
    QCOMPARE(reports.size(), 1);
    QVERIFY2(QFileInfo(records.first()).fileName().contains("_" + kComputerName + "_"),
             qPrintable(records.first()));
    QVERIFY(QFileInfo(reports.first()).fileName().contains("_" + kComputerName + "_"));
    const ResultRecord record(records.first());
    QCOMPARE(record.readString("Result", "Status"), QStringLiteral("completed"));
    QCOMPARE(record.readString("Result", "Mode"), QStringLiteral("compiled"));
    QCOMPARE(record.readString("Result", "TestName"), QStringLiteral("Сквозной тест"));
    QCOMPARE(record.readString("Result", "CompName"), kComputerName);
    QCOMPARE(record.readInteger("Result", "Questions", -1), 2);
    QCOMPARE(record.readInteger("Result", "Maximum", -1), 9);
    QCOMPARE(record.readInteger("Position1", "Visits", 0), 1);
    QCOMPARE(record.readInteger("Position2", "Maximum", 0), 6);
    QVERIFY(fileBytes(reports.first()).contains(kComputerName.toUtf8()));

    // Neither the package nor the player's working folder is left.
    QVERIFY2(leftovers().isEmpty(), qPrintable(leftovers()));
}

void TestCompiledTestRun::aSecondRunKeepsTheFirstResults() {
    const QString compiled = plainTest();
    QVERIFY(!compiled.isEmpty());
    const QString results = m_place.filePath(QStringLiteral("Результаты"));
    DeleteTree(results, true);
    for (int time = 0; time < 2; ++time) {
        const Run ran = run(compiled);
        QVERIFY2(ran.exitCode == 0, qPrintable(ran.errors));
    }
    const QStringList records = filesUnder(results, QStringLiteral("*.ini"));
    QCOMPARE(records.size(), 2);
    for (const QString& record : records)
        QVERIFY(QFileInfo(record).fileName().contains("_" + kComputerName + "_"));
    QVERIFY2(leftovers().isEmpty(), qPrintable(leftovers()));
}

void TestCompiledTestRun::resultsGoToTheFallbackFolderWhenTheirsCannotBeMade() {
    const QString compiled = plainTest();
    QVERIFY(!compiled.isEmpty());
    // A file where the results folder should be: no one, root included, can
    // make the folder.
    const QString results = m_place.filePath(QStringLiteral("Результаты"));
    DeleteTree(results, true);
    QFile blocker(results);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const Run ran = run(compiled);
    QFile::remove(results);
    QVERIFY2(ran.exitCode == 0, qPrintable(ran.errors));
    const QString fallback = QDir(m_data.path()).filePath(QStringLiteral("zelanto/results"));
    QVERIFY2(
        ran.errors.contains(QStringLiteral("Результаты сохранены в каталог \"%1\".").arg(fallback)),
        qPrintable(ran.errors));
    const QStringList records = filesUnder(fallback, QStringLiteral("*.ini"));
    QCOMPARE(records.size(), 1);
    QVERIFY(QFileInfo(records.first()).fileName().contains("_" + kComputerName + "_"));
    QCOMPARE(filesUnder(fallback, QStringLiteral("*.html")).size(), 1);
    DeleteTree(fallback, true);
    QVERIFY2(leftovers().isEmpty(), qPrintable(leftovers()));
}

void TestCompiledTestRun::thePasswordIsAskedBeforeTheTest_data() {
    QTest::addColumn<QByteArray>("typed"); // one try a line
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("refusals");
    QTest::addColumn<int>("records");
    QTest::newRow("three wrong tries") << QByteArray("тест1\nТест 1\n\n") << 2 << 3 << 0;
    QTest::newRow("nothing typed") << QByteArray() << 2 << 0 << 0;
    QTest::newRow("right after a wrong one")
        << (QByteArray("Тест2\n") + kTestPassword.toUtf8()) << 0 << 1 << 1;
}

void TestCompiledTestRun::thePasswordIsAskedBeforeTheTest() {
    QFETCH(QByteArray, typed);
    QFETCH(int, exitCode);
    QFETCH(int, refusals);
    QFETCH(int, records);
    const QString compiled = passwordTest();
    QVERIFY(!compiled.isEmpty());
    const QString results = m_place.filePath(QStringLiteral("Результаты с паролем"));
    DeleteTree(results, true);

    const Run ran = run(compiled, typed);
    QVERIFY2(ran.exitCode == exitCode, qPrintable(ran.errors));
    QVERIFY2(ran.errors.contains(QStringLiteral("Введите пароль на данный тест")),
             qPrintable(ran.errors));
    QCOMPARE(ran.errors.count(QStringLiteral("Пароль неверен!")), refusals);
    QCOMPARE(filesUnder(results, QStringLiteral("*.ini")).size(), records);
    QVERIFY2(leftovers().isEmpty(), qPrintable(leftovers()));
}

// The session ends (logout, shutdown) while the respondent is on a
// question: the module passes the signal on, the player keeps what was
// done as an interrupted attempt and takes its working folder with it.
void TestCompiledTestRun::aTerminatedRunKeepsItsResultsAndLeavesNoFolder() {
    const QString compiled = waitingTest();
    QVERIFY(!compiled.isEmpty());
    const QString results = m_place.filePath(QStringLiteral("Результаты ждущего"));
    DeleteTree(results, true);
    QProcess process;
    process.setProcessEnvironment(runEnvironment());
    process.start(compiled, {});
    QVERIFY(process.waitForStarted(kRunTimeoutMs));
    process.closeWriteChannel();
    // The player has unpacked the test once its working folder holds it.
    const QDir runtime(m_runtime.path());
    QTRY_VERIFY_WITH_TIMEOUT(
        !runtime.entryList({QStringLiteral("~*")}, QDir::Dirs).isEmpty() &&
            QFileInfo::exists(runtime.filePath(
                runtime.entryList({QStringLiteral("~*")}, QDir::Dirs).first() + "/config.ini")),
        kRunTimeoutMs);
    // Time to show the first page, as a respondent would see it.
    QTest::qWait(2000);
    process.terminate();
    QVERIFY(process.waitForFinished(kRunTimeoutMs));
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    // The module ends by the signal that ended the run.
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QVERIFY2(leftovers().isEmpty(), qPrintable(leftovers() + "\n" + errors));
    const QStringList records = filesUnder(results, QStringLiteral("*.ini"));
    QCOMPARE(records.size(), 1);
    const ResultRecord record(records.first());
    QCOMPARE(record.readString("Result", "Status"), QStringLiteral("interrupted"));
    QCOMPARE(record.readInteger("Position1", "Visits", 0), 1);
}

QTEST_MAIN(TestCompiledTestRun)
#include "test_compiledtestrun.moc"
