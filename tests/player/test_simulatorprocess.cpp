/*
 * Runs the built Simulator player as a separate process against packed test files and checks its
 * exit code, its standard-error messages, the result INI it writes, and the working folders it
 * leaves in the runtime folder. `startSimulator` sets up the environment and launches the process,
 * and `runSimulator` waits for it and gathers the outcome into a `Run`. Tests that need to act on
 * a live player, by sending a signal or a kill, start the process themselves and poll the runtime
 * folder until the unpacked test appears. `packed` and `quickTest` build projects with
 * `ProjectBuilder` and pack them as the editor would, so each test starts from a real archive.
 */
#include "playerfixture.h"

#include "project/files/archiverunner.h"

#include <QProcess>
#include <QtTest>

using namespace zl;
using namespace zl::test;

namespace {

// Outcome of one finished player run; the default exit code of -1 is what a timeout or a crash
// leaves, so any test expecting 0, 1 or 4 then fails.
struct Run {
    int exitCode = -1;
    // Everything the player printed on standard error, decoded with the local 8-bit codec; the
    // tests look for messages in it and print it when a check fails.
    QString errors;
};

// The built player unattended, its messages on standard error; with its
// private temporary folder in `runtime` when given.
void startSimulator(QProcess& process, const QStringList& arguments,
                    const QString& runtime = QString()) {
    // Starts from the caller's environment so the player still finds its libraries, then overrides
    // only what the tests depend on.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the player create its windows with no display attached.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Puts the player in its unattended mode, in which its questions are refused without waiting
    // for anyone.
    environment.insert(QStringLiteral("ZELANTO_PLAYER_UNATTENDED"), QStringLiteral("1"));
    // Only when a runtime folder is given does the player's working folder go somewhere the test
    // can inspect; otherwise the inherited XDG_RUNTIME_DIR stays.
    if (!runtime.isEmpty())
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    process.setProcessEnvironment(environment);
    // Launches the player from the build's program folder; the call returns at once, and waiting
    // is left to the caller.
    process.start(QStringLiteral(ZL_PROGRAM_DIR "/Simulator"), arguments);
}

Run runSimulator(const QStringList& arguments, const QString& runtime = QString()) {
    QProcess process;
    startSimulator(process, arguments, runtime);
    // Waits at most 60000 ms; a player still running then is killed and reaped, so a hung run
    // becomes a failed comparison rather than a hung test.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    // A crash counts as exit code -1, so only a normal exit reports the player's own code.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// Packs the project folder as the editor saves it.
QString packed(const QString& folder, const QString& file) {
    // Uses the same archiver program and default password as the editor, so the player sees an
    // ordinary saved test.
    const ArchiveRunner archiver(QStringLiteral(ZL_PROGRAM_DIR), kDefaultArchivePassword);
    // Gives back the archive path on success and an empty string on failure, which callers check
    // with `isEmpty`.
    return archiver.pack(file, folder, 1).ok() ? file : QString();
}

// A test whose one page moves on by itself at once, so the run ends.
QString quickTest(const QString& place) {
    // One page whose page-level action is "Next", so the player moves past it at once and exits
    // without any input.
    ProjectBuilder builder(1);
    builder.setPageActions(1, {QStringLiteral("Next")});
    return packed(builder.write(), QDir(place).filePath(QStringLiteral("быстрый.zlt")));
}

// Lists the working folders in a runtime folder, which are the subfolders whose names start with
// "~"; hidden entries are included as well.
QStringList workingFolders(const QString& runtime) {
    return QDir(runtime).entryList({QStringLiteral("~*")}, QDir::Dirs | QDir::Hidden);
}

} // namespace

class SimulatorProcess : public QObject {
    Q_OBJECT
private slots:
    // The page's only component is a timer set to 1 that fires "Next", so the run finishes by
    // itself; seed 7 has to show up in both the result file name and its contents.
    void runsAPackedTestAndWritesItsResults() {
        ProjectBuilder builder(1);
        builder.project.Parameters.NameOfTest = QStringLiteral("Малый тест");
        TQTimer& timer = builder.add<TQTimer>(1, QRect(0, 0, 30, 30));
        timer.setTime(1);
        timer.setActionList(ProjectBuilder::listOf({QStringLiteral("Next")}));
        const QString folder = builder.write();
        QTemporaryDir place;
        const QString file = place.filePath(QStringLiteral("малый.zlt"));
        const ArchiveRunner archiver(QStringLiteral(ZL_PROGRAM_DIR), kDefaultArchivePassword);
        QVERIFY(archiver.pack(file, folder, 1).ok());
        QTemporaryDir results;
        const Run run = runSimulator({"--results", results.path(), "--seed", "7", file});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.errors.contains(QStringLiteral("Тестирование завершено!")),
                 qPrintable(run.errors));
        const QStringList written = QDir(results.path()).entryList({"*.ini"}, QDir::Files);
        QCOMPARE(written.size(), 1);
        // The result file name ends in the seed padded to eight digits: seed 7 gives
        // "_00000007.ini".
        QVERIFY(written.first().endsWith(QStringLiteral("_00000007.ini")));
        const ResultRecord ini(QDir(results.path()).filePath(written.first()));
        QCOMPARE(ini.readString("Result", "Status"), QStringLiteral("completed"));
        QCOMPARE(ini.readString("Result", "TestName"), QStringLiteral("Малый тест"));
        QCOMPARE(ini.readString("Result", "Seed"), QStringLiteral("7"));
        // Page 1 was visited exactly once before the timer moved the run on.
        QCOMPARE(ini.readInteger("Position1", "Visits", 0), 1);
    }

    // Two ways a test can be unusable: bytes that are not an archive, or no file at all. Both must
    // end with exit code 1 and the given message.
    void refusesWhatItCannotRun_data() {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<QString>("message");
        QTest::newRow("damaged") << QByteArray("Zlt2 not an archive at all") << "Проект поврежден!";
        QTest::newRow("missing") << QByteArray() << "Файл теста не найден: ";
    }
    void refusesWhatItCannotRun() {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QTemporaryDir place;
        const QString file = place.filePath(QStringLiteral("test.zlt"));
        // An empty content means the file is never created, which gives the missing-file case.
        if (!content.isEmpty()) {
            QFile damaged(file);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write(content);
        }
        QTemporaryDir results;
        const Run run = runSimulator({"--results", results.path(), file});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
        // A refused test writes no result file at all.
        QVERIFY(QDir(results.path()).isEmpty());
    }

    // A session that ends (logout, shutdown) ends the attempt as interrupted
    // and takes the player's working folder, the unpacked test, with it.
    void aTerminationSignalKeepsTheResultsAndLeavesNoFolder() {
        // Page 1 waits for an answer and only page 2 is final, so the player keeps running until
        // the test stops it.
        ProjectBuilder builder(2);
        builder.answer(1, 2);
        builder.label(2, QStringLiteral("Конец"));
        builder.setFinal(2);
        const QString folder = builder.write();
        QTemporaryDir place;
        const QString file = place.filePath(QStringLiteral("ждущий.zlt"));
        const ArchiveRunner archiver(QStringLiteral(ZL_PROGRAM_DIR), kDefaultArchivePassword);
        QVERIFY(archiver.pack(file, folder, 1).ok());
        QTemporaryDir runtime;
        QTemporaryDir results;
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("ZELANTO_PLAYER_UNATTENDED"), QStringLiteral("1"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(ZL_PROGRAM_DIR "/Simulator"),
                      {QStringLiteral("--results"), results.path(), file});
        const QDir temporary(runtime.path());
        const auto workingFolders = [&temporary] {
            return temporary.entryList({QStringLiteral("~*")}, QDir::Dirs);
        };
        // A working folder that holds config.ini means the test has been unpacked; polls for up to
        // 60 seconds until that holds.
        QTRY_VERIFY_WITH_TIMEOUT(
            !workingFolders().isEmpty() &&
                QFileInfo::exists(temporary.filePath(workingFolders().first() + "/config.ini")),
            60000);
        // Time to show the first page.
        QTest::qWait(1000);
        // QProcess::terminate sends SIGTERM on Unix, just as a session ending would.
        process.terminate();
        QVERIFY(process.waitForFinished(60000));
        // The player handles the signal and exits normally with code 0 rather than being killed by
        // it.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        // The unpacked test must be gone once the player has exited.
        QCOMPARE(workingFolders(), QStringList());
        const QStringList written = QDir(results.path()).entryList({"*.ini"}, QDir::Files);
        QCOMPARE(written.size(), 1);
        const ResultRecord ini(QDir(results.path()).filePath(written.first()));
        // The attempt is still written, marked as interrupted rather than completed.
        QCOMPARE(ini.readString("Result", "Status"), QStringLiteral("interrupted"));
    }

    // Nobody answers an unattended run: a program the test wants to start
    // is refused, and the refusal is in the results.
    void anUnattendedRunStartsNoProgram() {
        QTemporaryDir place;
        const QString marker = place.filePath(QStringLiteral("started"));
        ProjectBuilder builder(1);
        // The page first runs sh with a command that would create the marker file, and then moves
        // on with "Next", so the run ends even when the program is refused.
        builder.setPageActions(
            1, {QStringLiteral("Run_sh -c \"echo > '%1'\"").arg(marker), QStringLiteral("Next")});
        const QString file =
            packed(builder.write(), place.filePath(QStringLiteral("программа.zlt")));
        QVERIFY(!file.isEmpty());
        QTemporaryDir results;
        const Run run = runSimulator({"--results", results.path(), file});
        QCOMPARE(run.exitCode, 0);
        // In unattended mode the permission question is printed to standard error and refused.
        QVERIFY2(run.errors.contains(QStringLiteral("Тест запускает программу «sh». Разрешить?")),
                 qPrintable(run.errors));
        // Time for a program that was started after all to leave its mark.
        QTest::qWait(500);
        // The marker file does not exist, so sh never ran.
        QVERIFY(!QFile::exists(marker));
        const QStringList written = QDir(results.path()).entryList({"*.ini"}, QDir::Files);
        QCOMPARE(written.size(), 1);
        const ResultRecord ini(QDir(results.path()).filePath(written.first()));
        // The refusal is the first recorded event in the results.
        QVERIFY(ini.readString("Events", "1").contains(QStringLiteral("did not allow")));
    }

    // The files a project carries are unpacked without execute bits, so no
    // opening of them can run them.
    void aProjectsFilesAreNeverExecutable() {
        ProjectBuilder builder(1);
        const QString folder = builder.write();
        const QString script = folder + QStringLiteral("/Docs/run.sh");
        QVERIFY(QDir().mkpath(QFileInfo(script).path()));
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\necho 1\n");
        file.close();
        // Sets execute bits for owner, group and others on the script in the source folder, so any
        // bits seen after unpacking would come from the archive.
        QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeGroup |
                                    QFile::ExeOther));
        QTemporaryDir place;
        const QString packedFile = packed(folder, place.filePath(QStringLiteral("т.zlt")));
        QVERIFY(!packedFile.isEmpty());
        ProjectSource source;
        // Unpacks the archive with `ProjectSource` in this process, the way the player opens a
        // test file.
        QVERIFY(source.openFile(packedFile, QStringLiteral(ZL_PROGRAM_DIR)));
        const QFileInfo unpacked(source.folder + QStringLiteral("/Docs/run.sh"));
        QVERIFY(unpacked.isFile());
        // Execute bits are gone while the file stays readable, so it can still be opened as a
        // document.
        QVERIFY(!unpacked.isExecutable());
        QVERIFY(unpacked.isReadable());
    }

    // A player killed outright leaves its unpacked test behind; the next
    // start removes it, and leaves alone a working folder of the editor's,
    // which carries no claim.
    void theNextStartRemovesWhatAKilledPlayerLeft() {
        // Needs two archives: a waiting test to kill partway through, and a quick test whose run
        // should clean up after the killed one.
        QTemporaryDir place;
        ProjectBuilder builder(2);
        builder.answer(1, 2);
        builder.setFinal(2);
        const QString waiting =
            packed(builder.write(), place.filePath(QStringLiteral("ждущий.zlt")));
        const QString quick = quickTest(place.path());
        QVERIFY(!waiting.isEmpty() && !quick.isEmpty());
        QTemporaryDir runtime;
        // A folder of the same "~" kind with a "question" subfolder, standing for the editor's
        // working folder, which must survive the cleanup.
        const QString editors = QDir(runtime.path()).filePath(QStringLiteral("~1111111"));
        QVERIFY(QDir().mkpath(editors + QStringLiteral("/question")));
        QTemporaryDir results;
        QProcess killed;
        startSimulator(killed, {QStringLiteral("--results"), results.path(), waiting},
                       runtime.path());
        // Finds the killed player's working folder by skipping the editor's known name; it returns
        // an empty string until that folder exists.
        const auto unpacked = [&runtime] {
            for (const QString& name : workingFolders(runtime.path())) {
                if (name != u"~1111111")
                    return QDir(runtime.path()).filePath(name);
            }
            return QString();
        };
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(unpacked() + QStringLiteral("/config.ini")),
                                 60000);
        // Time to show the first page.
        QTest::qWait(1000);
        // Kills the player outright, so it gets no chance to remove its own folder.
        killed.kill();
        QVERIFY(killed.waitForFinished(60000));
        // After the kill, two folders are left: the editor's one and the killed player's unpacked
        // test.
        QCOMPARE(workingFolders(runtime.path()).size(), 2);

        // The next player start in the same runtime folder has to remove the leftover folder, and
        // its own folder is gone after its normal exit.
        const Run run = runSimulator({"--results", results.path(), quick}, runtime.path());
        QCOMPARE(run.exitCode, 0);
        // Only the editor's folder remains.
        QCOMPARE(workingFolders(runtime.path()), QStringList{QStringLiteral("~1111111")});
    }

    void usageErrors() {
        // A seed that is not a number is a usage error: the player exits with code 4 and prints
        // text that names the program.
        const Run run = runSimulator({"--seed", "x"});
        QCOMPARE(run.exitCode, 4);
        QVERIFY(run.errors.contains(QStringLiteral("Simulator")));
    }
};

QTEST_MAIN(SimulatorProcess)
#include "test_simulatorprocess.moc"
