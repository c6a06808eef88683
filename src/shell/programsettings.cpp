/*
 * Loads and saves the editor's settings in an INI file by walking each group of keys once with a
 * template function that is given either a KeyReader or a KeyWriter. Because both classes answer
 * the same calls, the key names, sections and their order are written in one place for both
 * directions. ProgramSettings::read resets the object to its defaults, runs the walk with a
 * reader, reads a few keys the walk leaves out, and then checks the stored version. write stores
 * the version first and runs the same walk with a writer. The reader and the writer both keep the
 * current section as state, so every walk must call section() before naming keys.
 */
#include "shell/programsettings.h"

#include "platform/codepage.h"
#include "platform/inifile.h"
#include "project/files/base64.h"
#include "project/files/pagefile.h"

namespace zl {
namespace {

const QString kZelanto = QStringLiteral("Zelanto");
const QString kGeneral = QStringLiteral("General");
const QString kInputText = QStringLiteral("InputText");
const QString kTestGeneral = QStringLiteral("TestGeneral");
// Upper bound applied on read to MinWidth, MinHeight and Delta; for example, a stored 40000 reads
// as 32767.
constexpr int kLargestSize = 32767;

// Reads keys into the fields given to it; a field keeps its value (the
// default) when its key is missing or unreadable.
class KeyReader {
public:
    // Keeps a reference to the file, so the IniFile must outlive the reader; the section is empty
    // until section() is called.
    explicit KeyReader(const IniFile& ini) : m_ini(ini) {}

    // Lets a walk test its direction at compile time; walkGeneral uses it to skip the window
    // bounds only when writing.
    static constexpr bool writing = false;

    void section(const QString& name) { m_section = name; }
    // The field's current value is the fallback, so the default set by read()'s reset is what a
    // missing key leaves behind.
    void value(const QString& key, int& v) const { v = m_ini.readInteger(m_section, key, v); }
    void value(const QString& key, bool& v) const { v = m_ini.readBool(m_section, key, v); }
    // The bounds apply to the stored value and to the fallback alike; for example, MinWidth=0 in
    // the file reads as 1, and Compress=5 reads as 3.
    void clamped(const QString& key, int& v, int low, int high) const {
        v = qBound(low, m_ini.readInteger(m_section, key, v), high);
    }
    void value(const QString& key, QString& v) const { v = m_ini.readString(m_section, key, v); }
    // Captions are Base64 of their code page 1251 bytes.
    void caption(const QString& key, QString& v) const {
        // A missing key leaves the field untouched; only a key that is present is decoded.
        if (m_ini.valueExists(m_section, key))
            v = fromCp1251(Base64Decode(m_ini.readString(m_section, key)));
    }
    // Codes run from 1 to lastCode; any other code leaves the field as it is.
    template <typename E> void code(const QString& key, E& v, int lastCode) const {
        // The fallback is the current code, so a missing key reads back that code and passes the
        // range test. For example, Alignment has lastCode 3: a stored 2 gives Right, while a
        // stored 0 or 4 keeps the field's value.
        const int stored = m_ini.readInteger(m_section, key, int(v));
        if (stored >= 1 && stored <= lastCode)
            v = E(stored);
    }
    // A state code the editor does not know reads as no state; a missing or
    // unreadable one keeps the default.
    void windowState(const QString& key, std::optional<ProgramSettings::WindowState>& v) const {
        // With no state held, the fallback is 0, which fails the range test and leaves the field
        // empty. A default of Maximized with no key reads 1 and stays Maximized; a stored 7 is
        // above Normal (3) and resets the field.
        const int stored = m_ini.readInteger(m_section, key, v ? int(*v) : 0);
        if (stored >= 1 && stored <= int(ProgramSettings::WindowState::Normal))
            v = ProgramSettings::WindowState(stored);
        else
            v.reset();
    }
    void actions(const QString& countKey, QStringList& list) const {
        // Replaces the whole list with what readActionList finds under the current section and the
        // count key.
        list = readActionList(m_ini, m_section, countKey);
    }

private:
    const IniFile& m_ini;
    QString m_section;
};

// The same walk in the writing direction.
class KeyWriter {
public:
    // Keeps a reference to the file, which must outlive the writer, plus the current section.
    explicit KeyWriter(IniFile& ini) : m_ini(ini) {}

    static constexpr bool writing = true;

    void section(const QString& name) { m_section = name; }
    void value(const QString& key, int v) { m_ini.writeInteger(m_section, key, v); }
    void value(const QString& key, bool v) { m_ini.writeBool(m_section, key, v); }
    // Bounds are enforced only when reading, so the value is written as held.
    void clamped(const QString& key, int v, int, int) { value(key, v); }
    void value(const QString& key, const QString& v) { m_ini.writeString(m_section, key, v); }
    // Mirror of KeyReader::caption: the text becomes code page 1251 bytes and then Base64.
    void caption(const QString& key, const QString& v) { value(key, Base64Encode(toCp1251(v))); }
    // The enum is stored as its numeric code; lastCode matters only when reading.
    template <typename E> void code(const QString& key, E v, int) { value(key, int(v)); }
    void windowState(const QString& key, const std::optional<ProgramSettings::WindowState>& v) {
        // An empty state writes nothing, so the WindowState key keeps whatever the file already
        // held.
        if (v)
            value(key, int(*v));
    }
    void actions(const QString& countKey, const QStringList& list) {
        // The count goes first, then one key per item numbered from 1; for example, two actions
        // write count 2 and then actionKey(1) and actionKey(2).
        value(countKey, int(list.size()));
        for (int i = 1; i <= list.size(); ++i)
            value(actionKey(i), list[i - 1]);
    }

private:
    IniFile& m_ini;
    QString m_section;
};

// Each walk below names every key once, for both directions. Font is
// FontSpec or const FontSpec, Self is ProgramSettings or its const form.
template <typename W, typename Font> void walkFont(W& w, Font& font) {
    // The same key names appear in every section that has a font, so the section set before the
    // call decides which component's font is meant.
    w.value(QStringLiteral("FontName"), font.name);
    w.value(QStringLiteral("FontColor"), font.color);
    w.value(QStringLiteral("FontCharset"), font.charset);
    w.value(QStringLiteral("FontSize"), font.size);
    w.value(QStringLiteral("FontStylefsBold"), font.bold);
    w.value(QStringLiteral("FontStylefsItalic"), font.italic);
    w.value(QStringLiteral("FontStylefsUnderline"), font.underline);
    w.value(QStringLiteral("FontStylefsStrikeOut"), font.strikeOut);
}

// Shared by the plain label, the flashing label, the text answer and the universal button. The
// lastCode for Alignment is Center (3) and for Layout is Bottom (3), the highest code of each
// enum.
template <typename W, typename Label> void walkLabel(W& w, Label& label) {
    w.caption(QStringLiteral("Caption"), label.caption);
    w.value(QStringLiteral("AutoSize"), label.autoSize);
    w.value(QStringLiteral("WordWrap"), label.wordWrap);
    w.value(QStringLiteral("Transparent"), label.transparent);
    w.code(QStringLiteral("Alignment"), label.alignment, int(ProgramSettings::Alignment::Center));
    w.code(QStringLiteral("Layout"), label.layout, int(ProgramSettings::Layout::Bottom));
    w.value(QStringLiteral("Color"), label.color);
    walkFont(w, label.font);
}

// A picture sample holds only these two flags; no picture is part of the settings.
template <typename W, typename Picture> void walkPicture(W& w, Picture& picture) {
    w.value(QStringLiteral("AutoSize"), picture.autoSize);
    w.value(QStringLiteral("Transparent"), picture.transparent);
}

template <typename W, typename Self> void walkGeneral(W& w, Self& s) {
    w.section(kGeneral);
    // A size or border of 0 would make components that cannot be grabbed.
    w.clamped(QStringLiteral("MinWidth"), s.general.minWidth, 1, kLargestSize);
    w.clamped(QStringLiteral("MinHeight"), s.general.minHeight, 1, kLargestSize);
    w.value(QStringLiteral("DefWidth"), s.general.defWidth);
    w.value(QStringLiteral("DefHeight"), s.general.defHeight);
    w.clamped(QStringLiteral("Delta"), s.general.delta, 1, kLargestSize);
    w.value(QStringLiteral("Setka"), s.general.setka);
    w.value(QStringLiteral("Ball"), s.general.ball);
    w.value(QStringLiteral("DoubleBuffered"), s.general.doubleBuffered);
    w.value(QStringLiteral("MyPanelWidth"), s.general.myPanelWidth);
    w.value(QStringLiteral("MyPanelColor"), s.general.myPanelColor);
    w.value(QStringLiteral("MyPanelHeight"), s.general.pageHeight);
    // The level is shown on a track bar of 0..3, so an outside value snaps in.
    w.clamped(QStringLiteral("Compress"), s.general.compress, 0, 3);
    w.value(QStringLiteral("CheckBoxKonturs"), s.general.konturs);
    w.value(QStringLiteral("CheckBoxSetka"), s.general.showGrid);
    w.value(QStringLiteral("CheckBoxBufferError"), s.general.bufferError);
    w.value(QStringLiteral("CheckBoxTips"), s.general.tips);

    using WindowState = ProgramSettings::WindowState;
    // When reading, the bounds are always read; when writing, they are skipped only for a
    // maximized window. A window whose state is empty still writes its bounds, since only
    // Maximized is tested.
    if (!W::writing || s.window.state != WindowState::Maximized) {
        w.value(QStringLiteral("Form1Width"), s.window.width);
        w.value(QStringLiteral("Form1Height"), s.window.height);
        w.value(QStringLiteral("Form1Top"), s.window.top);
        w.value(QStringLiteral("Form1Left"), s.window.left);
    }
    w.windowState(QStringLiteral("WindowState"), s.window.state);
}

// Several sections reuse the same key names (Caption, Color, AutoSize, Transparent), told apart
// only by the section set just before them.
template <typename W, typename Self> void walkSamples(W& w, Self& s) {
    w.section(QStringLiteral("TTextLabel"));
    walkLabel(w, s.textLabel);

    w.section(QStringLiteral("TExtTextLabel"));
    walkLabel(w, s.extTextLabel.label);
    // The flashing label's extra keys live in the same section as its label keys, after them.
    w.value(QStringLiteral("ExtTextLabelInterval"), s.extTextLabel.interval);
    w.value(QStringLiteral("ExtTextFirstColor"), s.extTextLabel.firstColor);
    w.value(QStringLiteral("ExtTextFirstBGroundColor"), s.extTextLabel.firstBackground);
    w.value(QStringLiteral("ExtTextLabelSecondColor"), s.extTextLabel.secondColor);
    w.value(QStringLiteral("ExtTextSecondBGroundColor"), s.extTextLabel.secondBackground);

    w.section(QStringLiteral("TScrollTextLabel"));
    // The running text is stored under Caption, so like a label caption it is Base64 of code page
    // 1251 bytes.
    w.caption(QStringLiteral("Caption"), s.scrollTextLabel.text);
    w.value(QStringLiteral("Transparent"), s.scrollTextLabel.transparent);
    w.value(QStringLiteral("Color"), s.scrollTextLabel.color);
    walkFont(w, s.scrollTextLabel.font);
    w.value(QStringLiteral("ScrollTextLabelInterval"), s.scrollTextLabel.interval);

    w.section(QStringLiteral("TImageLabel"));
    walkPicture(w, s.imageLabel);
    w.section(QStringLiteral("TFormula"));
    walkPicture(w, s.formula);

    w.section(QStringLiteral("TTextAnswer"));
    walkLabel(w, s.textAnswer);
    // Each answer kind's actions follow its look keys in the same section, under their own count
    // key.
    w.actions(QStringLiteral("TextAnswerCountAction"), s.textAnswerActions);
    w.section(QStringLiteral("TImageAnswer"));
    walkPicture(w, s.imageAnswer);
    w.actions(QStringLiteral("ImageAnswerCountAction"), s.imageAnswerActions);
    w.section(QStringLiteral("TFormulaAnswer"));
    walkPicture(w, s.formulaAnswer);
    w.actions(QStringLiteral("FormulaAnswerCountAction"), s.formulaAnswerActions);
    w.section(QStringLiteral("TUniversalButton"));
    walkLabel(w, s.universalButton);
    w.actions(QStringLiteral("UniversalButtonCountAction"), s.universalButtonActions);

    w.section(QStringLiteral("TBevelShape"));
    // RightLine (6) and Raised (2) are the highest codes of their enums, so any stored code from 1
    // up to them is accepted.
    w.code(QStringLiteral("BevelShape"), s.bevel.shape,
           int(ProgramSettings::BevelShape::RightLine));
    w.code(QStringLiteral("BevelStyle"), s.bevel.style, int(ProgramSettings::BevelStyle::Raised));

    w.section(QStringLiteral("TInput"));
    // These two sections hold only a font.
    walkFont(w, s.input);
    w.section(QStringLiteral("TEditAnswer"));
    walkFont(w, s.editAnswer);
}

// Used for the inspector and for each toolbar; the section name comes from the caller.
template <typename W, typename Place> void walkPlace(W& w, const QString& section, Place& place) {
    w.section(section);
    w.value(QStringLiteral("Visible"), place.visible);
    w.value(QStringLiteral("Top"), place.top);
    w.value(QStringLiteral("Left"), place.left);
}

// Part of the close-time walk, so addresses set in the file are written back as they were read.
template <typename W, typename Web> void walkWeb(W& w, Web& web) {
    w.section(QStringLiteral("Web"));
    w.value(QStringLiteral("VersionFile"), web.versionFile);
    w.value(QStringLiteral("NewsPage"), web.newsPage);
    w.value(QStringLiteral("HomePage"), web.homePage);
    w.value(QStringLiteral("SupportMail"), web.supportMail);
}

// Everything the editor writes when it closes, in that order.
template <typename W, typename Self> void walkShutdownKeys(W& w, Self& s) {
    walkGeneral(w, s);
    walkSamples(w, s);
    walkPlace(w, QStringLiteral("Inspector"), s.inspector);
    // The index runs in ToolBar order, which must match the order of the names in toolBarSection.
    for (int i = 0; i < ProgramSettings::kToolBarCount; ++i)
        walkPlace(w, ProgramSettings::toolBarSection(ProgramSettings::ToolBar(i)), s.toolBars[i]);
    w.section(QStringLiteral("Programs"));
    w.value(QStringLiteral("Paint"), s.programs.paint);
    w.value(QStringLiteral("Calculator"), s.programs.calculator);
    w.value(QStringLiteral("Notepad"), s.programs.notepad);
    walkWeb(w, s.web);
}

} // namespace

QString ProgramSettings::toolBarSection(ToolBar toolBar) {
    // Names are indexed by the enum's value, so the array order is the ToolBar order; for example,
    // ToolBar::Obj (4) gives ToolBarObj.
    static const std::array<QString, kToolBarCount> sections = {
        QStringLiteral("ToolBarStroka"), QStringLiteral("ToolBarProgram"),
        QStringLiteral("ToolBarDop"),    QStringLiteral("ToolBarStandart"),
        QStringLiteral("ToolBarObj"),    QStringLiteral("ToolBarQ"),
        QStringLiteral("ToolBarComp"),   QStringLiteral("ToolBarRedakt")};
    return sections[int(toolBar)];
}

QString ProgramSettings::firstRunMessage() {
    return QStringLiteral("Программа запускается на этом компьютере впервые, либо файл "
                          "конфигурации поврежден! Настройки установлены по умолчанию!");
}

// Starting from a fresh object means a key missing from the file takes its default, not a value
// left over from an earlier read.
bool ProgramSettings::read(const IniFile& ini) {
    *this = ProgramSettings();
    KeyReader reader(ini);
    walkShutdownKeys(reader, *this);
    // These keys sit outside the walk because write() does not touch them; each one falls back to
    // its current default.
    dataBaseDir = ini.readString(kZelanto, QStringLiteral("DataBaseDir"), dataBaseDir);
    archivePassword = ini.readString(kZelanto, QStringLiteral("ArchivePassword"), archivePassword);
    textDialog = readTextDialogSize(ini);
    testGeneral.compName =
        ini.readString(kTestGeneral, QStringLiteral("CompName"), testGeneral.compName);
    testGeneral.soundLimit =
        ini.readBool(kTestGeneral, QStringLiteral("SoundLimit"), testGeneral.soundLimit);
    testGeneral.showWait =
        ini.readBool(kTestGeneral, QStringLiteral("ShowWait"), testGeneral.showWait);
    // The version is checked last, so even on false the object holds whatever the file did supply.
    // A missing Version reads as 0, which never equals kVersion (2).
    return ini.readInteger(kZelanto, QStringLiteral("Version"), 0) == kVersion;
}

void ProgramSettings::write(IniFile& ini) const {
    // Version is written before the walk, so a file that was read as a first run is marked current
    // after the next close.
    ini.writeInteger(kZelanto, QStringLiteral("Version"), kVersion);
    KeyWriter writer(ini);
    walkShutdownKeys(writer, *this);
}

// Static, so the text dialog can read its size without a full ProgramSettings; height and width
// fall back to 200 and 400.
ProgramSettings::TextDialogSize ProgramSettings::readTextDialogSize(const IniFile& ini) {
    TextDialogSize size;
    size.height = ini.readInteger(kInputText, QStringLiteral("Height"), size.height);
    size.width = ini.readInteger(kInputText, QStringLiteral("Width"), size.width);
    return size;
}

void ProgramSettings::writeTextDialogSize(IniFile& ini, const TextDialogSize& size) {
    ini.writeInteger(kInputText, QStringLiteral("Height"), size.height);
    ini.writeInteger(kInputText, QStringLiteral("Width"), size.width);
}

} // namespace zl
