/*
 * Tests how answer, choice-group and page-role components write their ini sections and read them
 * back. testContext supplies a bracket-wrapping encipher and its inverse, a setting lookup that
 * finds nothing, and an optional map that collects side files such as pictures. roundTrip writes a
 * component under section "2" and turns the IniFile into bytes and back. It then reads those bytes
 * into a fresh component of the same type made by createComponent, and compares the two
 * components' declaredValues. The other slots cover the exact key order per type, picture payload
 * naming, missing pictures, typed-answer rows, input kind codes, defaults for missing keys, the
 * action-slot limit and the anchor value that is only written.
 */
#include "components/componentfixture.h"

#include "components/answers/editanswer.h"
#include "components/answers/imageanswer.h"
#include "components/answers/mypointer.h"
#include "components/answers/textanswer.h"
#include "components/choicegroups/checked.h"
#include "components/choicegroups/number.h"
#include "components/core/componentfactory.h"
#include "components/core/editorstate.h"
#include "components/embedded/defaultequation.h"
#include "components/embedded/formulaholder.h"
#include "components/roles/anchor.h"
#include "components/roles/group.h"
#include "components/roles/input.h"
#include "components/roles/qtimer.h"
#include "components/roles/universalbutton.h"
#include "components/storage/componentsection.h"
#include "platform/inifile.h"

#include <QBuffer>
#include <QImage>
#include <QtTest>

using namespace zl;
using namespace zl::test;

namespace {

// A stand-in cipher: the text in brackets.
SectionContext testContext(QMap<QString, QByteArray>* payloads = nullptr) {
    SectionContext context;
    context.encipher = [](const QString& text) { return "[" + text + "]"; };
    // Drops the first and last characters, which undoes encipher: "[;]" becomes ";".
    context.decipher = [](const QString& text) { return text.mid(1).chopped(1); };
    // Every setting name yields an invalid QVariant, so code that consults settings sees no value.
    context.setting = [](const QString&) { return QVariant(); };
    // May be null; aMissingPictureIsReportedAndTheRestIsRead relies on reading without any map.
    context.payloads = payloads;
    return context;
}

// Each entry joins a property's text form with its list form joined by "|", so both scalar and
// list-valued stored properties take part in the comparison.
QStringList declaredValues(const Component& component) {
    QStringList values;
    for (const StoredProperty& property : component.storedProperties())
        values << property.key + "=" + property.get(component).toString() +
                      property.get(component).toStringList().join("|");
    return values;
}

// The four position keys, in the order most components write them right after "Type".
const QStringList kBounds{"Top", "Left", "Width", "Height"};
// The eight font keys in written order; the typed answer uses kFont.mid(1) because it writes
// FontName earlier, before Separator.
const QStringList kFont{
    "FontName",        "FontColor",         "FontCharset",          "FontSize",
    "FontStylefsBold", "FontStylefsItalic", "FontStylefsUnderline", "FontStylefsStrikeOut"};

// Builds an ActionList of three actions with the given back limit and tag, which makes a section
// hold ActionCount, BackLimit and Action1 to Action3.
ActionList threeActions(int tag, bool backLimit) {
    return {{"Next", "ShowМолодец!", "Goto3"}, backLimit, tag};
}

// Writes, reads back into a fresh component of the same class through the
// file's bytes, and compares every declared value.
void roundTrip(Component& written) {
    IniFile ini;
    QMap<QString, QByteArray> payloads;
    // The payloads map collects any side file the writer produces, so the reader below can find it
    // again under the same name.
    writeComponentSection(written, ini, "2", testContext(&payloads));
    // Going through the serialized bytes also checks that non-Latin text survives encoding and
    // parsing, not just the in-memory IniFile.
    const IniFile reread = IniFile::fromBytes(ini.toBytes());
    EditorState state;
    // A new EditorState gives the fresh component its own counter, and written.type() makes it the
    // same class as the written one.
    const std::unique_ptr<Component> read = createComponent(written.type(), &state);
    // Reading must report success; a picture answer only reads back fully when the same payloads
    // map is passed.
    QVERIFY(readComponentSection(*read, reread, "2", testContext(&payloads)));
    QCOMPARE(declaredValues(*read), declaredValues(written));
}

} // namespace

class AnswerSection : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a component type with the exact sequence of keys its section must contain, so
    // both the set of keys and their order are checked.
    void keysAreWrittenInFileOrder_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("keys");
        using T = ComponentType;
        // Three action keys follow because keysAreWrittenInFileOrder gives every action list three
        // entries.
        const QStringList actions{"ActionCount", "BackLimit", "Action1", "Action2", "Action3"};
        QTest::newRow("answer")
            << int(T::TextAnswer)
            << QStringList{"Type"} + kBounds +
                   QStringList{"Autosize", "WordWrap", "Transparent", "Alignment",
                               "Layout",   "Caption",  "Color",       "Tag"} +
                   kFont + QStringList{"Balls", "AnswerType", "MarkVisible", "Sequence"} + actions;
        // Image appears only because the test loads a picture into this answer first.
        QTest::newRow("picture answer")
            << int(T::ImageAnswer)
            << QStringList{"Type"} + kBounds +
                   QStringList{"Transparent", "Autosize",   "Image",       "Balls",
                               "Tag",         "AnswerType", "MarkVisible", "Sequence"} +
                   actions;
        // Image and Ole are present because the test gives the formula an equation.
        QTest::newRow("formula answer")
            << int(T::FormulaAnswer)
            << QStringList{"Type"} + kBounds +
                   QStringList{"Transparent", "Autosize",    "FontColor", "BGColor",
                               "Tag",         "Image",       "Ole",       "Balls",
                               "AnswerType",  "MarkVisible", "Sequence"} +
                   actions;
        QTest::newRow("formula") << int(T::Formula)
                                 << QStringList{"Type"} + kBounds +
                                        QStringList{"Transparent", "Autosize", "FontColor",
                                                    "BGColor",     "Image",    "Ole"};
        // Variant keys are row*10+column: row 1 column 1 gives "11", column 2 gives "12", column
        // 10 gives "20"; row 10 column 10 gives "110". Each filled row's BallsOfVariants key comes
        // before its variants.
        QTest::newRow("typed answer")
            << int(T::EditAnswer)
            << QStringList{"Type"} + kBounds + QStringList{"Caption", "FontName", "Separator"} +
                   kFont.mid(1) + QStringList{"Balls", "BallsOfVariants1",  "11", "12",
                                              "20",    "BallsOfVariants10", "110"};
        QTest::newRow("pointer") << int(T::MyPointer)
                                 << QStringList{"Type"} + kBounds + QStringList{"Color", "Balls"};
        // The right-answer actions have no count or back-limit keys of their own here; those sit
        // among the group's leading keys.
        const QStringList groupRight{"ActionRight1", "ActionRight2", "ActionRight3"};
        const QStringList groupWrong{"ActionCountWrong", "BackLimitWrong", "ActionWrong1",
                                     "ActionWrong2", "ActionWrong3"};
        // Only Top and Left are written for groups, and TagRight comes before ActionCountRight.
        QTest::newRow("selective group")
            << int(T::Checked)
            << QStringList{"Type",           "Top",         "Left",     "AllRight",
                           "Wrong",          "MarkVisible", "TagRight", "ActionCountRight",
                           "BackLimitRight", "TagWrong"} +
                   groupRight + groupWrong;
        // Same keys as the selective group, but TagRight comes last, after TagWrong.
        QTest::newRow("numbered choice") << int(T::Number)
                                         << QStringList{"Type",
                                                        "Top",
                                                        "Left",
                                                        "AllRight",
                                                        "Wrong",
                                                        "MarkVisible",
                                                        "ActionCountRight",
                                                        "BackLimitRight",
                                                        "TagWrong",
                                                        "TagRight"} +
                                                groupRight + groupWrong;
        // A timer writes only its position, its time and its action list.
        QTest::newRow("timer") << int(T::QTimer)
                               << QStringList{"Type",        "Top",       "Left", "Time",
                                              "ActionCount", "BackLimit", "Tag",  "Action1",
                                              "Action2",     "Action3"};
        // The anchor writes Width but no Height.
        QTest::newRow("anchor") << int(T::Anchor)
                                << QStringList{"Type", "Top", "Left", "Width", "Anchor"};
        QTest::newRow("description") << int(T::Description) << QStringList{"Type", "Top", "Left"};
        QTest::newRow("grouping") << int(T::Group) << QStringList{"Type", "Top", "Left"};
        // Unlike the text answer, Tag sits between Transparent and Alignment; Percents,
        // TypeCondition and the two Condition keys come from the score condition.
        QTest::newRow("universal button")
            << int(T::UniversalButton)
            << QStringList{"Type"} + kBounds +
                   QStringList{"Autosize",  "WordWrap", "Transparent", "Tag",
                               "Alignment", "Layout",   "Caption",     "Color"} +
                   kFont + QStringList{"ActionCount",   "BackLimit",  "Percents",
                                       "TypeCondition", "Condition1", "Condition2",
                                       "Action1",       "Action2",    "Action3"};
        QTest::newRow("input field") << int(T::Input)
                                     << QStringList{"Type"} + kBounds + QStringList{"Caption"} +
                                            kFont + QStringList{"TypeInput", "Stop", "Example"};
    }
    // Each dynamic_cast applies only to components of that kind, filling in whatever optional data
    // makes its conditional keys appear: three actions, an equation, a picture or typed rows.
    void keysAreWrittenInFileOrder() {
        QFETCH(int, type);
        QFETCH(QStringList, keys);
        EditorState state;
        const std::unique_ptr<Component> component = createComponent(ComponentType(type), &state);
        if (auto* answer = dynamic_cast<ChoiceAnswer*>(component.get()))
            answer->setActionList(threeActions(0, true));
        if (auto* group = dynamic_cast<ChoiceGroup*>(component.get())) {
            group->setRightActions(threeActions(0, true));
            group->setWrongActions(threeActions(0, true));
        }
        if (auto* timer = dynamic_cast<TQTimer*>(component.get()))
            timer->setActionList(threeActions(0, true));
        if (auto* button = dynamic_cast<TUniversalButton*>(component.get()))
            button->setActionList(threeActions(0, true));
        if (auto* formula = dynamic_cast<FormulaHolder*>(component.get())) {
            formula->setBounds({0, 0, 40, 30});
            formula->setEquation(defaultEquation());
        }
        if (auto* picture = dynamic_cast<TImageAnswer*>(component.get()))
            QVERIFY(picture->loadPictureData("рисунок.png", pngOf({4, 4})));
        if (auto* typed = dynamic_cast<TEditAnswer*>(component.get())) {
            typed->setRowBalls(1, 4);
            typed->setVariant(1, 1, "а");
            typed->setVariant(1, 2, "б");
            typed->setVariant(1, 10, "в");
            // A negative row score is still written, as the expected BallsOfVariants10 key shows.
            typed->setRowBalls(10, -2);
            typed->setVariant(10, 10, "г");
        }
        IniFile ini;
        // No payloads map is passed, yet the picture row still expects its Image key.
        writeComponentSection(*component, ini, "0", testContext());
        // The comparison is on a list, so a key written out of order fails the row as surely as a
        // missing one.
        QCOMPARE(ini.keys("0"), keys);
    }

    void aTextAnswerComesBack() {
        EditorState state;
        TTextAnswer answer(&state);
        answer.setBounds({3, 4, 150, 50});
        answer.setCaption("Париж");
        answer.setAlignment(TextAlignment::taCenter);
        answer.setTextLayout(TextLayout::tlBottom);
        answer.setColor(0x00AABB);
        answer.setBalls(7);
        answer.setAnswerType(AnswerType::taNumber);
        answer.setMarkVisible(true);
        answer.setSequence(3);
        // A tag of 5 and no back limit differ from the defaults, so a key that is silently skipped
        // would show up in the comparison.
        answer.setActionList(threeActions(5, false));
        roundTrip(answer);
    }

    void aPictureAnswerComesBackWithItsPicture() {
        EditorState state;
        TImageAnswer answer(&state);
        const QByteArray picture = pngOf({12, 8});
        QVERIFY(answer.loadPictureData("кот.png", picture));
        answer.setBounds({1, 2, 60, 40});
        answer.setTransparent(true);
        // A negative score must survive the round trip.
        answer.setBalls(-4);
        answer.SetImageAnswerType(AnswerType::taChecked);
        answer.setMarkVisible(true);
        answer.setActionList(threeActions(2, true));
        roundTrip(answer);

        IniFile ini;
        QMap<QString, QByteArray> payloads;
        // Written under section "6" so the payload name can be checked: the picture file is named
        // after the section number plus the picture's extension.
        writeComponentSection(answer, ini, "6", testContext(&payloads));
        QCOMPARE(ini.readString("6", "Image"), "6.png");
        // The bytes are stored unchanged under that name.
        QCOMPARE(payloads.value("6.png"), picture);
        TImageAnswer read(&state);
        QVERIFY(readComponentSection(read, ini, "6", testContext(&payloads)));
        // Reading looks up the name from the Image key in the payloads map and takes the extension
        // from that name.
        QCOMPARE(read.pictureData(), picture);
        QCOMPARE(read.pictureExtension(), ".png");
    }

    // No picture, no file: an empty file is no picture any reader opens. It
    // reads back as an answer without a picture, and that is no damage.
    void aPictureAnswerWithoutAPictureWritesNoFile() {
        EditorState state;
        TImageAnswer answer(&state);
        answer.setMarkVisible(true);
        answer.setBalls(3);
        IniFile ini;
        QMap<QString, QByteArray> payloads;
        writeComponentSection(answer, ini, "0", testContext(&payloads));
        // The payloads map stays empty and no Image key is written.
        QVERIFY(payloads.isEmpty());
        QVERIFY(!ini.valueExists("0", "Image"));
        TImageAnswer read(&state);
        QVERIFY(readComponentSection(read, ini, "0", testContext(&payloads)));
        QVERIFY(read.pictureData().isEmpty());
        // The rest of the section reads back normally.
        QCOMPARE(read.balls(), answer.balls());
    }

    // The Image key names "0.jpg", which is absent from the payloads map, so reading reports
    // failure.
    void aMissingPictureIsReportedAndTheRestIsRead() {
        EditorState state;
        IniFile ini;
        ini.writeString("0", "Image", "0.jpg");
        ini.writeInteger("0", "Balls", 9);
        QMap<QString, QByteArray> payloads;
        TImageAnswer read(&state);
        QVERIFY(!readComponentSection(read, ini, "0", testContext(&payloads)));
        // The score is still read even though the picture failed.
        QCOMPARE(read.balls(), 9);
        // With no payloads map at all, reading also fails.
        QVERIFY(!readComponentSection(read, ini, "0", testContext()));
    }

    void aTypedAnswerWritesOnlyFilledRows() {
        EditorState state;
        TEditAnswer answer(&state);
        answer.setCaption("ОТВЕТ");
        answer.setSeparator(";");
        answer.setBalls(12);
        answer.setRowBalls(3, 12);
        answer.setVariant(3, 1, "кит");
        answer.setVariant(10, 10, "ЁЖ");
        IniFile ini;
        writeComponentSection(answer, ini, "0", testContext());
        // The separator is enciphered, so it is stored as "[;]".
        QCOMPARE(ini.readString("0", "Separator"), "[;]");
        // Variants are written in upper case and not enciphered: "кит" at row 3 column 1 goes
        // under key "31".
        QCOMPARE(ini.readString("0", "31"), "КИТ");
        // Row 10 column 10 gives key "110", stored as-is with no brackets.
        QCOMPARE(ini.readString("0", "110"), "ЁЖ");
        // A filled row writes its score under BallsOfVariants followed by the row number.
        QCOMPARE(ini.readInteger("0", "BallsOfVariants3", 0), 12);
        // Row 1 has no variants, so neither its score key nor its variant keys are written.
        QVERIFY(!ini.valueExists("0", "BallsOfVariants1"));
        QVERIFY(!ini.valueExists("0", "11"));
        roundTrip(answer);
    }

    void variantsReadInLowerCaseBecomeUpperCase() {
        EditorState state;
        IniFile ini;
        // Key "57" is row 5 column 7 under the row*10+column scheme.
        ini.writeString("0", "57", "берлин");
        TEditAnswer answer(&state);
        readComponentSection(answer, ini, "0", testContext());
        // Variants are upper-cased on reading as well as on writing.
        QCOMPARE(answer.variant(5, 7), "БЕРЛИН");
    }

    void choiceGroupsComeBack() {
        EditorState state;
        for (ChoiceGroup* group :
             std::initializer_list<ChoiceGroup*>{new TChecked(&state), new TNumber(&state)}) {
            const std::unique_ptr<ChoiceGroup> owned(group);
            group->setBounds({30, 40, 20, 20});
            group->setAllRight(15);
            group->setWrong(-5);
            group->setMarkVisible(false);
            group->setRightActions(threeActions(4, false));
            // The wrong-answer list has a single action and a back limit, differing in count and
            // flag from the right-answer list.
            group->setWrongActions({{"Back"}, true, 6});
            roundTrip(*group);
        }
    }

    void pageRoleComponentsComeBack() {
        EditorState state;
        TQTimer timer(&state);
        // A zero width and height do no harm, since a timer stores only Top and Left and the round
        // trip compares stored properties only.
        timer.setBounds({5, 6, 0, 0});
        timer.setTime(45);
        timer.setActionList(threeActions(8, false));
        roundTrip(timer);

        TUniversalButton button(&state);
        button.setBounds({7, 8, 90, 30});
        button.setCaption("Дальше");
        button.setActionList(threeActions(1, true));
        // Every field differs from the default score condition (between 0 and 100, flag true), so
        // each condition key is exercised.
        button.setScoreCondition({ScoreCondition::kEquals, 5, 9, false});
        roundTrip(button);

        TMyPointer pointer(&state);
        pointer.setBounds({10, 20, 30, 40});
        pointer.setColor(0x123456);
        pointer.setBalls(6);
        roundTrip(pointer);
    }

    void inputKindsMapToTheirFileCodes_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("fileCode");
        // Each kind has a numeric code, 1 to 6, that is written to the TypeInput key.
        QTest::newRow("anything") << int(TInput::kAnything) << 1;
        QTest::newRow("digits") << int(TInput::kDigits) << 2;
        QTest::newRow("letters") << int(TInput::kLetters) << 3;
        QTest::newRow("latin") << int(TInput::kLatinLetters) << 4;
        QTest::newRow("cyrillic") << int(TInput::kCyrillicLetters) << 5;
        QTest::newRow("template") << int(TInput::kTemplate) << 6;
    }
    void inputKindsMapToTheirFileCodes() {
        QFETCH(int, kind);
        QFETCH(int, fileCode);
        EditorState state;
        TInput input(&state);
        input.setCaption("Фамилия");
        input.setTypeInput(kind);
        input.setExample("99-99");
        input.setStop(true);
        IniFile ini;
        writeComponentSection(input, ini, "0", testContext());
        // The kind is stored as its file code, not as the enum value.
        QCOMPARE(ini.readInteger("0", "TypeInput", 0), fileCode);
        // The example is stored plain, without encipher brackets.
        QCOMPARE(ini.readString("0", "Example"), "99-99");
        TInput read(&state);
        readComponentSection(read, ini, "0", testContext());
        // Reading maps the code back to the same kind.
        QCOMPARE(read.typeInput(), kind);
        roundTrip(input);
    }

    void missingKeysTakeTheirDefaults() {
        EditorState state;
        const IniFile empty;
        TTextAnswer answer(&state);
        // Set to false before reading to show that a missing key restores the default rather than
        // keeping the current value.
        answer.setMarkVisible(false);
        readComponentSection(answer, empty, "0", testContext());
        QVERIFY(answer.markVisible());
        QCOMPARE(answer.answerType(), AnswerType::taNormal);
        // Missing keys give a normal answer type, sequence 1, a back limit and no actions.
        QCOMPARE(answer.sequence(), 1);
        QVERIFY(answer.actionList().backLimit);
        QCOMPARE(answer.actionList().count(), 0);

        TEditAnswer typed(&state);
        readComponentSection(typed, empty, "0", testContext());
        // The stored form "," deciphered by the stand-in cipher.
        QCOMPARE(typed.separator(), "");

        TInput input(&state);
        readComponentSection(input, empty, "0", testContext());
        // Defaults for input: stop on, the default example text, and the anything kind.
        QVERIFY(input.stop());
        QCOMPARE(input.example(), "Ошибка");
        QCOMPARE(input.typeInput(), int(TInput::kAnything));

        TUniversalButton button(&state);
        readComponentSection(button, empty, "0", testContext());
        // Without condition keys the button gets the between-0-and-100 condition with its flag
        // set.
        QCOMPARE(button.scoreCondition(), (ScoreCondition{ScoreCondition::kBetween, 0, 100, true}));

        TChecked group(&state);
        readComponentSection(group, empty, "0", testContext());
        QVERIFY(group.markVisible());
        // Both of a group's action lists default to having a back limit.
        QVERIFY(group.rightActions().backLimit && group.wrongActions().backLimit);
    }

    void aFileCountAboveTenSlotsIsCut() {
        EditorState state;
        IniFile ini;
        // The count claims 40 actions, more than the list can hold.
        ini.writeInteger("0", "ActionCount", 40);
        ini.writeString("0", "Action10", "Back");
        ini.writeString("0", "Action11", "Next");
        TQTimer timer(&state);
        readComponentSection(timer, ini, "0", testContext());
        // The count is cut to ActionList::kSlots.
        QCOMPARE(timer.actionList().count(), ActionList::kSlots);
        // The last slot holds the Action10 value, and Action11 is never read.
        QCOMPARE(timer.actionList().actions.last(), "Back");
    }

    void theAnchorKindIsWrittenButNotRead() {
        EditorState state;
        TAnchor anchor(&state);
        anchor.setAnchor(4);
        IniFile ini;
        writeComponentSection(anchor, ini, "0", testContext());
        // The anchor value is written as an integer.
        QCOMPARE(ini.readInteger("0", "Anchor", 0), 4);
        TAnchor read(&state);
        readComponentSection(read, ini, "0", testContext());
        // Reading leaves the anchor at 0 even though the section holds 4.
        QCOMPARE(read.anchor(), 0);
    }
};

// QTEST_MAIN builds the test program's main function, which runs every private slot of
// AnswerSection.
QTEST_MAIN(AnswerSection)
#include "test_answersection.moc"
