/*
 * Drives component placement on an editor page through PageFixture: place presses at one point and
 * releases at another, then the tests check bounds, names, the object list, selection, and that
 * the cursor tool is checked again. The grid step (setka) and default width from the general
 * settings shape the bounds, and refused placements are checked through the fixture's record of
 * dialogs and beeps. Later cases save and reload a page through PageStore, read pixels from the
 * grabbed canvas, and restack components with editor commands. kR3 and kR17 hold the exact refusal
 * texts the rows expect.
 */
#include "pagefixture.h"

#include "components/answers/imageanswer.h"
#include "components/core/componentfactory.h"
#include "components/core/editorstate.h"
#include "components/labels/textlabel.h"
#include "components/parts/picturepart.h"
#include "components/placement/placementdefaults.h"
#include "editor/pages/pagemanager.h"
#include "editor/pages/pagestore.h"
#include "editor/window/maintoolbars.h"
#include "editor/window/pagetabs.h"
#include "platform/inifile.h"
#include "project/model/project.h"

#include <QComboBox>
#include <QDir>

using namespace zl;
using namespace zl::test;

namespace {

using T = ComponentType;

// kR3 is expected for a timer on the final page and for grouping on the start page; kR17 for an
// input field off the start page.
const QString kR3 =
    QStringLiteral("На стартовую или финальную страницу данный компонент добавить невозможно!");
const QString kR17 = QStringLiteral(
    "Добавление компонента \"Поле ввода\" возможно только на \"стартовую\" страницу, для этого "
    "добавьте на первую страницу компонент \"Якорь\" и установите его параметры \"всегда быть "
    "1\"!");

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as an empty array, the same value a picture answer holds
    // when it has no picture.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program directory's sample pictures, as the build puts them there.
void copySamplesTo(const QString& programDirectory) {
    // ZL_PROGRAM_DIR is a build-time string macro naming the directory the shipped samples come
    // from.
    const QDir shipped(QStringLiteral(ZL_PROGRAM_DIR "/Samples"));
    QDir().mkpath(programDirectory + "/Samples");
    // QFile::copy does not overwrite an existing file, so a sample already present is left as it
    // is.
    for (const QString& name : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(name), programDirectory + "/Samples/" + name);
}

} // namespace

class TestPlacement : public QObject {
    Q_OBJECT

private slots:
    // Placement floors the origin and the size to the grid step: with step 10, a drag from (13,
    // 27) to (58, 40) spans 45 x 13, which becomes 40 x 10 at (10, 20).
    void placementSnapsTheBandToTheGrid_data() {
        QTest::addColumn<int>("setka");
        QTest::addColumn<int>("defWidth");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("bounds");
        QTest::newRow("click keeps the press point, default size")
            << 10 << 100 << QPoint(13, 27) << QPoint(13, 27) << QRect(13, 27, 100, 30);
        QTest::newRow("drag snaps the band")
            << 10 << 100 << QPoint(13, 27) << QPoint(58, 40) << QRect(10, 20, 40, 10);
        QTest::newRow("drag upwards is normalised")
            << 10 << 100 << QPoint(58, 40) << QPoint(13, 27) << QRect(10, 20, 40, 10);
        // The band is only 5 wide, less than one grid step, so the default size is used at the
        // snapped origin (10, 20), even though the band is 53 high.
        QTest::newRow("band below the minimum: default size at the band")
            << 10 << 100 << QPoint(13, 27) << QPoint(18, 80) << QRect(10, 20, 100, 30);
        // With step 8, the default 100 x 30 floors to 96 x 24.
        QTest::newRow("default width on the grid")
            << 8 << 100 << QPoint(13, 27) << QPoint(13, 27) << QRect(13, 27, 96, 24);
        // A default width of 5 is less than one step of 10, so the width becomes one step, 10.
        QTest::newRow("default width below the grid step: the minimum width")
            << 10 << 5 << QPoint(13, 27) << QPoint(13, 27) << QRect(13, 27, 10, 30);
        // Step 1 changes nothing: the band's own 45 x 13 at (13, 27) is kept.
        QTest::newRow("grid step 1 keeps the band")
            << 1 << 100 << QPoint(13, 27) << QPoint(58, 40) << QRect(13, 27, 45, 13);
    }
    void placementSnapsTheBandToTheGrid() {
        QFETCH(int, setka);
        QFETCH(int, defWidth);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QRect, bounds);
        PageFixture page;
        page.general().setka = setka;
        page.general().defWidth = defWidth;
        Component* placed = page.place(T::TextLabel, from, to);
        QVERIFY(placed);
        QCOMPARE(placed->bounds(), bounds);
        // After each placement the toolbar goes back to the cursor tool.
        QVERIFY(page.form->actions().cursorTool->isChecked());
    }

    // The page is 505 x 273 and a click gives 100 x 30: what would stand out
    // over the right or bottom edge is moved onto the page, its size kept.
    void aClickNearAnEdgeKeepsTheComponentOnThePage_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("defWidth");
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<QRect>("bounds");
        // 405 + 100 = 505 and 243 + 30 = 273 fit the page exactly, so nothing moves.
        QTest::newRow("room enough")
            << int(T::TextAnswer) << 100 << QPoint(405, 243) << QRect(405, 243, 100, 30);
        // 480 + 100 = 580 would pass 505, so the left edge moves to 505 - 100 = 405 and the top
        // stays at 50.
        QTest::newRow("near the right edge")
            << int(T::TextAnswer) << 100 << QPoint(480, 50) << QRect(405, 50, 100, 30);
        QTest::newRow("near the bottom edge")
            << int(T::TextLabel) << 100 << QPoint(50, 260) << QRect(50, 243, 100, 30);
        // Both edges are passed, so both coordinates move, to (405, 243).
        QTest::newRow("in the corner")
            << int(T::UniversalButton) << 100 << QPoint(495, 265) << QRect(405, 243, 100, 30);
        // A component wider than the page stops at left 0 and keeps its 600 width, so it still
        // extends past the right edge.
        QTest::newRow("wider than the page")
            << int(T::TextLabel) << 600 << QPoint(200, 50) << QRect(0, 50, 600, 30);
    }
    void aClickNearAnEdgeKeepsTheComponentOnThePage() {
        QFETCH(int, type);
        QFETCH(int, defWidth);
        QFETCH(QPoint, click);
        QFETCH(QRect, bounds);
        PageFixture page;
        page.general().defWidth = defWidth;
        Component* placed = page.place(ComponentType(type), click, click);
        QVERIFY(placed);
        QCOMPARE(placed->bounds(), bounds);
    }

    // The anchor sizes its bar to its text: the bar ends at the page's right
    // edge, not beyond it.
    void anAnchorPlacedNearTheRightEdgeStaysOnThePage() {
        PageFixture page;
        Component* anchor = page.place(T::Anchor, {500, 100}, {500, 100});
        QVERIFY(anchor);
        QCOMPARE(anchor->bounds().top(), 100);
        QVERIFY(anchor->bounds().width() > 5);
        // Summing left and width, rather than using right(), avoids QRect's right() being one less
        // than that sum.
        QCOMPARE(anchor->bounds().left() + anchor->bounds().width(), page.canvas()->width());
    }

    void aPlacedComponentIsNamedListedSelectedAndCurrent() {
        PageFixture page;
        Component* first = page.place(T::TextLabel, {10, 10}, {60, 40});
        Component* second = page.place(T::ExtTextLabel, {100, 100}, {200, 140});
        // The number after the underscore counts placements across types, so the second component
        // gets 2 even though its type is different.
        QCOMPARE(first->componentName(), QStringLiteral("TextLabel_1"));
        QCOMPARE(second->componentName(), QStringLiteral("ExtTextLabel_2"));
        // The object list holds an entry ahead of the components and then each component's caption
        // with the same number as its name.
        QCOMPARE(page.form->editorState().objectListEntries(),
                 QStringList({"Фон", "Надпись 1", "МигНадпись 2"}));
        QCOMPARE(page.form->toolBars().objectList->currentText(), QStringLiteral("МигНадпись 2"));
        // The press for the second placement deselected the first.
        QVERIFY(!first->select());
        QVERIFY(second->select());
        QCOMPARE(page.editor().currentComponent(), second);
        QCOMPARE(page.editor().selection().count(), 1);
        QCOMPARE(static_cast<TTextLabel*>(first)->caption(), QStringLiteral("Надпись"));
        QCOMPARE(page.form->componentCount(), 2);
    }

    void placedLabelsTakeTheSettingsSample() {
        PageFixture page;
        // The sample settings are read when the label is placed, so both caption and alignment
        // must be set before place.
        page.form->settings().textLabel.caption = QStringLiteral("Образец");
        page.form->settings().textLabel.alignment = ProgramSettings::Alignment::Center;
        auto* label = static_cast<TTextLabel*>(page.place(T::TextLabel, {10, 10}, {110, 40}));
        QCOMPARE(label->caption(), QStringLiteral("Образец"));
        QCOMPARE(label->alignment(), TextAlignment::taCenter);
    }

    void theMenuPlacesAtThePressInsideTheLastPressedComponent() {
        PageFixture page;
        Component* label = page.place(T::TextLabel, {100, 100}, {200, 140});
        // This press inside the label makes it the last pressed component, and the menu entry then
        // places at this point.
        page.click(QPoint(107, 112));
        page.form->actions().componentMenuEntries.value("TTextLabel")->trigger();
        const QList<Component*>& components = page.editor().components();
        QCOMPARE(components.size(), 2);
        // (7, 12) is the press (107, 112) less the label's origin (100, 100), so the new bounds
        // are measured inside the label at the default 100 x 30.
        QCOMPARE(components.last()->bounds(), QRect(7, 12, 100, 30));
        QVERIFY(components.last()->select());
        QVERIFY(!label->select());
        QVERIFY(page.form->actions().cursorTool->isChecked());
    }

    void refusedPlacementsShowTheRule_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("message");
        QTest::newRow("input field off the start page") << int(T::Input) << 0 << 0 << kR17;
        QTest::newRow("timer on the final page") << int(T::QTimer) << 0 << 1 << kR3;
        QTest::newRow("grouping on the start page") << int(T::Group) << 1 << 0 << kR3;
    }
    void refusedPlacementsShowTheRule() {
        QFETCH(int, type);
        QFETCH(int, anchor);
        QFETCH(int, last);
        QFETCH(QString, message);
        PageFixture page;
        Project& project = page.form->project();
        // Anchor set on the current page and Questions.Last decide whether the page counts as
        // start or final: anchor 1 is the start page in the rows, last 1 the final page.
        project.Questions.Pages[project.CurrentPage].Anchor = anchor;
        project.Questions.Last = last;
        // The label placed first lets the check on components() show that the refused placement
        // neither added nor removed anything.
        Component* label = page.place(T::TextLabel, {100, 100}, {200, 140});
        page.place(ComponentType(type), {10, 10}, {60, 60});
        QCOMPARE(page.dialogs().texts(), QStringList{message});
        QCOMPARE(page.dialogs().messages.first().icon, MessageIcon::Information);
        // Each refusal beeps once and shows one information message.
        QCOMPARE(page.dialogs().beeps, 1);
        QCOMPARE(page.editor().components(), QList<Component*>{label});
        QVERIFY(page.form->actions().cursorTool->isChecked());
    }

    void aPressOnALabelsTextReachesTheEditor() {
        PageFixture page;
        Component* label = page.place(T::TextLabel, {100, 100}, {200, 140});
        // A press on the empty canvas clears the selection and makes the canvas the current
        // object.
        page.clickEmptyCanvas();
        QVERIFY(!label->select());
        QCOMPARE(page.form->editorState().currentObject(), page.canvas());
        // Where the caption is drawn.
        page.click(QPoint(104, 104));
        QVERIFY(label->select());
        QCOMPARE(page.editor().currentComponent(), label);
    }

    // Before the author presses anywhere on a page just loaded, the menu puts
    // a component at the page's corner.
    void theMenuPlacesAtTheCornerOfAPageJustLoaded_data() {
        QTest::addColumn<int>("shownTab");
        QTest::addColumn<int>("componentsBefore");
        QTest::newRow("a new empty page") << 1 << 0;
        QTest::newRow("back to a page with a label") << 0 << 1;
    }
    void theMenuPlacesAtTheCornerOfAPageJustLoaded() {
        QFETCH(int, shownTab);
        QFETCH(int, componentsBefore);
        PageFixture page;
        page.place(T::TextLabel, {200, 100}, {300, 140});
        // addPage switches to the new page, so the tab set next decides whether the new page or
        // the first page, with its label, is shown.
        page.form->pageManager().addPage();
        page.form->pageTabs()->setCurrentIndex(shownTab);
        QCOMPARE(page.editor().components().size(), componentsBefore);
        page.form->actions().componentMenuEntries.value("TTextLabel")->trigger();
        QCOMPARE(page.editor().components().size(), componentsBefore + 1);
        // The press that placed the label on the first page is not remembered after a page load,
        // so the menu uses (0, 0).
        QCOMPARE(page.editor().components().last()->bounds(), QRect(0, 0, 100, 30));
    }

    void theProgramDirectoryHoldsSamplePictures_data() {
        QTest::addColumn<QString>("baseName");
        QTest::newRow("picture") << "Image";
        QTest::newRow("picture answer") << "ImageAnswer";
    }
    void theProgramDirectoryHoldsSamplePictures() {
        QFETCH(QString, baseName);
        // samplePicture searches the given directories for a picture named by baseName; the
        // expected result is the png under Samples.
        const QString found = samplePicture({ZL_PROGRAM_DIR}, baseName);
        QCOMPARE(found, QStringLiteral(ZL_PROGRAM_DIR "/Samples/") + baseName + ".png");
        QVERIFY(!QImage(found).isNull());
    }

    // A placed picture answer shows the sample picture when the program
    // directory has one; without it, it has no picture, and then its page
    // holds no picture file for it and reads back quietly.
    void aPlacedPictureAnswerComesBack_data() {
        QTest::addColumn<bool>("samples");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("with the sample")
            << true << QStringList({"0.png", "sounds.ini", "struct.ini"});
        QTest::newRow("without a sample") << false << QStringList({"sounds.ini", "struct.ini"});
    }
    void aPlacedPictureAnswerComesBack() {
        QFETCH(bool, samples);
        QFETCH(QStringList, files);
        PageFixture page;
        // The test reads the program directory from ZELANTO_HOME and copies the samples there only
        // in the row that wants them.
        const QString programDirectory = qEnvironmentVariable("ZELANTO_HOME");
        if (samples)
            copySamplesTo(programDirectory);
        const QByteArray picture =
            samples ? bytesOf(programDirectory + "/Samples/ImageAnswer.png") : QByteArray();
        // Guards the row itself: the sample must actually have been read when samples are
        // expected, and be empty otherwise.
        QCOMPARE(!picture.isEmpty(), samples);
        auto* placed = static_cast<TImageAnswer*>(page.place(T::ImageAnswer, {10, 10}, {130, 100}));
        QVERIFY(placed);
        QCOMPARE(placed->pictureData(), picture);

        PageStore& store = page.form->pageStore();
        // SavePage(1) writes the page into question/1 of the working directory; 0.png is present
        // only when the answer has a picture.
        QVERIFY(store.SavePage(1));
        const QDir folder(page.form->workingDirectory() + "/question/1");
        QCOMPARE(folder.entryList(QDir::Files, QDir::Name), files);
        // struct.ini keeps the Image key under group "0" only when there is a picture.
        QCOMPARE(IniFile(folder.filePath("struct.ini")).valueExists("0", "Image"), samples);

        // Clearing the canvas before loading makes the single component read afterwards come from
        // the saved files.
        store.clearCanvas();
        store.LoadPage(1);
        QCOMPARE(page.editor().components().size(), 1);
        auto* read = static_cast<TImageAnswer*>(page.editor().components().first());
        QCOMPARE(read->pictureData(), picture);
        QCOMPARE(read->picture()->isEmpty(), !samples);
        // A missing picture must load without any beep or message.
        QCOMPARE(page.dialogs().beeps, 0);
        QVERIFY(page.dialogs().messages.isEmpty());
    }

    // The typed answer's box and the input field's name are drawn in the
    // page's colour over whatever lies under them.
    void textBoxesAreFilledWithThePageColour_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("typed answer") << int(T::EditAnswer);
        QTest::newRow("input field") << int(T::Input);
    }
    void textBoxesAreFilledWithThePageColour() {
        QFETCH(int, type);
        PageFixture page;
        EditorState& state = page.form->editorState();
        page.canvas()->setWinColor(0x000000FF); // red
        auto* under = static_cast<TTextLabel*>(
            page.editor().addComponent(createComponent(T::TextLabel, &state)));
        under->setAutoSize(false);
        under->setTransparent(false);
        under->setColor(0x00FF0000); // blue
        under->setBounds({10, 10, 200, 60});
        Component* box = page.editor().addComponent(createComponent(ComponentType(type), &state));
        box->setBounds({20, 20, 150, 30});
        const QImage image = page.canvas()->grab().toImage();
        const QRect bounds = box->bounds();
        // Points just inside the box's left and right edges show the page's red, not the blue
        // label beneath it.
        QCOMPARE(image.pixelColor(bounds.left() + 5, bounds.center().y()), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(bounds.right() - 5, bounds.center().y()), QColor(255, 0, 0));
        // Five pixels below the box, at y 54 inside the label's 10 to 69, the label's blue shows
        // again.
        QCOMPARE(image.pixelColor(bounds.left() + 5, bounds.bottom() + 5), QColor(0, 0, 255));
    }

    void componentsKeepPageOrderWhenRestacked() {
        PageFixture page;
        Component* first = page.place(T::TextLabel, {10, 10}, {60, 40});
        Component* second = page.place(T::TextLabel, {100, 10}, {160, 40});
        // The press selects the first label, so the editor commands below act on it.
        page.click(QPoint(15, 15));
        // BringToFront on the component itself leaves components() as it was.
        first->BringToFront();
        QCOMPARE(page.editor().components(), (QList<Component*>{first, second}));
        // The BringForward command moves the selected first label after the second; SendBack then
        // returns it to the front of the list.
        page.editor().commands().run(EditorCommand::BringForward);
        QCOMPARE(page.editor().components(), (QList<Component*>{second, first}));
        page.editor().commands().run(EditorCommand::SendBack);
        QCOMPARE(page.editor().components(), (QList<Component*>{first, second}));
        // Sent to the back, the label still takes the press over its text.
        page.clickEmptyCanvas();
        page.click(QPoint(15, 15));
        QVERIFY(first->select());
    }
};

QTEST_MAIN(TestPlacement)
#include "test_placement.moc"
