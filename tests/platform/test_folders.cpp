/*
 * Tests the folder helpers. It covers how the program and configuration folders resolve from
 * environment variables and how the per-user temporary folder is chosen and vetted. It also covers
 * how seven-digit working directories are drawn and filled, the exchange folder, and DeleteTree.
 * Each test points ZELANTO_HOME, XDG_CONFIG_HOME, XDG_RUNTIME_DIR or TMPDIR into a QTemporaryDir
 * through ScopedEnv, so results rest only on the test's own tree. Failures are judged by their
 * exact message and by the folders being left as they were.
 */
#include "platform/folders.h"

#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives mode 0700: owner read, write and search, nothing for group or others.
constexpr auto kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
// Hidden and System widen the listing to dot files, broken links and special files such as pipes,
// so a leftover of any kind shows up.
constexpr auto kAllEntries = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

QString userFolderName() {
    // The expected name of the per-user temporary folder, built from the real user id: uid 1000
    // gives zelanto-1000.
    return QStringLiteral("zelanto-") + QString::number(::getuid());
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(kAllEntries, QDir::Name);
}

// The permission bits as the system holds them (QFileInfo adds the
// current user's view on top).
mode_t modeOf(const QString& path) {
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

// An immutable file cannot be deleted even by root: the one dependable way
// to make a deletion fail on a test machine.
bool setImmutable(const QString& path, bool on) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    // Only the immutable bit is changed, after reading the current flags, so other attributes
    // survive. Either ioctl failing, for lack of privilege or of flag support, gives false, which
    // the caller turns into a skip.
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

// What is put where the per-user temporary folder would go, to make temporaryFolder refuse.
enum class Obstacle { SymbolicLink, RegularFile, OtherUsersFolder, UncreatableParent };

} // namespace

class TestFolders : public QObject {
    Q_OBJECT

private slots:
    void programDirectory_data();
    void programDirectory();
    void configFolder_data();
    void configFolder();
    void configFolderFailure();

    void privateRuntimeFolderIsUsed();
    void runtimeFolderOpenToOthersIsPassedOver();
    void ownFolderIsMadePrivate();
    void temporaryFolderRefused_data();
    void temporaryFolderRefused();

    void workingDirectoryRedrawsShortAndTakenNames();
    void workingDirectoryFromClockHasSevenDigits();
    void workingDirectoryNeedsTemporaryFolder();

    void exchangeFolderCreatedOrKept();
    void exchangeFolderBlockedByFile();

    void deleteTree_data();
    void deleteTree();
    void deleteTreeRefuses_data();
    void deleteTreeRefuses();
    void deleteTreeLeavesLinkTargets();
    void deleteTreeGoesOnAfterFailure_data();
    void deleteTreeGoesOnAfterFailure();
};

void TestFolders::programDirectory_data() {
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("expected");

    // The empty and unset rows both expect the executable's own directory.
    const QString own = QCoreApplication::applicationDirPath();
    QTest::newRow("set") << "/opt/zelanto"
                         << "/opt/zelanto";
    QTest::newRow("trailing slash") << "/opt/zelanto/"
                                    << "/opt/zelanto";
    // A relative value is resolved against the current directory, and a trailing slash is dropped,
    // as the row above shows.
    QTest::newRow("relative") << "data" << QDir::current().absoluteFilePath("data");
    QTest::newRow("empty") << "" << own;
    QTest::newRow("unset") << QString() << own;
}

void TestFolders::programDirectory() {
    QFETCH(QString, home);
    QFETCH(QString, expected);

    // The null QString of the unset row is the only thing that tells it apart from the empty row.
    ScopedEnv env("ZELANTO_HOME", home);
    QCOMPARE(zl::programDirectory(), expected);
}

void TestFolders::configFolder_data() {
    QTest::addColumn<bool>("programDirectoryBlocked");
    QTest::addColumn<QString>("expected");

    // Config goes into the program directory when it can be made there; otherwise it goes to
    // XDG_CONFIG_HOME/zelanto/Config.
    QTest::newRow("in the program directory") << false << "program/Config";
    QTest::newRow("in the user's config folder") << true << "user/zelanto/Config";
}

void TestFolders::configFolder() {
    QFETCH(bool, programDirectoryBlocked);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A file where the program directory should be: no Config can be made
    // there, whoever runs the test.
    if (programDirectoryBlocked)
        QVERIFY(writeFile(dir.filePath("program"), "x"));
    ScopedEnv home("ZELANTO_HOME", dir.filePath("program"));
    ScopedEnv xdg("XDG_CONFIG_HOME", dir.filePath("user"));

    const zl::FolderResult config = zl::configFolder();
    QVERIFY2(config.ok(), qPrintable(config.error));
    QCOMPARE(config.path, dir.filePath(expected));
    // configFolder must create the folder, not just name it.
    QVERIFY(QFileInfo(config.path).isDir());
}

void TestFolders::configFolderFailure() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(dir.filePath("file"), "x"));
    ScopedEnv home("ZELANTO_HOME", dir.filePath("file"));
    // Both candidates lie under a regular file, so neither can be made, and the message names the
    // user-folder candidate.
    ScopedEnv xdg("XDG_CONFIG_HOME", dir.filePath("file/user"));

    const zl::FolderResult config = zl::configFolder();
    QVERIFY(!config.ok());
    QVERIFY(config.path.isEmpty());
    QCOMPARE(config.error, QString("Невозможно создать папку настроек \"%1\"!")
                               .arg(dir.filePath("file/user/zelanto/Config")));
}

void TestFolders::privateRuntimeFolderIsUsed() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // An owner-only runtime folder is returned as is, with no per-user subfolder inside.
    QVERIFY(QFile::setPermissions(dir.path(), kOwnerOnly));
    ScopedEnv runtime("XDG_RUNTIME_DIR", dir.path());

    const zl::FolderResult temporary = zl::temporaryFolder();
    QVERIFY2(temporary.ok(), qPrintable(temporary.error));
    QCOMPARE(temporary.path, dir.path());
}

void TestFolders::runtimeFolderOpenToOthersIsPassedOver() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("run"));
    QVERIFY(QDir(dir.path()).mkdir("tmp"));
    // Mode 0755 lets others read the folder, so it is passed over for TMPDIR/zelanto-<uid>, which
    // is created with mode 0700.
    QVERIFY(QFile::setPermissions(dir.filePath("run"),
                                  kOwnerOnly | QFile::ReadOther | QFile::ExeOther));
    ScopedEnv runtime("XDG_RUNTIME_DIR", dir.filePath("run"));
    ScopedEnv tmp("TMPDIR", dir.filePath("tmp"));

    const zl::FolderResult temporary = zl::temporaryFolder();
    QVERIFY2(temporary.ok(), qPrintable(temporary.error));
    QCOMPARE(temporary.path, dir.filePath("tmp/" + userFolderName()));
    QCOMPARE(modeOf(temporary.path), mode_t(0700));
}

void TestFolders::ownFolderIsMadePrivate() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(userFolderName());
    QVERIFY(QDir(dir.path()).mkdir(userFolderName()));
    QVERIFY(writeFile(path + "/kept", "x"));
    // The folder already exists but is open to others; it must be narrowed to 0700 without losing
    // its contents.
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0755) == 0);
    // Clearing the runtime variable leaves TMPDIR as the only source.
    ScopedEnv runtime("XDG_RUNTIME_DIR", QString());
    ScopedEnv tmp("TMPDIR", dir.path());

    const zl::FolderResult temporary = zl::temporaryFolder();
    QVERIFY2(temporary.ok(), qPrintable(temporary.error));
    QCOMPARE(temporary.path, path);
    QCOMPARE(modeOf(path), mode_t(0700));
    QCOMPARE(entries(path), QStringList{"kept"});
}

void TestFolders::temporaryFolderRefused_data() {
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<QString>("error");

    const QString cannot = "Невозможно создать временную папку \"%1\"!";
    QTest::newRow("symbolic link") << Obstacle::SymbolicLink << cannot;
    QTest::newRow("regular file") << Obstacle::RegularFile << cannot;
    QTest::newRow("other user's folder")
        << Obstacle::OtherUsersFolder << "Временная папка \"%1\" принадлежит другому пользователю!";
    QTest::newRow("uncreatable") << Obstacle::UncreatableParent << cannot;
}

void TestFolders::temporaryFolderRefused() {
    QFETCH(Obstacle, obstacle);
    QFETCH(QString, error);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString tmpdir = dir.path();
    const QString path = dir.filePath(userFolderName());
    switch (obstacle) {
    case Obstacle::SymbolicLink:
        QVERIFY(QDir(dir.path()).mkdir("elsewhere"));
        QVERIFY(QFile::link(dir.filePath("elsewhere"), path));
        break;
    case Obstacle::RegularFile:
        QVERIFY(writeFile(path, "x"));
        break;
    case Obstacle::OtherUsersFolder:
        if (::geteuid() != 0)
            QSKIP("only root can give a folder to another user");
        QVERIFY(QDir(dir.path()).mkdir(userFolderName()));
        // Handing the folder to another uid takes root, hence the skip above.
        QVERIFY(::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
        break;
    case Obstacle::UncreatableParent:
        QVERIFY(writeFile(dir.filePath("file"), "x"));
        // TMPDIR is now a regular file, so nothing can be created beneath it.
        tmpdir = dir.filePath("file");
        break;
    }
    // For the link row, the target's mode is watched, since the link's own mode would not show
    // whether the target was touched.
    const QString watched = obstacle == Obstacle::SymbolicLink ? dir.filePath("elsewhere") : path;
    const mode_t mode = modeOf(watched);
    ScopedEnv runtime("XDG_RUNTIME_DIR", QString());
    ScopedEnv tmp("TMPDIR", tmpdir);

    const zl::FolderResult temporary = zl::temporaryFolder();
    QVERIFY(!temporary.ok());
    QVERIFY(temporary.path.isEmpty());
    // Every row's message names TMPDIR/zelanto-<uid>, even when TMPDIR itself is a file.
    QCOMPARE(temporary.error, error.arg(tmpdir + "/" + userFolderName()));
    // A refused folder is left as it was, and so is what a link points to.
    QCOMPARE(modeOf(watched), mode);
}

void TestFolders::workingDirectoryRedrawsShortAndTakenNames() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath("~1234567/question"));
    QVERIFY(writeFile(dir.filePath("~2222222"), "x"));

    // Trace: 123456 has six digits and 1234567 is a taken folder. 2222222 is taken by a file and
    // 10000000 has eight digits. 7654321 is free and used, so five draws are made and 1111111 is
    // never drawn.
    const QList<int> draws{123456, 1234567, 2222222, 10000000, 7654321, 1111111};
    qsizetype next = 0;
    const zl::FolderResult working =
        zl::CreateWorkingDirectory(dir.path(), [&] { return draws.at(next++); });

    QVERIFY2(working.ok(), qPrintable(working.error));
    QCOMPARE(working.path, dir.filePath("~7654321"));
    QCOMPARE(next, 5);
    // A new working directory gets Flash, Sounds and question; the existing ~1234567 is left with
    // only its own entry.
    QCOMPARE(entries(working.path), (QStringList{"Flash", "Sounds", "question"}));
    QCOMPARE(entries(dir.filePath("~1234567")), QStringList{"question"});
    QCOMPARE(entries(dir.path()), (QStringList{"~1234567", "~2222222", "~7654321"}));
}

void TestFolders::workingDirectoryFromClockHasSevenDigits() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    // With no number source, two calls in quick succession must still give different seven-digit
    // names.
    const zl::FolderResult first = zl::CreateWorkingDirectory(dir.path());
    const zl::FolderResult second = zl::CreateWorkingDirectory(dir.path());
    QVERIFY2(first.ok() && second.ok(), qPrintable(first.error + second.error));
    QVERIFY(first.path != second.path);
    const QRegularExpression name("^~[0-9]{7}$");
    for (const QString& path : {first.path, second.path}) {
        QVERIFY2(name.match(QFileInfo(path).fileName()).hasMatch(), qPrintable(path));
        QCOMPARE(entries(path), (QStringList{"Flash", "Sounds", "question"}));
    }
}

void TestFolders::workingDirectoryNeedsTemporaryFolder() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString missing = dir.filePath("missing");

    // A missing parent is an error, and the parent must not be created on the way.
    const zl::FolderResult working = zl::CreateWorkingDirectory(missing, [] { return 7654321; });
    QVERIFY(!working.ok());
    QCOMPARE(working.error, QString("Невозможно создать рабочую папку в \"%1\"!").arg(missing));
    QVERIFY(!QFileInfo::exists(missing));
}

void TestFolders::exchangeFolderCreatedOrKept() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    // The exchange folder is toCopyZel under the given folder. A second call returns the same path
    // and keeps what the first left there.
    const zl::FolderResult created = zl::exchangeFolder(dir.path());
    QVERIFY2(created.ok(), qPrintable(created.error));
    QCOMPARE(created.path, dir.filePath("toCopyZel"));
    QVERIFY(writeFile(created.path + "/Buffer.ini", "#CompInBufferZelanto"));

    const zl::FolderResult again = zl::exchangeFolder(dir.path());
    QVERIFY2(again.ok(), qPrintable(again.error));
    QCOMPARE(again.path, created.path);
    QCOMPARE(entries(again.path), QStringList{"Buffer.ini"});
}

void TestFolders::exchangeFolderBlockedByFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A file of that name blocks the folder, and the call reports it rather than replacing the
    // file.
    QVERIFY(writeFile(dir.filePath("toCopyZel"), "x"));

    const zl::FolderResult exchange = zl::exchangeFolder(dir.path());
    QVERIFY(!exchange.ok());
    QCOMPARE(exchange.error,
             QString("Невозможно создать папку обмена \"%1\"!").arg(dir.filePath("toCopyZel")));
}

void TestFolders::deleteTree_data() {
    QTest::addColumn<bool>("removeFolder");

    QTest::newRow("with the folder") << true;
    QTest::newRow("contents only") << false;
}

// A project tree as the editor leaves it, with what a user or a program may
// add: hidden files, read-only files and folders, a dangling link, a pipe.
void TestFolders::deleteTree() {
    QFETCH(bool, removeFolder);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString top = dir.filePath("~1234567");
    QVERIFY(QDir().mkpath(top + "/question/1"));
    QVERIFY(QDir().mkpath(top + "/Sounds"));
    QVERIFY(QDir().mkpath(top + "/locked"));
    QVERIFY(writeFile(top + "/config.ini", "[Info]"));
    QVERIFY(writeFile(top + "/.hidden", "x"));
    QVERIFY(writeFile(top + "/question/1/struct.ini", "x"));
    QVERIFY(writeFile(top + "/Sounds/readonly.wav", "x"));
    // The read-only file and the folder without a write bit mean "inside" can go only once locked
    // is writable; the test expects DeleteTree to cope with both.
    QVERIFY(QFile::setPermissions(top + "/Sounds/readonly.wav", QFile::ReadOwner));
    QVERIFY(writeFile(top + "/locked/inside", "x"));
    QVERIFY(QFile::setPermissions(top + "/locked", QFile::ReadOwner | QFile::ExeOwner));
    // A dangling link and a FIFO must be removed as entries without being opened or followed.
    QVERIFY(QFile::link(top + "/nowhere", top + "/dangling"));
    QVERIFY(::mkfifo(QFile::encodeName(top + "/pipe").constData(), 0600) == 0);

    QVERIFY(zl::DeleteTree(top, removeFolder));
    QCOMPARE(QFileInfo(top).isDir(), !removeFolder);
    // With removeFolder false, the top folder stays and must be left empty.
    if (!removeFolder)
        QCOMPARE(entries(top), QStringList());
}

void TestFolders::deleteTreeRefuses_data() {
    QTest::addColumn<QString>("name");

    QTest::newRow("empty name") << "";
    QTest::newRow("missing folder") << "missing";
    QTest::newRow("a file") << "file";
    QTest::newRow("link to a folder") << "link";
}

void TestFolders::deleteTreeRefuses() {
    QFETCH(QString, name);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir().mkpath(dir.filePath("target")));
    QVERIFY(writeFile(dir.filePath("target/kept"), "x"));
    QVERIFY(writeFile(dir.filePath("file"), "x"));
    QVERIFY(QFile::link(dir.filePath("target"), dir.filePath("link")));

    // The empty-name row passes an empty QString rather than the parent's path.
    const QString folder = name.isEmpty() ? QString() : dir.filePath(name);
    // Every row is refused with nothing changed. For the link row, the folder it points to keeps
    // its contents rather than being emptied through the link.
    QVERIFY(!zl::DeleteTree(folder, true));
    QCOMPARE(entries(dir.path()), (QStringList{"file", "link", "target"}));
    QCOMPARE(entries(dir.filePath("target")), QStringList{"kept"});
}

void TestFolders::deleteTreeLeavesLinkTargets() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString top = dir.filePath("tree");
    QVERIFY(QDir().mkpath(top + "/sub"));
    QVERIFY(QDir().mkpath(dir.filePath("outside")));
    QVERIFY(writeFile(dir.filePath("outside/file"), "x"));
    // The links inside the tree are removed as links, and their targets outside must survive.
    QVERIFY(QFile::link(dir.filePath("outside"), top + "/sub/folderlink"));
    QVERIFY(QFile::link(dir.filePath("outside/file"), top + "/filelink"));

    QVERIFY(zl::DeleteTree(top, true));
    QVERIFY(!QFileInfo::exists(top));
    QCOMPARE(entries(dir.path()), QStringList{"outside"});
    QCOMPARE(entries(dir.filePath("outside")), QStringList{"file"});
}

void TestFolders::deleteTreeGoesOnAfterFailure_data() {
    // Both the whole-folder and contents-only rows are run again against a deletion that fails.
    deleteTree_data();
}

// One entry deep in the tree cannot go: everything else goes, and the
// caller hears of it even when only the contents were to be removed.
void TestFolders::deleteTreeGoesOnAfterFailure() {
    QFETCH(bool, removeFolder);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString top = dir.filePath("tree");
    QVERIFY(QDir().mkpath(top + "/sub"));
    // Entries sort before and after "stuck" at both levels, so deletion is shown to continue past
    // the failure in sub and at the top.
    for (const char* name : {"a", "z", "sub/a", "sub/stuck", "sub/z"})
        QVERIFY(writeFile(top + "/" + name, "x"));
    if (!setImmutable(top + "/sub/stuck", true))
        QSKIP("cannot make a file undeletable here (needs root on a file system with flags)");

    const bool result = zl::DeleteTree(top, removeFolder);
    // The flag is cleared before any check can fail, so QTemporaryDir can still delete the tree
    // afterwards.
    QVERIFY(setImmutable(top + "/sub/stuck", false));
    QVERIFY(!result);
    // sub survives because it still holds stuck, and top survives for the same reason even when
    // the whole folder was to go.
    QCOMPARE(entries(top), QStringList{"sub"});
    QCOMPARE(entries(top + "/sub"), QStringList{"stuck"});
}

QTEST_GUILESS_MAIN(TestFolders)
#include "test_folders.moc"
