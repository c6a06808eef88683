// The self-extracting module run as a compiled test: it unpacks the package
// appended to it into a private temporary folder, starts the package's
// player there and leaves nothing behind, however the run ends.

#include "compil/compiledtest.h"
#include "compil/playerrun.h"
#include "filesizelimit.h"

#include <QtTest>
#include <cerrno>
#include <csignal>
#include <sys/stat.h>

using namespace zl::compil;

namespace {

// One minute, used for every wait on a module and for polling the player's log.
constexpr int kRunTimeoutMs = 60000;

// Makes the parts of a package a test asks for; the rest stays out.
struct PackageParts {
    // With the defaults, the package has a player and a project beginning "done", so the fake
    // player ends with code 3 at once. "wait" instead makes it sleep.
    bool player = true;
    QByteArray project = "done";
};

// How refusedPackageLeavesNothing spoils the compiled file after it is built.
enum class Damage { None, NoArchive, Truncated, ChangedData };

} // namespace

// init runs before each test function, so every test builds its packages in a fresh temporary
// folder with its own runtime folder.
class TestCompil : public QObject {
    Q_OBJECT

private slots:
    void init();
    void runsThePlayerOfThePackage();
    void moduleNeedsOnlyTheCLibrary();
    void sevenZipReadsTheCompiledTest();
    void playerEnvironment_data();
    void playerEnvironment();
    void terminationEndsThePlayerAndRemovesTheFolder_data();
    void terminationEndsThePlayerAndRemovesTheFolder();
    void theNextStartRemovesWhatAKilledModuleLeft();
    void refusedPackageLeavesNothing_data();
    void refusedPackageLeavesNothing();

private:
    // Returns the compiled test's path, or an empty string when building failed; each caller
    // verifies it is non-empty.
    QString compile(const PackageParts& parts);
    // Points XDG_RUNTIME_DIR at the test's own runtime folder, so whatever the module unpacks or
    // leaves behind is visible to leftInTemporaryFolder.
    void startModule(QProcess& module, const QString& program, const QStringList& arguments = {});
    QStringList leftInTemporaryFolder() const;
    QString logPath() const { return m_temp->filePath("player.log"); }

    // Replaced in each init, which deletes the previous test's folder along with everything in it.
    std::unique_ptr<QTemporaryDir> m_temp;
    QString m_runtime;
};

void TestCompil::init() {
    QVERIFY2(QFile::exists(CompiledTest::moduleProgram()), "the module is not built");
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
    // The user's private temporary folder, so that what the module leaves
    // there can be seen.
    m_runtime = m_temp->filePath("runtime");
    QVERIFY(QDir().mkpath(m_runtime));
    // mkpath creates the folder with umask-dependent permissions, so the mode is set explicitly to
    // owner-only.
    QVERIFY(::chmod(QFile::encodeName(m_runtime).constData(), 0700) == 0);
}

QString TestCompil::compile(const PackageParts& parts) {
    const QString staging = m_temp->filePath("staging");
    // One test compiles twice; clearing the staging folder keeps a part left out of the later
    // package from lingering there.
    QDir(staging).removeRecursively();
    if (parts.player) {
        CompiledTest::writeFile(staging + "/Simulator", CompiledTest::fakePlayerScript());
        // The player must be executable by its owner to be started, and no bits are given to
        // others.
        QFile::setPermissions(staging + "/Simulator", QFile::ReadOwner | QFile::WriteOwner |
                                                          QFile::ExeOwner | QFile::ReadGroup |
                                                          QFile::ExeGroup);
    }
    CompiledTest::writeFile(staging + "/Config/Config.INI", "[TestGeneral]\r\nMenuFile=1\r\n");
    CompiledTest::writeFile(staging + "/Cursors/Hand.cur", QByteArray(766, '\x01'));
    CompiledTest::writeFile(staging + "/Test.zlt", parts.project);
    // Outside the folder being packed, under the name an author gives it.
    const QString compiled = m_temp->filePath("out/Тест");
    QDir().mkpath(QFileInfo(compiled).path());
    const QString failure = CompiledTest::build(staging, compiled);
    // The failure message is dropped; the callers only check for an empty path.
    return failure.isEmpty() ? compiled : QString();
}

void TestCompil::startModule(QProcess& module, const QString& program,
                             const QStringList& arguments) {
    // Starting from the system environment keeps PATH and the rest, and adds only the two
    // variables the tests depend on.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", m_runtime);
    environment.insert("FAKE_PLAYER_LOG", logPath());
    module.setProcessEnvironment(environment);
    module.start(program, arguments);
}

QStringList TestCompil::leftInTemporaryFolder() const {
    // Hidden entries count too, so a dot-file left behind also fails the emptiness checks.
    return QDir(m_runtime).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

void TestCompil::runsThePlayerOfThePackage() {
    const QString compiled = compile({});
    QVERIFY(!compiled.isEmpty());
    QProcess module;
    // Started with no arguments: the single argument the player logs is the one the module passes.
    startModule(module, compiled);
    QVERIFY(module.waitForFinished(kRunTimeoutMs));
    QCOMPARE(module.exitStatus(), QProcess::NormalExit);
    // The player's exit code is the test's.
    QCOMPARE(module.exitCode(), 3);

    const QMap<QString, QString> log = CompiledTest::readLog(logPath());
    const QString package = log.value("home");
    // The package is unpacked into a folder directly inside the runtime folder.
    QCOMPARE(QFileInfo(package).path(), m_runtime);
    QCOMPARE(log.value("program"), package + "/Simulator");
    QCOMPARE(log.value("test"), package + "/Test.zlt");
    QCOMPARE(log.value("arguments"), "1");
    QCOMPARE(log.value("mode"), "700");
    // Only the first entry is checked: the package's libraries must come before any others on the
    // search path.
    QCOMPARE(log.value("libraries").section(':', 0, 0), package + "/Runtime/lib");
    QCOMPARE(log.value("plugins"), package + "/Runtime/plugins");
    // The module brings its own Qt core library, from memory, and hands
    // none of its open files down to the player.
    QCOMPARE(log.value("module-qtcore"), "/memfd:libQt6Core.so.6");
    QVERIFY(!log.value("open-files").contains("memfd"));
    QVERIFY(!log.value("open-files").contains(compiled));
    QVERIFY(log.contains("preload"));
    // The variable exists but is empty, so preloads of the module's own stage are not passed to
    // the player.
    QCOMPARE(log.value("preload"), QString());
    QCOMPARE(leftInTemporaryFolder(), QStringList());
}

// The first stage runs where no Qt is installed: it needs the C and C++
// libraries alone.
void TestCompil::moduleNeedsOnlyTheCLibrary() {
    QProcess ldd;
    ldd.start("ldd", {CompiledTest::moduleProgram()});
    QVERIFY(ldd.waitForFinished(60000));
    const QStringList base = {"linux-vdso.so.1", "libc.so.6",     "libm.so.6",
                              "libstdc++.so.6",  "libgcc_s.so.1", "/lib64/ld-linux-x86-64.so.2"};
    const QStringList lines = QString::fromUtf8(ldd.readAllStandardOutput()).split('\n');
    // More than two lines ensures ldd actually listed libraries rather than printing an error.
    QVERIFY(lines.size() > 2);
    for (const QString& line : lines)
        if (!line.trimmed().isEmpty())
            QVERIFY2(base.contains(line.simplified().section(' ', 0, 0)), qPrintable(line));
}

// The module, with the libraries it carries, holds nothing that a reader
// could take for the package: 7z finds the package right behind it.
void TestCompil::sevenZipReadsTheCompiledTest() {
    const QString sevenZip = QStandardPaths::findExecutable("7z");
    QVERIFY2(!sevenZip.isEmpty(), "7z is missing: scripts/install-deps.sh installs p7zip-full");
    const QString compiled = compile({});
    QVERIFY(!compiled.isEmpty());
    QProcess listing;
    listing.start(sevenZip, {"l", "-slt", compiled});
    QVERIFY(listing.waitForFinished(60000));
    QCOMPARE(listing.exitCode(), 0);
    const QString output = QString::fromUtf8(listing.readAllStandardOutput());
    QVERIFY(output.contains("\nType = Rar\n"));
    // The archive's offset equals the bare module's size, so the archive begins right after the
    // module's last byte.
    QVERIFY(output.contains(
        QString("\nOffset = %1\n").arg(QFileInfo(CompiledTest::moduleProgram()).size())));
    QVERIFY(output.contains("\nCharacteristics = Lock\n"));
    for (const char* name : {"Config/Config.INI", "Cursors/Hand.cur", "Simulator", "Test.zlt"})
        QVERIFY2(output.contains(QString("\nPath = %1\n").arg(name)), name);
}

// Expected output keeps the given variables in order, drops any the package overrides, then
// appends the package's three. The library path instead becomes the package's folder followed by
// the given one.
void TestCompil::playerEnvironment_data() {
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("expected");
    const QStringList ours = {"ZELANTO_HOME=/p", "LD_LIBRARY_PATH=/p/Runtime/lib",
                              "QT_PLUGIN_PATH=/p/Runtime/plugins"};
    QTest::newRow("nothing set") << QStringList{"PATH=/usr/bin", "DISPLAY=:0"}
                                 << QStringList{"PATH=/usr/bin", "DISPLAY=:0"} + ours;
    QTest::newRow("the respondent's own values give way")
        << QStringList{"ZELANTO_HOME=/home/u/z", "QT_PLUGIN_PATH=/opt/qt/plugins", "HOME=/home/u"}
        << QStringList{"HOME=/home/u"} + ours;
    QTest::newRow("system libraries after the package's")
        << QStringList{"LD_LIBRARY_PATH=/opt/lib:/usr/local/lib"}
        << QStringList{"ZELANTO_HOME=/p", "LD_LIBRARY_PATH=/p/Runtime/lib:/opt/lib:/usr/local/lib",
                       "QT_PLUGIN_PATH=/p/Runtime/plugins"};
    // An empty given path adds no trailing colon: the result is exactly "/p/Runtime/lib".
    QTest::newRow("empty library path") << QStringList{"LD_LIBRARY_PATH="} << ours;
    QTest::newRow("the first stage's libraries are not passed on")
        << QStringList{"LD_PRELOAD=/proc/self/fd/4:/proc/self/fd/5"} << ours;
    // Descriptor entries under /proc/self/fd are dropped, and the remaining space-separated names
    // are rejoined with ':'.
    QTest::newRow("the respondent's preloaded libraries are")
        << QStringList{"LD_PRELOAD=/proc/self/fd/4:/proc/self/fd/5:libgtk3-nocsd.so.0 /opt/x.so"}
        << QStringList{"LD_PRELOAD=libgtk3-nocsd.so.0:/opt/x.so"} + ours;
    // Names are matched whole, up to '=', not by prefix.
    QTest::newRow("names that only begin alike are kept")
        << QStringList{"ZELANTO_HOME_OLD=/x", "LD_LIBRARY_PATHS=/y"}
        << QStringList{"ZELANTO_HOME_OLD=/x", "LD_LIBRARY_PATHS=/y"} + ours;
}

void TestCompil::playerEnvironment() {
    QFETCH(QStringList, given);
    QFETCH(QStringList, expected);
    // Checks the environment function directly, without starting any process.
    QCOMPARE(zl::compil::playerEnvironment(given, "/p"), expected);
}

void TestCompil::terminationEndsThePlayerAndRemovesTheFolder_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("terminate") << SIGTERM;
    QTest::newRow("interrupt") << SIGINT;
    QTest::newRow("hang-up") << SIGHUP;
}

void TestCompil::terminationEndsThePlayerAndRemovesTheFolder() {
    QFETCH(int, signal);
    // The player sleeps, so the module is still running when the signal arrives.
    const QString compiled = compile({true, "wait"});
    QVERIFY(!compiled.isEmpty());
    QProcess module;
    startModule(module, compiled);
    // The log appears only after its rename, so once it exists the player's pid in it can be read.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(logPath()), kRunTimeoutMs);
    QCOMPARE(leftInTemporaryFolder().size(), 1);
    const pid_t player = CompiledTest::readLog(logPath()).value("pid").toInt();
    QVERIFY(player > 0);

    // The signal goes to the module alone; the player must be ended by the module.
    QCOMPARE(::kill(pid_t(module.processId()), signal), 0);
    QVERIFY(module.waitForFinished(kRunTimeoutMs));
    // The module ends as the signal would have ended it, after its clean-up.
    QCOMPARE(module.exitStatus(), QProcess::CrashExit);
    // For a crash exit, QProcess reports the ending signal's number as the exit code, which is
    // what this compares.
    QCOMPARE(module.exitCode(), signal);
    QCOMPARE(leftInTemporaryFolder(), QStringList());
    errno = 0;
    // Signal 0 only probes for the process; ESRCH means the player no longer exists.
    QCOMPARE(::kill(player, 0), -1);
    QCOMPARE(errno, ESRCH);
}

// A module killed outright cannot clean up: its package stays in the
// private temporary folder until the next compiled test starts and removes
// it. A folder of that kind the module never claimed is left alone.
void TestCompil::theNextStartRemovesWhatAKilledModuleLeft() {
    // Named like a package folder, but never created by a module, so it must survive the clean-up.
    const QString unclaimed = m_runtime + "/compiled-test-AbC123";
    QVERIFY(QDir().mkpath(unclaimed));
    const QString waiting = compile({true, "wait"});
    QVERIFY(!waiting.isEmpty());
    QProcess killed;
    startModule(killed, waiting);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(logPath()), kRunTimeoutMs);
    const pid_t player = CompiledTest::readLog(logPath()).value("pid").toInt();
    QVERIFY(player > 0);
    // SIGKILL leaves the module no chance to clean up, so its player is then killed directly as
    // well.
    killed.kill();
    QVERIFY(killed.waitForFinished(kRunTimeoutMs));
    QCOMPARE(::kill(player, SIGKILL), 0);
    // Two entries remain: the unclaimed folder and the orphaned package.
    QCOMPARE(leftInTemporaryFolder().size(), 2);

    // Any log read afterwards can then only come from the second run.
    QVERIFY(QFile::remove(logPath()));
    const QString quick = compile({});
    QVERIFY(!quick.isEmpty());
    QProcess module;
    startModule(module, quick);
    QVERIFY(module.waitForFinished(kRunTimeoutMs));
    QCOMPARE(module.exitCode(), 3);
    // The orphan is gone and the second run removed its own package, leaving only the unclaimed
    // folder.
    QCOMPARE(leftInTemporaryFolder(), QStringList{QFileInfo(unclaimed).fileName()});
}

void TestCompil::refusedPackageLeavesNothing_data() {
    QTest::addColumn<int>("damage");
    QTest::addColumn<bool>("player");
    QTest::addColumn<int>("fileSizeLimit");
    // The unpacker started on the compiled test directly, past the first
    // stage, whose memory files a file size limit stops as well.
    QTest::addColumn<bool>("unpackerAlone");
    QTest::addColumn<QString>("message");
    const QString damaged = "Файл теста повреждён, запустить тест нельзя: ";
    QTest::newRow("module without a package")
        << int(Damage::NoArchive) << true << 0 << false << damaged + "Файл не является архивом";
    QTest::newRow("package cut short") << int(Damage::Truncated) << true << 0 << false
                                       << damaged + "Архив повреждён: неожиданный конец файла";
    // The player and the settings are unpacked before the damage is met.
    QTest::newRow("changed data in the last file")
        << int(Damage::ChangedData) << true << 0 << false
        << damaged + "Архив повреждён: неверная контрольная сумма у Test.zlt";
    QTest::newRow("no player in the package")
        << int(Damage::None) << false << 0 << false << damaged + "в нём нет программы Simulator";
    // 64 KiB is far below the project of over 200 KiB, so unpacking it exceeds the limit.
    QTest::newRow("no room for the package") << int(Damage::None) << true << 64 * 1024 << true
                                             << "Не удалось распаковать тест во временную папку \"";
    QTest::newRow("no room for the first stage") << int(Damage::None) << true << 64 * 1024 << false
                                                 << "Не удалось запустить тест: compil-unpacker: ";
}

void TestCompil::refusedPackageLeavesNothing() {
    QFETCH(int, damage);
    QFETCH(bool, player);
    QFETCH(int, fileSizeLimit);
    QFETCH(bool, unpackerAlone);
    QFETCH(QString, message);
    // The run of 'z' makes the project larger than the file size limit, and "END" marks its tail
    // so ChangedData can find the project's bytes inside the compiled file.
    const QByteArray project = "done" + QByteArray(200 * 1024, 'z') + "END";
    const QString compiled = compile({player, project});
    QVERIFY(!compiled.isEmpty());
    QFile file(compiled);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    switch (Damage(damage)) {
    case Damage::None:
        break;
    case Damage::NoArchive:
        QVERIFY(QFile::remove(compiled));
        // The bare module replaces the compiled file, so no archive follows it.
        QVERIFY(QFile::copy(CompiledTest::moduleProgram(), compiled));
        break;
    case Damage::Truncated:
        // The last 100 bytes are cut off, ending the package early.
        QVERIFY(file.resize(bytes.size() - 100));
        break;
    case Damage::ChangedData: {
        const qsizetype end = bytes.lastIndexOf("END");
        QVERIFY(end > 0);
        // Writes 'y' ten bytes before "END", inside the run of 'z', which changes the data of the
        // last file packed.
        QVERIFY(file.seek(end - 10));
        QCOMPARE(file.write("y"), 1);
        break;
    }
    }
    file.close();

    QProcess module;
    {
        // The limit lives only inside this block, through the start of the module, and is gone
        // before the waits below.
        std::optional<FileSizeLimit> limit;
        if (fileSizeLimit > 0)
            QVERIFY(limit.emplace(rlim_t(fileSizeLimit)).active());
        if (unpackerAlone)
            startModule(module, ZL_UNPACKER, {compiled});
        else
            startModule(module, compiled);
        // Waiting for the start inside the block makes sure the process is running while the limit
        // is held.
        QVERIFY(module.waitForStarted());
    }
    QVERIFY(module.waitForFinished(kRunTimeoutMs));
    QCOMPARE(module.exitStatus(), QProcess::NormalExit);
    // Every refused package ends normally with code 1.
    QCOMPARE(module.exitCode(), 1);
    const QString error = QString::fromUtf8(module.readAllStandardError());
    const QString program = QFileInfo(module.program()).fileName();
    // The message starts with the started program's file name: the compiled test's name or the
    // unpacker's.
    QVERIFY2(error.startsWith(program + ": " + message), qPrintable(error));
    QVERIFY(error.endsWith('\n'));
    // No log means the player never ran.
    QVERIFY(!QFile::exists(logPath()));
    QCOMPARE(leftInTemporaryFolder(), QStringList());
}

QTEST_GUILESS_MAIN(TestCompil)
#include "test_compil.moc"
