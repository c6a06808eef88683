/*
 * Qt Test checks for ProgramSettings: how read fills fields from an IniFile, clamps or rejects
 * stored codes and falls back to defaults, and how write emits keys, section order and stored
 * strings while leaving unrelated keys alone. Helpers build IniFiles from text sent through
 * toCp1251, write settings into a fresh IniFile, and map a section name to the font sample or
 * action list it fills, so data-driven rows can name sections as strings. Most tests read, compare
 * fields, then write and compare the stored strings; several reread written bytes to prove a round
 * trip. In these tests read returns true only for a file whose Zelanto Version is the integer 2.
 */
#include "platform/codepage.h"
#include "platform/inifile.h"
#include "shell/programsettings.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace zl;

namespace {

// Test text is encoded with toCp1251 and parsed with fromBytes, so Cyrillic captions and actions
// reach IniFile as single-byte data rather than as a QString.
IniFile iniOf(const QString& text) {
    return IniFile::fromBytes(toCp1251(text));
}

// Writes into an empty IniFile with no path, so the result holds only what write emits and no keys
// carried over from a file that was read.
IniFile written(const ProgramSettings& settings) {
    IniFile ini;
    settings.write(ini);
    return ini;
}

// The FontSpec of TExtTextLabel sits inside its nested label, while TInput and TEditAnswer are
// whole FontSpec fields; any name not matched, including a misspelt one, falls through to
// editAnswer.
const FontSpec& sampleFont(const ProgramSettings& s, const QString& section) {
    if (section == "TTextLabel")
        return s.textLabel.font;
    if (section == "TExtTextLabel")
        return s.extTextLabel.label.font;
    if (section == "TScrollTextLabel")
        return s.scrollTextLabel.font;
    if (section == "TTextAnswer")
        return s.textAnswer.font;
    if (section == "TUniversalButton")
        return s.universalButton.font;
    if (section == "TInput")
        return s.input;
    return s.editAnswer;
}

// Any section name not matched falls through to universalButtonActions, so a misspelt section
// silently compares the wrong list.
const QStringList& actionList(const ProgramSettings& s, const QString& section) {
    if (section == "TTextAnswer")
        return s.textAnswerActions;
    if (section == "TImageAnswer")
        return s.imageAnswerActions;
    if (section == "TFormulaAnswer")
        return s.formulaAnswerActions;
    return s.universalButtonActions;
}

// Every field that the editor writes at shutdown, moved off its default.
ProgramSettings changedSettings() {
    ProgramSettings s;
    // Brace lists fill the nested structs in declaration order, so each value here must stay in
    // step with the field order declared in ProgramSettings.
    s.general = {12, 14, 120, 40, 6, 8, 25, 1, true, 640, 480, 0x00FFEEDD, true, true, true, true};
    s.window = {1024, 700, 30, 40, ProgramSettings::WindowState::Normal};
    s.textLabel.caption = QStringLiteral("Вопрос №1");
    s.textLabel.autoSize = true;
    s.textLabel.wordWrap = true;
    s.textLabel.alignment = ProgramSettings::Alignment::Center;
    s.textLabel.layout = ProgramSettings::Layout::Bottom;
    // Field order matches the FontSpec built in boldItalicFont: name, colour 255, charset 204,
    // size 14, bold, not italic, underlined, not struck out.
    s.textLabel.font = {QStringLiteral("Times New Roman"), 255, 204, 14, true, false, true, false};
    s.extTextLabel.label.caption = QStringLiteral("Внимание!");
    s.extTextLabel.label.transparent = true;
    s.extTextLabel.interval = 250;
    s.extTextLabel.firstColor = 1;
    s.extTextLabel.firstBackground = 2;
    s.extTextLabel.secondColor = 3;
    s.extTextLabel.secondBackground = 4;
    s.scrollTextLabel.text = QStringLiteral("  бегущий текст  ");
    s.scrollTextLabel.transparent = true;
    s.scrollTextLabel.color = 0x123456;
    s.scrollTextLabel.font.strikeOut = true;
    s.scrollTextLabel.interval = 40;
    s.imageLabel = {true, true};
    s.formula = {true, false};
    // An empty caption differs from the default checked in missingFileDefaultsOfUnwrittenKeys, so
    // a round trip must keep empty distinct from absent.
    s.textAnswer.caption = QString();
    s.textAnswer.alignment = ProgramSettings::Alignment::Right;
    s.textAnswerActions = {QStringLiteral("Next"), QStringLiteral("Goto3")};
    s.imageAnswer = {false, true};
    s.imageAnswerActions = {QStringLiteral("Back")};
    // Cyrillic text after the Show prefix checks that action strings survive the single-byte
    // encoding on write and reread.
    s.formulaAnswerActions = {QStringLiteral("ShowМолодец!"), QStringLiteral("Next")};
    s.universalButton.layout = ProgramSettings::Layout::Center;
    s.universalButtonActions = {QStringLiteral("Run_calc")};
    s.bevel = {ProgramSettings::BevelShape::Frame, ProgramSettings::BevelStyle::Raised};
    s.input.italic = true;
    s.editAnswer.size = 10;
    s.inspector = {true, 100, 200};
    // Each toolbar gets distinct values so a swapped or shifted section shows in comparisons;
    // toolbar 0 keeps top and left at 0 but is visible, which the default is not.
    for (int i = 0; i < ProgramSettings::kToolBarCount; ++i)
        s.toolBars[i] = {i % 2 == 0, i * 30, i * 7};
    // The four Web strings replace the empty defaults that a fresh write stores.
    s.web = {QStringLiteral("https://example.org/version.txt"),
             QStringLiteral("https://example.org/news.html"),
             QStringLiteral("https://example.org/"), QStringLiteral("support@example.org")};
    return s;
}

} // namespace

// Slots with a _data partner run once per row that partner adds; the others run once.
class TestProgramSettings : public QObject {
    Q_OBJECT

private slots:
    void missingFileWritesDefaults_data();
    void missingFileWritesDefaults();
    void missingFileDefaultsOfUnwrittenKeys();
    void freshFileOrder();
    void version_data();
    void version();
    void foreignFileReadsAsDefaults_data();
    void foreignFileReadsAsDefaults();
    void compressClamped_data();
    void compressClamped();
    void boldItalicFont_data();
    void boldItalicFont();
    void fontStyleStartsEmpty();
    void windowPlacement_data();
    void windowPlacement();
    void windowState_data();
    void windowState();
    void noStateWritesNoState();
    void codes_data();
    void codes();
    void actionLists_data();
    void actionLists();
    void roundTripKeepsOtherKeys();
    void textDialogSize();
    void archivePasswordIsReadButNeverWritten();
};

// Lists every key a default ProgramSettings writes after a failed read, with the exact string
// stored for it.
void TestProgramSettings::missingFileWritesDefaults_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");

    // Rows are named section/key so a failing row identifies the key it checks.
    const auto row = [](const char* section, const char* key, const char* stored) {
        QTest::addRow("%s/%s", section, key) << section << key << QString::fromUtf8(stored);
    };
    row("Zelanto", "Version", "2");
    row("General", "MinWidth", "10");
    row("General", "MinHeight", "10");
    row("General", "DefWidth", "100");
    row("General", "DefHeight", "30");
    row("General", "Delta", "5");
    row("General", "Setka", "1");
    row("General", "Ball", "10");
    row("General", "Compress", "3");
    row("General", "DoubleBuffered", "0");
    row("General", "MyPanelWidth", "505");
    row("General", "MyPanelHeight", "273");
    // Colours are stored as signed decimal integers, so this default appears as a negative number.
    row("General", "MyPanelColor", "-2147483633");
    row("General", "WindowState", "1");
    row("General", "CheckBoxKonturs", "0");
    row("General", "CheckBoxSetka", "0");
    row("General", "CheckBoxBufferError", "0");
    row("General", "CheckBoxTips", "0");

    // These four text sections share the same six keys and defaults, so one loop covers them all.
    for (const char* section : {"TTextLabel", "TExtTextLabel", "TTextAnswer", "TUniversalButton"}) {
        row(section, "AutoSize", "0");
        row(section, "WordWrap", "0");
        row(section, "Transparent", "0");
        row(section, "Alignment", "1");
        row(section, "Layout", "1");
        row(section, "Color", "-2147483633");
    }
    // Caption keys are compared as the exact stored string; the three sections whose default
    // caption is equal carry equal stored strings.
    row("TTextLabel", "Caption", "zeDk7+jx/A==");
    row("TExtTextLabel", "Caption", "zOjj4P754P8g7eDk7+jx/A==");
    row("TTextAnswer", "Caption", "zeDk7+jx/A==");
    row("TUniversalButton", "Caption", "zeDk7+jx/A==");
    row("TScrollTextLabel", "Caption", "weXj8/ng/yDt4OTv6PH8IA==");
    row("TScrollTextLabel", "Transparent", "0");
    row("TScrollTextLabel", "Color", "-2147483633");

    // TInput and TEditAnswer appear only here, since their sections hold nothing but font keys.
    for (const char* section : {"TTextLabel", "TExtTextLabel", "TScrollTextLabel", "TTextAnswer",
                                "TUniversalButton", "TInput", "TEditAnswer"}) {
        row(section, "FontName", "MS Sans Serif");
        row(section, "FontColor", "0");
        row(section, "FontCharset", "0");
        row(section, "FontSize", "8");
        row(section, "FontStylefsBold", "0");
        row(section, "FontStylefsItalic", "0");
        row(section, "FontStylefsUnderline", "0");
        row(section, "FontStylefsStrikeOut", "0");
    }
    row("TExtTextLabel", "ExtTextLabelInterval", "500");
    row("TExtTextLabel", "ExtTextFirstColor", "0");
    row("TExtTextLabel", "ExtTextFirstBGroundColor", "16777215");
    row("TExtTextLabel", "ExtTextLabelSecondColor", "255");
    row("TExtTextLabel", "ExtTextSecondBGroundColor", "16711680");
    row("TScrollTextLabel", "ScrollTextLabelInterval", "100");

    // These four sections write only AutoSize and Transparent.
    for (const char* section : {"TImageLabel", "TFormula", "TImageAnswer", "TFormulaAnswer"}) {
        row(section, "AutoSize", "0");
        row(section, "Transparent", "0");
    }
    row("TTextAnswer", "TextAnswerCountAction", "0");
    row("TImageAnswer", "ImageAnswerCountAction", "0");
    row("TFormulaAnswer", "FormulaAnswerCountAction", "0");
    row("TUniversalButton", "UniversalButtonCountAction", "0");
    row("TBevelShape", "BevelShape", "2");
    row("TBevelShape", "BevelStyle", "1");

    // The inspector and the eight toolbars share the Visible, Top and Left keys with all-zero
    // defaults.
    for (const char* section :
         {"Inspector", "ToolBarStroka", "ToolBarProgram", "ToolBarDop", "ToolBarStandart",
          "ToolBarObj", "ToolBarQ", "ToolBarComp", "ToolBarRedakt"}) {
        row(section, "Visible", "0");
        row(section, "Top", "0");
        row(section, "Left", "0");
    }
    // Written empty, so the author finds where the addresses go.
    for (const char* key : {"VersionFile", "NewsPage", "HomePage", "SupportMail"})
        row("Web", key, "");
}

// The "<missing>" fallback separates an absent key from one stored empty, which the Web rows
// depend on.
void TestProgramSettings::missingFileWritesDefaults() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, stored);

    QTemporaryDir dir;
    ProgramSettings settings;
    // The Config subfolder is never created in the empty temporary directory, so the file cannot
    // exist and read must return false.
    QVERIFY(!settings.read(IniFile(dir.filePath("Config/Config.INI"))));
    QCOMPARE(written(settings).readString(section, key, "<missing>"), stored);
}

// Covers fields a fresh write does not emit (window bounds of a maximized window, dataBaseDir, the
// text dialog and testGeneral), so they are checked on the read side instead.
void TestProgramSettings::missingFileDefaultsOfUnwrittenKeys() {
    ProgramSettings s;
    s.read(IniFile());
    QCOMPARE(s.textLabel.caption, QStringLiteral("Надпись"));
    QCOMPARE(s.extTextLabel.label.caption, QStringLiteral("Мигающая надпись"));
    QCOMPARE(s.scrollTextLabel.text, QStringLiteral("Бегущая надпись "));
    QCOMPARE(s.textAnswer.caption, QStringLiteral("Надпись"));
    QCOMPARE(s.universalButton.caption, QStringLiteral("Надпись"));
    QCOMPARE(s.general.myPanelColor, -2147483633);
    QCOMPARE(s.window.width, 300);
    QCOMPARE(s.window.height, 200);
    QCOMPARE(s.window.top, 0);
    QCOMPARE(s.window.left, 0);
    QCOMPARE(s.dataBaseDir, QString());
    QCOMPARE(s.textDialog.height, 200);
    QCOMPARE(s.textDialog.width, 400);
    QCOMPARE(s.testGeneral.compName, QStringLiteral("COMP"));
    QVERIFY(!s.testGeneral.soundLimit);
    QVERIFY(!s.testGeneral.showWait);
    for (const auto& toolBar : s.toolBars)
        QVERIFY(!toolBar.visible);
}

// Saves to disk and reloads, so the order checks reflect the file as saved rather than the
// in-memory IniFile.
void TestProgramSettings::freshFileOrder() {
    QTemporaryDir dir;
    IniFile ini(dir.filePath("Config.INI"));
    ProgramSettings().write(ini);
    QVERIFY(ini.save());

    const IniFile saved(dir.filePath("Config.INI"));
    // Programs is written though missingFileWritesDefaults lists no key for it, and Web always
    // comes last.
    QCOMPARE(saved.sections(),
             QStringList({"Zelanto",          "General",        "TTextLabel",       "TExtTextLabel",
                          "TScrollTextLabel", "TImageLabel",    "TFormula",         "TTextAnswer",
                          "TImageAnswer",     "TFormulaAnswer", "TUniversalButton", "TBevelShape",
                          "TInput",           "TEditAnswer",    "Inspector",        "ToolBarStroka",
                          "ToolBarProgram",   "ToolBarDop",     "ToolBarStandart",  "ToolBarObj",
                          "ToolBarQ",         "ToolBarComp",    "ToolBarRedakt",    "Programs"})
                 << "Web");
    QCOMPARE(saved.keys("Zelanto"), QStringList({"Version"}));
    // A maximized window writes its state alone.
    QCOMPARE(saved.keys("General"),
             QStringList({"MinWidth", "MinHeight", "DefWidth", "DefHeight", "Delta", "Setka",
                          "Ball", "DoubleBuffered", "MyPanelWidth", "MyPanelColor", "MyPanelHeight",
                          "Compress", "CheckBoxKonturs", "CheckBoxSetka", "CheckBoxBufferError",
                          "CheckBoxTips", "WindowState"}));
    QCOMPARE(saved.keys("TScrollTextLabel").first(), QStringLiteral("Caption"));
    QCOMPARE(saved.keys("TScrollTextLabel").last(), QStringLiteral("ScrollTextLabelInterval"));
    QCOMPARE(saved.keys("Inspector"), QStringList({"Visible", "Top", "Left"}));

    // The saved file carries Version 2, so read returns true and every field comes back equal to a
    // default-constructed instance.
    ProgramSettings reread;
    QVERIFY(reread.read(saved));
    QCOMPARE(reread, ProgramSettings());
}

void TestProgramSettings::version_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("current");

    QTest::newRow("version 2") << "[Zelanto]\nVersion=2\n" << true;
    // Section and key names match case-insensitively and blanks around keys and values are
    // trimmed.
    QTest::newRow("blanks around") << "[zelanto]\n  version = 2 \n" << true;
    QTest::newRow("version 1") << "[Zelanto]\nVersion=1\n" << false;
    // Version must parse as an integer; 2.0 fails and counts as not current.
    QTest::newRow("not a number") << "[Zelanto]\nVersion=2.0\n" << false;
    QTest::newRow("no version") << "[Zelanto]\nDataBaseDir=/srv/results\n" << false;
    QTest::newRow("empty file") << "" << false;
}

void TestProgramSettings::version() {
    QFETCH(QString, file);
    QFETCH(bool, current);
    ProgramSettings settings;
    QCOMPARE(settings.read(iniOf(file)), current);
}

// Files that are not current must reset every field, not merely leave changed values in place.
void TestProgramSettings::foreignFileReadsAsDefaults_data() {
    QTest::addColumn<QByteArray>("bytes");

    QByteArray noise;
    // A fixed formula gives the same 4096 bytes on every run, so a failing row can be repeated.
    for (int i = 0; i < 4096; ++i)
        noise.append(char((i * 7919 + 13) % 256));
    QTest::newRow("binary noise") << noise;
    QTest::newRow("plain text") << QByteArray("Это не файл настроек\r\n=====\r\n");
    QTest::newRow("another program's ini")
        << QByteArray("[Desktop Entry]\nName=Viewer\nExec=viewer %f\n[Caption]\nAlignment=3\n");
    QTest::newRow("broken section headers")
        << QByteArray("[General\nMinWidth\n]TTextLabel[\n=Caption=zeDk\n");
}

void TestProgramSettings::foreignFileReadsAsDefaults() {
    QFETCH(QByteArray, bytes);
    // Starting from changedSettings proves read restores every field to its default rather than
    // keeping what was there.
    ProgramSettings settings = changedSettings();
    QVERIFY(!settings.read(IniFile::fromBytes(bytes)));
    QCOMPARE(settings, ProgramSettings());
    // Identical written bytes show no field kept a remnant that the equality operator might not
    // compare.
    QCOMPARE(written(settings).toBytes(), written(ProgramSettings()).toBytes());
}

void TestProgramSettings::compressClamped_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("level");

    // Stored levels are clamped into 0..3; a value that is not a number takes the default 3.
    QTest::newRow("5 shows as 3") << "5" << 3;
    QTest::newRow("-1 shows as 0") << "-1" << 0;
    QTest::newRow("in range") << "2" << 2;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("not a number takes the default") << "fast" << 3;
}

void TestProgramSettings::compressClamped() {
    QFETCH(QString, stored);
    QFETCH(int, level);
    // The Version line makes the file current; writing back into the same IniFile shows the
    // clamped level replaces the stored one.
    IniFile ini = iniOf("[Zelanto]\nVersion=2\n[General]\nCompress=" + stored + "\n");
    ProgramSettings settings;
    settings.read(ini);
    QCOMPARE(settings.general.compress, level);
    settings.write(ini);
    QCOMPARE(ini.readString("General", "Compress"), QString::number(level));
}

// Every section with font keys gets a row, so each sample is checked on its own.
void TestProgramSettings::boldItalicFont_data() {
    QTest::addColumn<QString>("section");
    for (const char* section : {"TTextLabel", "TExtTextLabel", "TScrollTextLabel", "TTextAnswer",
                                "TUniversalButton", "TInput", "TEditAnswer"})
        QTest::newRow(section) << QString::fromLatin1(section);
}

void TestProgramSettings::boldItalicFont() {
    QFETCH(QString, section);
    // Italic is stored as -1: any nonzero value reads as true, and write stores it back as 1.
    IniFile ini = iniOf("[" + section +
                        "]\nFontName=Arial\nFontSize=12\nFontCharset=204\nFontColor=255\n"
                        "FontStylefsBold=1\nFontStylefsItalic=-1\nFontStylefsUnderline=0\n");
    ProgramSettings settings;
    settings.read(ini);

    const FontSpec expected{QStringLiteral("Arial"), 255, 204, 12, true, true, false, false};
    QCOMPARE(sampleFont(settings, section), expected);
    // Only the sample of that section changes.
    const QString other = section == "TInput" ? "TEditAnswer" : "TInput";
    QCOMPARE(sampleFont(settings, other), FontSpec());

    const IniFile out = written(settings);
    QCOMPARE(out.readString(section, "FontStylefsBold"), QStringLiteral("1"));
    QCOMPARE(out.readString(section, "FontStylefsItalic"), QStringLiteral("1"));
    QCOMPARE(out.readString(section, "FontStylefsUnderline"), QStringLiteral("0"));
    QCOMPARE(out.readString(section, "FontStylefsStrikeOut"), QStringLiteral("0"));
}

// Read clears the style flags before applying keys, so italic and underline set beforehand are
// gone although the file never mentions them.
void TestProgramSettings::fontStyleStartsEmpty() {
    ProgramSettings settings;
    settings.textLabel.font.italic = true;
    settings.textLabel.font.underline = true;
    // The file has no Version key, yet the bold flag still applies: read uses recognised keys even
    // when it returns false.
    settings.read(iniOf("[TTextLabel]\nFontStylefsBold=1\n"));
    QVERIFY(settings.textLabel.font.bold);
    QVERIFY(!settings.textLabel.font.italic);
    QVERIFY(!settings.textLabel.font.underline);
}

void TestProgramSettings::windowPlacement_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("stateCode");

    // The stored normal bounds are 800x600 at 20,10; the window now reports 1920x1050 at 0,0.
    QTest::newRow("maximized keeps normal bounds")
        << int(ProgramSettings::WindowState::Maximized) << "800"
        << "20"
        << "1";
    QTest::newRow("minimized writes bounds")
        << int(ProgramSettings::WindowState::Minimized) << "1920"
        << "0"
        << "2";
    QTest::newRow("normal writes bounds") << int(ProgramSettings::WindowState::Normal) << "1920"
                                          << "0"
                                          << "3";
}

void TestProgramSettings::windowPlacement() {
    QFETCH(int, state);
    QFETCH(QString, width);
    QFETCH(QString, left);
    QFETCH(QString, stateCode);

    // No Version key is needed here; read still takes the bounds and state code 3 for a normal
    // window.
    IniFile ini = iniOf("[General]\nForm1Width=800\nForm1Height=600\nForm1Top=10\nForm1Left=20\n"
                        "WindowState=3\n");
    ProgramSettings settings;
    settings.read(ini);
    QCOMPARE(settings.window.width, 800);
    QCOMPARE(settings.window.state, ProgramSettings::WindowState::Normal);

    // Simulates the window after use; only the state varies across rows.
    settings.window = {1920, 1050, 0, 0, ProgramSettings::WindowState(state)};
    // Writing a maximized state (code 1) skips the bounds, so the 800 and 20 read from the file
    // survive; minimized (2) and normal (3) overwrite them.
    settings.write(ini);
    QCOMPARE(ini.readString("General", "Form1Width"), width);
    QCOMPARE(ini.readString("General", "Form1Left"), left);
    QCOMPARE(ini.readString("General", "WindowState"), stateCode);
}

// A missing or non-numeric state reads as maximized, while a number outside the known codes leaves
// no state at all.
void TestProgramSettings::windowState_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("state"); // 0 for none

    QTest::newRow("missing is maximized") << "" << int(ProgramSettings::WindowState::Maximized);
    QTest::newRow("not a number is maximized") << "WindowState=x\n"
                                               << int(ProgramSettings::WindowState::Maximized);
    QTest::newRow("minimized") << "WindowState=2\n" << int(ProgramSettings::WindowState::Minimized);
    QTest::newRow("normal") << "WindowState=3\n" << int(ProgramSettings::WindowState::Normal);
    QTest::newRow("4 is none") << "WindowState=4\n" << 0;
    QTest::newRow("0 is none") << "WindowState=0\n" << 0;
}

void TestProgramSettings::windowState() {
    QFETCH(QString, file);
    QFETCH(int, state);
    ProgramSettings settings;
    settings.read(iniOf("[General]\n" + file));
    // value_or maps an absent state to WindowState(0), which the rows use to mean none; the known
    // codes start at 1.
    QCOMPARE(settings.window.state.value_or(ProgramSettings::WindowState(0)),
             ProgramSettings::WindowState(state));
}

// A state the editor does not know is never written over the file's.
void TestProgramSettings::noStateWritesNoState() {
    // Code 9 is outside the known codes, so the state stays empty.
    IniFile ini = iniOf("[General]\nWindowState=9\n");
    ProgramSettings settings;
    settings.read(ini);
    QVERIFY(!settings.window.state);
    settings.write(ini);
    QCOMPARE(ini.readString("General", "WindowState"), "9");
    // With no state known, write still stores the bounds, here the default width of 300.
    QCOMPARE(ini.readString("General", "Form1Width"), "300");
}

// Out-of-range codes keep the default: alignment and layout 1, bevel shape 2, bevel style 1.
void TestProgramSettings::codes_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("writtenBack");

    QTest::newRow("alignment right") << "TTextLabel"
                                     << "Alignment"
                                     << "2"
                                     << "2";
    QTest::newRow("alignment centre") << "TTextAnswer"
                                      << "Alignment"
                                      << "3"
                                      << "3";
    QTest::newRow("unknown alignment keeps left") << "TTextLabel"
                                                  << "Alignment"
                                                  << "7"
                                                  << "1";
    QTest::newRow("alignment 0 keeps left") << "TUniversalButton"
                                            << "Alignment"
                                            << "0"
                                            << "1";
    QTest::newRow("layout centre") << "TExtTextLabel"
                                   << "Layout"
                                   << "2"
                                   << "2";
    QTest::newRow("layout bottom") << "TTextLabel"
                                   << "Layout"
                                   << "3"
                                   << "3";
    QTest::newRow("unknown layout keeps top") << "TTextLabel"
                                              << "Layout"
                                              << "-1"
                                              << "1";
    QTest::newRow("bevel top line") << "TBevelShape"
                                    << "BevelShape"
                                    << "1"
                                    << "1";
    // Shape 6 is still accepted, so the valid range runs at least from 1 to 6 while 7 is rejected.
    QTest::newRow("bevel right line") << "TBevelShape"
                                      << "BevelShape"
                                      << "6"
                                      << "6";
    QTest::newRow("unknown shape keeps bottom line") << "TBevelShape"
                                                     << "BevelShape"
                                                     << "7"
                                                     << "2";
    QTest::newRow("bevel raised") << "TBevelShape"
                                  << "BevelStyle"
                                  << "2"
                                  << "2";
    QTest::newRow("unknown style keeps lowered") << "TBevelShape"
                                                 << "BevelStyle"
                                                 << "3"
                                                 << "1";
    QTest::newRow("window minimized") << "General"
                                      << "WindowState"
                                      << "2"
                                      << "2";
}

void TestProgramSettings::codes() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, writtenBack);
    ProgramSettings settings;
    // One key per file, so every other field stays at its default and only the checked key
    // differs.
    settings.read(iniOf("[" + section + "]\n" + key + "=" + stored + "\n"));
    QCOMPARE(written(settings).readString(section, key), writtenBack);
}

// Action counts are clamped into 0..10 for all four sections with action lists.
void TestProgramSettings::actionLists_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("countKey");
    QTest::addColumn<int>("storedCount");
    QTest::addColumn<int>("readCount");

    for (const auto& [section, countKey] :
         {std::pair{"TTextAnswer", "TextAnswerCountAction"},
          std::pair{"TImageAnswer", "ImageAnswerCountAction"},
          std::pair{"TFormulaAnswer", "FormulaAnswerCountAction"},
          std::pair{"TUniversalButton", "UniversalButtonCountAction"}}) {
        QTest::addRow("%s three", section) << section << countKey << 3 << 3;
        QTest::addRow("%s ten", section) << section << countKey << 10 << 10;
        QTest::addRow("%s twelve cut to ten", section) << section << countKey << 12 << 10;
        QTest::addRow("%s negative count", section) << section << countKey << -2 << 0;
    }
}

void TestProgramSettings::actionLists() {
    QFETCH(QString, section);
    QFETCH(QString, countKey);
    QFETCH(int, storedCount);
    QFETCH(int, readCount);

    // The file always holds twelve actions whatever the count, so the test shows read takes only
    // as many as the clamped count.
    QString file = "[" + section + "]\n" + countKey + "=" + QString::number(storedCount) + "\n";
    QStringList expected;
    for (int i = 1; i <= 12; ++i) {
        // Action 2 carries Cyrillic text to exercise the encoding; the others are plain ASCII.
        const QString action = i == 2 ? QStringLiteral("ShowВерно!") : "Goto" + QString::number(i);
        file += QStringLiteral("Action%1=%2\n").arg(i).arg(action);
        if (i <= readCount)
            expected << action;
    }
    ProgramSettings settings;
    settings.read(iniOf(file));
    QCOMPARE(actionList(settings, section), expected);

    const IniFile out = written(settings);
    // The -1 fallback exposes a missing count; the stored count is the clamped one, so a negative
    // count comes back as 0.
    QCOMPARE(out.readInteger(section, countKey, -1), readCount);
    ProgramSettings reread;
    // Rereading from bytes proves the written actions survive encoding and parsing, not just the
    // in-memory IniFile.
    reread.read(IniFile::fromBytes(out.toBytes()));
    QCOMPARE(actionList(reread, section), expected);
}

void TestProgramSettings::roundTripKeepsOtherKeys() {
    // The file holds a comment, an old Version 1 and keys ProgramSettings does not write, all of
    // which write must leave alone.
    IniFile ini = iniOf("; kept comment\n[Zelanto]\nVersion=1\nDataBaseDir=/srv/results\n"
                        "[General]\nColontHeight=70\n[InputText]\nHeight=300\nWidth=500\n"
                        "[TestGeneral]\nCompName=xYz12\nSoundLimit=1\nShowWait=1\n");
    ProgramSettings settings = changedSettings();
    settings.write(ini);

    ProgramSettings reread;
    // Write sets Version to 2, so the reread file is current and read returns true.
    QVERIFY(reread.read(IniFile::fromBytes(ini.toBytes())));
    ProgramSettings expected = changedSettings();
    // These fields come from the file rather than from write; TextDialogSize lists height before
    // width, as readTextDialogSize shows.
    expected.dataBaseDir = QStringLiteral("/srv/results");
    expected.textDialog = {300, 500};
    expected.testGeneral = {QStringLiteral("xYz12"), true, true};
    QCOMPARE(reread, expected);
    // An unknown key in a section that write touches is still there after writing.
    QCOMPARE(ini.readInteger("General", "ColontHeight", 0), 70);
    // Serialised lines end with CRLF and the leading comment stays first.
    QVERIFY(ini.toBytes().startsWith("; kept comment\r\n"));
}

void TestProgramSettings::textDialogSize() {
    IniFile ini = iniOf("[InputText]\nWidth=640\n");
    // Only Width is stored, so Height falls back to 200 while Width reads 640.
    QCOMPARE(ProgramSettings::readTextDialogSize(ini), (ProgramSettings::TextDialogSize{200, 640}));
    ProgramSettings::writeTextDialogSize(ini, {250, 450});
    QCOMPARE(ini.readString("InputText", "Height"), QStringLiteral("250"));
    QCOMPARE(ini.readString("InputText", "Width"), QStringLiteral("450"));
}

void TestProgramSettings::archivePasswordIsReadButNeverWritten() {
    ProgramSettings settings;
    // A built-in default exists before any read.
    QCOMPARE(settings.archivePassword, QStringLiteral("Tbe#p42M"));
    // A stored value replaces the default even though write never emits one.
    settings.read(iniOf("[Zelanto]\nVersion=2\nArchivePassword=Другой1\n"));
    QCOMPARE(settings.archivePassword, QStringLiteral("Другой1"));
    IniFile written;
    settings.write(written);
    QVERIFY(!written.valueExists("Zelanto", "ArchivePassword"));
}

// Runs the tests without a QApplication, since nothing here needs an event loop or widgets.
QTEST_APPLESS_MAIN(TestProgramSettings)
#include "test_programsettings.moc"
