// Times Cryptext packing and unpacking a project-like folder (200 pages, each
// with a 4 KB struct.ini and a 50 KB picture) beside "tar cf" of the same
// folder and "7z x" of our archive, and prints each as a ratio to tar. The
// time tar's archive takes to reach the disk is printed apart: Cryptext pays
// it inside its own time, tar not at all.
// Usage: bench_cryptext [rounds]   (the best of the rounds counts, default 5)

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr int kPages = 200;
const QString kPassword = QStringLiteral("Tbe#p42M");

void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray randomBytes(int size) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

void buildProject(const QString& root) {
    writeFile(root + "/config.ini", "[Info]\r\nVersion=2.0\r\n");
    for (int page = 1; page <= kPages; ++page) {
        const QString folder = QStringLiteral("%1/question/%2").arg(root).arg(page);
        writeFile(folder + "/struct.ini", QByteArray(4096, 'k'));
        writeFile(folder + "/picture.jpg", randomBytes(50 * 1024));
    }
}

// Runs the program and returns its wall time in seconds; a failure ends the
// benchmark, since its figures would mean nothing.
double timed(const QString& program, const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(-1);
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return seconds;
}

// How long writing a file through to the disk takes once it is written, as
// Cryptext does with every archive before its rename and tar does not.
double syncSeconds(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        qFatal("cannot open %s", qPrintable(path));
    QElapsedTimer timer;
    timer.start();
    ::fsync(file.handle());
    return timer.nsecsElapsed() / 1e9;
}

QString required(const QString& name) {
    const QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        qFatal("%s is not installed (scripts/install-deps.sh)", qPrintable(name));
    return path;
}

void print(const char* what, double seconds, double tar) {
    std::printf("%-34s %8.3f s %7.2fx tar\n", what, seconds, seconds / tar);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int rounds = qMax(1, app.arguments().value(1, "5").toInt());
    const QString cryptext = ZL_PROGRAM_DIR "/Cryptext";
    const QString tar = required("tar");
    const QString sevenZip = required("7z");
    QTemporaryDir temp;
    const QString project = temp.filePath("project");
    buildProject(project);
    const QString archive = temp.filePath("project.zlt");
    const QString plainArchive = temp.filePath("plain.zlt");
    const QByteArray passwordLine = kPassword.toUtf8() + '\n';
    const QStringList pack = {"a", "-ep1", "-y", "-c", "-r", "-s", "-p", "-m3"};

    // The rounds take turns, so that the machine's other work weighs alike on
    // every program; the best of each counts.
    double tarTime = 1e18, syncTime = 1e18, packTime = 1e18, plainPackTime = 1e18;
    double extractTime = 1e18, sevenZipTime = 1e18;
    for (int round = 0; round < rounds; ++round) {
        tarTime =
            qMin(tarTime, timed(tar, {"cf", temp.filePath("project.tar"), "-C", project, "."}));
        syncTime = qMin(syncTime, syncSeconds(temp.filePath("project.tar")));
        packTime = qMin(
            packTime, timed(cryptext, pack + QStringList{archive, project + "/*.*"}, passwordLine));
        plainPackTime =
            qMin(plainPackTime,
                 timed(cryptext, pack + QStringList{plainArchive, project + "/*.*"}, "\n"));
        QDir(temp.filePath("ours")).removeRecursively();
        extractTime = qMin(extractTime, timed(cryptext, {"x", "-p", archive, temp.filePath("ours")},
                                              passwordLine));
        QDir(temp.filePath("7z")).removeRecursively();
        sevenZipTime = qMin(sevenZipTime, timed(sevenZip, {"x", "-y", "-p" + kPassword,
                                                           "-o" + temp.filePath("7z"), archive}));
    }

    std::printf("Project: %d pages, %.1f MB; best of %d rounds\n", kPages,
                QFileInfo(plainArchive).size() / 1e6, rounds);
    print("tar cf", tarTime, tarTime);
    print("Cryptext a (password)", packTime, tarTime);
    print("Cryptext a (no password)", plainPackTime, tarTime);
    print("Cryptext x (password)", extractTime, tarTime);
    print("7z x of our archive (password)", sevenZipTime, tarTime);
    std::printf("fsync of tar's archive, not timed:  %8.3f s (Cryptext syncs its archive)\n",
                syncTime);
    const double aesCost = qMax(0.0, packTime - plainPackTime);
    std::printf("AES cost (key derivation and encryption): %.3f s\n", aesCost);
    std::printf("pack <= 1.5x tar + AES cost: %s (%.3f s against %.3f s)\n",
                packTime <= 1.5 * tarTime + aesCost ? "met" : "missed", packTime,
                1.5 * tarTime + aesCost);
    // The same with the sync counted like the encryption: work that tar leaves
    // undone and Cryptext may not.
    const double durablePack = 1.5 * tarTime + syncTime + aesCost;
    std::printf("pack <= 1.5x tar + fsync + AES cost: %s (%.3f s against %.3f s)\n",
                packTime <= durablePack ? "met" : "missed", packTime, durablePack);
    std::printf("extract faster than 7z x: %s (%.2fx of 7z)\n",
                extractTime < sevenZipTime ? "met" : "missed", extractTime / sevenZipTime);
    return 0;
}
