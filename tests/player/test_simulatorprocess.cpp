#include "playerfixture.h"

#include "project/archiverunner.h"

#include <QProcess>
#include <QtTest>

using namespace zl;
using namespace zl::test;

namespace {

struct Run {
    int exitCode = -1;
    QString errors;
};

// Starts the built player unattended: its messages come on standard error.
Run runSimulator(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ZELANTO_PLAYER_UNATTENDED"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZL_PROGRAM_DIR "/Simulator"), arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError())};
}

} // namespace

class SimulatorProcess : public QObject {
    Q_OBJECT
private slots:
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
        QVERIFY(written.first().endsWith(QStringLiteral("_00000007.ini")));
        const ResultRecord ini(QDir(results.path()).filePath(written.first()));
        QCOMPARE(ini.readString("Result", "Status"), QStringLiteral("completed"));
        QCOMPARE(ini.readString("Result", "TestName"), QStringLiteral("Малый тест"));
        QCOMPARE(ini.readString("Result", "Seed"), QStringLiteral("7"));
        QCOMPARE(ini.readInteger("Position1", "Visits", 0), 1);
    }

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
        if (!content.isEmpty()) {
            QFile damaged(file);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write(content);
        }
        QTemporaryDir results;
        const Run run = runSimulator({"--results", results.path(), file});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
        QVERIFY(QDir(results.path()).isEmpty());
    }

    // A session that ends (logout, shutdown) ends the attempt as interrupted
    // and takes the player's working folder, the unpacked test, with it.
    void aTerminationSignalKeepsTheResultsAndLeavesNoFolder() {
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
        QTRY_VERIFY_WITH_TIMEOUT(
            !workingFolders().isEmpty() &&
                QFileInfo::exists(temporary.filePath(workingFolders().first() + "/config.ini")),
            60000);
        // Time to show the first page.
        QTest::qWait(1000);
        process.terminate();
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(workingFolders(), QStringList());
        const QStringList written = QDir(results.path()).entryList({"*.ini"}, QDir::Files);
        QCOMPARE(written.size(), 1);
        const ResultRecord ini(QDir(results.path()).filePath(written.first()));
        QCOMPARE(ini.readString("Result", "Status"), QStringLiteral("interrupted"));
    }

    void usageErrors() {
        const Run run = runSimulator({"--seed", "x"});
        QCOMPARE(run.exitCode, 4);
        QVERIFY(run.errors.contains(QStringLiteral("Simulator")));
    }
};

QTEST_MAIN(SimulatorProcess)
#include "test_simulatorprocess.moc"
