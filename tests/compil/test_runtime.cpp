// The runtime folder a compiled test carries: the player's Qt libraries and
// plugins are found in the package, not on the machine, when the module
// points the loader and Qt at it. A stand-in built from the player's Qt
// modules plays the player.

#include "compil/compiledtest.h"

#include <QtTest>
#include <sys/stat.h>

namespace {

const QString kRuntime = QStringLiteral(ZL_PROGRAM_DIR "/Compil/Runtime");

// The libraries ldd finds for a file, by name, with only the package's
// library folder added to the system's.
QMap<QString, QString> resolvedLibraries(const QString& file) {
    QProcess ldd;
    QProcessEnvironment environment;
    environment.insert("PATH", qEnvironmentVariable("PATH"));
    environment.insert("LD_LIBRARY_PATH", kRuntime + "/lib");
    ldd.setProcessEnvironment(environment);
    ldd.start("ldd", {file});
    ldd.waitForFinished(60000);
    QMap<QString, QString> found;
    for (const QString& line : QString::fromUtf8(ldd.readAllStandardOutput()).split('\n')) {
        const QStringList parts = line.simplified().split(' ');
        if (parts.size() >= 3 && parts.at(1) == "=>")
            found.insert(parts.at(0), parts.at(2));
    }
    return found;
}

void copyTree(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + '/' + QDir(from).relativeFilePath(path);
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(path, target);
    }
}

qlonglong treeSize(const QString& folder) {
    qlonglong size = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        size += it.fileInfo().size();
    }
    return size;
}

} // namespace

class TestRuntime : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void librariesResolveInsideThePackage_data();
    void librariesResolveInsideThePackage();
    void compiledTestLoadsQtFromItsPackage_data();
    void compiledTestLoadsQtFromItsPackage();
};

void TestRuntime::initTestCase() {
    QVERIFY2(QFileInfo(kRuntime + "/plugins/platforms/libqxcb.so").isFile(),
             "the runtime folder is not collected");
    QVERIFY(QFileInfo(kRuntime + "/plugins/platforms/libqwayland-generic.so").isFile());
    QVERIFY(QFileInfo(kRuntime + "/lib/libQt6Core.so.6").isFile());
}

void TestRuntime::librariesResolveInsideThePackage_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("player") << QStringLiteral(ZL_RUNTIME_PROBE);
    QDirIterator it(kRuntime, {"*.so"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString plugin = it.next();
        QTest::newRow(qPrintable(QDir(kRuntime).relativeFilePath(plugin))) << plugin;
    }
}

// Everything the package carries is taken from it, Qt above all; the rest
// is found on the system.
void TestRuntime::librariesResolveInsideThePackage() {
    QFETCH(QString, file);
    const QMap<QString, QString> found = resolvedLibraries(file);
    QVERIFY(!found.isEmpty());
    const QStringList carried = QDir(kRuntime + "/lib").entryList(QDir::Files);
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        QVERIFY2(it.value() != "not", qPrintable(it.key() + " is not found"));
        if (it.key().startsWith("libQt6") || carried.contains(it.key()))
            QCOMPARE(it.value(), kRuntime + "/lib/" + it.key());
    }
}

void TestRuntime::compiledTestLoadsQtFromItsPackage_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QStringList>("platformLibraries");
    QTest::newRow("offscreen") << "offscreen" << QStringList{"libqoffscreen.so"};
    // A display of its own, so that the X11 plugin and its libraries load.
    QTest::newRow("X11 under Xvfb") << "xcb" << QStringList{"libqxcb.so", "libQt6XcbQpa.so.6"};
}

// The stand-in runs from a compiled test, with the respondent's environment
// naming the system's Qt plugins: every Qt library and plugin it loads lies
// in the unpacked package.
void TestRuntime::compiledTestLoadsQtFromItsPackage() {
    QFETCH(QString, platform);
    QFETCH(QStringList, platformLibraries);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString staging = temp.filePath("staging");
    QVERIFY(QDir().mkpath(staging));
    QVERIFY(QFile::copy(ZL_RUNTIME_PROBE, staging + "/Simulator"));
    copyTree(kRuntime, staging + "/Runtime");
    QVERIFY(CompiledTest::writeFile(staging + "/Test.zlt", "Zlt2"));
    const QString compiled = temp.filePath("Тест");
    QCOMPARE(CompiledTest::build(staging, compiled), QString());
    qInfo("runtime folder %lld bytes; a compiled test with it %lld bytes", treeSize(kRuntime),
          qlonglong(QFileInfo(compiled).size()));

    const QString runtime = temp.filePath("runtime");
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(::chmod(QFile::encodeName(runtime).constData(), 0700) == 0);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime);
    environment.insert("QT_QPA_PLATFORM", platform);
    environment.insert("QT_PLUGIN_PATH", "/usr/lib/x86_64-linux-gnu/qt6/plugins");
    environment.remove("LD_LIBRARY_PATH");
    QProcess module;
    module.setProcessEnvironment(environment);
    if (platform == "xcb") {
        const QString xvfbRun = QStandardPaths::findExecutable("xvfb-run");
        QVERIFY2(!xvfbRun.isEmpty(), "xvfb-run is missing: scripts/install-deps.sh installs xvfb");
        module.start(xvfbRun, {"-a", compiled});
    } else {
        module.start(compiled, {});
    }
    QVERIFY(module.waitForFinished(120000));
    QCOMPARE(module.exitStatus(), QProcess::NormalExit);
    QVERIFY2(module.exitCode() == 0, module.readAllStandardError().constData());

    const QStringList lines = QString::fromUtf8(module.readAllStandardOutput()).split('\n');
    QVERIFY(lines.contains("platform=" + platform));
    const QString package = runtime + "/compiled-test-";
    QStringList fromPackage;
    for (const QString& line : lines) {
        if (!line.startsWith("library="))
            continue;
        const QString library = line.mid(8);
        if (library.contains("libQt6") || library.contains("/plugins/")) {
            QVERIFY2(library.startsWith(package), qPrintable(library));
            fromPackage << QFileInfo(library).fileName();
        }
    }
    const QStringList expected = QStringList{"libQt6Core.so.6", "libQt6Gui.so.6",
                                             "libQt6Widgets.so.6", "libQt6Multimedia.so.6"} +
                                 platformLibraries;
    for (const QString& library : expected)
        QVERIFY2(fromPackage.contains(library), qPrintable(library));
    // The sound system may leave its own folder there; the package is gone.
    QCOMPARE(QDir(runtime).entryList({"compiled-test-*"}, QDir::AllEntries | QDir::Hidden),
             QStringList());
}

QTEST_GUILESS_MAIN(TestRuntime)
#include "test_runtime.moc"
