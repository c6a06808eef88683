/*
 * Drives the real object inspector and the editing toolbar of a MainWindow that a PageFixture
 * holds, by adding components to the canvas and making them current by name or by mouse clicks.
 * The test then reads back what the author would see: enabled toolbar controls, row texts,
 * read-only number fields, visible switches and colour panels. Entries go in as key presses into
 * the NumberField rows, as activations of the alignment and object lists, and as button clicks,
 * while colour and font dialogs are answered from queues on the fixture's dialogs. init builds a
 * fresh fixture and shows the inspector before every test function and data row, and cleanup
 * destroys it. A second class checks that the inspector's place and visibility are saved in
 * Config.INI and restored by the next MainWindow.
 */
#include "editor/pagefixture.h"

#include "components/answers/choiceanswer.h"
#include "components/answers/mypointer.h"
#include "components/core/editorstate.h"
#include "components/core/formatsupport.h"
#include "components/core/textcomponent.h"
#include "components/labels/textlabel.h"
#include "components/media/flash.h"
#include "components/roles/anchor.h"
#include "components/roles/qtimer.h"
#include "editor/inspector/editingtoolbarstate.h"
#include "editor/inspector/numberfield.h"
#include "editor/inspector/objectinspector.h"
#include "editor/window/maintoolbars.h"
#include "platform/gui/guiconvert.h"
#include "platform/inifile.h"
#include "project/model/project.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

using namespace zl;
using namespace zl::test;

namespace {

using T = ComponentType;
using R = InspectorRow;

// The answer type a row of a table gives its answer; none for other types.
enum class AnswerKind { None, Normal, Numbered };

// Marks the current page as the final one through its Anchor and makes it the table's last page.
// The data row that uses this expects a label's condition control to switch on, so it must run
// before the component is added and made current.
void makeCurrentPageFinal(MainWindow& form) {
    Project& project = form.project();
    project.Questions.Pages[project.CurrentPage].Anchor = TAnchor::kFinal;
    project.Questions.Last = project.CurrentPage;
}

// One mark per control of the editing toolbar, 1 enabled and 0 disabled, in
// the order value, fill colour, font colour, font, alignment, transparency,
// word wrap, autosize, individual settings, actions, condition.
QString enabledControls(MainWindow& form) {
    MainToolBars& bars = form.toolBars();
    // Looks up the action by its object name among the children of the redakt toolbar, so renaming
    // one of these three actions changes what this reads.
    const auto button = [&bars](const char* name) {
        return bars.redakt->findChild<QAction*>(QString::fromLatin1(name))->isEnabled();
    };
    // The name and size boxes and the three styles go together.
    const bool font = bars.fontNames->isEnabled();
    // If any of the font size box or the three style buttons disagrees with the font name box, the
    // function returns a text that cannot equal any mark string, so the comparison fails with a
    // readable reason.
    for (bool other : {bars.fontSizes->isEnabled(), bars.bold->isEnabled(),
                       bars.italic->isEnabled(), bars.underline->isEnabled()}) {
        if (other != font)
            return QStringLiteral("font controls disagree");
    }
    // The order here must match the mark strings in the data rows and in the comments of the
    // tests.
    const bool marks[] = {bars.valueBox->isEnabled(),        bars.fillColor->isEnabled(),
                          bars.fontColor->isEnabled(),       font,
                          bars.alignmentButton->isEnabled(), bars.transparent->isEnabled(),
                          bars.wordWrap->isEnabled(),        bars.autoSize->isEnabled(),
                          button("ToolButtonSettings"),      button("ToolButtonActions"),
                          button("ToolButtonCondition")};
    QString shown;
    for (bool mark : marks)
        shown += mark ? QLatin1Char('1') : QLatin1Char('0');
    return shown;
}

} // namespace

class TestObjectInspector : public QObject {
    Q_OBJECT

    std::unique_ptr<PageFixture> page;

    // Every inspector and field lookup goes through the fixture's form, so these helpers are valid
    // only between init and cleanup.
    ObjectInspector& inspector() const { return page->form->inspector(); }
    NumberField* field(InspectorRow row) const { return inspector().numberField(row); }

    // Text components get autosize turned off before the bounds are set again, so they keep the
    // size the test asks for. Components that are not TextComponents get only the second
    // setBounds, and some still keep a size of their own, as the typed answer's height of 18 shows
    // below.
    Component* add(ComponentType type, const QRect& bounds) const {
        Component* component = page->add(type, bounds);
        if (auto* text = qobject_cast<TextComponent*>(component))
            text->setAutoSize(false);
        component->setBounds(bounds);
        return component;
    }

    // Chooses the component by its display name, the same way choosing it in the object list does,
    // not by a click.
    void makeCurrent(const Component* component) const {
        page->editor().chooseObject(component->displayName());
    }

    // Clicks 4 pixels inside each top-left corner, holding Shift for the second click to add it to
    // the selection; the second one pressed is the one the value box follows.
    void selectBoth(const Component* first, const Component* second) const {
        page->click(first->bounds().topLeft() + QPoint(4, 4));
        page->click(second->bounds().topLeft() + QPoint(4, 4), Qt::ShiftModifier);
        QCOMPARE(page->editor().selection().count(), 2);
    }

    // Types the text into the row's field as the author would, over what it showed.
    void type(InspectorRow row, const QString& text) const {
        // Selecting everything first makes the keys replace the shown text instead of adding to
        // it. Nothing is taken until Enter or focus leaves the field.
        field(row)->selectAll();
        QTest::keyClicks(field(row), text);
    }

    void enter(InspectorRow row, const QString& text) const {
        type(row, text);
        QTest::keyClick(field(row), Qt::Key_Return);
    }

    // Waits until the window is exposed, so the later isVisible checks, focus changes and clicks
    // act on a shown widget.
    void showInspector() const {
        inspector().show();
        QVERIFY(QTest::qWaitForWindowExposed(&inspector()));
    }

private slots:
    void init() {
        // A new fixture for each test function and each data row, so no component, selection or
        // geometry change carries over to the next.
        page = std::make_unique<PageFixture>();
        showInspector();
    }
    void cleanup() { page.reset(); }

    void theEditingToolbarFollowsTheCurrentObject_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<AnswerKind>("answer");
        QTest::addColumn<bool>("finalPage");
        QTest::addColumn<QString>("enabled");
        // The type goes in as an int and is cast back with T(type). The AnswerKind and final-page
        // arguments default to none and false, so most rows need only a name, a type and marks.
        const auto row = [](const char* name, T type, const char* enabled,
                            AnswerKind answer = AnswerKind::None, bool finalPage = false) {
            QTest::newRow(name) << int(type) << answer << finalPage << QString::fromLatin1(enabled);
        };
        // value, fill, font colour, font, alignment, transparency, word wrap,
        // autosize, settings, actions, condition
        row("label", T::TextLabel, "01111111000");
        // The same label on a final page gains only the condition control, the last mark.
        row("label on the final page", T::TextLabel, "01111111001", AnswerKind::None, true);
        row("flashing label", T::ExtTextLabel, "01111111100");
        // A running label loses alignment, word wrap and autosize, as offersFormat says for it
        // alone, and gains its settings.
        row("running label", T::ScrollTextLabel, "01110100100");
        row("picture", T::ImageLabel, "00000101000");
        row("formula", T::Formula, "01100101000");
        row("answer", T::TextAnswer, "11111111010", AnswerKind::Normal);
        // A numbered answer loses the value box and actions that a normal answer has and gains its
        // settings instead.
        row("numbered answer", T::TextAnswer, "01111111100", AnswerKind::Numbered);
        row("picture answer", T::ImageAnswer, "10000101010", AnswerKind::Normal);
        row("numbered picture answer", T::ImageAnswer, "00000101100", AnswerKind::Numbered);
        row("formula answer", T::FormulaAnswer, "11100101010", AnswerKind::Normal);
        row("numbered formula answer", T::FormulaAnswer, "01100101100", AnswerKind::Numbered);
        row("pointer", T::MyPointer, "11000000000");
        row("timer", T::QTimer, "10000000010");
        row("anchor", T::Anchor, "00000000100");
        row("description", T::Description, "00000000000");
        row("typed answer", T::EditAnswer, "00110000100");
        row("selective group", T::Checked, "00000000100");
        row("numbered choice", T::Number, "00000000100");
        row("grouping", T::Group, "00000000100");
        row("universal button", T::UniversalButton, "01111111011");
        row("frame", T::MyBevel, "00000000100");
        row("input field", T::Input, "00110000100");
        row("Flash", T::Flash, "00001000000");
    }

    void theEditingToolbarFollowsTheCurrentObject() {
        QFETCH(int, type);
        QFETCH(AnswerKind, answer);
        QFETCH(bool, finalPage);
        QFETCH(QString, enabled);
        if (finalPage)
            makeCurrentPageFinal(*page->form);
        Component* component = add(T(type), QRect(40, 40, 120, 40));
        // Every ChoiceAnswer gets taNumber only for Numbered rows and taNormal otherwise, before
        // it is made current, so the toolbar sees the answer type it is checked against.
        if (auto* choice = dynamic_cast<ChoiceAnswer*>(component)) {
            choice->setAnswerType(answer == AnswerKind::Numbered ? AnswerType::taNumber
                                                                 : AnswerType::taNormal);
        }
        makeCurrent(component);
        // Checked first, so a failure in choosing the object is not reported as wrong toolbar
        // marks.
        QCOMPARE(page->form->editorState().currentObject(), component);
        QCOMPARE(enabledControls(*page->form), enabled);
    }

    void severalSelectedTakeEveryFormattingControl() {
        Component* label = add(T::TextLabel, QRect(8, 8, 100, 30));
        Component* timer = add(T::QTimer, QRect(8, 100, 40, 40));
        // The label is pressed last. The value box is on (first mark) even though a lone label has
        // it off, and all seven formatting marks are on.
        selectBoth(timer, label);
        // The value box as the scoring sets it up for several, every formatting
        // control, and neither settings, actions nor condition.
        QCOMPARE(enabledControls(*page->form), QStringLiteral("11111111000"));
    }

    void thePageTakesItsColourActionsAndCondition() {
        add(T::UniversalButton, QRect(8, 8, 100, 30));
        // A component is made current first, so the empty-canvas click must actually switch back
        // to the page.
        makeCurrent(page->editor().components().first());
        page->clickEmptyCanvas();
        QCOMPARE(enabledControls(*page->form), QStringLiteral("01000000011"));

        // The header and footer band is no page of the table.
        page->form->project().CurrentPage = 0;
        // CurrentPage is written directly here, so refresh() is called to make the toolbar read it
        // again; page 0 drops actions and condition, and page 1 brings them back.
        page->form->editingToolBar().refresh();
        QCOMPARE(enabledControls(*page->form), QStringLiteral("01000000000"));
        page->form->project().CurrentPage = 1;
        page->form->editingToolBar().refresh();
        QCOMPARE(enabledControls(*page->form), QStringLiteral("01000000011"));
    }

    void theRowsShowTheCurrentObject_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("editable"); // top, left, width, height, alignment, value
        QTest::addColumn<QString>("pairs");    // transparency, word wrap, autosize shown
        QTest::addColumn<QString>("panels");   // fill, font colour shown
        // The font a new component shows by default, in the row's "size, name" form.
        const QString font = QStringLiteral("8, MS Sans Serif");
        // The fixture places components at x 30, y 40, so Top reads 40 and Left reads 30. The
        // editable marks cover top, left, width, height, alignment and value.
        QTest::newRow("label") << int(T::TextLabel)
                               << QStringList{"40", "30", "120",
                                              "40", font, "Сверху по левому краю",
                                              ""}
                               << "111110"
                               << "111"
                               << "11";
        // The answer's value 10 comes from the setBalls(10) call in the test below.
        QTest::newRow("answer") << int(T::TextAnswer)
                                << QStringList{"40", "30", "120",
                                               "40", font, "Сверху по левому краю",
                                               "10"}
                                << "111111"
                                << "111"
                                << "11";
        // A pointer shows no font or alignment. Its alignment list is off and its value row takes
        // entries, and it shows the fill panel only.
        QTest::newRow("pointer") << int(T::MyPointer)
                                 << QStringList{"40", "30", "120", "40", "", "", "0"} << "111101"
                                 << "000"
                                 << "10";
        // The typed answer keeps a height of 18 instead of the 40 asked for, and shows only the
        // font colour panel.
        QTest::newRow("typed answer")
            << int(T::EditAnswer) << QStringList{"40", "30", "120", "18", font, "", "0"} << "111100"
            << "000"
            << "01";
        QTest::newRow("Flash") << int(T::Flash)
                               << QStringList{"40", "30", "120", "40", "", "По центру", ""}
                               << "111110"
                               << "000"
                               << "00";
    }

    void theRowsShowTheCurrentObject() {
        QFETCH(int, type);
        QFETCH(QStringList, texts);
        QFETCH(QString, editable);
        QFETCH(QString, pairs);
        QFETCH(QString, panels);
        Component* component = add(T(type), QRect(30, 40, 120, 40));
        // Gives a choice answer 10 points, so its value row has something other than zero to show.
        if (auto* answer = dynamic_cast<ChoiceAnswer*>(component))
            answer->setBalls(10);
        makeCurrent(component);
        QCOMPARE(inspector().objectList()->currentText(), component->displayName());
        const QList<R> rows{R::Top, R::Left, R::Width, R::Height, R::Font, R::Alignment, R::Value};
        QStringList shown;
        for (R row : rows)
            shown << inspector().rowText(row);
        QCOMPARE(shown, texts);
        const QList<QWidget*> editors{field(R::Top),
                                      field(R::Left),
                                      field(R::Width),
                                      field(R::Height),
                                      inspector().alignmentList(),
                                      field(R::Value)};
        QString takes;
        // A number field counts as taking entries when it is not read-only, since these fields are
        // checked by read-only state rather than by enabled state. The alignment list counts when
        // it is enabled.
        for (QWidget* editor : editors) {
            const auto* number = qobject_cast<NumberField*>(editor);
            const bool open = number ? !number->isReadOnly() : editor->isEnabled();
            takes += open ? QLatin1Char('1') : QLatin1Char('0');
        }
        QCOMPARE(takes, editable);
        QString pairsShown;
        for (R row : {R::Transparency, R::WordWrap, R::AutoSize})
            pairsShown += inspector().yesButton(row)->isVisible() ? '1' : '0';
        QCOMPARE(pairsShown, pairs);
        QString panelsShown;
        for (R row : {R::FillColor, R::FontColor})
            panelsShown += inspector().colorPanel(row)->isVisible() ? '1' : '0';
        QCOMPARE(panelsShown, panels);
    }

    void thePageIsCurrentFromTheStart() {
        // The canvas is current as soon as the form opens, with no click, and the toolbar shows
        // the page's marks.
        QCOMPARE(page->form->editorState().currentObject(), page->canvas());
        QCOMPARE(inspector().rowText(R::Width), QString::number(page->canvas()->width()));
        QCOMPARE(enabledControls(*page->form), QStringLiteral("01000000011"));
    }

    void thePageShowsItsSizeOnly() {
        add(T::TextLabel, QRect(30, 40, 120, 40));
        makeCurrent(page->editor().components().first());
        page->clickEmptyCanvas();
        const QSize size = page->canvas()->size();
        QCOMPARE(inspector().rowText(R::Top), QString());
        QCOMPARE(inspector().rowText(R::Left), QString());
        QCOMPARE(inspector().rowText(R::Width), QString::number(size.width()));
        QCOMPARE(inspector().rowText(R::Height), QString::number(size.height()));
        QCOMPARE(inspector().rowText(R::Font), QString());
        // The object list names the page by its own entry, the same text that
        // choosingInTheObjectListSelectsByName activates to return to the page.
        QCOMPARE(inspector().objectList()->currentText(), QStringLiteral("Фон"));
        QVERIFY(inspector().colorPanel(R::FillColor)->isVisible());
        QVERIFY(!inspector().yesButton(R::Transparency)->isVisible());
    }

    void aRowWritesThroughToEverySelectedComponent() {
        auto* first = static_cast<TextComponent*>(add(T::TextAnswer, QRect(8, 8, 100, 30)));
        auto* second = static_cast<TextComponent*>(add(T::TextAnswer, QRect(200, 100, 80, 20)));
        for (TextComponent* answer : {first, second})
            dynamic_cast<ChoiceAnswer*>(answer)->setMarkVisible(true); // points, not right or wrong
        dynamic_cast<ChoiceAnswer*>(first)->setBalls(5);
        dynamic_cast<ChoiceAnswer*>(second)->setBalls(3);
        selectBoth(first, second);
        // Several selected: every row empty, and typing 40 moves both.
        QCOMPARE(inspector().rowText(R::Top), QString());
        enter(R::Top, "40");
        QCOMPARE(first->y(), 40);
        QCOMPARE(second->y(), 40);
        enter(R::Left, "60");
        QCOMPARE(first->x(), 60);
        QCOMPARE(second->x(), 60);
        enter(R::Width, "90");
        QCOMPARE(first->width(), 90);
        QCOMPARE(second->width(), 90);
        enter(R::Height, "25");
        QCOMPARE(first->height(), 25);
        QCOMPARE(second->height(), 25);
        // The value box holds the answer pressed last; entered, its 3 still
        // reaches both.
        QCOMPARE(page->form->toolBars().valueBox->value(), 3);
        // Entering 3 is not skipped as unchanged: it still reaches the first answer, which had 5.
        enter(R::Value, "3");
        QCOMPARE(dynamic_cast<ChoiceAnswer*>(first)->balls(), 3);
        enter(R::Value, "7");
        QCOMPARE(dynamic_cast<ChoiceAnswer*>(first)->balls(), 7);
        QCOMPARE(dynamic_cast<ChoiceAnswer*>(second)->balls(), 7);

        inspector().yesButton(R::Transparency)->click();
        QVERIFY(first->text().transparent && second->text().transparent);
        inspector().noButton(R::Transparency)->click();
        QVERIFY(!first->text().transparent && !second->text().transparent);
        // Setting the index alone does not emit activated, so the signal is sent by hand as a
        // user's choice would send it. Entry 8 is right-justified and bottom-aligned.
        inspector().alignmentList()->setCurrentIndex(8);
        emit inspector().alignmentList()->activated(8);
        for (const TextComponent* answer : {first, second}) {
            QCOMPARE(answer->alignment(), TextAlignment::taRightJustify);
            QCOMPARE(answer->textLayout(), TextLayout::tlBottom);
        }
        // The queued colour answers the dialog that the panel click opens, and both answers must
        // store it converted by toWinColor.
        page->dialogs().colorAnswers.enqueue(QColor(200, 0, 0));
        inspector().colorPanel(R::FontColor)->click();
        QCOMPARE(first->fontColor(), toWinColor(QColor(200, 0, 0)));
        QCOMPARE(second->fontColor(), toWinColor(QColor(200, 0, 0)));
    }

    void theSwitchesAndTheFontShowAndTakeTheirState() {
        auto* label = static_cast<TextComponent*>(add(T::TextLabel, QRect(8, 8, 100, 30)));
        makeCurrent(label);
        // The label was added with autosize off, so the no switch starts checked and the width can
        // be typed.
        QVERIFY(inspector().noButton(R::AutoSize)->isChecked());
        QVERIFY(!field(R::Width)->isReadOnly());
        inspector().yesButton(R::AutoSize)->click();
        QVERIFY(label->autoSize());
        QVERIFY(inspector().yesButton(R::AutoSize)->isChecked());
        QVERIFY(!inspector().noButton(R::AutoSize)->isChecked());
        // Autosize on: the size is the label's own, and cannot be typed.
        QVERIFY(field(R::Width)->isReadOnly());
        QVERIFY(field(R::Height)->isReadOnly());
        inspector().noButton(R::AutoSize)->click();
        QVERIFY(!label->autoSize());
        QVERIFY(!field(R::Width)->isReadOnly());

        // The queued font answers the font dialog that the button opens; the row then shows its
        // size before its name.
        page->dialogs().fontAnswers.enqueue(QFont(QStringLiteral("Liberation Serif"), 20));
        inspector().fontButton()->click();
        QCOMPARE(label->fontSpec().name, QStringLiteral("Liberation Serif"));
        QCOMPARE(inspector().rowText(R::Font), QStringLiteral("20, Liberation Serif"));
    }

    void typedSizesAndPlacesAreLimitedAsADragLimitsThem_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QString>("shown");
        // The canvas is 505 x 273, the smallest size 10 x 10; the label
        // stands at 40, 30 (100 x 30).
        QTest::newRow("width below the smallest")
            << int(R::Width) << "3" << QRect(40, 30, 10, 30) << "10";
        QTest::newRow("width past the edge")
            << int(R::Width) << "900" << QRect(40, 30, 465, 30) << "465";
        QTest::newRow("height past the edge")
            << int(R::Height) << "900" << QRect(40, 30, 100, 243) << "243";
        QTest::newRow("top past the edge")
            << int(R::Top) << "900" << QRect(40, 243, 100, 30) << "243";
        QTest::newRow("left before the edge")
            << int(R::Left) << "-20" << QRect(0, 30, 100, 30) << "0";
        QTest::newRow("within") << int(R::Left) << "77" << QRect(77, 30, 100, 30) << "77";
    }

    void typedSizesAndPlacesAreLimitedAsADragLimitsThem() {
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QRect, bounds);
        QFETCH(QString, shown);
        // Asserted first because every expected rectangle in the data is derived from this canvas
        // size.
        QCOMPARE(page->canvas()->size(), QSize(505, 273));
        Component* label = add(T::TextLabel, QRect(40, 30, 100, 30));
        makeCurrent(label);
        enter(R(row), typed);
        QCOMPARE(label->bounds(), bounds);
        QCOMPARE(inspector().rowText(R(row)), shown);
    }

    // Band rows edit the header and footer band, and other rows edit the page. The page height is
    // raised to at least 40, while the band may be 0 and is cut to 200.
    void thePageSizeGoesThroughTheCanvasLimits_data() {
        QTest::addColumn<bool>("band");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("height");
        QTest::newRow("page, too low") << false << "10" << 40;
        QTest::newRow("page") << false << "300" << 300;
        QTest::newRow("band, too high") << true << "500" << 200;
        QTest::newRow("band") << true << "0" << 0;
    }

    void thePageSizeGoesThroughTheCanvasLimits() {
        QFETCH(bool, band);
        QFETCH(QString, typed);
        QFETCH(int, height);
        Project& project = page->form->project();
        const PageGeometry before = project.Geometry;
        page->canvas()->setHeaderMode(band);
        page->clickEmptyCanvas();
        enter(R::Height, typed);
        QCOMPARE(page->canvas()->height(), height);
        QCOMPARE(inspector().rowText(R::Height), QString::number(height));
        // Only the geometry field for the mode being edited changes; the other keeps its value
        // from before.
        QCOMPARE(project.Geometry.HeaderHeight, band ? height : before.HeaderHeight);
        QCOMPARE(project.Geometry.Height, band ? before.Height : height);
        // A width of 50 comes out as 100 in both page and band mode.
        enter(R::Width, "50");
        QCOMPARE(page->canvas()->width(), 100);
        QCOMPARE(inspector().rowText(R::Width), QStringLiteral("100"));
        // Puts the canvas back in page mode after a band row.
        page->canvas()->setHeaderMode(false);
    }

    void anEntryIsTakenOnEnterAndOnLeavingTheField() {
        Component* label = add(T::TextLabel, QRect(40, 30, 100, 30));
        makeCurrent(label);
        // The inspector must be the active window for setFocus to move focus and send the
        // focus-out that takes an entry.
        inspector().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&inspector()));
        field(R::Top)->setFocus();
        type(R::Top, "50");
        QCOMPARE(label->y(), 30); // not yet entered
        // The keypad Enter key takes an entry just as Return does.
        QTest::keyClick(field(R::Top), Qt::Key_Enter);
        QCOMPARE(label->y(), 50);

        type(R::Left, "70");
        QCOMPARE(label->x(), 40);
        field(R::Width)->setFocus();
        // Moving focus to another field takes the typed left; QTRY_COMPARE waits for the focus
        // change to be handled.
        QTRY_COMPARE(label->x(), 70);

        // What is no number is no entry: the row shows the value again.
        type(R::Width, "-");
        QTest::keyClick(field(R::Width), Qt::Key_Return);
        QCOMPARE(label->width(), 100);
        QCOMPARE(inspector().rowText(R::Width), QStringLiteral("100"));
    }

    // The press that makes another component current must not take the
    // entry typed for the first.
    void anEntryTypedForOneComponentStaysWithIt() {
        Component* first = add(T::TextLabel, QRect(40, 30, 100, 30));
        Component* second = add(T::TextLabel, QRect(40, 150, 100, 30));
        makeCurrent(first);
        type(R::Left, "200");
        // The click at 60, 160 falls inside the second label (40, 150, 100 x 30). The first label
        // still gets its 200, and the Left row then shows the second one's 40.
        page->click(QPoint(60, 160));
        QCOMPARE(page->form->editorState().currentObject(), second);
        QCOMPARE(first->x(), 200);
        QCOMPARE(second->x(), 40);
        QCOMPARE(inspector().rowText(R::Left), QStringLiteral("40"));
    }

    void theWheelStepsTheRow() {
        // The grid step the wheel uses while the middle button is held.
        page->general().setka = 8;
        Component* label = add(T::TextLabel, QRect(13, 30, 100, 30));
        makeCurrent(label);
        const auto turn = [this](int delta, Qt::MouseButtons buttons) {
            // The angle delta's y is the turn. A negative delta is towards the user and raises the
            // value: 13 goes to 16 on the grid, then 16 to 15 by one, then 15 to 0 on the grid.
            // Another turn up by one leaves 0, because a place never drops below 0.
            QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), buttons,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(field(R::Left), &wheel);
        };
        turn(-120, Qt::MiddleButton); // towards the user, on the grid
        QCOMPARE(label->x(), 16);
        turn(120, Qt::NoButton);
        QCOMPARE(label->x(), 15);
        turn(120, Qt::MiddleButton);
        QCOMPARE(label->x(), 0);
        turn(120, Qt::NoButton);
        QCOMPARE(label->x(), 0);
    }

    // The list's entries and the row's texts differ ("…по центу"): the
    // entry is taken by its place in the list.
    void theAlignmentListGoesByPlace_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("top centre") << 1 << "Сверху по центру"
                                    << "Сверху по центу";
        QTest::newRow("bottom centre") << 7 << "Снизу по центру"
                                       << "Снизу по центу";
        QTest::newRow("centre") << 4 << "По центру"
                                << "По центру";
    }

    void theAlignmentListGoesByPlace() {
        QFETCH(int, entry);
        QFETCH(QString, listed);
        QFETCH(QString, shown);
        auto* label = static_cast<TextComponent*>(add(T::TextLabel, QRect(40, 30, 100, 30)));
        LabelText look = label->text();
        // The label's alignment and layout are set from the entry directly, so the list and the
        // row must follow the component.
        look.alignment = kAlignmentEntries[entry].alignment;
        look.layout = kAlignmentEntries[entry].layout;
        label->setText(look);
        makeCurrent(label);
        QComboBox* list = inspector().alignmentList();
        QCOMPARE(list->itemText(entry), listed);
        QCOMPARE(list->currentIndex(), entry);
        QCOMPARE(inspector().rowText(R::Alignment), shown);

        // Reset to top-left so that activating the entry visibly changes the label, whichever
        // entry the row uses.
        look.alignment = TextAlignment::taLeftJustify;
        look.layout = TextLayout::tlTop;
        label->setText(look);
        list->setCurrentIndex(entry);
        emit list->activated(entry);
        QCOMPARE(label->alignment(), kAlignmentEntries[entry].alignment);
        QCOMPARE(label->textLayout(), kAlignmentEntries[entry].layout);
        QCOMPARE(inspector().rowText(R::Alignment), shown);
        // The toolbar's alignment action for the same entry must be checked too, so the inspector
        // and the toolbar stay in step.
        QVERIFY(page->form->toolBars().alignmentEntries[entry]->isChecked());

        // The Flash movie takes the entry's place.
        auto* flash = static_cast<TFlash*>(add(T::Flash, QRect(200, 30, 100, 100)));
        makeCurrent(flash);
        list->setCurrentIndex(entry);
        emit list->activated(entry);
        // A Flash movie has no text alignment; the same list entry sets its flash position
        // instead.
        QCOMPARE(flash->flashPosition(), kAlignmentEntries[entry].flashPosition);
        QCOMPARE(inspector().rowText(R::Alignment), shown);
    }

    void choosingInTheObjectListSelectsByName() {
        add(T::TextLabel, QRect(8, 8, 60, 30));
        Component* pointer = add(T::MyPointer, QRect(100, 8, 60, 30));
        Component* label = add(T::TextLabel, QRect(200, 8, 60, 30));
        QComboBox* list = inspector().objectList();
        // textActivated is emitted by hand with the display name, as choosing in the list would;
        // the toolbar's own object list must then show the same entry.
        emit list->textActivated(label->displayName());
        QCOMPARE(page->form->editorState().currentObject(), label);
        QCOMPARE(label->componentName(), QStringLiteral("TextLabel_3"));
        QCOMPARE(page->form->toolBars().objectList->currentText(), label->displayName());
        emit list->textActivated(pointer->displayName());
        QCOMPARE(page->form->editorState().currentObject(), pointer);
        QCOMPARE(list->currentText(), pointer->displayName());
        // Choosing the page's entry makes the canvas current and leaves nothing selected.
        emit list->textActivated(QStringLiteral("Фон"));
        QCOMPARE(page->form->editorState().currentObject(), page->canvas());
        QCOMPARE(page->editor().selection().count(), 0);
    }

    void anEntryWhoseComponentIsGoneMakesThePageCurrent() {
        Component* label = add(T::TextLabel, QRect(8, 8, 60, 30));
        makeCurrent(label);
        // An entry is added to the list with no component of that name behind it. Choosing it
        // falls back to the page, clears the selection, and deselects the label that was current.
        page->form->editorState().addObjectListEntry(QStringLiteral("Надпись 99"));
        emit inspector().objectList()->textActivated(QStringLiteral("Надпись 99"));
        QCOMPARE(page->form->editorState().currentObject(), page->canvas());
        QCOMPARE(page->editor().selection().count(), 0);
        QVERIFY(!label->select());
    }

    void theViewMenuShowsAndHidesTheInspector() {
        QMenu* view = nullptr;
        // The view menu and its toolbars submenu are found by their captions, so a change to
        // either caption makes this test fail.
        for (QAction* action : page->form->menuBar()->actions()) {
            if (action->text() == QStringLiteral("Вид"))
                view = action->menu();
        }
        QVERIFY(view);
        QMenu* toolbars = nullptr;
        for (QAction* action : view->actions()) {
            if (action->text() == QStringLiteral("Панели инструментов"))
                toolbars = action->menu();
        }
        QVERIFY(toolbars);
        // aboutToShow is emitted each time before reading, so the submenu is rebuilt and its last
        // action reflects the inspector's current state.
        const auto item = [toolbars] {
            emit toolbars->aboutToShow();
            return toolbars->actions().last();
        };
        QCOMPARE(item()->text(), QStringLiteral("Инспектор объектов"));
        QVERIFY(item()->isEnabled() && item()->isChecked());
        item()->trigger();
        QVERIFY(!inspector().isVisible());
        QVERIFY(!item()->isChecked());
        item()->trigger();
        QVERIFY(inspector().isVisible());
        QVERIFY(item()->isChecked());
    }
};

// The place and visibility outlive the editor in Config.INI.
class TestInspectorPlace : public QObject {
    Q_OBJECT

private slots:
    void theInspectorKeepsItsPlaceAcrossARestart() {
        // The test keeps its own program, data and runtime folders, like EditorHome, but writes no
        // settings, so the editor starts as on a first run. The dialog scope takes over any dialog
        // that start raises.
        QTemporaryDir home;
        QTemporaryDir data;
        QTemporaryDir runtime; // its own exchange folder, which closing removes
        qputenv("ZELANTO_HOME", home.path().toUtf8());
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        ScriptedDialogService::Scope dialogs;
        {
            // Each form lives in its own block, so it is destroyed after close() and before the
            // settings file is read.
            MainWindow form;
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QVERIFY(!form.inspector().isVisible()); // hidden on a first run
            form.inspector().show();
            form.inspector().move(120, 90);
            form.close();
        }
        const IniFile ini(home.filePath(QStringLiteral("Config/Config.INI")));
        // The defaults passed here are the opposite of the expected values, so the checks pass
        // only if the file holds them. Top is the y of move(120, 90) and Left its x.
        QCOMPARE(ini.readBool("Inspector", "Visible", false), true);
        QCOMPARE(ini.readInteger("Inspector", "Top", 0), 90);
        QCOMPARE(ini.readInteger("Inspector", "Left", 0), 120);
        {
            MainWindow form;
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QVERIFY(form.inspector().isVisible());
            QCOMPARE(form.inspector().pos(), QPoint(120, 90));
            form.inspector().hide();
            form.close();
        }
        // The file is read again, and the default of true means only a stored false passes.
        QCOMPARE(IniFile(ini.path()).readBool("Inspector", "Visible", true), false);
    }
};

int main(int argc, char** argv) {
    // Both test classes share one QApplication, which the inspector's widgets need.
    QApplication app(argc, argv);
    TestObjectInspector inspector;
    TestInspectorPlace place;
    // qExec returns the number of failures, so the exit code is nonzero if either class fails.
    // Both classes always run.
    return QTest::qExec(&inspector, argc, argv) | QTest::qExec(&place, argc, argv);
}

#include "test_objectinspector.moc"
