/*
 * Tests the Archiver end to end on real files in one temporary folder. The cases are round trips
 * with and without passwords, permissions under several creation masks, damaged and hostile
 * archives, locking, appending behind a program, and write failures. initTestCase builds two
 * fixtures that later tests reuse: the sample tree, and small.rar made from a two-file tree.
 * Several tests patch small.rar at fixed byte offsets, so they depend on the layout Archiver
 * writes. Failures are checked through errorKindOf, which turns a thrown ArchiveError into its
 * kind so QCOMPARE can compare it.
 */
#include "cryptext/archiveerror.h"
#include "cryptext/archiver.h"
#include "cryptext/rar/rarblock.h"
#include "cryptext/rar/rarreader.h"
#include "cryptext/rar/rarwriter.h"
#include "sampletree.h"

#include "filesizelimit.h"

#include <QtTest>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

using namespace zl;

namespace {

// The kind of ArchiveError the call throws, 0 when it throws none.
template <typename Call> int errorKindOf(Call call, QString* message = nullptr) {
    // Only ArchiveError is caught here, so any other exception escapes and fails the test instead
    // of passing as a result.
    try {
        call();
    } catch (const ArchiveError& error) {
        if (message)
            *message = error.message();
        return error.kind();
    }
    return 0;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    // A missing or unreadable file reads as empty, so a comparison against expected bytes fails
    // instead of throwing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    SampleTree::writeFile(path, bytes);
}

QList<PackItem> folderItems(const QString& folder) {
    // roundTrip shows the names come out relative to the folder, for example
    // "question/1/struct.ini", because the extracted snapshot keys equal the source's.
    return PackItem::expand(folder + "/*.*", true);
}

// An archive written entry by entry, as a foreign or hostile program could.
void writeHandBuilt(const QString& path, const QList<std::pair<QString, QByteArray>>& entries) {
    QFile out(path);
    // QVERIFY returns from this helper only, not from the calling test, which then goes on without
    // an archive.
    QVERIFY(out.open(QIODevice::WriteOnly));
    RarWriter writer(out);
    writer.begin();
    for (const auto& [name, content] : entries) {
        QBuffer buffer;
        buffer.setData(content);
        buffer.open(QIODevice::ReadOnly);
        // Every entry gets mode 0644 and the current time; only names and bytes vary, so a test
        // can choose names an Archiver would never write, such as "../evil.txt".
        writer.addFile(name, buffer, content.size(), QDateTime::currentDateTime(), 0644);
    }
    writer.finish();
}

QStringList entryNames(const QString& archive) {
    QFile file(archive);
    file.open(QIODevice::ReadOnly);
    const RarReader reader(file);
    QStringList names;
    for (const RarReader::Entry& entry : reader.entries())
        names << entry.header.name;
    return names;
}

} // namespace

// QtTest runs the slots in declaration order, and each test runs once for every row its _data slot
// adds.
class TestArchiver : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void roundTrip_data();
    void roundTrip();
    void permissionsOutlastTheCreationMask_data();
    void permissionsOutlastTheCreationMask();
    void readsProjectSignature();
    void wrongPasswordWritesNothing_data();
    void wrongPasswordWritesNothing();
    void damagedArchive_data();
    void damagedArchive();
    void refusesSizeBeyondFile();
    void refusesUnsafeNames_data();
    void refusesUnsafeNames();
    void refusesLinksOutOfDestination_data();
    void refusesLinksOutOfDestination();
    void lockKeepsArchiveReadable();
    void updateAppendsBehindProgram();
    void createReplacesExistingFile();
    void fullDiskIsNamed();
    void extractionOnAFullDiskNamesTheCause();

private:
    // QTemporaryDir deletes the folder and everything in it when the test object is destroyed.
    QTemporaryDir m_temp;
    QString m_sample;
    // Path of the archive made in initTestCase from a.txt and b/c.txt, 100 bytes each; damage
    // tests cut or flip copies of its bytes.
    QString m_small;
};

void TestArchiver::initTestCase() {
    QVERIFY(m_temp.isValid());
    m_sample = m_temp.filePath("sample");
    SampleTree::build(m_sample);
    m_small = m_temp.filePath("small.rar");
    writeAll(m_temp.filePath("smalltree/a.txt"), QByteArray(100, 'a'));
    writeAll(m_temp.filePath("smalltree/b/c.txt"), QByteArray(100, 'c'));
    Archiver().create(m_small, folderItems(m_temp.filePath("smalltree")));
}

void TestArchiver::roundTrip_data() {
    QTest::addColumn<QString>("password");
    QTest::newRow("no password") << QString();
    QTest::newRow("password") << "Tbe#p42M";
    QTest::newRow("Cyrillic password") << "пароль";
    // A QString of 40 'x' characters.
    QTest::newRow("password over 28 characters") << QString(40, u'x');
}

void TestArchiver::roundTrip() {
    QFETCH(QString, password);
    const QString archive = m_temp.filePath("roundtrip.rar");
    const QString out = m_temp.filePath("roundtrip-out");
    // Every row shares this folder, so files left by an earlier row would hide one that is
    // missing.
    QDir(out).removeRecursively();

    Archiver(password).create(archive, folderItems(m_sample));
    Archiver(password).extract(archive, out, Archiver::Programs::Kept);

    // Keys are compared first so that a failure prints which names differ; the full comparison
    // then also checks the content.
    QCOMPARE(SampleTree::snapshot(out).keys(), SampleTree::snapshot(m_sample).keys());
    QVERIFY(SampleTree::snapshot(out) == SampleTree::snapshot(m_sample));
    QVERIFY(QFileInfo(out + "/run.sh").permissions() & QFileDevice::ExeOwner);
    QVERIFY(!(QFileInfo(out + "/config.ini").permissions() & QFileDevice::ExeOwner));
    const QDateTime original = QFileInfo(m_sample + "/config.ini").lastModified();
    // secsTo counts whole seconds, and qAbs lets the times differ in either direction by up to 2
    // seconds.
    QVERIFY(qAbs(QFileInfo(out + "/config.ini").lastModified().secsTo(original)) <= 2);
}

// Files are created with their archived permissions; what the process's
// creation mask takes away from them is set again. Unless programs are
// asked for (a compiled test's package), no file is executable: a project's
// files are data.
void TestArchiver::permissionsOutlastTheCreationMask_data() {
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("programs");
    QTest::newRow("usual mask") << 022 << true;
    QTest::newRow("mask of a private account") << 077 << true;
    QTest::newRow("no mask") << 0 << true;
    QTest::newRow("a project's files") << 022 << false;
}

void TestArchiver::permissionsOutlastTheCreationMask() {
    QFETCH(int, mask);
    QFETCH(bool, programs);
    const QString tree = m_temp.filePath("modes");
    const QList<std::pair<QString, int>> modes = {{"plain.txt", 0644},     {"run.sh", 0755},
                                                  {"private.txt", 0600},   {"shared.txt", 0666},
                                                  {"read-only.txt", 0444}, {"folder", 0750}};
    QDir(tree).removeRecursively();
    for (const auto& [name, mode] : modes) {
        if (name == "folder")
            QVERIFY(QDir().mkpath(tree + '/' + name));
        else
            writeAll(tree + '/' + name, name.toUtf8());
        // chmod sets exactly this mode, whatever the umask was when writeAll created the file.
        QCOMPARE(::chmod(QFile::encodeName(tree + '/' + name).constData(), mode_t(mode)), 0);
    }
    const QString archive = m_temp.filePath("modes.rar");
    Archiver().create(archive, folderItems(tree));
    const QString out = m_temp.filePath("modes-out");
    QDir(out).removeRecursively();

    // The mask applies only around extraction, not creation. umask returns the previous mask,
    // which is put back right afterwards for the later tests.
    const mode_t before = ::umask(mode_t(mask));
    if (programs)
        Archiver().extract(archive, out, Archiver::Programs::Kept);
    else
        Archiver().extract(archive, out);
    ::umask(before);

    for (const auto& [name, mode] : modes) {
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(out + '/' + name).constData(), &status), 0);
        const bool folder = S_ISDIR(status.st_mode);
        // Example: with mask 022 and programs false, run.sh (0755) must come back as 0644, and the
        // folder keeps 0750. With mask 077 and programs true, shared.txt must still be 0666,
        // although the mask alone would give 0600.
        QCOMPARE(int(status.st_mode & 07777), programs || folder ? mode : mode & ~0111);
    }
}

void TestArchiver::readsProjectSignature() {
    const QString archive = m_temp.filePath("project.zlt");
    QFile::remove(archive);
    QVERIFY(QFile::copy(m_small, archive));
    QFile file(archive);
    // ReadWrite does not truncate, so only the first four bytes of the copy become "Zlt2" and the
    // rest of the archive stays as it was.
    QVERIFY(file.open(QIODevice::ReadWrite));
    file.write("Zlt2");
    file.close();

    const QString out = m_temp.filePath("project-out");
    Archiver().extract(archive, out);

    QCOMPARE(readAll(out + "/b/c.txt"), QByteArray(100, 'c'));
    // Extraction must leave the archive's own bytes untouched.
    QCOMPARE(readAll(archive).left(4), QByteArray("Zlt2"));
}

void TestArchiver::wrongPasswordWritesNothing_data() {
    QTest::addColumn<QString>("password");
    QTest::newRow("wrong password") << "Tbe#p42m";
    QTest::newRow("no password") << QString();
}

void TestArchiver::wrongPasswordWritesNothing() {
    QFETCH(QString, password);
    const QString archive = m_temp.filePath("locked-by-password.rar");
    // The archive uses the correct password; the wrong row differs from it only in the case of the
    // last letter.
    Archiver("Tbe#p42M").create(archive, folderItems(m_sample));
    const QString out = m_temp.filePath("wrong-out");
    QDir(out).removeRecursively();

    QString message;
    QCOMPARE(errorKindOf([&] { Archiver(password).extract(archive, out); }, &message),
             int(ArchiveError::WrongPassword));
    QVERIFY(!message.isEmpty());
    // snapshot of a folder that does not exist is empty, so this passes whether out was never made
    // or was made and left empty.
    QVERIFY(SampleTree::snapshot(out).isEmpty());
}

void TestArchiver::damagedArchive_data() {
    QTest::addColumn<qint64>("cutAt");
    QTest::addColumn<qint64>("flipAt");
    const qint64 size = QFileInfo(m_small).size();
    // The rows use this offset and the file size, so they follow the layout of small.rar as
    // Archiver writes it.
    const qint64 firstFileHeader = 20;
    // A flipAt of -1 means no byte is flipped; a cutAt equal to size keeps the whole file.
    QTest::newRow("empty file") << qint64(0) << qint64(-1);
    QTest::newRow("marker only") << qint64(7) << qint64(-1);
    QTest::newRow("inside main header") << qint64(12) << qint64(-1);
    QTest::newRow("inside first file header") << firstFileHeader + 10 << qint64(-1);
    QTest::newRow("inside file data") << size - 20 << qint64(-1);
    QTest::newRow("no end block") << size - 7 << qint64(-1);
    QTest::newRow("one byte short") << size - 1 << qint64(-1);
    QTest::newRow("file header checksum") << size << firstFileHeader + 33;
    QTest::newRow("file data checksum") << size << size - 7 - 50;
    QTest::newRow("main header checksum") << size << qint64(10);
}

void TestArchiver::damagedArchive() {
    QFETCH(qint64, cutAt);
    QFETCH(qint64, flipAt);
    QByteArray bytes = readAll(m_small).left(cutAt);
    // x ^ 0x55 never equals x, so the chosen byte always changes.
    if (flipAt >= 0)
        bytes[flipAt] = char(bytes.at(flipAt) ^ 0x55);
    const QString archive = m_temp.filePath("damaged.rar");
    writeAll(archive, bytes);

    // Every row, whether cut short or flipped, must give Damaged and not some other kind.
    QCOMPARE(errorKindOf([&] { Archiver().extract(archive, m_temp.filePath("damaged-out")); }),
             int(ArchiveError::Damaged));
}

// A size field that promises more than the file holds is refused before
// anything is allocated for it, even with a valid header checksum.
void TestArchiver::refusesSizeBeyondFile() {
    QByteArray bytes = readAll(m_small);
    const int firstFileHeader = 20;
    // The 16-bit value at offset 5 of the header is used as the length of the slice taken from
    // firstFileHeader.
    QByteArray header = bytes.mid(firstFileHeader, RarBlock::read16(bytes, firstFileHeader + 5));
    RarBlock::write32(header, 7, 0xfffffff0u);
    RarBlock::write32(header, 11, 0xfffffff0u);
    // seal is called after the edits, so the header's checksum matches again and only the size
    // values are wrong.
    RarBlock::seal(header);
    // The replacement has the same length, so every later byte keeps its offset.
    bytes.replace(firstFileHeader, header.size(), header);
    const QString archive = m_temp.filePath("oversized.rar");
    writeAll(archive, bytes);

    QCOMPARE(errorKindOf([&] { Archiver().extract(archive, m_temp.filePath("oversized-out")); }),
             int(ArchiveError::Damaged));
    // Refusal must come before the destination folder is even created.
    QVERIFY(!QFile::exists(m_temp.filePath("oversized-out")));
}

void TestArchiver::refusesUnsafeNames_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("parent folder") << "../evil.txt";
    QTest::newRow("parent folder deeper") << "a/../../evil.txt";
    QTest::newRow("parent folder with backslashes") << "a\\..\\..\\evil.txt";
    // An absolute path inside the temporary folder, so the check after extraction would find the
    // file if it were written.
    QTest::newRow("absolute") << m_temp.filePath("evil.txt");
    QTest::newRow("absolute with backslash") << "\\evil.txt";
    QTest::newRow("drive letter") << "C:\\evil.txt";
}

void TestArchiver::refusesUnsafeNames() {
    QFETCH(QString, name);
    const QString archive = m_temp.filePath("hostile.rar");
    // good.txt comes before the unsafe entry, and the test expects it extracted even though
    // extraction then fails.
    writeHandBuilt(archive, {{"good.txt", "good"}, {name, "evil"}});
    const QString out = m_temp.filePath("hostile/out");
    // The parent is cleared because "../evil.txt" extracted into hostile/out would land at
    // hostile/evil.txt, which is checked below.
    QDir(m_temp.filePath("hostile")).removeRecursively();

    QString message;
    QCOMPARE(errorKindOf([&] { Archiver().extract(archive, out); }, &message),
             int(ArchiveError::UnsafeEntry));

    // Names are reported with forward slashes: the row "a\..\..\evil.txt" must appear as
    // "a/../../evil.txt".
    QVERIFY2(message.contains(QString(name).replace('\\', '/')), qPrintable(message));
    QCOMPARE(readAll(out + "/good.txt"), QByteArray("good"));
    QVERIFY(!QFile::exists(m_temp.filePath("evil.txt")));
    QVERIFY(!QFile::exists(m_temp.filePath("hostile/evil.txt")));
    QCOMPARE(SampleTree::snapshot(out).keys(), QStringList{"good.txt"});
}

// Folders already found to lie inside, and folders the extraction made,
// speed up the check of what they hold; a folder that was there before is
// not one the extraction made. The links are met both before and after the
// safe entries of their folders.
void TestArchiver::refusesLinksOutOfDestination_data() {
    QTest::addColumn<bool>("safeEntriesFirst");
    QTest::newRow("links first") << false;
    QTest::newRow("safe entries first") << true;
}

void TestArchiver::refusesLinksOutOfDestination() {
    QFETCH(bool, safeEntriesFirst);
    QDir(m_temp.filePath("links")).removeRecursively();
    const QString outside = m_temp.filePath("links/outside");
    const QString out = m_temp.filePath("links/out");
    writeAll(outside + "/f.txt", "original");
    QDir().mkpath(out + "/real");
    // folder-link points outside the destination, and f.txt and real/f.txt are links to a file
    // outside; real is a real folder that existed before extraction.
    QVERIFY(QFile::link(outside, out + "/folder-link"));
    QVERIFY(QFile::link(outside + "/f.txt", out + "/f.txt"));
    QVERIFY(QFile::link(outside + "/f.txt", out + "/real/f.txt"));
    const QString archive = m_temp.filePath("links.rar");
    const QList<std::pair<QString, QByteArray>> links = {{"folder-link/x.txt", "evil"},
                                                         {"folder-link/sub/y.txt", "evil"},
                                                         {"f.txt", "evil"},
                                                         {"real/f.txt", "evil"}};
    const QList<std::pair<QString, QByteArray>> safe = {{"ok.txt", "ok"}, {"real/ok.txt", "ok"}};
    // QList's + keeps the order of its operands, which gives the two orders the rows ask for.
    writeHandBuilt(archive, safeEntriesFirst ? safe + links : links + safe);

    QString message;
    QCOMPARE(errorKindOf([&] { Archiver().extract(archive, out); }, &message),
             int(ArchiveError::UnsafeEntry));

    // All four links must be named, so extraction does not stop at the first unsafe entry.
    QVERIFY(message.contains("folder-link/x.txt"));
    QVERIFY(message.contains("folder-link/sub/y.txt"));
    // The quotes keep "f.txt" from matching inside "real/f.txt", where a slash comes before the
    // name.
    QVERIFY(message.contains("\"f.txt\""));
    QVERIFY(message.contains("\"real/f.txt\""));
    // Nothing new appears outside; for example, no x.txt and no sub/y.txt.
    QCOMPARE(SampleTree::snapshot(outside).keys(), QStringList{"f.txt"});
    QCOMPARE(readAll(outside + "/f.txt"), QByteArray("original"));
    QCOMPARE(readAll(out + "/ok.txt"), QByteArray("ok"));
    // The safe entries are written in either order, including one inside real, which existed
    // before the extraction.
    QCOMPARE(readAll(out + "/real/ok.txt"), QByteArray("ok"));
}

void TestArchiver::lockKeepsArchiveReadable() {
    const QString archive = m_temp.filePath("locked.rar");
    QFile::remove(archive);
    QVERIFY(QFile::copy(m_small, archive));

    Archiver::lock(archive);

    QFile file(archive);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(RarReader(file).isLocked());
    // Closed before extract() and update() open the same file themselves.
    file.close();
    const QString out = m_temp.filePath("locked-out");
    Archiver().extract(archive, out);
    QCOMPARE(readAll(out + "/a.txt"), QByteArray(100, 'a'));
    const QByteArray before = readAll(archive);
    QCOMPARE(errorKindOf([&] { Archiver().update(archive, folderItems(m_sample)); }),
             int(ArchiveError::Locked));
    // The refused update must leave every byte of the archive unchanged.
    QCOMPARE(readAll(archive), before);
}

void TestArchiver::updateAppendsBehindProgram() {
    // A program that happens to hold the marker bytes, as one built with
    // this archiver's code does.
    QByteArray program(64 * 1024, Qt::Uninitialized);
    // fillRange writes size()/4 words, which fills all 64 KiB.
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(program.data()), program.size() / 4);
    // The explicit length 7 keeps the last, zero byte, which a string literal alone would end
    // before.
    program.replace(1000, 7, QByteArray("Rar!\x1a\x07\x00", 7));
    const QString module = m_temp.filePath("module.exe");
    writeAll(module, program);
    QFile::setPermissions(module, QFile::permissions(module) | QFileDevice::ExeOwner);
    const QString staging = m_temp.filePath("staging");
    writeAll(staging + "/Test.zlt", "project");
    writeAll(staging + "/Config/Config.INI", "[TestGeneral]\r\n");

    // The first update writes onto a file that holds only the program.
    Archiver().update(module, folderItems(staging));
    writeAll(staging + "/Test.zlt", "project, saved again");
    writeAll(staging + "/Simulator", "player");
    // For single files, expand gets false. Test.zlt has changed and Simulator is new; the names
    // checked below show Test.zlt only once.
    Archiver().update(module, PackItem::expand(staging + "/Test.zlt", false) +
                                  PackItem::expand(staging + "/Simulator", false));

    // The program's bytes must stay byte for byte in front of the archive.
    QCOMPARE(readAll(module).left(program.size()), program);
    QVERIFY(QFileInfo(module).permissions() & QFileDevice::ExeOwner);
    QStringList names = entryNames(module);
    names.sort();
    QCOMPARE(names, (QStringList{"Config", "Config/Config.INI", "Simulator", "Test.zlt"}));
    const QString out = m_temp.filePath("module-out");
    Archiver().extract(module, out);
    // staging now holds the second save, so the extracted files must match the latest content.
    QVERIFY(SampleTree::snapshot(out) == SampleTree::snapshot(staging));
}

void TestArchiver::createReplacesExistingFile() {
    const QString archive = m_temp.filePath("replaced.rar");
    writeAll(archive, "an old file, not an archive");

    Archiver().create(archive, folderItems(m_temp.filePath("smalltree")));

    // entryNames keeps archive order here, so folder b is expected before b/c.txt.
    QCOMPARE(entryNames(archive), (QStringList{"a.txt", "b", "b/c.txt"}));
}

void TestArchiver::fullDiskIsNamed() {
    QFile full("/dev/full");
    // /dev/full fails every write. Unbuffered makes begin() reach the device itself instead of
    // leaving its bytes in a buffer.
    if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        QSKIP("no /dev/full here");
    RarWriter writer(full);
    QString message;
    QCOMPARE(errorKindOf([&] { writer.begin(); }, &message), int(ArchiveError::InputOutput));
    // The whole message is compared, including the system's text for the error.
    QCOMPARE(message, QStringLiteral("Не удалось записать архив: Нет места на диске"));
}

// The disk fills up (here a file-size limit) while a file is extracted: the
// cause is named and no part of the file is left.
void TestArchiver::extractionOnAFullDiskNamesTheCause() {
    const QString archive = m_temp.filePath("big.rar");
    writeHandBuilt(archive, {{"big.bin", QByteArray(100000, 'b')}});
    const QString out = m_temp.filePath("big-out");
    QString message;
    int kind = 0;
    {
        // 16384 bytes is far below the 100000-byte entry, so the write fails partway through. The
        // block ends the limit before the checks.
        const FileSizeLimit limit(16384);
        QVERIFY(limit.active());
        kind = errorKindOf([&] { Archiver().extract(archive, out); }, &message);
    }
    QCOMPARE(kind, int(ArchiveError::InputOutput));
    QCOMPARE(message, QStringLiteral("Не удалось записать big.bin: ") +
                          QString::fromLocal8Bit(std::strerror(EFBIG)));
    // The partly written big.bin must be gone; a folder that was never created also lists as
    // empty.
    QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

QTEST_GUILESS_MAIN(TestArchiver)
#include "test_archiver.moc"
