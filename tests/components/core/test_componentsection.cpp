/*
 * Checks how a component is written to and read back from one INI section. writeComponentSection
 * stores each stored property under its key, in a fixed order per type, with the caption passed
 * through the context's encipher; readComponentSection reads the keys, deciphers the caption and
 * takes a missing value from a built-in default or from the context's setting lookup. testContext
 * fills a SectionContext with reversed for both directions and a settings hash, and declaredValues
 * lists key=value pairs so a written and a read component can be compared whole.
 */
#include "components/core/componentfactory.h"
#include "components/core/editorstate.h"
#include "components/labels/exttextlabel.h"
#include "components/labels/scrolltextlabel.h"
#include "components/labels/textlabel.h"
#include "components/storage/componentsection.h"
#include "platform/inifile.h"

#include <QtTest>
#include <algorithm>

using namespace zl;

namespace {

// A stand-in cipher that is easy to see through: the text reversed, blanks
// and underscores swapped, so that a stored value never starts or ends with
// a blank, which the INI reader would trim (the real cipher's output is
// printable without blanks at its ends too).
QString reversed(const QString& text) {
    QString turned = text;
    std::reverse(turned.begin(), turned.end());
    // Reversing and swapping undo each other, so the one function serves both ways: "ab c" becomes
    // "c_ba", and "c_ba" becomes "ab c" again.
    for (QChar& c : turned) {
        if (c == QLatin1Char(' '))
            c = QLatin1Char('_');
        else if (c == QLatin1Char('_'))
            c = QLatin1Char(' ');
    }
    return turned;
}

SectionContext testContext(QVariantHash settings = {}) {
    SectionContext context;
    context.encipher = reversed;
    context.decipher = reversed;
    // The settings are captured by value, so the context keeps them after the argument is gone; an
    // unknown name gives an invalid QVariant.
    context.setting = [settings](const QString& name) { return settings.value(name); };
    return context;
}

// Settings the reader falls back on: a default size and the flashing and running labels' colours
// and intervals.
const QVariantHash kSettings{
    {"DefWidth", 140},
    {"DefHeight", 44},
    {"ExtTextFirstColor", 0x000011},
    {"ExtTextFirstBGroundColor", 0x002200},
    {"ExtTextLabelSecondColor", 0x330000},
    {"ExtTextSecondBGroundColor", 0x444444},
    {"ExtTextLabelInterval", 650},
    {"ScrollTextLabelInterval", 80},
};

// Values come in storedProperties order as text, so two lists compare every declared property at
// once.
QStringList declaredValues(const Component& component) {
    QStringList values;
    for (const StoredProperty& property : component.storedProperties())
        values << property.key + "=" + property.get(component).toString();
    return values;
}

} // namespace

class ComponentSection : public QObject {
    Q_OBJECT
private slots:
    void keysAreWrittenInFileOrder_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("keys");
        const QStringList bounds{"Top", "Left", "Width", "Height"};
        const QStringList styles{"FontStylefsBold", "FontStylefsItalic", "FontStylefsUnderline",
                                 "FontStylefsStrikeOut"};
        // Each type has its own key list: the flashing label writes colour pairs and a Tag instead
        // of Color and FontColor, and the running label has no Autosize, WordWrap, Alignment or
        // Layout keys.
        QTest::newRow("label") << int(ComponentType::TextLabel)
                               << QStringList{"Type"} + bounds +
                                      QStringList{"Autosize",  "WordWrap",    "Transparent",
                                                  "Percents",  "Alignment",   "Layout",
                                                  "Caption",   "Color",       "FontName",
                                                  "FontColor", "FontCharset", "FontSize"} +
                                      styles +
                                      QStringList{"TypeCondition", "Condition1", "Condition2",
                                                  "FOcenka"};
        QTest::newRow("flashing label")
            << int(ComponentType::ExtTextLabel)
            << QStringList{"Type"} + bounds +
                   QStringList{"Autosize", "WordWrap", "Transparent", "Alignment", "Layout",
                               "Caption",  "FontName", "FontCharset", "FontSize"} +
                   styles +
                   QStringList{"FirstColor", "FirstBGroundColor", "SecondColor",
                               "SecondBGroundColor", "Tag"};
        QTest::newRow("running label")
            << int(ComponentType::ScrollTextLabel)
            << QStringList{"Type"} + bounds +
                   QStringList{"Transparent", "Caption",     "Color",   "FontName",
                               "FontColor",   "FontCharset", "FontSize"} +
                   styles + QStringList{"Tag"};
    }
    void keysAreWrittenInFileOrder() {
        QFETCH(int, type);
        QFETCH(QStringList, keys);
        EditorState state;
        const std::unique_ptr<Component> component = createComponent(ComponentType(type), &state);
        IniFile ini;
        // Section "0" of an empty IniFile receives only what the writer puts there.
        writeComponentSection(*component, ini, "0", testContext());
        // ini.keys gives the section's keys in the order written, so the order itself is checked.
        QCOMPARE(ini.keys("0"), keys);
        // Type holds the component's own typeName.
        QCOMPARE(ini.readString("0", "Type"), component->typeName());
    }

    void aLabelComesBackAsItWasWritten() {
        EditorState state;
        TTextLabel written(&state);
        written.setBounds({12, 34, 150, 60});
        LabelText look;
        look.caption = QStringLiteral("Ваша оценка: \"отлично\"");
        look.font = {
            QStringLiteral("Times New Roman"), 0x0000FF, 204, 14, true, false, true, false};
        look.color = 0x00FFFF;
        look.transparent = false;
        look.alignment = TextAlignment::taRightJustify;
        look.layout = TextLayout::tlCenter;
        look.wordWrap = true;
        look.autoSize = false;
        written.setText(look);
        written.setOcenka(true);
        written.setScoreCondition({ScoreCondition::kBetween, 3, 7, false});

        IniFile ini;
        writeComponentSection(written, ini, "4", testContext());
        // Only the caption is enciphered.
        QCOMPARE(ini.readString("4", "Caption"), reversed(look.caption));
        QCOMPARE(ini.readString("4", "FontName"), "Times New Roman");
        // The file stores kBetween, taRightJustify and tlCenter each as code 2.
        QCOMPARE(ini.readInteger("4", "TypeCondition", 0), 2);
        QCOMPARE(ini.readInteger("4", "Alignment", 0), 2);
        QCOMPARE(ini.readInteger("4", "Layout", 0), 2);

        // Reading from bytes written out by toBytes checks the text form, not only the IniFile
        // held in memory.
        const IniFile reread = IniFile::fromBytes(ini.toBytes());
        TTextLabel read(&state);
        readComponentSection(read, reread, "4", testContext());
        QCOMPARE(declaredValues(read), declaredValues(written));
        QCOMPARE(read.text(), written.text());
        QCOMPARE(read.bounds(), QRect(12, 34, 150, 60));
    }

    void animatedLabelsComeBackAsTheyWereWritten() {
        EditorState state;
        TExtTextLabel flashing(&state);
        flashing.setBounds({1, 2, 90, 25});
        flashing.setCaption(QStringLiteral("Внимание"));
        flashing.setFontColor(0x0000AA);
        flashing.setColor(0x00BB00);
        flashing.setSecondPair({0xCC0000, 0x00DDDD});
        flashing.setTag(3600000);
        TScrollTextLabel running(&state);
        running.setBounds({5, 6, 300, 16});
        running.setCaption(QStringLiteral("Бегущая строка "));
        running.setTag(40);

        IniFile ini;
        writeComponentSection(flashing, ini, "0", testContext());
        writeComponentSection(running, ini, "1", testContext());
        // The flashing label's first pair is written from its font colour and its background
        // colour.
        QCOMPARE(ini.readInteger("0", "FirstColor", -1), 0x0000AA);
        QCOMPARE(ini.readInteger("0", "FirstBGroundColor", -1), 0x00BB00);

        TExtTextLabel flashingRead(&state);
        TScrollTextLabel runningRead(&state);
        // These read straight from the IniFile in memory, with no trip through bytes.
        readComponentSection(flashingRead, ini, "0", testContext());
        readComponentSection(runningRead, ini, "1", testContext());
        QCOMPARE(declaredValues(flashingRead), declaredValues(flashing));
        QCOMPARE(flashingRead.firstPair(), (ColorPair{0x0000AA, 0x00BB00}));
        // Reading sets no animation going: the flashing interval stays 0 whatever the Tag, and the
        // running label's timer is not started.
        QCOMPARE(flashingRead.interval(), 0);
        QCOMPARE(declaredValues(runningRead), declaredValues(running));
        QVERIFY(!runningRead.timer().isRunning());
    }

    void missingKeysTakeTheirDefaults() {
        EditorState state;
        IniFile ini;
        // Only Type is written, so every other key takes its default.
        ini.writeString("0", "Type", "TTextLabel");
        TTextLabel label(&state);
        readComponentSection(label, ini, "0", testContext(kSettings));
        // Autosize and word wrap are on: the one-line caption, measured at the
        // default width, decides the size.
        QCOMPARE(label.bounds(), QRect(QPoint(0, 0), label.text().naturalSize(140)));
        QVERIFY(label.autoSize());
        QVERIFY(label.wordWrap());
        QVERIFY(!label.transparent());
        QCOMPARE(label.alignment(), TextAlignment::taLeftJustify);
        QCOMPARE(label.textLayout(), TextLayout::tlTop);
        // The missing caption is the stored form "Ошибка", deciphered.
        QCOMPARE(label.caption(), reversed(QStringLiteral("Ошибка")));
        QCOMPARE(label.color(), wincolor::clWhite);
        QCOMPARE(label.fontSpec(), FontSpec());
        QCOMPARE(label.scoreCondition(), (ScoreCondition{ScoreCondition::kEquals, 0, 0, true}));
        QVERIFY(!label.ocenka());

        TScrollTextLabel running(&state);
        // Read from the same bare section with settings, the running label takes DefWidth 140 as
        // its width and ScrollTextLabelInterval 80 as its Tag.
        readComponentSection(running, ini, "0", testContext(kSettings));
        QCOMPARE(running.width(), 140);
        QCOMPARE(running.tag(), 80);
    }

    // Every key is applied before the label measures its text, so a wrapped
    // label is measured at its stored width and not at a half-read one.
    void aWrappedLabelIsMeasuredAtItsStoredWidth() {
        EditorState state;
        IniFile ini;
        ini.writeInteger("0", "Width", 70);
        // The stored Height 10 does not survive: with autosize and wrap on, the height is measured
        // from the caption at width 70, and comes to at least two lines.
        ini.writeInteger("0", "Height", 10);
        ini.writeString("0", "Caption", reversed(QStringLiteral("один два три четыре пять")));
        TTextLabel label(&state);
        readComponentSection(label, ini, "0", testContext());
        QVERIFY(label.autoSize() && label.wordWrap());
        QCOMPARE(label.width(), 70);
        QCOMPARE(label.height(), label.text().naturalSize(70).height());
        // One line's height is measured from an empty LabelText at width 0.
        const int oneLine = LabelText().naturalSize(0).height();
        QVERIFY(label.height() >= 2 * oneLine);
    }

    void missingFlashingColoursComeFromTheSettings() {
        EditorState state;
        IniFile ini;
        TExtTextLabel label(&state);
        // With settings and no keys, both colour pairs come from the ExtText settings and the Tag
        // of 650 from ExtTextLabelInterval.
        readComponentSection(label, ini, "0", testContext(kSettings));
        QCOMPARE(label.text().colors(), (ColorPair{0x000011, 0x002200}));
        QCOMPARE(label.secondPair(), (ColorPair{0x330000, 0x444444}));
        QCOMPARE(label.tag(), 650);

        TExtTextLabel withoutSettings(&state);
        // Without settings the flashing label falls back to a Tag of 500 and a red and blue second
        // pair.
        readComponentSection(withoutSettings, ini, "0", testContext());
        QCOMPARE(withoutSettings.tag(), 500);
        QCOMPARE(withoutSettings.secondPair(), (ColorPair{wincolor::clRed, wincolor::clBlue}));
    }

    void codesOutsideTheirRangeLeaveTheProperty() {
        EditorState state;
        IniFile ini;
        // Alignment 7 is out of range and leaves the taCenter set beforehand; Layout 3 is in range
        // and reads as tlBottom; the non-numeric FontSize leaves the size at 8.
        ini.writeInteger("0", "Alignment", 7);
        ini.writeInteger("0", "Layout", 3);
        ini.writeString("0", "FontSize", "big");
        TTextLabel label(&state);
        label.setAlignment(TextAlignment::taCenter);
        readComponentSection(label, ini, "0", testContext());
        QCOMPARE(label.alignment(), TextAlignment::taCenter);
        QCOMPARE(label.textLayout(), TextLayout::tlBottom);
        QCOMPARE(label.fontSpec().size, 8);
    }

    void anEmptyCaptionStaysEmpty() {
        EditorState state;
        TTextLabel written(&state);
        IniFile ini;
        writeComponentSection(written, ini, "0", testContext());
        // An empty caption is still written as a key, so reading gives an empty caption and not
        // the default used when the key is missing.
        QVERIFY(ini.valueExists("0", "Caption"));
        TTextLabel read(&state);
        read.setCaption("x");
        readComponentSection(read, ini, "0", testContext());
        QCOMPARE(read.caption(), "");
    }
};

QTEST_MAIN(ComponentSection)
#include "test_componentsection.moc"
