/*
 * Tests IniFile, an in-memory INI document read from bytes or a file and written back as code page
 * 1251 with CRLF line ends. A table drives one operation per row through run() and compares either
 * the value read or the bytes produced, plus whether any character was lost in conversion. Further
 * cases check that reads before saving match reads of the saved bytes. They also check that save
 * replaces the file by one rename and leaves the old file and no side file behind on failure, and
 * that whole sections copy line by line.
 */
#include "platform/codepage.h"
#include "platform/inifile.h"

#include "filesizelimit.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cstring>

using zl::IniFile;
using zl::toCp1251;

namespace {

// One entry per IniFile call the table exercises, carried as a column value.
enum class Op {
    ReadString,
    ReadInteger,
    ReadBool,
    WriteString,
    WriteInteger,
    WriteBool,
    EraseSection,
    DeleteKey,
};

// Runs one operation; a read answers with its value, every other operation
// with the document's bytes afterwards.
QVariant run(IniFile& ini, Op op, const QString& section, const QString& key,
             const QString& argument) {
    switch (op) {
    case Op::ReadString:
        // For reads, argument is the default. Integers parse it with toInt, and booleans take only
        // "1" as true.
        return ini.readString(section, key, argument);
    case Op::ReadInteger:
        return ini.readInteger(section, key, argument.toInt());
    case Op::ReadBool:
        return ini.readBool(section, key, argument == u"1");
    case Op::WriteString:
        ini.writeString(section, key, argument);
        break;
    case Op::WriteInteger:
        ini.writeInteger(section, key, argument.toInt());
        break;
    case Op::WriteBool:
        ini.writeBool(section, key, argument == u"1");
        break;
    case Op::EraseSection:
        ini.eraseSection(section);
        break;
    case Op::DeleteKey:
        ini.deleteKey(section, key);
        break;
    }
    // Writes and erasures answer with the whole document, so each row states the full expected
    // bytes.
    return ini.toBytes();
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestIniFile : public QObject {
    Q_OBJECT

private slots:
    void operation_data();
    void operation();
    void readBackBeforeSave_data();
    void readBackBeforeSave();
    void loadsAndSavesFile();
    void saveToMissingFolderFails();
    void saveReplacesFileInOnePiece();
    void saveOnAFullDiskKeepsTheOldFile_data();
    void saveOnAFullDiskKeepsTheOldFile();
    void sectionLinesAsTheyStand();
};

void TestIniFile::operation_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<Op>("op");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<bool>("lost");

    // lost defaults to false; only the row with a character outside code page 1251 sets it.
    const auto row = [](const char* name, const QByteArray& input, Op op, const QString& section,
                        const QString& key, const QString& argument, const QVariant& expected,
                        bool lost = false) {
        QTest::newRow(name) << input << op << section << key << argument << expected << lost;
    };
    const QByteArray nadpis("\xCD\xE0\xE4\xEF\xE8\xF1\xFC"); // "Надпись" in code page 1251
    // Long enough to show that values are read and written without being cut short.
    const QString longValue(13300, u'x');

    // Line ends, names, spaces and quotes on reading.
    row("CRLF", "[A]\r\nk=v\r\nj=w\r\n", Op::ReadString, "A", "j", "", "w");
    row("LF", "[A]\nk=v\nj=w\n", Op::ReadString, "A", "j", "", "w");
    row("CR", "[A]\rk=v\rj=w\r", Op::ReadString, "A", "j", "", "w");
    row("mixed line ends", "[A]\r\nk=v\nj=w\rm=x", Op::ReadString, "A", "m", "", "x");
    // Two CRs in a row make a blank line, not one line end, so k is still found on the next line.
    row("blank line between CRs", "[A]\r\rk=v\r", Op::ReadString, "A", "k", "", "v");
    row("names without case", "[Zelanto]\r\nVersion=2\r\n", Op::ReadString, "ZELANTO", "vERSION",
        "", "2");
    // The section and key are given as 1251 bytes and asked for in the opposite letter case, so
    // comparison without case must cover Cyrillic.
    row("Cyrillic names without case", "[\xD0\xE0\xE7\xE4\xE5\xEB]\r\n\xCA\xEB\xFE\xF7=1\r\n",
        Op::ReadString, "РАЗДЕЛ", "ключ", "", "1");
    row("spaces trimmed", "[ A ]\r\n  Key  =  some value  \r\n", Op::ReadString, "a", " key ", "",
        "some value");
    // Only the outer pair is removed: ""x"" reads as "x".
    row("one pair of quotes removed", "[A]\r\nk=\"\"x\"\"\r\n", Op::ReadString, "A", "k", "",
        "\"x\"");
    row("lone quote kept", "[A]\r\nk=\"x\r\n", Op::ReadString, "A", "k", "", "\"x");
    row("value read in full", "[A]\r\nk=" + longValue.toLatin1() + "\r\n", Op::ReadString, "A", "k",
        "", longValue);
    row("value may hold '='", "[A]\r\nk=a=b\r\n", Op::ReadString, "A", "k", "", "a=b");
    row("code page 1251 read", "[A]\r\nk=" + nadpis + "\r\n", Op::ReadString, "A", "k", "",
        "Надпись");
    row("missing key", "[A]\r\nk=v\r\n", Op::ReadString, "A", "n", "def", "def");
    row("missing section", "[A]\r\nk=v\r\n", Op::ReadString, "B", "k", "def", "def");
    // A key before the first header belongs to no section.
    row("key before any section", "k=v\r\n[A]\r\n", Op::ReadString, "A", "k", "def", "def");
    row("comment is no key", "[A]\r\n;k=v\r\n", Op::ReadString, "A", ";k", "def", "def");
    // Because names match without case, [a] is a second copy of [A], and the first one's value
    // wins.
    row("first of two sections", "[A]\r\nk=1\r\n[a]\r\nk=2\r\n", Op::ReadString, "A", "k", "", "1");

    // Numbers and booleans.
    row("integer", "[A]\r\nk=12\r\n", Op::ReadInteger, "A", "k", "7", 12);
    row("integer with spaces", "[A]\r\nk= -5 \r\n", Op::ReadInteger, "A", "k", "7", -5);
    row("integer not a number", "[A]\r\nk=abc\r\n", Op::ReadInteger, "A", "k", "7", 7);
    // The whole trimmed value must be a number; any trailing text falls back to the default.
    row("integer with tail", "[A]\r\nk=12abc\r\n", Op::ReadInteger, "A", "k", "7", 7);
    row("integer empty", "[A]\r\nk=\r\n", Op::ReadInteger, "A", "k", "7", 7);
    row("integer missing", "[A]\r\n", Op::ReadInteger, "A", "k", "7", 7);
    row("integer hexadecimal $", "[A]\r\nk=$1F\r\n", Op::ReadInteger, "A", "k", "7", 31);
    row("integer hexadecimal 0x", "[A]\r\nk=0x10\r\n", Op::ReadInteger, "A", "k", "7", 16);
    row("system colour", "[A]\r\nk=-2147483633\r\n", Op::ReadInteger, "A", "k", "7", -2147483633);
    // Trace: 2147483663 minus 4294967296 gives -2147483633, so an unsigned 32-bit value reads as
    // the same bits taken signed.
    row("colour written unsigned", "[A]\r\nk=2147483663\r\n", Op::ReadInteger, "A", "k", "7",
        -2147483633);
    // 4294967296 is 2 to the 32nd and fits in no 32-bit form, so the default comes back.
    row("integer beyond 32 bits", "[A]\r\nk=4294967296\r\n", Op::ReadInteger, "A", "k", "7", 7);
    row("bool 1", "[A]\r\nk=1\r\n", Op::ReadBool, "A", "k", "0", true);
    row("bool 0", "[A]\r\nk=0\r\n", Op::ReadBool, "A", "k", "1", false);
    row("bool any non-zero", "[A]\r\nk=2\r\n", Op::ReadBool, "A", "k", "0", true);
    row("bool negative", "[A]\r\nk=-1\r\n", Op::ReadBool, "A", "k", "0", true);
    // Text that is no number gives the default, here false.
    row("bool not a number", "[A]\r\nk=yes\r\n", Op::ReadBool, "A", "k", "0", false);
    row("bool missing", "[A]\r\n", Op::ReadBool, "A", "k", "1", true);

    // Writing: CRLF out, position kept, appends, other lines untouched.
    row("CRLF on write", "[A]\na=1\rb=2\n", Op::WriteString, "A", "b", "3",
        QByteArray("[A]\r\na=1\r\nb=3\r\n"));
    // The line keeps the key's existing spelling "b" though "B" was asked for.
    row("replaced in place", "[A]\r\na=1\r\nb=2\r\nc=3\r\n", Op::WriteString, "a", "B", "9",
        QByteArray("[A]\r\na=1\r\nb=9\r\nc=3\r\n"));
    // A replaced line is written as key=value, with no spaces kept.
    row("replaced with spaces around", "[A]\r\n  b  =  2  \r\n", Op::WriteString, "A", "b", "9",
        QByteArray("[A]\r\nb=9\r\n"));
    // A new key follows the section's last non-blank line, ahead of the blank lines that part it
    // from the next section.
    row("new key before trailing blanks", "[A]\r\na=1\r\n\r\n\r\n[B]\r\nb=2\r\n", Op::WriteString,
        "A", "n", "x", QByteArray("[A]\r\na=1\r\nn=x\r\n\r\n\r\n[B]\r\nb=2\r\n"));
    row("new key in last section", "[A]\r\na=1\r\n[B]\r\nb=2\r\n", Op::WriteString, "B", "n", "x",
        QByteArray("[A]\r\na=1\r\n[B]\r\nb=2\r\nn=x\r\n"));
    row("new section at the end", "[A]\r\na=1\r\n", Op::WriteString, "N", "k", "v",
        QByteArray("[A]\r\na=1\r\n[N]\r\nk=v\r\n"));
    row("empty document", "", Op::WriteString, "A", "k", "v", QByteArray("[A]\r\nk=v\r\n"));
    row("comments and foreign lines kept", "; top\n[A]\nforeign line\n;a=0\na=1\n", Op::WriteString,
        "A", "a", "2", QByteArray("; top\r\n[A]\r\nforeign line\r\n;a=0\r\na=2\r\n"));
    row("Cyrillic written in 1251", "", Op::WriteString, "A", "k", "Надпись",
        QByteArray("[A]\r\nk=" + nadpis + "\r\n"));
    // The character outside 1251 becomes '?', and lostCharacters reports it.
    row("character outside 1251", "", Op::WriteString, "A", "k", "a\u65E5b",
        QByteArray("[A]\r\nk=a?b\r\n"), true);
    row("long value written", "", Op::WriteString, "A", "k", longValue,
        QByteArray("[A]\r\nk=" + longValue.toLatin1() + "\r\n"));
    row("integer written signed", "", Op::WriteInteger, "A", "k", "-2147483633",
        QByteArray("[A]\r\nk=-2147483633\r\n"));
    row("bool written as 1", "", Op::WriteBool, "A", "k", "1", QByteArray("[A]\r\nk=1\r\n"));
    row("bool written as 0", "", Op::WriteBool, "A", "k", "0", QByteArray("[A]\r\nk=0\r\n"));

    // Erasing.
    row("erase section", "[A]\r\na=1\r\n[B]\r\nb=2\r\n", Op::EraseSection, "a", "", "",
        QByteArray("[B]\r\nb=2\r\n"));
    row("erase missing section", "[A]\r\na=1\r\n", Op::EraseSection, "B", "", "",
        QByteArray("[A]\r\na=1\r\n"));
    row("delete key", "[A]\r\na=1\r\nb=2\r\n", Op::DeleteKey, "A", "A", "",
        QByteArray("[A]\r\nb=2\r\n"));
    row("delete key only in its section", "[A]\r\na=1\r\n[B]\r\na=2\r\n", Op::DeleteKey, "B", "a",
        "", QByteArray("[A]\r\na=1\r\n[B]\r\n"));
    // An empty key deletes nothing, not even comment or blank lines.
    row("delete empty key keeps comments", "[A]\r\n; note\r\n\r\na=1\r\n", Op::DeleteKey, "A", "",
        "", QByteArray("[A]\r\n; note\r\n\r\na=1\r\n"));
}

void TestIniFile::operation() {
    QFETCH(QByteArray, input);
    QFETCH(Op, op);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, argument);
    QFETCH(QVariant, expected);
    QFETCH(bool, lost);

    IniFile ini = IniFile::fromBytes(input);
    QCOMPARE(run(ini, op, section, key, argument), expected);
    QCOMPARE(ini.lostCharacters(), lost);
}

// A value read back from the document before it is saved must be what a read
// of the saved file gives.
void TestIniFile::readBackBeforeSave_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("read");

    QTest::newRow("plain") << "value"
                           << "value";
    QTest::newRow("spaces around") << "  x  "
                                   << "x";
    QTest::newRow("quoted") << "\"q\""
                            << "q";
    QTest::newRow("outside 1251") << "a\u65E5"
                                  << "a?";
    // A character beyond the basic plane is two UTF-16 units yet becomes a single '?'.
    QTest::newRow("beyond the basic plane") << QString::fromUtf8("a\xF0\x9F\x98\x80") << "a?";
    QTest::newRow("long") << QString(13300, u'z') << QString(13300, u'z');
}

void TestIniFile::readBackBeforeSave() {
    QFETCH(QString, written);
    QFETCH(QString, read);

    IniFile ini = IniFile::fromBytes("[A]\r\nk=old\r\n");
    ini.writeString("A", "k", written);
    ini.writeString("A", "n", written);
    // reread parses exactly the bytes a save would write, so both objects must give the same
    // answers.
    const IniFile reread = IniFile::fromBytes(ini.toBytes());
    for (const char* key : {"k", "n"}) {
        QCOMPARE(ini.readString("A", key), read);
        QCOMPARE(reread.readString("A", key), read);
    }
}

void TestIniFile::loadsAndSavesFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("Config.INI");
    QVERIFY(writeFile(path, "[Zelanto]\nVersion=1\n; kept\n"));

    IniFile ini(path);
    QCOMPARE(ini.readInteger("Zelanto", "Version", 0), 1);
    ini.writeInteger("Zelanto", "Version", 2);
    ini.writeString("General", "Caption", "Надпись");
    QVERIFY2(ini.save(), qPrintable(ini.errorString()));

    // The loaded LF lines come back with CRLF, the comment stays, and the new section is appended
    // with its value in 1251.
    QCOMPARE(readAll(path), QByteArray("[Zelanto]\r\nVersion=2\r\n; kept\r\n"
                                       "[General]\r\nCaption=\xCD\xE0\xE4\xEF\xE8\xF1\xFC\r\n"));
    QCOMPARE(IniFile(path).readString("general", "caption"), QString("Надпись"));
    // A missing file loads as an empty document rather than failing.
    QCOMPARE(IniFile(dir.filePath("missing.ini")).sections(), QStringList());
}

void TestIniFile::saveToMissingFolderFails() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath("missing");

    IniFile ini(folder + "/config.ini");
    ini.writeString("A", "k", "v");
    QVERIFY(!ini.save());
    QVERIFY(!ini.errorString().isEmpty());
    // A failed save creates neither the folder nor any stray file in the parent.
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

// The new contents arrive under the old name in one rename: a reader that
// opened the old file goes on reading the old contents whole, and no side
// file is left.
void TestIniFile::saveReplacesFileInOnePiece() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("struct.ini");
    const QByteArray old = "[A]\r\nk=" + QByteArray(5000, 'o') + "\r\n";
    QVERIFY(writeFile(path, old));

    QFile reader(path);
    // The reader opens before the save, so it holds the old file while the new one takes the name.
    QVERIFY(reader.open(QIODevice::ReadOnly));
    IniFile ini(path);
    ini.writeString("A", "k", "new");
    QVERIFY2(ini.save(), qPrintable(ini.errorString()));

    QCOMPARE(reader.readAll(), old);
    QCOMPARE(readAll(path), QByteArray("[A]\r\nk=new\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"struct.ini"});
}

// The disk fills up part-way through the new contents: the save says so and
// why, and the old file stays as it was. Qt writes a short text through its
// buffer and a long one straight to the system; both must fail.
void TestIniFile::saveOnAFullDiskKeepsTheOldFile_data() {
    QTest::addColumn<int>("valueSize");
    QTest::newRow("within Qt's buffer") << 10000;
    QTest::newRow("beyond Qt's buffer") << 40000;
}

void TestIniFile::saveOnAFullDiskKeepsTheOldFile() {
    QFETCH(int, valueSize);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("config.ini");
    const QByteArray old = "[A]\r\nk=old\r\n";
    QVERIFY(writeFile(path, old));

    IniFile ini(path);
    ini.writeString("A", "k", QString(valueSize, u'n'));
    bool saved = true;
    {
        // 4096 bytes is below the new document for both rows.
        const FileSizeLimit limit(4096);
        QVERIFY(limit.active());
        saved = ini.save();
    }
    QVERIFY(!saved);
    // The message is the system's own text for EFBIG.
    QCOMPARE(ini.errorString(), QString::fromLocal8Bit(std::strerror(EFBIG)));
    QCOMPARE(readAll(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"config.ini"});
}

// A section's lines go out as they came in; reads see them as in a file.
void TestIniFile::sectionLinesAsTheyStand() {
    const QStringList lines{
        "Type=TExcel", "Text=\"Да\" или \"Нет\"", "Path=  C:\\a b  ", "; note", "", "type=second"};
    IniFile source = IniFile::fromBytes("[A]\r\nk=1\r\n[0]\r\n" + toCp1251(lines.join("\r\n")) +
                                        "\r\n[B]\r\nb=2\r\n");
    QCOMPARE(source.sectionLines("0"), lines);
    QCOMPARE(source.sectionLines("missing"), QStringList());

    IniFile target = IniFile::fromBytes("[0]\r\nold=1\r\n");
    // Writing a section's lines replaces what it held, so old=1 is gone; a missing section is
    // appended.
    target.writeSectionLines("0", lines);
    target.writeSectionLines("1", {"k = \"v\""});
    QCOMPARE(target.toBytes(),
             "[0]\r\n" + toCp1251(lines.join("\r\n")) + "\r\n[1]\r\nk = \"v\"\r\n");
    QVERIFY(!target.valueExists("0", "old"));
    // Reads of the raw lines follow normal rules: outer quotes removed, spaces trimmed, and the
    // first of Type and type wins.
    QCOMPARE(target.readString("0", "Text"), "Да\" или \"Нет");
    QCOMPARE(target.readString("0", "Path"), "C:\\a b");
    QCOMPARE(target.readString("0", "Type"), "TExcel");
    QCOMPARE(target.readString("1", "K"), "v");
    target.writeString("0", "Top", "5");
    // The new key is appended after the section's last line, past the blank line at index 4.
    QCOMPARE(target.sectionLines("0").mid(5), QStringList({"type=second", "Top=5"}));
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "test_inifile.moc"
