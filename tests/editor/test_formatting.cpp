/*
 * Qt Test suite that drives the page editor's formatting commands, toolbars and menus and checks
 * what each component ends up with. Each test function and data row gets a fresh PageFixture from
 * init, which cleanup drops. The add helper places a component and switches off transparency, word
 * wrap and autosize, so a command that flips one of them is seen to change it. storedLook reduces
 * a component to what its page section would hold plus its text arrangement, so comparing it
 * before and after a command shows which components the command changed. Font and colour dialogs
 * are answered from queues on the fixture's dialog service, filled before the command runs.
 */
#include "editor/pagefixture.h"

#include "components/answers/imageanswer.h"
#include "components/answers/mypointer.h"
#include "components/core/componentfactory.h"
#include "components/core/formatsupport.h"
#include "components/core/textcomponent.h"
#include "components/dialogs/runninglabeldialog.h"
#include "components/embedded/formulaholder.h"
#include "components/labels/scrolltextlabel.h"
#include "components/media/imagelabel.h"
#include "components/media/mediafixture.h"
#include "components/parts/textpart.h"
#include "components/storage/componentsection.h"
#include "editor/canvas/commandmenu.h"
#include "editor/canvas/componentmenu.h"
#include "editor/commands/formattingcommands.h"
#include "editor/dialogs/textinputdialog.h"
#include "editor/window/maintoolbars.h"
#include "editor/window/pagetabs.h"
#include "platform/gui/guiconvert.h"
#include "platform/inifile.h"
#include "project/model/project.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

using namespace zl;
using namespace zl::test;

namespace {

using T = ComponentType;
using C = EditorCommand;

// Every type that takes some formatting, and one that takes none.
const QList<ComponentType> kMixedPage{T::TextLabel,       T::ScrollTextLabel, T::TextAnswer,
                                      T::EditAnswer,      T::ImageAnswer,     T::MyPointer,
                                      T::UniversalButton, T::Input,           T::Anchor};

// What the page file would keep of a component, and the arrangement of its
// text, which a running label shows but does not keep.
QStringList storedLook(const Component& component) {
    // The context's encipher and decipher hand text back unchanged and every setting reads as an
    // empty QVariant, so the section lines depend only on the component itself.
    IniFile ini;
    SectionContext context;
    context.encipher = [](const QString& text) { return text; };
    context.decipher = context.encipher;
    context.setting = [](const QString&) { return QVariant(); };
    // Binary side data written for the component lands in this local map and is thrown away; only
    // the ini lines enter the comparison.
    QMap<QString, QByteArray> payloads;
    context.payloads = &payloads;
    // The section key "1" is arbitrary; it only has to match the key read back on the next line.
    writeComponentSection(component, ini, QStringLiteral("1"), context);
    QStringList look = ini.sectionLines(QStringLiteral("1"));
    // Alignment, layout and autosize are appended as numbers, so a command that changes only these
    // still makes the two looks differ.
    if (const auto* text = qobject_cast<const TextComponent*>(&component)) {
        look << QString::number(int(text->alignment())) << QString::number(int(text->textLayout()))
             << QString::number(text->autoSize());
    }
    return look;
}

// Gives the registered type name, such as "TTextLabel", which is the form the expected lists in
// the data rows use.
QString typeName(const Component* component) {
    return componentTypeInfo(component->type()).typeName;
}

} // namespace

class TestFormatting : public QObject {
    Q_OBJECT

    std::unique_ptr<PageFixture> page;

    // Places the component through the fixture, then clears its switches so every toggling command
    // starts from off.
    Component* add(ComponentType type, const QRect& bounds) {
        Component* component = page->add(type, bounds);
        // Every switch starts off, so a command that turns one over turns it on.
        if (auto* text = qobject_cast<TextComponent*>(component)) {
            LabelText look = text->text();
            // All three flags are cleared on a copy and written back with one setText call.
            look.transparent = look.wordWrap = look.autoSize = false;
            text->setText(look);
        } else if (auto* picture = qobject_cast<TImageAnswer*>(component)) {
            // Image answers have no word wrap, so only their transparency and autosize are
            // cleared.
            picture->setTransparent(false);
            picture->setAutoSize(false);
        }
        return component;
    }

    // Stacks the kMixedPage types in one column at x = 8, each 120 by 24, at tops 8, 40, 72 and on
    // up to 264 for the ninth, leaving 8 pixels between them. The list comes back in kMixedPage
    // order, which the expected type lists depend on.
    QList<Component*> placeMixedPage() {
        QList<Component*> placed;
        int top = 8;
        for (ComponentType type : kMixedPage) {
            placed << add(type, QRect(8, top, 120, 24));
            top += 32;
        }
        return placed;
    }

    // Key clicks go to the editor's key field, which is where Ctrl+A and Ctrl+U reach the editor
    // in these tests.
    void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(page->editor().keyField(), key, modifiers);
    }

    MainToolBars& bars() { return page->form->toolBars(); }

    // Finds the toolbar widget that shows the action and clicks it with the mouse, so the test
    // takes the same path as a user's click. When no toolbar shows the action, QVERIFY fails the
    // test and returns before any click.
    void clickButton(QAction* action) {
        QWidget* button = nullptr;
        for (QToolBar* bar : {bars().redakt}) {
            if (QWidget* widget = bar->widgetForAction(action))
                button = widget;
        }
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The ways thePanelsFollowTheCurrentComponent changes the current component, chosen per data
    // row.
    enum class Change { TextDialogFont, FontCommand, PictureAutoSize };

    void change(Change how, Component* component) {
        const QFont serif(QStringLiteral("Liberation Serif"), 20);
        switch (how) {
        case Change::TextDialogFont:
            // The font answer is queued before the font button is clicked, so the scripted font
            // dialog it opens returns the 20-point serif; OK then applies the text dialog.
            answerDialog([&] { page->editor().commands().run(C::Text); },
                         [&](QDialog& dialog) {
                             auto& form = static_cast<TextInputDialog&>(dialog);
                             page->dialogs().fontAnswers.enqueue(serif);
                             form.fontButton()->click();
                             form.okButton()->click();
                         });
            break;
        case Change::FontCommand:
            // The Font command asks the dialog service for a font, so the answer must be queued
            // before run.
            page->dialogs().fontAnswers.enqueue(serif);
            page->editor().commands().run(C::Font);
            break;
        case Change::PictureAutoSize:
            // The cast relies on the data row pairing this case with an ImageLabel. Loading a 64
            // by 48 red PNG and then triggering "Авторазмер" is what makes the expected size 64 x
            // 48.
            QVERIFY(static_cast<TImageLabel*>(component)->loadPictureData(
                QStringLiteral("p.png"), encoded(filled({64, 48}, Qt::red), "png")));
            page->editor().componentMenu().entry(QStringLiteral("Авторазмер"))->trigger();
            break;
        }
    }

private slots:
    // QTest calls init before and cleanup after every test function, and once per data row.
    void init() { page = std::make_unique<PageFixture>(); }
    void cleanup() { page.reset(); }

    void thePanelsFollowTheCurrentComponent_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<Change>("how");
        // The picture row leaves the name and size empty, which skips the toolbar font checks.
        QTest::addColumn<QString>("fontName"); // empty: the font is not the point
        QTest::addColumn<QString>("fontSize");
        QTest::addColumn<QString>("rect");
        // Every expected status text begins with a space. Text components keep their 100 by 30
        // size because add switched autosize off.
        QTest::newRow("the text dialog's font")
            << int(T::TextLabel) << Change::TextDialogFont << "Liberation Serif"
            << "20"
            << " координаты: 40 x 40, размеры: 100 x 30";
        QTest::newRow("the font command")
            << int(T::TextAnswer) << Change::FontCommand << "Liberation Serif"
            << "20"
            << " координаты: 40 x 40, размеры: 100 x 30";
        QTest::newRow("autosize on a picture")
            << int(T::ImageLabel) << Change::PictureAutoSize << QString() << QString()
            << " координаты: 40 x 40, размеры: 64 x 48";
    }

    // The editing toolbar's font and the status bar's rectangle show the
    // current component as the change left it.
    void thePanelsFollowTheCurrentComponent() {
        QFETCH(int, type);
        QFETCH(Change, how);
        QFETCH(QString, fontName);
        QFETCH(QString, fontSize);
        QFETCH(QString, rect);
        Component* component = add(ComponentType(type), QRect(40, 40, 100, 30));
        // (45, 45) lies inside the 40, 40, 100 by 30 component, so the click makes it current.
        page->click(QPoint(45, 45));
        change(how, component);
        // QTRY_COMPARE retries until the panel shows the new rectangle or the timeout runs out.
        QTRY_COMPARE(page->form->statusPanel(1)->text(), rect);
        const MainToolBars& bars = page->form->toolBars();
        if (!fontName.isEmpty()) {
            QTRY_COMPARE(bars.fontNames->currentText(), fontName);
            QCOMPARE(bars.fontSizes->currentText(), fontSize);
        }
    }

    // Each list names, in kMixedPage order, the types whose stored look must differ after the
    // command. TAnchor is in none of them, TInput appears only for the font commands, and
    // TMyPointer only for fill colour.
    void aCommandChangesTheTypesThatTakeItAndSkipsTheOthers_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QStringList>("changed");
        const QStringList fonts{"TTextLabel",  "TScrollTextLabel", "TTextAnswer",
                                "TEditAnswer", "TUniversalButton", "TInput"};
        QTest::newRow("bold") << int(C::Bold) << fonts;
        QTest::newRow("italic") << int(C::Italic) << fonts;
        QTest::newRow("font dialog") << int(C::Font) << fonts;
        QTest::newRow("fill colour") << int(C::FillColor)
                                     << QStringList{"TTextLabel", "TScrollTextLabel", "TTextAnswer",
                                                    "TMyPointer", "TUniversalButton"};
        QTest::newRow("transparency")
            << int(C::Transparent)
            << QStringList{"TTextLabel", "TScrollTextLabel", "TTextAnswer", "TImageAnswer",
                           "TUniversalButton"};
        QTest::newRow("word wrap")
            << int(C::WordWrap) << QStringList{"TTextLabel", "TTextAnswer", "TUniversalButton"};
        QTest::newRow("autosize") << int(C::AutoSize)
                                  << QStringList{"TTextLabel", "TScrollTextLabel", "TTextAnswer",
                                                 "TImageAnswer", "TUniversalButton"};
        // This row is named with the alignment entry's caption. TEditAnswer is left out even
        // though it takes font commands.
        QTest::newRow("Снизу по центру")
            << int(C::AlignBottomCenter)
            << QStringList{"TTextLabel", "TScrollTextLabel", "TTextAnswer", "TUniversalButton"};
    }

    void aCommandChangesTheTypesThatTakeItAndSkipsTheOthers() {
        QFETCH(int, command);
        QFETCH(QStringList, changed);
        const QList<Component*> placed = placeMixedPage();
        QList<QStringList> before;
        for (const Component* component : placed)
            before << storedLook(*component);
        // Ctrl+A must select all nine components, so none of them can lie outside the canvas.
        typeKey(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(page->editor().selection().count(), placed.size());
        QFont chosen(QStringLiteral("Liberation Serif"));
        chosen.setPointSize(20);
        // Both a font and a colour answer are queued because the data rows mix font and colour
        // commands; an answer the command does not ask for is left in its queue.
        page->dialogs().fontAnswers.enqueue(chosen);
        page->dialogs().colorAnswers.enqueue(QColor(200, 10, 10));

        // run must report success. Bold, Italic and the toggles need no dialog at all.
        QVERIFY(page->editor().commands().run(EditorCommand(command)));

        QStringList actual;
        // Built in placement order, so the comparison checks the order of the changed types as
        // well as the set.
        for (int i = 0; i < placed.size(); ++i) {
            if (storedLook(*placed[i]) != before[i])
                actual << typeName(placed[i]);
        }
        QCOMPARE(actual, changed);
    }

    // Nine entries make a three-by-three grid: top, centre and bottom layout, each with left,
    // centre and right alignment. flashPosition is the value each entry must carry in
    // kAlignmentEntries.
    void theAlignmentListSetsAlignmentLayoutAndPicture_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("flashPosition");
        using A = TextAlignment;
        using L = TextLayout;
        // The caption serves as both the row name and the expected action text.
        const auto row = [](int entry, const char* caption, A a, L l, int flash) {
            QTest::newRow(caption)
                << entry << QString::fromUtf8(caption) << int(a) << int(l) << flash;
        };
        row(0, "Сверху по левому краю", A::taLeftJustify, L::tlTop, 5);
        row(1, "Сверху по центру", A::taCenter, L::tlTop, 4);
        row(2, "Сверху по правому краю", A::taRightJustify, L::tlTop, 6);
        row(3, "По центру по левому краю", A::taLeftJustify, L::tlCenter, 1);
        row(4, "По центру", A::taCenter, L::tlCenter, 0);
        row(5, "По центру по правому краю", A::taRightJustify, L::tlCenter, 2);
        row(6, "Снизу по левому краю", A::taLeftJustify, L::tlBottom, 9);
        row(7, "Снизу по центру", A::taCenter, L::tlBottom, 8);
        row(8, "Снизу по правому краю", A::taRightJustify, L::tlBottom, 10);
    }

    void theAlignmentListSetsAlignmentLayoutAndPicture() {
        QFETCH(int, entry);
        QFETCH(QString, caption);
        QFETCH(int, alignment);
        QFETCH(int, layout);
        QFETCH(int, flashPosition);
        // The table is checked on its own first, before any user interface is involved.
        QCOMPARE(kAlignmentEntries[entry].flashPosition, flashPosition);

        auto* label = static_cast<TextComponent*>(add(T::TextLabel, QRect(40, 40, 120, 40)));
        page->click(QPoint(60, 50));
        QAction* listEntry = bars().alignmentEntries[entry];
        QCOMPARE(listEntry->text(), caption);
        // The entry is triggered with the label current after the click at (60, 50).
        listEntry->trigger();

        QCOMPARE(int(label->alignment()), alignment);
        QCOMPARE(int(label->textLayout()), layout);
        QVERIFY(listEntry->isChecked());
        QVERIFY(page->editor().componentMenu().alignmentEntries()[entry]->isChecked());
        // Equal cache keys show that the alignment button now shows the chosen entry's icon.
        QCOMPARE(bars().alignmentButton->icon().cacheKey(), listEntry->icon().cacheKey());
    }

    void selectingALabelShowsItsLookOnTheToolbar() {
        auto* label = static_cast<TextComponent*>(add(T::TextLabel, QRect(40, 40, 120, 40)));
        LabelText look = label->text();
        // The combo must show the stored name even though no such font can be loaded.
        look.font.name = QStringLiteral("MS Sans Serif"); // not installed here
        look.font.size = 14;
        look.font.italic = true;
        look.wordWrap = true;
        look.alignment = TextAlignment::taRightJustify;
        look.layout = TextLayout::tlBottom;
        label->setText(look);
        page->click(QPoint(60, 50));

        QCOMPARE(bars().fontNames->currentText(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(bars().fontSizes->currentText(), QStringLiteral("14"));
        QVERIFY(bars().italic->isChecked());
        QVERIFY(!bars().bold->isChecked());
        QVERIFY(bars().wordWrap->isChecked());
        // Entry 8 is the bottom layout with right alignment in the table above, which matches the
        // look set on the label.
        QVERIFY(bars().alignmentEntries[8]->isChecked());
        QVERIFY(bars().fontNames->isEnabled());
        QVERIFY(bars().bold->isEnabled());
        QVERIFY(bars().alignmentButton->isEnabled());
    }

    void theToolbarOffersWhatTheSelectionTakes() {
        // An image answer takes transparency and autosize, but no text styles, alignment or fill
        // colour.
        add(T::ImageAnswer, QRect(40, 40, 80, 80));
        page->click(QPoint(60, 60));
        QVERIFY(bars().transparent->isEnabled());
        QVERIFY(bars().autoSize->isEnabled());
        QVERIFY(!bars().wordWrap->isEnabled());
        QVERIFY(!bars().bold->isEnabled());
        QVERIFY(!bars().fontSizes->isEnabled());
        QVERIFY(!bars().alignmentButton->isEnabled());
        QVERIFY(!bars().fillColor->isEnabled());

        // With nothing selected, fill colour stays available because it then applies to the page,
        // and transparency is greyed out.
        page->clickEmptyCanvas();
        QVERIFY(bars().fillColor->isEnabled()); // the page colour
        QVERIFY(!bars().transparent->isEnabled());
    }

    // A label starts at size 8. "0" and "05" leave 8 without a beep. A letter beeps and leaves 8.
    // "123" keeps 12 and beeps on the third digit. "-5" beeps on the sign and then takes the 5.
    void theSizeBoxTakesWholeSizesFromOneToNinetyNine_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("beeps");
        QTest::newRow("50") << "50" << 50 << 0;
        QTest::newRow("0 alone") << "0" << 8 << 0;
        QTest::newRow("05") << "05" << 8 << 0;
        QTest::newRow("letter") << "a" << 8 << 1;
        QTest::newRow("third digit") << "123" << 12 << 1;
        QTest::newRow("sign") << "-5" << 5 << 1;
    }

    void theSizeBoxTakesWholeSizesFromOneToNinetyNine() {
        QFETCH(QString, typed);
        QFETCH(int, size);
        QFETCH(int, beeps);
        auto* label = static_cast<TextComponent*>(add(T::TextLabel, QRect(40, 40, 120, 40)));
        page->click(QPoint(60, 50));
        QCOMPARE(label->fontSpec().size, 8);
        QLineEdit* box = bars().fontSizes->lineEdit();
        // Selecting first makes the typed text replace the "8" shown in the box.
        box->selectAll();
        QTest::keyClicks(box, typed);
        QCOMPARE(label->fontSpec().size, size);
        QCOMPARE(page->dialogs().beeps, beeps);
        // The box itself never holds more than two characters, even after refused keystrokes.
        QVERIFY(box->text().size() <= 2);
    }

    void aFontNameKeepsItsCharsetOnlyOutsideLabels() {
        auto* label = static_cast<TextComponent*>(add(T::TextLabel, QRect(8, 8, 120, 30)));
        auto* answer = static_cast<TextComponent*>(add(T::TextAnswer, QRect(8, 60, 120, 30)));
        for (TextComponent* text : {label, answer}) {
            FontSpec font = text->fontSpec();
            // Both components start with the same charset 204, so any difference afterwards comes
            // from the font-name change.
            font.charset = 204;
            text->setFontSpec(font);
        }
        typeKey(Qt::Key_A, Qt::ControlModifier);
        // The signal is emitted directly, as a user's pick in the combo would emit it.
        emit bars().fontNames->textActivated(QStringLiteral("Liberation Mono"));
        QCOMPARE(label->fontSpec().name, QStringLiteral("Liberation Mono"));
        QCOMPARE(answer->fontSpec().name, QStringLiteral("Liberation Mono"));
        // Only the label's charset is replaced, here by 1; the text answer keeps 204.
        QCOMPARE(label->fontSpec().charset, 1);
        QCOMPARE(answer->fontSpec().charset, 204);
    }

    void stylesFollowTheButtonsAndTheKeys() {
        auto* label = static_cast<TextComponent*>(add(T::TextLabel, QRect(40, 40, 120, 40)));
        page->click(QPoint(60, 50));
        // Ctrl+U and the bold button each flip only their own style; the other style is left as it
        // was.
        typeKey(Qt::Key_U, Qt::ControlModifier);
        QVERIFY(label->fontSpec().underline);
        QVERIFY(bars().underline->isChecked());
        clickButton(bars().bold);
        QVERIFY(label->fontSpec().bold);
        QVERIFY(label->fontSpec().underline); // the other styles stay
        typeKey(Qt::Key_U, Qt::ControlModifier);
        QVERIFY(!label->fontSpec().underline);
        QVERIFY(label->fontSpec().bold);
    }

    // With a single current component the colour dialog opens on that component's colour. After
    // Ctrl+A selects both labels it opens on the last colour chosen, blue here.
    void colourDialogsStartFromTheCurrentObjectOrTheLastColour() {
        auto* first = static_cast<TextComponent*>(add(T::TextLabel, QRect(8, 8, 120, 30)));
        add(T::TextLabel, QRect(8, 60, 120, 30));
        first->setFontColor(toWinColor(QColor(0, 128, 0)));
        page->click(QPoint(20, 20));
        page->dialogs().colorAnswers.enqueue(QColor(0, 0, 255));
        clickButton(bars().fontColor);
        QCOMPARE(page->dialogs().colorsShown.last(), QColor(0, 128, 0));
        QCOMPARE(first->fontColor(), toWinColor(QColor(0, 0, 255)));

        typeKey(Qt::Key_A, Qt::ControlModifier);
        // A nullopt answer cancels the dialog, so the font colour must stay blue.
        page->dialogs().colorAnswers.enqueue(std::nullopt);
        clickButton(bars().fontColor);
        QCOMPARE(page->dialogs().colorsShown.last(), QColor(0, 0, 255));
        QCOMPARE(first->fontColor(), toWinColor(QColor(0, 0, 255))); // cancelled
    }

    void colourDialogsStartFromAFormulasOwnColours_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("formula") << int(T::Formula);
        QTest::newRow("formula answer") << int(T::FormulaAnswer);
    }

    void colourDialogsStartFromAFormulasOwnColours() {
        QFETCH(int, type);
        // A colour chosen for a label first, which the dialogs must not offer
        // for the formula.
        add(T::TextLabel, QRect(8, 100, 120, 30));
        page->click(QPoint(20, 110));
        page->dialogs().colorAnswers.enqueue(QColor(0, 0, 255));
        clickButton(bars().fontColor);
        // QVERIFY fails the test if the placed component is not a FormulaHolder.
        auto* formula = dynamic_cast<FormulaHolder*>(add(ComponentType(type), QRect(8, 8, 60, 60)));
        QVERIFY(formula);
        formula->setFontColor(toWinColor(QColor(0, 128, 0)));
        formula->setBgColor(toWinColor(QColor(255, 255, 200)));
        page->click(QPoint(30, 30));
        QCOMPARE(page->editor().currentComponent(), formula);

        page->dialogs().colorAnswers.enqueue(std::nullopt);
        clickButton(bars().fontColor);
        QCOMPARE(page->dialogs().colorsShown.last(), QColor(0, 128, 0));
        page->dialogs().colorAnswers.enqueue(std::nullopt);
        // Cancelled again; only the colour the fill dialog started from is checked.
        clickButton(bars().fillColor);
        QCOMPARE(page->dialogs().colorsShown.last(), QColor(255, 255, 200));
    }

    void theCanvasMenuColoursThePage() {
        const int before = page->canvas()->winColor();
        // A right press and release on a spot away from every component opens the canvas menu
        // rather than a component menu.
        page->press(QPoint(480, 250), Qt::RightButton);
        page->release(QPoint(480, 250), Qt::RightButton);
        CommandMenu& menu = page->editor().canvasMenu();
        QTRY_VERIFY(menu.menu()->isVisible());
        QAction* entry = menu.entry(QStringLiteral("Цвет фона"));
        QVERIFY(entry->isEnabled());
        page->dialogs().colorAnswers.enqueue(QColor(255, 255, 200));
        entry->trigger();
        // Triggering the action does not close the popup, so the test hides it itself.
        menu.menu()->hide();
        // The dialog starts from the page's current colour, which is read before any change.
        QCOMPARE(page->dialogs().colorsShown.last(), toQColor(before));
        const int chosen = toWinColor(QColor(255, 255, 200));
        // The chosen colour must reach the canvas, the project geometry and the page tabs alike.
        QCOMPARE(page->canvas()->winColor(), chosen);
        QCOMPARE(page->form->project().Geometry.Color, chosen);
        QCOMPARE(page->form->pageTabs()->pageColor(), chosen);
    }

    // The order of components() is the scan order: SendBack moves the clicked third label to the
    // front, and BringForward moves it back to the end.
    void sendBackMakesAComponentTheFirstScanned() {
        Component* first = add(T::TextLabel, QRect(8, 8, 60, 30));
        Component* second = add(T::TextLabel, QRect(20, 20, 60, 30));
        Component* third = add(T::TextLabel, QRect(100, 100, 60, 30));
        page->click(QPoint(110, 110));
        page->editor().commands().run(C::SendBack);
        QCOMPARE(page->editor().components(), (QList<Component*>{third, first, second}));
        page->editor().commands().run(C::BringForward);
        QCOMPARE(page->editor().components(), (QList<Component*>{first, second, third}));
    }

    void selectAllReachesTheCanvasAndClearingThePageEverything() {
        add(T::TextLabel, QRect(8, 8, 60, 30));
        add(T::TextAnswer, QRect(8, 60, 60, 30));
        Component* beyond = add(T::TextLabel, QRect(8, 8, 60, 30));
        // Moved 40 pixels below the canvas, so Ctrl+A leaves it out and selects only the two
        // visible components.
        beyond->move(8, page->canvas()->height() + 40); // left below after the page shrank
        typeKey(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(page->editor().selection().count(), 2);

        // ClearPage removes the off-canvas component too, and the object list keeps only the
        // background entry.
        page->editor().commands().run(C::ClearPage);
        QVERIFY(page->editor().components().isEmpty());
        QCOMPARE(page->form->editorState().objectListEntries(), QStringList{"Фон"});
        // On an empty page the second ClearPage must not ask or report anything through the dialog
        // service.
        page->editor().commands().run(C::ClearPage); // an empty page: nothing happens
        QVERIFY(page->dialogs().messages.isEmpty());
    }

    void deselectAllEmptiesTheSelection() {
        add(T::TextLabel, QRect(8, 8, 60, 30));
        // The main window's select-all and deselect-all actions are used here instead of keys.
        page->form->actions().editSelectAll->trigger();
        QCOMPARE(page->editor().selection().count(), 1);
        page->form->actions().editDeselectAll->trigger();
        QCOMPARE(page->editor().selection().count(), 0);
    }

    void theRunningLabelsSampleTakesTheMenuCommands() {
        auto* label =
            static_cast<TScrollTextLabel*>(add(T::ScrollTextLabel, QRect(20, 20, 200, 30)));
        page->click(QPoint(40, 30));
        QVERIFY(!label->transparent());
        const QString shown =
            answerDialog([&] { page->editor().commands().run(C::Settings); },
                         [&](QDialog& dialog) {
                             auto& form = static_cast<RunningLabelDialog&>(dialog);
                             // A right press on the dialog's sample opens the component menu,
                             // limited to the entries that suit the sample.
                             QTest::mousePress(form.sample(), Qt::RightButton);
                             ComponentMenu& menu = page->editor().componentMenu();
                             QVERIFY(menu.entry(QStringLiteral("Доп. параметры"))->isVisible());
                             QVERIFY(menu.entry(QStringLiteral("Шрифт"))->isVisible());
                             QVERIFY(!menu.entry(QStringLiteral("Текст"))->isVisible());
                             QVERIFY(!menu.entry(QStringLiteral("Удалить"))->isVisible());
                             // Transparency triggered here changes the sample first; accepting the
                             // dialog carries it over to the label on the page.
                             menu.entry(QStringLiteral("Прозрачность"))->trigger();
                             menu.menu()->hide();
                             QVERIFY(form.sample()->text().transparent);
                             dialog.accept();
                         });
        // answerDialog returns the class name of the dialog it answered, which shows that Settings
        // opened the running label dialog.
        QCOMPARE(shown, QStringLiteral("zl::RunningLabelDialog"));
        QVERIFY(label->transparent());
        QCOMPARE(page->form->editorState().currentObject(), label);
    }
};

QTEST_MAIN(TestFormatting)
#include "test_formatting.moc"
