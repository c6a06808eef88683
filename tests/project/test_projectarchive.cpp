/*
 * Checks packing a working directory into a project file, unpacking it back, and the file and
 * sound helpers around them. Tests build a working directory with makeWorkingDirectory, pack it
 * with packProject through an ArchiveRunner and inspect the result on disk. Several tests point
 * the runner at a folder holding a shell script named Cryptext made by fakeArchiver, which logs
 * its arguments or input, hands over to the archiver in ZL_PROGRAM_DIR or fails on purpose, so
 * that the naming of temporary archives, the handling of failures and the passing of the password
 * can be observed. The remaining tests cover projectFileName, fileStampOf and the reading and
 * pruning of sound lists.
 */
#include "platform/folders.h"
#include "platform/inifile.h"
#include "project/files/archiverunner.h"
#include "project/files/projectarchive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace zl;

namespace {

void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed open is recorded as a test failure; QVERIFY then returns from this helper only, not
    // from the calling test.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void writeSounds(const QString& path, const QStringList& names, bool withCount = true) {
    QDir().mkpath(QFileInfo(path).path());
    IniFile ini(path);
    // Entries are keyed 1 to n in list order; SoundCount is left out when withCount is false, so a
    // test can read a list without it.
    for (int i = 0; i < names.size(); ++i)
        ini.writeString("Sounds", QString::number(i + 1), names[i]);
    if (withCount)
        ini.writeInteger("Sounds", "SoundCount", names.size());
    QVERIFY(ini.save());
}

QByteArray readBytes(const QString& path) {
    QFile file(path);
    // A missing or unreadable file reads as empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A working directory as the editor leaves it: config.ini, two pages, sounds.
QString makeWorkingDirectory(const QString& root) {
    // The folder name holds Cyrillic letters and a space, so every pack and unpack here runs on
    // such a path.
    const QString folder = QDir(root).filePath(QStringLiteral("рабочая папка"));
    writeBytes(folder + "/config.ini", "[Info]\r\nVersion=2.0\r\n");
    writeBytes(folder + "/question/1/struct.ini", "[Info]\r\nVersion=2.0\r\n");
    // Page 1 lists the one sound file, which removeUnlistedSounds must then keep.
    writeSounds(folder + "/question/1/sounds.ini", {"звук.wav"});
    // The 5000 bytes let the unpacked copy be compared byte for byte.
    writeBytes(folder + "/Sounds/звук.wav", QByteArray(5000, 'w'));
    QDir().mkpath(folder + "/Flash");
    return folder;
}

// The temporary archives a pack left in a folder.
QStringList temporaryArchivesIn(const QString& folder) {
    // Only files count, hidden ones included.
    return QDir(folder).entryList({QStringLiteral("~zlt2*")}, QDir::Files | QDir::Hidden);
}

// A stand-in archiver: a shell script written into its own program folder.
QString fakeArchiver(const QString& root, const QByteArray& script) {
    const QString folder = QDir(root).filePath(QStringLiteral("fake"));
    // The script takes the archiver's file name, and its folder is handed to ArchiveRunner in
    // place of ZL_PROGRAM_DIR.
    writeBytes(folder + "/Cryptext", "#!/bin/sh\n" + script);
    // Only the owner may read, write and run the script.
    QFile::setPermissions(folder + "/Cryptext",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

} // namespace

class TestProjectArchive : public QObject {
    Q_OBJECT

private slots:
    void projectNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // The extension of the last path part is replaced by .zlt, or added when there is none.
        QTest::newRow("no extension") << "/d/Тест"
                                      << "/d/Тест.zlt";
        QTest::newRow("other extension") << "/d/Тест.txt"
                                         << "/d/Тест.zlt";
        QTest::newRow("two dots") << "/d/мой.тест.txt"
                                  << "/d/мой.тест.zlt";
        // A dot in the folder name is no extension and stays.
        QTest::newRow("dot in folder only") << "/d.x/Тест"
                                            << "/d.x/Тест.zlt";
        QTest::newRow("already zlt") << "/d/a b.zlt"
                                     << "/d/a b.zlt";
    }
    void projectNames() {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(projectFileName(name), expected);
    }

    void packedProjectIsSignedAndUnpacks() {
        QTemporaryDir root;
        const QString work = makeWorkingDirectory(root.path());
        const QString target = root.filePath(QStringLiteral("Мой тест.zlt"));
        const ArchiveRunner runner(ZL_PROGRAM_DIR, kDefaultArchivePassword);
        QVERIFY(packProject(runner, work, target, 3).ok());
        // The packed file starts with the four bytes Zlt2.
        QCOMPARE(readBytes(target).left(4), QByteArray("Zlt2"));
        // No ~zlt2 temporary archive is left beside the target.
        QCOMPARE(temporaryArchivesIn(root.path()), QStringList());

        const QString out = root.filePath(QStringLiteral("распаковано здесь"));
        QDir().mkpath(out);
        // Unpacking into a folder whose name also holds Cyrillic letters and spaces must restore
        // the sound and the page's sound list byte for byte.
        QVERIFY(runner.unpack(target, out).ok());
        QCOMPARE(readBytes(out + "/Sounds/звук.wav"), QByteArray(5000, 'w'));
        QCOMPARE(readBytes(out + "/question/1/sounds.ini"),
                 readBytes(work + "/question/1/sounds.ini"));
        // Opening never writes to the project file.
        QCOMPARE(readBytes(target).left(4), QByteArray("Zlt2"));
    }

    void unpackFailures_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("damage");
        QTest::addColumn<int>("status");
        QTest::newRow("wrong password")
            << "другой" << QByteArray() << int(ArchiveStatus::WrongPassword);
        // The whole file is overwritten with seven bytes of text, leaving no archive to read.
        QTest::newRow("damaged") << QString(kDefaultArchivePassword) << QByteArray("garbage")
                                 << int(ArchiveStatus::Damaged);
    }
    void unpackFailures() {
        QFETCH(QString, password);
        QFETCH(QByteArray, damage);
        QFETCH(int, status);
        QTemporaryDir root;
        const QString target = root.filePath("t.zlt");
        QVERIFY(packProject(ArchiveRunner(ZL_PROGRAM_DIR, kDefaultArchivePassword),
                            makeWorkingDirectory(root.path()), target, 0)
                    .ok());
        if (!damage.isEmpty())
            writeBytes(target, damage);
        const QString out = root.filePath("out");
        QDir().mkpath(out);
        QCOMPARE(int(ArchiveRunner(ZL_PROGRAM_DIR, password).unpack(target, out).status), status);
        // A failed unpack leaves no config.ini in the output folder.
        QVERIFY(!QFile::exists(out + "/config.ini"));
    }

    void missingArchiverIsReported() {
        QTemporaryDir root;
        // The folder root/empty does not exist, so no archiver is found there.
        const ArchiveRunner runner(root.filePath("empty"), kDefaultArchivePassword);
        QVERIFY(!runner.archiverExists());
        // Both unpack and pack report ArchiverMissing rather than some other failure.
        QCOMPARE(runner.unpack(root.filePath("t.zlt"), root.path()).status,
                 ArchiveStatus::ArchiverMissing);
        QCOMPARE(packProject(runner, root.path(), root.filePath("t.zlt"), 3).status,
                 ArchiveStatus::ArchiverMissing);
    }

    // Each pack writes a temporary archive of its own, which exists before
    // the archiver starts, so two saves at once never share one; a file of
    // the old fixed name is no concern of it.
    void eachPackHasATemporaryArchiveOfItsOwn() {
        QTemporaryDir root;
        const QString target = root.filePath("t.zlt");
        const QString log = root.filePath("archives");
        // A file of the old fixed name, which must still be there, unchanged, at the end.
        writeBytes(root.filePath("~zlt2.tmp"), "another editor's");
        const QString real = QDir(ZL_PROGRAM_DIR).filePath("Cryptext");
        // The script logs its ninth argument only when a file of that name already exists, then
        // runs the real archiver with all arguments, so each pack succeeds and records its
        // temporary archive.
        const ArchiveRunner runner(fakeArchiver(root.path(), "[ -f \"$9\" ] && echo \"$9\" >> '" +
                                                                 log.toUtf8() + "'\nexec '" +
                                                                 real.toUtf8() + "' \"$@\"\n"),
                                   kDefaultArchivePassword);
        const QString work = makeWorkingDirectory(root.path());
        QVERIFY(packProject(runner, work, target, 3).ok());
        QVERIFY(packProject(runner, work, target, 3).ok());
        const QStringList used = QString::fromUtf8(readBytes(log)).split('\n', Qt::SkipEmptyParts);
        // Two packs log two paths: each temporary archive existed before the archiver started, and
        // the paths differ.
        QCOMPARE(used.size(), 2);
        QVERIFY(used[0] != used[1]);
        for (const QString& archive : used)
            QCOMPARE(QFileInfo(archive).dir().absolutePath(), QDir(root.path()).absolutePath());
        // Afterwards only the unrelated ~zlt2.tmp remains, with its bytes untouched.
        QCOMPARE(temporaryArchivesIn(root.path()), QStringList{"~zlt2.tmp"});
        QCOMPARE(readBytes(root.filePath("~zlt2.tmp")), QByteArray("another editor's"));
        QVERIFY(isCompleteArchive(target));
    }

    // Two versions of a file are told apart whether it was replaced or
    // written in place.
    void fileStampsTellVersionsApart() {
        QTemporaryDir root;
        const QString path = root.filePath("p.zlt");
        // A file that does not exist has no stamp.
        QVERIFY(!fileStampOf(path));
        writeBytes(path, "first");
        const std::optional<FileStamp> first = fileStampOf(path);
        QVERIFY(first);
        // Reading the stamp again with no change gives the same value.
        QCOMPARE(fileStampOf(path), first);
        writeBytes(root.filePath("other"), "first");
        QVERIFY(QFile::remove(path));
        // The new file holds the same bytes, "first", so only the replacement itself can change
        // the stamp.
        QVERIFY(QFile::rename(root.filePath("other"), path));
        QVERIFY(fileStampOf(path) != first);
        const std::optional<FileStamp> replaced = fileStampOf(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write("+");
        file.close();
        // Appending one byte in place changes the stamp as well.
        QVERIFY(fileStampOf(path) != replaced);
    }

    // An archiver that dies half-way, or ends "successfully" with a cut
    // archive, leaves the previous project file untouched.
    void failedPackKeepsOldFile_data() {
        QTest::addColumn<QByteArray>("script");
        // Writes a cut archive to the ninth argument, then kills its own shell.
        QTest::newRow("killed") << QByteArray("printf 'Rar!\\032\\007\\000partial' > \"$9\"\n"
                                              "kill -9 $$\n");
        QTest::newRow("cut archive, exit 0")
            << QByteArray("printf 'Rar!\\032\\007\\000partial' > \"$9\"\nexit 0\n");
        // Exits with success without writing any archive.
        QTest::newRow("no archive, exit 0") << QByteArray("exit 0\n");
        // Writes an error to stderr and exits with status 4.
        QTest::newRow("disk full") << QByteArray("echo 'no space' >&2\nexit 4\n");
    }
    void failedPackKeepsOldFile() {
        QFETCH(QByteArray, script);
        QTemporaryDir root;
        const QString target = root.filePath("старый проект.zlt");
        const QByteArray old = "Zlt2 the previous project";
        writeBytes(target, old);
        const ArchiveRunner runner(fakeArchiver(root.path(), script), kDefaultArchivePassword);
        const ArchiveResult result =
            packProject(runner, makeWorkingDirectory(root.path()), target, 3);
        // Every way of failing must come back as Failed, keep the old bytes and leave no temporary
        // archive.
        QCOMPARE(result.status, ArchiveStatus::Failed);
        QCOMPARE(readBytes(target), old);
        QCOMPARE(temporaryArchivesIn(root.path()), QStringList());
    }

    void passwordNeverOnCommandLine() {
        QTemporaryDir root;
        const QString log = root.filePath("args");
        const ArchiveRunner runner(fakeArchiver(root.path(), "echo \"$@\" > '" + log.toUtf8() +
                                                                 "'\nread line\n"
                                                                 "echo \"$line\" >> '" +
                                                                 log.toUtf8() + "'\nexit 4\n"),
                                   QStringLiteral("секрет"));
        // The result is not checked; only what the script received matters.
        runner.unpack(root.filePath("t.zlt"), root.path());
        const QList<QByteArray> lines = readBytes(log).split('\n');
        QVERIFY(!lines[0].contains("секрет"));
        // The argument line must begin with "x -p " and hold no password, while the password
        // arrives as the line read from standard input.
        QVERIFY(lines[0].startsWith("x -p "));
        QCOMPARE(QString::fromUtf8(lines[1]), QStringLiteral("секрет"));
    }

    void unlistedSoundsAreRemoved() {
        QTemporaryDir root;
        const QString work = makeWorkingDirectory(root.path());
        // Of the three extra sounds, the .bak copy and лишний.wav are listed by no counted page.
        writeBytes(work + "/Sounds/ЗВУК.WAV.bak", "x");
        writeBytes(work + "/Sounds/лишний.wav", "x");
        writeBytes(work + "/Sounds/Band.WAV", "x");
        // Slot 0 lists band.wav and that keeps Band.WAV, so names match regardless of case and
        // slot 0 counts along with page 1.
        writeSounds(work + "/question/0/sounds.ini", {"band.wav"});
        // Past the page count: not a page, so it keeps nothing alive.
        writeSounds(work + "/question/2/sounds.ini", {"лишний.wav"});
        writeBytes(work + "/Flash/1234.swf", "f");
        removeUnlistedSounds(work, 1);
        // Band.WAV and звук.wav survive; the .bak copy goes even though its name begins with a
        // listed one.
        QCOMPARE(QDir(work + "/Sounds").entryList(QDir::Files, QDir::Name),
                 QStringList({"Band.WAV", "звук.wav"}));
        // Files outside Sounds are left alone.
        QVERIFY(QFile::exists(work + "/Flash/1234.swf"));
    }

    void missingSoundCountReadsAsOne() {
        QTemporaryDir root;
        const QString work = makeWorkingDirectory(root.path());
        writeSounds(work + "/question/1/sounds.ini", {"a.wav", "b.wav"}, false);
        // Without SoundCount only entry 1 is read, though entry 2 is there.
        QCOMPARE(listedSounds(work, 1), QStringList({"a.wav"}));
    }

    // A damaged or hostile list that claims two thousand million sounds is
    // read by the entries it holds, in their order, not counted through.
    void aHugeSoundCountReadsTheEntriesThere() {
        QTemporaryDir root;
        const QString work = makeWorkingDirectory(root.path());
        writeBytes(work + "/question/1/sounds.ini",
                   "[Sounds]\r\nSoundCount=2000000000\r\n7=b.wav\r\n1=a.wav\r\n-3=c.wav\r\n");
        // The entries come back in key order, 1 before 7, and the entry keyed -3 is dropped.
        QCOMPARE(listedSounds(work, 1), QStringList({"a.wav", "b.wav"}));
    }
};

QTEST_GUILESS_MAIN(TestProjectArchive)
#include "test_projectarchive.moc"
