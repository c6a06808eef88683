/*
 * Checks the pure functions behind the object inspector and the editing toolbar, with no widgets.
 * Each test builds an InspectedObject by hand and passes it through inspectorView, then compares
 * the row texts and a string of editable marks, one character per row in the fixed row order. The
 * object's controls always come from editingControlsFor with facts of the same kind, as the
 * toolbar would get them. Separate tests cover wheel stepping through wheeledRowValue, parsing
 * typed entries with typedNumber, and the difference between the formats a type supports and the
 * ones it is offered alone.
 */
#include "components/core/formatsupport.h"
#include "editor/inspector/editingcontrols.h"
#include "editor/inspector/inspectorrows.h"

#include <QtTest>

using namespace zl;

namespace {

using R = InspectorRow;
using K = InspectedObject::Kind;
using T = ComponentType;

// A label at 30, 20 of 100 x 40, as the toolbar offers it alone.
InspectedObject label() {
    // A text label with a font, colours and switches that each differ from a default, so a row
    // that showed the wrong field would show up in the comparison.
    InspectedObject object;
    object.kind = K::Component;
    object.bounds = QRect(30, 20, 100, 40);
    FontSpec font;
    font.name = QStringLiteral("Liberation Sans");
    font.size = 12;
    object.font = font;
    object.alignmentEntry = 1;
    object.fillColor = 0x00ffff;
    object.fontColor = 0xff0000;
    object.transparent = true;
    object.wordWrap = false;
    object.autoSize = false;
    CurrentObjectFacts facts;
    facts.kind = K::Component;
    facts.component.type = T::TextLabel;
    // The controls are filled as for a lone TextLabel, the same way the page and several-selected
    // cases below fill theirs.
    object.controls = editingControlsFor(facts);
    return object;
}

// Copies the view's texts into a QStringList, so QCOMPARE can compare them with a list literal and
// print both on a mismatch.
QStringList texts(const InspectorView& view) {
    return QStringList(view.texts.begin(), view.texts.end());
}

// Builds one mark per row in row order, '1' editable and '0' not; for example "111101000000" means
// top, left, width, height and alignment take entries, and the font and later rows do not.
QString editableRows(const InspectorView& view) {
    QString marks;
    for (bool editable : view.editable)
        marks += editable ? QLatin1Char('1') : QLatin1Char('0');
    return marks;
}

} // namespace

class TestInspectorRows : public QObject {
    Q_OBJECT

private slots:
    // Each index from 0 to kInspectorRowCount - 1 is cast to an InspectorRow, so this fixes both
    // the count and the order of the rows that every mark string in these tests relies on.
    void theRowsAreTheTwelveInOrder() {
        QStringList captions;
        for (int i = 0; i < kInspectorRowCount; ++i)
            captions << inspectorRowCaption(InspectorRow(i));
        QCOMPARE(captions, QStringList({"Сверху", "Слева", "Ширина", "Высота", "Шрифт",
                                        "Выравнивание", "Цвет фона", "Цвет шрифта", "Прозрачность",
                                        "Автоперенос", "Авторазмер", "Значение"}));
    }

    void aComponentShowsItsPlaceSizeAndLook() {
        const InspectorView view = inspectorView(label());
        // Top shows the bounds' y (20) and Left its x (30). The font reads "size, name", and the
        // colour and switch rows stay empty because they are shown by panels and switches instead.
        QCOMPARE(texts(view), QStringList({"20", "30", "100", "40", "12, Liberation Sans",
                                           "Сверху по центу", "", "", "", "", "", ""}));
        QCOMPARE(view.alignmentEntry, 1);
        // Place, size and the pick list take entries; the value box is off.
        QCOMPARE(editableRows(view), QStringLiteral("111101000000"));
        QVERIFY(view.fontButtonEnabled);
        QVERIFY(view.fill.shown && view.fill.color == 0x00ffff);
        QVERIFY(view.fontColor.shown && view.fontColor.color == 0xff0000);
        QVERIFY(view.transparency.shown && view.transparency.on == true);
        QVERIFY(view.wordWrap.shown && view.wordWrap.on == false);
        QVERIFY(view.autoSize.shown && view.autoSize.on == false);
    }

    void aComponentThatSizesItselfTakesNoTypedSize() {
        InspectedObject object = label();
        object.sizesItself = true;
        object.autoSize = true;
        // With the size set by the label itself, the width and height marks (third and fourth)
        // drop to 0 and the rest stay as for the plain label.
        QCOMPARE(editableRows(inspectorView(object)), QStringLiteral("110001000000"));
    }

    void theValueRowTakesEntriesWhileTheValueBoxDoes() {
        InspectedObject object = label();
        object.value = 7;
        object.valueEditable = true;
        // With valueEditable set, the value row shows the number and takes entries.
        const InspectorView view = inspectorView(object);
        QCOMPARE(view.text(R::Value), QStringLiteral("7"));
        QVERIFY(view.isEditable(R::Value));
    }

    void thePageShowsItsSizeAndColourOnly() {
        InspectedObject page;
        page.kind = K::Page;
        page.bounds = QRect(0, 0, 800, 560);
        page.fillColor = 0x123456;
        CurrentObjectFacts facts;
        facts.kind = K::Page;
        page.controls = editingControlsFor(facts);
        const InspectorView view = inspectorView(page);
        // A page has no place, font or alignment, so only width and height carry text, and only
        // those two rows take entries.
        QCOMPARE(texts(view), QStringList({"", "", "800", "560", "", "", "", "", "", "", "", ""}));
        QCOMPARE(editableRows(view), QStringLiteral("001100000000"));
        QVERIFY(view.fill.shown && view.fill.color == 0x123456);
        QVERIFY(!view.fontColor.shown);
        QVERIFY(!view.fontButtonEnabled);
        QVERIFY(!view.transparency.shown && !view.wordWrap.shown && !view.autoSize.shown);
    }

    void severalComponentsShowEmptyRowsThatTakeEntries() {
        InspectedObject several = label();
        several.kind = K::Several;
        several.valueEditable = true;
        CurrentObjectFacts facts;
        facts.kind = K::Several;
        several.controls = editingControlsFor(facts);
        // label() set transparent to true, yet with several selected the switch is shown off and
        // every row text is empty: the view does not show one component's values for a selection.
        const InspectorView view = inspectorView(several);
        QCOMPARE(texts(view), QStringList(kInspectorRowCount, QString()));
        // Compared with a lone label, the last mark flips to 1 because this object sets
        // valueEditable.
        QCOMPARE(editableRows(view), QStringLiteral("111101000001"));
        QVERIFY(view.transparency.shown && !view.transparency.on);
    }

    void nothingCurrentTakesNothing() {
        const InspectorView view = inspectorView(InspectedObject());
        // A default InspectedObject stands for nothing current: no row takes an entry and no panel
        // or switch is shown.
        QCOMPARE(editableRows(view), QStringLiteral("000000000000"));
        QVERIFY(!view.fill.shown && !view.fontColor.shown && !view.transparency.shown);
    }

    // A positive towardsUser raises the value and a negative one lowers it. With the middle button
    // held, place and size rows move to grid lines of 8: 13 goes down to 16, up to 0, and 20 goes
    // up to 8, while place and size rows never drop below 0. The value row instead steps by ten
    // and may go negative, so 5 becomes -5.
    void theWheelStepsByOneOrToTheGrid_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("towardsUser");
        QTest::addColumn<bool>("middleHeld");
        QTest::addColumn<int>("result");
        QTest::newRow("down from 13 on the grid") << int(R::Left) << 13 << 1 << true << 16;
        QTest::newRow("up from 13 on the grid") << int(R::Left) << 13 << -1 << true << 0;
        QTest::newRow("up from 20 on the grid") << int(R::Top) << 20 << -1 << true << 8;
        QTest::newRow("up from 0 stays 0") << int(R::Width) << 0 << -1 << false << 0;
        QTest::newRow("down by one") << int(R::Height) << 13 << 1 << false << 14;
        QTest::newRow("value down by one") << int(R::Value) << 5 << 1 << false << 6;
        QTest::newRow("value up by ten") << int(R::Value) << 5 << -1 << true << -5;
    }

    void theWheelStepsByOneOrToTheGrid() {
        QFETCH(int, row);
        QFETCH(int, value);
        QFETCH(int, towardsUser);
        QFETCH(bool, middleHeld);
        QFETCH(int, result);
        // The last argument, 8, is the grid step that the middle-button rows are checked against.
        QCOMPARE(wheeledRowValue(InspectorRow(row), value, towardsUser, middleHeld, 8), result);
    }

    // Blanks around a number are ignored; an empty entry, a sign alone or trailing letters give no
    // number at all, not 0.
    void onlyWholeNumbersAreEntries_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<int>>("number");
        QTest::newRow("number") << "40" << std::optional<int>(40);
        QTest::newRow("negative") << "-5" << std::optional<int>(-5);
        QTest::newRow("blanks around") << " 7 " << std::optional<int>(7);
        QTest::newRow("empty") << "" << std::optional<int>();
        QTest::newRow("sign alone") << "-" << std::optional<int>();
        QTest::newRow("letters") << "4a" << std::optional<int>();
    }

    void onlyWholeNumbersAreEntries() {
        QFETCH(QString, typed);
        QFETCH(std::optional<int>, number);
        QCOMPARE(typedNumber(typed), number);
    }

    // A running label takes the alignment and the autosize of a selection,
    // yet the toolbar does not offer them for it alone.
    void aRunningLabelIsOfferedLessThanItTakes() {
        // supportsFormat tells what a type takes as part of a selection, and offersFormat what the
        // toolbar offers for it alone; for a running label the two differ for both of these
        // properties.
        for (FormatProperty property : {FormatProperty::Alignment, FormatProperty::AutoSize}) {
            QVERIFY(supportsFormat(T::ScrollTextLabel, property));
            QVERIFY(!offersFormat(T::ScrollTextLabel, property));
        }
        // Word wrap is neither supported nor offered for a running label, while the font is
        // offered.
        QVERIFY(!supportsFormat(T::ScrollTextLabel, FormatProperty::WordWrap));
        QVERIFY(offersFormat(T::ScrollTextLabel, FormatProperty::Font));
        QVERIFY(offersFormat(T::TextLabel, FormatProperty::AutoSize));
    }

    void theControlsOfTheWholeSelectionAndThePage() {
        CurrentObjectFacts several;
        several.kind = K::Several;
        // With several selected, every formatting control is on and the per-component ones,
        // settings, actions and condition, are off.
        EditingControls all = editingControlsFor(several);
        QVERIFY(all.fillColor && all.fontColor && all.font && all.alignment);
        QVERIFY(all.transparency && all.wordWrap && all.autoSize);
        QVERIFY(!all.settings && !all.actions && !all.condition);

        CurrentObjectFacts page;
        page.kind = K::Page;
        // The page takes a fill colour plus actions and a condition, but no font controls and no
        // settings.
        EditingControls onPage = editingControlsFor(page);
        QVERIFY(onPage.fillColor && onPage.actions && onPage.condition);
        QVERIFY(!onPage.font && !onPage.fontColor && !onPage.alignment && !onPage.settings);
        // The header and footer band has no page record: no actions, no condition.
        page.pageHasRecord = false;
        onPage = editingControlsFor(page);
        QVERIFY(onPage.fillColor && !onPage.actions && !onPage.condition);

        // Default facts describe no current object and must yield a default EditingControls with
        // everything off; QCOMPARE needs EditingControls to support ==.
        QCOMPARE(editingControlsFor(CurrentObjectFacts()), EditingControls());
    }
};

// Runs the slots under a QCoreApplication only, since nothing here opens a window.
QTEST_GUILESS_MAIN(TestInspectorRows)
#include "test_inspectorrows.moc"
