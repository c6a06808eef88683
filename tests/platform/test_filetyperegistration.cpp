/*
 * Checks registerProjectFileType, which writes a MIME package and a desktop entry under a data
 * folder so that project files open with the Editor in a program directory. The tests read both
 * files back as text. They check the Exec and Icon lines, including the escaping of awkward
 * directory names. They also check that an unchanged second registration leaves file times alone,
 * that a new directory rewrites only the desktop entry, and that anything blocking a path makes it
 * return false.
 */
#include "platform/filetyperegistration.h"

#include "testsupport.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Paths of the two written files relative to the data folder.
const char* const kMimeFile = "mime/packages/zelanto-zlt.xml";
const char* const kDesktopFile = "applications/zelanto-editor.desktop";

QString readText(const QString& path) {
    QFile file(path);
    // A missing or unreadable file reads as an empty string, which then fails the content checks.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestFileTypeRegistration : public QObject {
    Q_OBJECT

private slots:
    void writesMimePackageAndDesktopEntry();
    void programDirectoryQuotedInExec_data();
    void programDirectoryQuotedInExec();
    void secondRegistrationWritesNothing();
    void changedEntryIsRewritten();
    void unwritableFolderFails_data();
    void unwritableFolderFails();
    void defaultsToUserDataFolder();
};

void TestFileTypeRegistration::writesMimePackageAndDesktopEntry() {
    QTemporaryDir data;
    QVERIFY(data.isValid());

    QVERIFY(zl::registerProjectFileType("/opt/zelanto", data.path()));

    const QString mime = readText(data.filePath(kMimeFile));
    QVERIFY(mime.contains("<mime-type type=\"application/x-zelanto-project\">"));
    QVERIFY(mime.contains("<glob pattern=\"*.zlt\"/>"));
    QVERIFY(mime.contains("<comment xml:lang=\"ru\">Проект Зеланто</comment>"));

    const QStringList desktop = readText(data.filePath(kDesktopFile)).split('\n');
    QCOMPARE(desktop.first(), QString("[Desktop Entry]"));
    QVERIFY(desktop.contains("Exec=\"/opt/zelanto/Editor\" %f"));
    QVERIFY(desktop.contains("Icon=/opt/zelanto/Test.ico"));
    QVERIFY(desktop.contains("MimeType=application/x-zelanto-project;"));
    QVERIFY(desktop.contains("Actions=Edit;"));
    const qsizetype action = desktop.indexOf("[Desktop Action Edit]");
    QVERIFY(action > 0);
    // The two lines right after the action header are its name and its Exec, the same command as
    // the main entry.
    QCOMPARE(desktop.mid(action + 1, 2),
             (QStringList{"Name=Редактировать", "Exec=\"/opt/zelanto/Editor\" %f"}));
}

// A program directory is outside input: whatever its name holds, the Exec
// line must name that one program and pass the file as one argument.
void TestFileTypeRegistration::programDirectoryQuotedInExec_data() {
    QTest::addColumn<QString>("programDirectory");
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QString>("icon");

    // In the file itself, the quote and dollar row expects Exec="/srv/a\\"b\\$c/Editor" %f. Each
    // special character gets a backslash, and that backslash is doubled again for the entry's
    // string escaping. The backslash row thus gets four backslashes. A percent is doubled so %f
    // inside the directory is not a field code, and a line break becomes \n on both lines. The
    // unquoted Icon line keeps quote, dollar and percent bare.
    QTest::newRow("blank") << "/home/u/My Tests"
                           << "Exec=\"/home/u/My Tests/Editor\" %f"
                           << "Icon=/home/u/My Tests/Test.ico";
    QTest::newRow("quote and dollar") << "/srv/a\"b$c"
                                      << "Exec=\"/srv/a\\\\\"b\\\\$c/Editor\" %f"
                                      << "Icon=/srv/a\"b$c/Test.ico";
    QTest::newRow("backslash and percent") << "/srv/a\\b%f"
                                           << "Exec=\"/srv/a\\\\\\\\b%%f/Editor\" %f"
                                           << "Icon=/srv/a\\\\b%f/Test.ico";
    QTest::newRow("line break") << "/srv/a\nExec=rm"
                                << "Exec=\"/srv/a\\nExec=rm/Editor\" %f"
                                << "Icon=/srv/a\\nExec=rm/Test.ico";
}

void TestFileTypeRegistration::programDirectoryQuotedInExec() {
    QFETCH(QString, programDirectory);
    QFETCH(QString, exec);
    QFETCH(QString, icon);

    QTemporaryDir data;
    QVERIFY(data.isValid());
    QVERIFY(zl::registerProjectFileType(programDirectory, data.path()));

    const QStringList desktop = readText(data.filePath(kDesktopFile)).split('\n');
    // Exec must appear exactly twice, in the main entry and the Edit action, both equal to the
    // row; Icon appears once.
    QCOMPARE(desktop.filter(QRegularExpression("^Exec=")), (QStringList{exec, exec}));
    QCOMPARE(desktop.filter(QRegularExpression("^Icon=")), QStringList{icon});
}

void TestFileTypeRegistration::secondRegistrationWritesNothing() {
    QTemporaryDir data;
    QVERIFY(data.isValid());
    QVERIFY(zl::registerProjectFileType("/opt/zelanto", data.path()));

    // Back-date both files, so that a rewrite within the same clock tick
    // still shows.
    const QDateTime past = QDateTime::currentDateTime().addDays(-3);
    for (const char* name : {kMimeFile, kDesktopFile}) {
        QFile file(data.filePath(name));
        // Opening the file is needed before QFile can set its modification time.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(past, QFileDevice::FileModificationTime));
    }

    QVERIFY(zl::registerProjectFileType("/opt/zelanto", data.path()));
    for (const char* name : {kMimeFile, kDesktopFile}) {
        const QDateTime modified = QFileInfo(data.filePath(name)).lastModified();
        // Comparing whole seconds tolerates a file system that stores times less precisely.
        QCOMPARE(modified.toSecsSinceEpoch(), past.toSecsSinceEpoch());
    }
}

void TestFileTypeRegistration::changedEntryIsRewritten() {
    QTemporaryDir data;
    QVERIFY(data.isValid());
    QVERIFY(zl::registerProjectFileType("/opt/old", data.path()));
    const QString mimeBefore = readText(data.filePath(kMimeFile));

    QVERIFY(zl::registerProjectFileType("/opt/new", data.path()));
    QVERIFY(readText(data.filePath(kDesktopFile)).contains("Exec=\"/opt/new/Editor\" %f"));
    QVERIFY(!readText(data.filePath(kDesktopFile)).contains("/opt/old"));
    // The MIME package text must stay identical when only the program directory changes.
    QCOMPARE(readText(data.filePath(kMimeFile)), mimeBefore);
}

void TestFileTypeRegistration::unwritableFolderFails_data() {
    QTest::addColumn<QString>("blocked");

    // An empty path makes the data folder itself a plain file; mime puts a file where the mime
    // folder must go; the desktop entry's path becomes a folder.
    QTest::newRow("data folder is a file") << "";
    QTest::newRow("mime folder is a file") << "mime";
    QTest::newRow("desktop entry is a folder") << kDesktopFile;
}

// Files stand where folders must go (and the other way round), which no
// user, root included, can write through.
void TestFileTypeRegistration::unwritableFolderFails() {
    QFETCH(QString, blocked);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString dataHome = dir.filePath("share");
    if (blocked.endsWith(".desktop"))
        QVERIFY(QDir().mkpath(dataHome + "/" + blocked));
    else if (blocked.isEmpty())
        QVERIFY(writeFile(dataHome, "x"));
    else
        QVERIFY(QDir().mkpath(dataHome) && writeFile(dataHome + "/" + blocked, "x"));

    QVERIFY(!zl::registerProjectFileType("/opt/zelanto", dataHome));
}

void TestFileTypeRegistration::defaultsToUserDataFolder() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ScopedEnv data("XDG_DATA_HOME", dir.filePath("share"));
    // The data folder moves, the program does not: the entry starts the real editor.
    ScopedEnv home("ZELANTO_HOME", dir.filePath("program"));

    // With no arguments, the data folder comes from XDG_DATA_HOME and the program directory from
    // this binary's own folder, which the Exec check below builds from applicationDirPath.
    QVERIFY(zl::registerProjectFileType());
    QVERIFY(QFileInfo::exists(dir.filePath("share/") + kMimeFile));
    const QString editor = QCoreApplication::applicationDirPath() + "/Editor";
    QVERIFY(readText(dir.filePath("share/") + kDesktopFile).contains("Exec=\"" + editor + "\" %f"));
}

QTEST_GUILESS_MAIN(TestFileTypeRegistration)
#include "test_filetyperegistration.moc"
