/*
 * Tests the project settings file by writing a Project into an IniFile with WriteProjectSettings
 * and reading it back with ReadProjectSettings, either in memory or on disk. The helpers build a
 * project with groups, write it, and read it back, ending the whole run if the reader refuses. The
 * tests fix the exact section and key order, the script slots past the 22 built-in ones, defaults
 * for missing keys, and the limits at which damaged counts are refused with the target project
 * left untouched. They also check how group and final-page references that point nowhere are
 * cleared, the password settings read on their own, and Project::newTest.
 */
#include "platform/inifile.h"
#include "project/files/cipher.h"
#include "project/files/projectsettings.h"
#include "project/model/project.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace zl;

namespace {

// A project with two pages and `groups` groups, every group owning page 2.
Project projectWithGroups(int groups) {
    Project project;
    project.Questions.Count = 2;
    // fitPages sizes Pages from Count, and pages are numbered from 1, so page 2 can then be set by
    // index.
    project.Questions.fitPages();
    project.Questions.Pages[2] = PageRecord{.Index = 2, .Name = "2"};
    project.GroupCount = groups;
    // Groups gets five slots beyond GroupCount, the same slack a read project has: one group reads
    // back into six slots in everyFieldRoundTrips.
    project.Groups.resize(groups + 5);
    for (int i = 0; i < groups; ++i)
        project.Groups[i] = QuestionGroup{.Color = 255, .Name = QStringLiteral("Группа")};
    return project;
}

// A fresh IniFile holds only what the writer emits, so section and key lists compared against it
// come from the writer alone.
IniFile written(const Project& project) {
    IniFile ini;
    WriteProjectSettings(project, ini);
    return ini;
}

// qFatal ends the whole test run, not just the current test, so this helper only suits documents
// that must be accepted; refusals are checked by calling ReadProjectSettings directly.
Project readBack(const IniFile& ini) {
    Project project;
    if (!ReadProjectSettings(project, ini))
        qFatal("the document was not read as a project");
    return project;
}

} // namespace

class TestProjectSettings : public QObject {
    Q_OBJECT

private slots:
    void newTestFile();
    void sectionOrder_data();
    void sectionOrder();
    void generalKeyOrder();
    void userScripts_data();
    void userScripts();
    void storedScriptType_data();
    void storedScriptType();
    void emptyTestNameStaysEmpty();
    void longCommentRoundTripOnDisk();
    void everyFieldRoundTrips();
    void missingKeysTakeDefaults();
    void damagedCountsAreRefused_data();
    void damagedCountsAreRefused();
    void tenThousandPagesAreRead();
    void asManyGroupsAsPagesAreRead();
    void hostileGroupCountIsRefused();
    void danglingReferencesAreDropped_data();
    void danglingReferencesAreDropped();
    void rewriteDropsRemovedPages();
    void passwordSettings_data();
    void passwordSettings();
    void newTestResetsModelButKeepsGeometry();
};

// A default Project writes one page in no group (-1), no groups, and 22 scripts. The expected
// values are the strings as stored.
void TestProjectSettings::newTestFile() {
    const IniFile ini = written(Project());
    QCOMPARE(ini.readString("Info", "Version"), QStringLiteral("2.0"));
    QCOMPARE(ini.readString("General", "Count"), QStringLiteral("1"));
    QCOMPARE(ini.readString("General", "Last"), QStringLiteral("0"));
    QCOMPARE(ini.readString("Script", "ScriptCount"), QStringLiteral("22"));
    QCOMPARE(ini.readString("General", "GlobalCount"), QStringLiteral("0"));
    QCOMPARE(ini.readString("1", "Index"), QStringLiteral("1"));
    QCOMPARE(ini.readString("1", "Group"), QStringLiteral("-1"));
    QCOMPARE(ini.readString("1", "Name"), QStringLiteral("1"));
    // Sections come back in the order they were written: the three fixed ones, then one section
    // per page, named by its number.
    QCOMPARE(ini.sections(), QStringList({"Info", "General", "Script", "1"}));
}

void TestProjectSettings::sectionOrder_data() {
    QTest::addColumn<int>("groups");
    QTest::addColumn<QStringList>("sections");
    // With groups, six sections follow the page sections. Each holds one key per group, which the
    // Name key count below confirms.
    QTest::newRow("no group") << 0 << QStringList{"Info", "General", "Script", "1", "2"};
    QTest::newRow("two groups") << 2 << QStringList{"Info",    "General", "Script", "1",
                                                    "2",       "Color",   "Count",  "Name",
                                                    "QParent", "Random",  "Vis"};
}

void TestProjectSettings::sectionOrder() {
    QFETCH(int, groups);
    QFETCH(QStringList, sections);
    const IniFile ini = written(projectWithGroups(groups));
    QCOMPARE(ini.sections(), sections);
    QCOMPARE(ini.keys("Name").size(), groups);
    QCOMPARE(ini.readInteger("General", "GlobalCount", -1), groups);
}

void TestProjectSettings::generalKeyOrder() {
    const IniFile ini = written(Project());
    // keys returns keys in the order they were written, so this list pins the writer's exact
    // order; reordering the writes fails the test.
    const QStringList expected = {"Count",          "Last",
                                  "MyPanelWidth",   "MyPanelColor",
                                  "MyPanelHeight",  "ColontHeight",
                                  "NameOfTest",     "CommentOfTest",
                                  "PasswordOfTest", "RunTest",
                                  "EditTest",       "TestTimeCheck",
                                  "TestTimeMin",    "TestTimeSec",
                                  "LimitQCheck",    "TestRandom",
                                  "LimitQ",         "DescriptionCheck",
                                  "TestFullScreen", "BlockSystemKeyboard",
                                  "GlobalCount"};
    QCOMPARE(ini.keys("General"), expected);
    QCOMPARE(ini.keys("1"), QStringList({"Anchor", "Explanation", "Index", "Group", "Name",
                                         "PanelIf", "Big", "MyElse", "Value", "Value2", "Value3"}));
}

void TestProjectSettings::userScripts_data() {
    QTest::addColumn<int>("scriptCount");
    QTest::addColumn<QStringList>("scriptKeys");
    // The 22 built-in slots write only ScriptCount. Each slot past 22 adds a caption, a name and a
    // type key numbered by the slot, so 24 slots give 1 + 2 × 3 = 7 keys.
    QTest::newRow("built-in only") << 22 << QStringList{"ScriptCount"};
    QTest::newRow("two input fields")
        << 24 << QStringList{"ScriptCount",     "ScriptCaption23", "ScriptName23", "ScriptType23",
                             "ScriptCaption24", "ScriptName24",    "ScriptType24"};
}

void TestProjectSettings::userScripts() {
    QFETCH(int, scriptCount);
    QFETCH(QStringList, scriptKeys);
    Project project;
    project.ScriptCount = scriptCount;
    // Scripts is indexed from 1 and given slack, so index scriptCount is inside it.
    project.Scripts.resize(scriptCount + 4);
    for (int n = 23; n <= scriptCount; ++n) {
        const QString field = QStringLiteral("Поле%1").arg(n);
        // Odd slots get Text and even slots Number, so the two rows cover both kinds: slot 23 is
        // Text and slot 24 is Number.
        project.Scripts[n] = {"#" + field + "#", "Поле ввода: " + field,
                              n % 2 ? ScriptKind::Text : ScriptKind::Number};
    }
    const IniFile ini = written(project);
    QCOMPARE(ini.keys("Script"), scriptKeys);

    const Project read = readBack(ini);
    QCOMPARE(read.ScriptCount, scriptCount);
    // The loop starts at 1, so the built-in slots must also survive the round trip unchanged.
    for (int n = 1; n <= scriptCount; ++n)
        QCOMPARE(read.Scripts[n], project.Scripts[n]);
}

void TestProjectSettings::storedScriptType_data() {
    QTest::addColumn<QString>("typeLine");
    QTest::addColumn<int>("kind");
    // Type 1 reads as Text and 2 as Number. A missing key reads as Text. Any other value leaves
    // the kind a fresh slot holds, which here is Number, so "missing" and "3" give different
    // kinds.
    QTest::newRow("1 is text") << "ScriptType23=1" << int(ScriptKind::Text);
    QTest::newRow("2 is number") << "ScriptType23=2" << int(ScriptKind::Number);
    QTest::newRow("missing is text") << "" << int(ScriptKind::Text);
    QTest::newRow("other leaves a fresh slot") << "ScriptType23=3" << int(ScriptKind::Number);
}

void TestProjectSettings::storedScriptType() {
    QFETCH(QString, typeLine);
    QFETCH(int, kind);
    // Only ScriptCount=23 and at most one type line are given, so slot 23 has no name or caption
    // keys and reads both as "Ошибка". Slot 17 shows that built-in slots keep their fixed names
    // without any keys.
    const QByteArray text =
        "[General]\r\nCount=1\r\n[Script]\r\nScriptCount=23\r\n" + typeLine.toLatin1() + "\r\n";
    const Project project = readBack(IniFile::fromBytes(text));
    QCOMPARE(int(project.Scripts[23].Kind), kind);
    QCOMPARE(project.Scripts[23].Name, QStringLiteral("Ошибка"));
    QCOMPARE(project.Scripts[23].Caption, QStringLiteral("Ошибка"));
    QCOMPARE(project.Scripts[17].Name, QStringLiteral("#TestName#"));
}

void TestProjectSettings::emptyTestNameStaysEmpty() {
    Project project;
    project.Parameters.NameOfTest.clear();
    // The key must still be written. The readString default "missing" coming back as empty proves
    // the key exists with an empty value and is not replaced by a default on reading.
    const IniFile ini = written(project);
    QVERIFY(ini.valueExists("General", "NameOfTest"));
    QCOMPARE(ini.readString("General", "NameOfTest", "missing"), QString());
    QCOMPARE(readBack(ini).Parameters.NameOfTest, QString());
}

void TestProjectSettings::longCommentRoundTripOnDisk() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("config.ini");
    const QString alphabet = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя АБВЯ");
    QString comment;
    // Stepping by 7 through the 38 characters of the alphabet (33 lower-case letters, a space and
    // 4 capitals) reaches every character, because 7 and 38 share no factor. The loop stops once
    // the comment reaches 10,000 characters.
    for (int i = 0; comment.size() < 10000; ++i)
        comment += alphabet[(i * 7) % alphabet.size()];
    Project project;
    project.Parameters.CommentOfTest = comment;
    project.Parameters.NameOfTest = QStringLiteral("Контрольная работа");

    IniFile out(path);
    WriteProjectSettings(project, out);
    QVERIFY2(out.save(), qPrintable(out.errorString()));
    // lostCharacters must report that no character was dropped while encoding the Cyrillic text
    // for disk.
    QVERIFY(!out.lostCharacters());

    const Project read = readBack(IniFile(path));
    QCOMPARE(read.Parameters.CommentOfTest, comment);
    QCOMPARE(read.Parameters.NameOfTest, project.Parameters.NameOfTest);
}

void TestProjectSettings::everyFieldRoundTrips() {
    Project project;
    project.Geometry = {640, 480, 0x00C0FFEE, 72};
    project.Parameters = {"Тест", "Комментарий", "пароль", true, true, true, 90,
                          30,     true,          7,        true, true, true, true};
    project.Questions.Count = 3;
    project.Questions.Last = 3;
    project.Questions.fitPages();
    project.Questions.Pages[1] = {1, "1", -1, true, 1, true, true, true, -5, 10, -20};
    project.Questions.Pages[2] = {2, "Группа", 0, false, 2, false, true, false, 1, 2, 3};
    project.Questions.Pages[3] = {3, "2", -1, false, -1, false, false, false, 0, 0, 0};
    project.GroupCount = 1;
    project.Groups[0] = {wincolor::clBtnFace, false, 2, "Группа", 2, 1};

    const Project read = readBack(written(project));
    QCOMPARE(read.Geometry, project.Geometry);
    QCOMPARE(read.Parameters, project.Parameters);
    QCOMPARE(read.Questions.Count, 3);
    QCOMPARE(read.Questions.Last, 3);
    // A read project holds Count + 5 page slots: 3 pages give 8.
    QCOMPARE(read.Questions.Pages.size(), 8);
    for (int p = 1; p <= 3; ++p)
        QCOMPARE(read.Questions.Pages[p], project.Questions.Pages[p]);
    QCOMPARE(read.GroupCount, 1);
    // Groups likewise holds GroupCount + 5 slots: 1 group gives 6.
    QCOMPARE(read.Groups.size(), 6);
    QCOMPARE(read.Groups[0], project.Groups[0]);
    // ScriptCount was never changed, so the 22 built-in slots round-trip. CurrentPage comes back
    // as 1 after a read.
    QCOMPARE(read.ScriptCount, 22);
    QCOMPARE(read.CurrentPage, 1);
}

void TestProjectSettings::missingKeysTakeDefaults() {
    // Only the page count, one group and an empty page section are given. Every other value must
    // fall back to its default, group 0 takes the name "Ошибка", and the built-in scripts keep
    // their names.
    const IniFile ini = IniFile::fromBytes("[General]\r\nCount=1\r\nGlobalCount=1\r\n[1]\r\n");
    const Project project = readBack(ini);
    QCOMPARE(project.Parameters, TestParameters{});
    QCOMPARE(project.Questions.Pages[1], PageRecord{});
    QCOMPARE(project.Questions.Pages[1].Group, -1);
    QCOMPARE(project.Geometry, PageGeometry({0, 0, wincolor::clBtnFace, 0}));
    QCOMPARE(project.Groups[0], QuestionGroup({0, true, 0, QStringLiteral("Ошибка"), 0, 0}));
    QCOMPARE(project.ScriptCount, 22);
    QCOMPARE(project.Scripts[22].Name, QStringLiteral("#TestComment#"));
}

void TestProjectSettings::damagedCountsAreRefused_data() {
    QTest::addColumn<QByteArray>("general");
    // Each row is one [General] body. The reader must refuse a missing, zero or negative page
    // count, a negative group count, more groups than pages, a page count above 10000, and a
    // script count above 10000.
    QTest::newRow("no page count") << QByteArray("Last=0");
    QTest::newRow("no page") << QByteArray("Count=0");
    QTest::newRow("negative page count") << QByteArray("Count=-3");
    QTest::newRow("negative group count") << QByteArray("Count=1\r\nGlobalCount=-1");
    QTest::newRow("absurd page count") << QByteArray("Count=2000000000");
    QTest::newRow("more groups than pages") << QByteArray("Count=2\r\nGlobalCount=3");
    QTest::newRow("ten thousand and one pages") << QByteArray("Count=10001");
    QTest::newRow("ten thousand and one placeholders")
        << QByteArray("Count=1\r\n[Script]\r\nScriptCount=10001");
}

void TestProjectSettings::damagedCountsAreRefused() {
    QFETCH(QByteArray, general);
    Project project;
    // The name set here shows whether a refused read touched the project.
    project.Parameters.NameOfTest = QStringLiteral("Прежний");
    QVERIFY(!ReadProjectSettings(project, IniFile::fromBytes("[General]\r\n" + general)));
    // After a refusal the earlier name and the default single page must remain, so nothing may be
    // stored into the target before the counts are accepted.
    QCOMPARE(project.Parameters.NameOfTest, QStringLiteral("Прежний"));
    QCOMPARE(project.Questions.Count, 1);
}

void TestProjectSettings::tenThousandPagesAreRead() {
    Project project;
    // 10000 is the highest accepted value for both pages and scripts. The 10001 rows above are the
    // other side of this limit.
    QVERIFY(ReadProjectSettings(
        project, IniFile::fromBytes("[General]\r\nCount=10000\r\n[Script]\r\nScriptCount=10000")));
    QCOMPARE(project.Questions.Count, 10000);
    QCOMPARE(project.ScriptCount, 10000);
}

void TestProjectSettings::asManyGroupsAsPagesAreRead() {
    // Group count equal to page count is accepted. The "more groups than pages" row is the other
    // side of this limit.
    const Project read = readBack(written(projectWithGroups(2)));
    QCOMPARE(read.GroupCount, 2);
    QCOMPARE(read.Groups[1].Name, QStringLiteral("Группа"));
}

// One page and twenty thousand groups: refused before a single group is read.
void TestProjectSettings::hostileGroupCountIsRefused() {
    const IniFile hostile(
        QStringLiteral(ZL_TEST_DATA_DIR "/fixtures/hostile/config-groups-20000.ini"));
    // This confirms the fixture really holds the large count, so the refusal below comes from the
    // count and not from a missing key.
    QCOMPARE(hostile.readInteger("General", "GlobalCount", 0), 20000);
    Project project;
    QVERIFY(!ReadProjectSettings(project, hostile));
    QCOMPARE(project.GroupCount, 0);
}

// Three pages, one group: a page naming a group the file does not hold is in
// none, and a final page past the pages names none.
void TestProjectSettings::danglingReferencesAreDropped_data() {
    QTest::addColumn<QByteArray>("general");
    QTest::addColumn<QByteArray>("pages");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("last");
    // With one group, only index 0 is valid. Group=1 and Group=-7 both become -1, Last=4 with
    // three pages becomes 0, and Last=3 is kept.
    QTest::newRow("a group past the last")
        << QByteArray() << QByteArray("[2]\r\nGroup=1\r\n") << -1 << 0;
    QTest::newRow("a negative group")
        << QByteArray() << QByteArray("[2]\r\nGroup=-7\r\n") << -1 << 0;
    QTest::newRow("the one group") << QByteArray() << QByteArray("[2]\r\nGroup=0\r\n") << 0 << 0;
    QTest::newRow("a final page past the pages")
        << QByteArray("Last=4\r\n") << QByteArray() << -1 << 0;
    QTest::newRow("the last page final")
        << QByteArray("Last=3\r\n") << QByteArray("[3]\r\nAnchor=-1\r\n") << -1 << 3;
}

void TestProjectSettings::danglingReferencesAreDropped() {
    QFETCH(QByteArray, general);
    QFETCH(QByteArray, pages);
    QFETCH(int, group);
    QFETCH(int, last);
    const Project project = readBack(IniFile::fromBytes(
        "[General]\r\nCount=3\r\nGlobalCount=1\r\n" + general + "[Name]\r\n0=A\r\n" + pages));
    QCOMPARE(project.Questions.Pages[2].Group, group);
    QCOMPARE(project.Questions.Last, last);
    // The invariant holds for every page, whatever the row: no page points at a group the project
    // does not have.
    for (int p = 1; p <= 3; ++p)
        QVERIFY(project.Questions.Pages[p].Group < project.GroupCount);
}

void TestProjectSettings::rewriteDropsRemovedPages() {
    IniFile ini;
    WriteProjectSettings(projectWithGroups(1), ini);
    // The second write goes into an IniFile that already holds a project with two pages and a
    // group. Its page 2 and group sections must be cleared, leaving exactly what a single default
    // write gives.
    WriteProjectSettings(Project(), ini);
    QCOMPARE(ini.sections(), QStringList({"Info", "General", "Script", "1"}));
}

void TestProjectSettings::passwordSettings_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("runTest");
    QTest::addColumn<bool>("editTest");
    QTest::addColumn<bool>("protectsEditing");
    // In these rows protectsEditing is expected only when a password is set, EditTest is on and
    // RunTest is off.
    QTest::newRow("editing protected") << "Секрет-42" << false << true << true;
    QTest::newRow("only the run protected") << "Секрет-42" << true << false << false;
    QTest::newRow("no password") << "" << true << true << false;
}

void TestProjectSettings::passwordSettings() {
    QFETCH(QString, password);
    QFETCH(bool, runTest);
    QFETCH(bool, editTest);
    QFETCH(bool, protectsEditing);
    Project project;
    project.Parameters.PasswordOfTest = password;
    project.Parameters.RunTest = runTest;
    project.Parameters.EditTest = editTest;
    const IniFile ini = written(project);
    if (!password.isEmpty())
        QVERIFY(!ini.readString("General", "PasswordOfTest").contains(password));

    // readPasswordSettings works from the IniFile alone and must recover the original password and
    // both flags.
    const PasswordSettings settings = readPasswordSettings(ini);
    QCOMPARE(settings.Password, password);
    QCOMPARE(settings.RunTest, runTest);
    QCOMPARE(settings.EditTest, editTest);
    QCOMPARE(settings.protectsEditing(), protectsEditing);
}

void TestProjectSettings::newTestResetsModelButKeepsGeometry() {
    Project project = projectWithGroups(2);
    project.Geometry = {800, 600, 0xFF, 40};
    project.Parameters.TestRandom = true;
    project.Parameters.NameOfTest = QStringLiteral("Старый");
    project.ScriptCount = 23;
    project.CurrentPage = 2;
    project.FileName = QStringLiteral("/tmp/old.zlt");

    project.newTest();
    const Project fresh;
    // Only Geometry survives newTest. Parameters, pages, groups, scripts, the current page and the
    // file name all return to the state of a fresh project.
    QCOMPARE(project.Geometry, PageGeometry({800, 600, 0xFF, 40}));
    QCOMPARE(project.Parameters, TestParameters{});
    QCOMPARE(project.Questions.Count, 1);
    QCOMPARE(project.Questions.Last, 0);
    // Six page slots are one page plus the slack of five, and five group slots are zero groups
    // plus five.
    QCOMPARE(project.Questions.Pages.size(), 6);
    QCOMPARE(project.Questions.Pages[1], PageRecord({.Index = 1, .Name = "1", .Group = -1}));
    QCOMPARE(project.GroupCount, 0);
    QCOMPARE(project.Groups.size(), 5);
    QCOMPARE(project.Groups[0], QuestionGroup({0, true, 0, QString(), -1, 0}));
    QCOMPARE(project.ScriptCount, 22);
    QCOMPARE(project.Scripts, fresh.Scripts);
    QCOMPARE(project.CurrentPage, 1);
    QVERIFY(project.FileName.isEmpty());
}

// QTEST_APPLESS_MAIN creates no application object, which these tests do not need.
QTEST_APPLESS_MAIN(TestProjectSettings)
#include "test_projectsettings.moc"
