/*
 * Drives the page editor through mouse, wheel and keyboard events on a `PageFixture` and checks
 * the results. It covers moving and resizing on the grid within the canvas, selection by click,
 * Shift-click and rubber band, resize cursors, locking, drag contours, canvas resizing, grid
 * drawing, the status bar, the component context menu, and key, wheel and double-click commands.
 * Each test builds its own fixture. In the tests that state it, the canvas starts at 505 x 273,
 * and placing from a single point gives a default-sized component. The anonymous-namespace helpers
 * send wheel events and read which context-menu entries are visible.
 */
#include "pagefixture.h"

#include "components/core/editorstate.h"
#include "components/dialogs/runninglabeldialog.h"
#include "components/labels/scrolltextlabel.h"
#include "components/labels/textlabel.h"
#include "components/roles/anchor.h"
#include "editor/canvas/componentmenu.h"
#include "editor/canvas/gridpainter.h"
#include "editor/window/maintoolbars.h"
#include "editor/window/pagetabs.h"
#include "project/model/project.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>

using namespace zl;
using namespace zl::test;

namespace {

using T = ComponentType;

// Builds the wheel event with the vertical angle delta only, in target-local coordinates, with the
// global point taken from `mapToGlobal`. `sendEvent` delivers it synchronously, so its effect can
// be checked right after the call. A delta of -120 is one notch toward the user.
void sendWheel(QWidget* target, const QPoint& pos, int delta, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers) {
    QWheelEvent wheel(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, delta), buttons, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

// Returns the visible captions in the order of `captions`, not the menu's order, so comparing
// against an expected list also checks which entries are hidden.
QStringList shownEntries(const ComponentMenu& menu, const QStringList& captions) {
    QStringList shown;
    for (const QString& caption : captions) {
        if (menu.entry(caption)->isVisible())
            shown << caption;
    }
    return shown;
}

// Entries whose visibility changes with the selection. Copy and Cut are checked separately, since
// they stay visible for every selection.
const QStringList kTypedEntries{"Загрузить",    "Текст",      "Шрифт",          "Цвет заливки",
                                "Выравнивание", "Положение",  "Доп. параметры", "Автоперенос",
                                "Авторазмер",   "Настройка",  "Действия",       "Условие",
                                "Удалить",      "Удалить все"};

} // namespace

class TestSelection : public QObject {
    Q_OBJECT

private slots:
    void draggingMovesOnTheGridInsideTheCanvas_data() {
        QTest::addColumn<int>("setka");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QPoint>("topLeft");
        // The label stands at 13, 27 (100 x 30) and is grabbed at 20, 10 of its own.
        QTest::newRow("grid 10") << 10 << QPoint(58, 64) << QPoint(30, 50);
        QTest::newRow("grid 1") << 1 << QPoint(58, 64) << QPoint(38, 54);
        // Dropping at 500,270 gives a raw position of 480,260, which is clamped to 505 - 100 = 405
        // and 273 - 30 = 243, not snapped to the grid.
        QTest::newRow("past the right and bottom edges")
            << 10 << QPoint(500, 270) << QPoint(405, 243);
        // The raw position -15,-5 clamps to the canvas origin.
        QTest::newRow("past the left and top edges") << 10 << QPoint(5, 5) << QPoint(0, 0);
    }
    void draggingMovesOnTheGridInsideTheCanvas() {
        QFETCH(int, setka);
        QFETCH(QPoint, to);
        QFETCH(QPoint, topLeft);
        PageFixture page;
        page.general().setka = setka;
        // The same start and end point give the default 100 x 30 size, as the next line confirms.
        Component* label = page.place(T::TextLabel, {13, 27}, {13, 27});
        QCOMPARE(label->bounds(), QRect(13, 27, 100, 30));
        page.press(QPoint(33, 37));
        page.move(to);
        page.release(to);
        QCOMPARE(label->pos(), topLeft);
        QCOMPARE(label->size(), QSize(100, 30));
    }

    void aSelectionMovesAsOneBlock() {
        PageFixture page;
        Component* a = page.place(T::TextLabel, {10, 10}, {60, 40});
        Component* b = page.place(T::TextLabel, {100, 50}, {150, 80});
        // b, placed last, is already selected, and Shift-click adds a. The selection's box spans
        // a's top-left 10,10 to b's far corner 150,80, which is 140 x 70.
        page.click(QPoint(15, 15), Qt::ShiftModifier);
        QCOMPARE(page.editor().selection().count(), 2);
        QCOMPARE(page.editor().selection().box(), QRect(10, 10, 140, 70));
        // Grabbing b moves the whole block by 20,20: a goes to 30,30 and b to 120,70.
        page.press(QPoint(105, 55));
        page.move(QPoint(125, 75));
        page.release(QPoint(125, 75));
        QCOMPARE(a->pos(), QPoint(30, 30));
        QCOMPARE(b->pos(), QPoint(120, 70));
        // Pushed against the bottom edge, the block keeps its shape.
        page.press(QPoint(125, 75));
        page.move(QPoint(125, 270));
        page.release(QPoint(125, 270));
        // `QRect::bottom()` is top + height - 1, so the +1 compares the bottom edge with the
        // canvas height. The gap stays 40, as it was from 10 to 50.
        QCOMPARE(b->bounds().bottom() + 1, page.canvas()->height());
        QCOMPARE(b->y() - a->y(), 40);
    }

    void keysMoveTheSelection_data() {
        QTest::addColumn<int>("setka");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPoint>("topLeft");
        // The label stands at 13, 15 (100 x 50) on a canvas 300 high.
        QTest::newRow("up, grid 10") << 10 << int(Qt::Key_Up) << 0 << QPoint(13, 0);
        QTest::newRow("down, grid 10") << 10 << int(Qt::Key_Down) << 0 << QPoint(13, 20);
        QTest::newRow("left, grid 10") << 10 << int(Qt::Key_Left) << 0 << QPoint(0, 15);
        QTest::newRow("right, grid 10") << 10 << int(Qt::Key_Right) << 0 << QPoint(20, 15);
        // With grid 1, a key moves one pixel.
        QTest::newRow("up, grid 1") << 1 << int(Qt::Key_Up) << 0 << QPoint(13, 14);
        QTest::newRow("down, grid 1") << 1 << int(Qt::Key_Down) << 0 << QPoint(13, 16);
        // Ctrl moves one pixel whatever the grid.
        QTest::newRow("ctrl+up, grid 10")
            << 10 << int(Qt::Key_Up) << int(Qt::ControlModifier) << QPoint(13, 14);
        QTest::newRow("ctrl+right, grid 10")
            << 10 << int(Qt::Key_Right) << int(Qt::ControlModifier) << QPoint(14, 15);
    }
    void keysMoveTheSelection() {
        QFETCH(int, setka);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QPoint, topLeft);
        PageFixture page;
        page.canvas()->setCanvasSize(QSize(505, 300));
        page.general().setka = setka;
        // The default height becomes 50, so a placed label is 100 x 50, as checked below.
        page.general().defHeight = 50;
        Component* label = page.place(T::TextLabel, {13, 15}, {13, 15});
        QCOMPARE(label->bounds(), QRect(13, 15, 100, 50));
        QTest::keyClick(page.editor().keyField(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(label->pos(), topLeft);
    }

    void neitherMouseNorKeysPushPastTheBottom() {
        PageFixture page;
        page.canvas()->setCanvasSize(QSize(505, 300));
        page.general().defHeight = 50;
        Component* label = page.place(T::TextLabel, {13, 240}, {13, 240});
        // With the fixture's grid, the first Down moves one pixel, from 240 to 241.
        QTest::keyClick(page.editor().keyField(), Qt::Key_Down);
        QCOMPARE(label->y(), 241);
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(page.editor().keyField(), Qt::Key_Down);
        // 20 more presses stop at 300 - 50 = 250, the lowest top that keeps the label on the
        // canvas. A later drag to 295 leaves it there.
        QCOMPARE(label->y(), 250);
        page.press(QPoint(20, 260));
        page.move(QPoint(20, 295));
        page.release(QPoint(20, 295));
        QCOMPARE(label->y(), 250);
    }

    void shiftArrowsResizeByOnePixel_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("key");
        QTest::addColumn<QSize>("growth");
        QTest::newRow("label, shift+up") << int(T::TextLabel) << int(Qt::Key_Up) << QSize(0, -1);
        QTest::newRow("label, shift+down") << int(T::TextLabel) << int(Qt::Key_Down) << QSize(0, 1);
        QTest::newRow("label, shift+left")
            << int(T::TextLabel) << int(Qt::Key_Left) << QSize(-1, 0);
        QTest::newRow("label, shift+right")
            << int(T::TextLabel) << int(Qt::Key_Right) << QSize(1, 0);
        // A flashing label resizes like a plain one.
        QTest::newRow("flashing label, shift+down")
            << int(T::ExtTextLabel) << int(Qt::Key_Down) << QSize(0, 1);
        // A running label ignores Shift+arrow in both directions, so its size does not change.
        QTest::newRow("running label keeps its height")
            << int(T::ScrollTextLabel) << int(Qt::Key_Down) << QSize(0, 0);
        QTest::newRow("running label keeps its width")
            << int(T::ScrollTextLabel) << int(Qt::Key_Right) << QSize(0, 0);
    }
    void shiftArrowsResizeByOnePixel() {
        QFETCH(int, type);
        QFETCH(int, key);
        QFETCH(QSize, growth);
        PageFixture page;
        // Grid 10 is set to show that Shift+arrow resizes by one pixel regardless of the grid.
        page.general().setka = 10;
        Component* component = page.place(ComponentType(type), {20, 20}, {20, 20});
        const QRect before = component->bounds();
        QTest::keyClick(page.editor().keyField(), Qt::Key(key), Qt::ShiftModifier);
        QCOMPARE(component->bounds(), QRect(before.topLeft(), before.size() + growth));
    }

    void pressesSelectToggleAndKeepTheSelection() {
        PageFixture page;
        Component* a = page.place(T::TextLabel, {10, 10}, {60, 40});
        Component* b = page.place(T::TextLabel, {100, 10}, {150, 40});
        Component* c = page.place(T::TextLabel, {200, 10}, {250, 40});
        // c, placed last, is current. Shift-clicking a and b makes three selected, and the object
        // list then shows no entry (-1).
        page.click(QPoint(15, 15), Qt::ShiftModifier);
        page.click(QPoint(105, 15), Qt::ShiftModifier);
        QCOMPARE(page.editor().selection().count(), 3);
        QCOMPARE(page.form->toolBars().objectList->currentIndex(), -1);

        // A plain click on an already selected component keeps the whole selection, and c stays
        // current.
        page.click(QPoint(105, 15));
        QVERIFY(a->select() && b->select() && c->select());
        QCOMPARE(page.editor().currentComponent(), c);

        // Shift-click on a selected component removes it, leaving a and c.
        page.click(QPoint(105, 15), Qt::ShiftModifier);
        QVERIFY(a->select() && !b->select() && c->select());
        QCOMPARE(page.editor().selection().count(), 2);

        // A plain click on the now unselected b makes it the only selection, and the object list
        // names it.
        page.click(QPoint(105, 15));
        QVERIFY(!a->select() && b->select() && !c->select());
        QCOMPARE(page.form->toolBars().objectList->currentText(), QStringLiteral("Надпись 2"));
    }

    void aRubberBandSelectsWhatItOverlaps_data() {
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<bool>("selected");
        // The label covers 100, 100 to 199, 129.
        QTest::newRow("touching the corner") << QPoint(100, 100) << false;
        QTest::newRow("one pixel inside") << QPoint(101, 101) << true;
        QTest::newRow("across the middle") << QPoint(300, 115) << true;
    }
    void aRubberBandSelectsWhatItOverlaps() {
        QFETCH(QPoint, to);
        QFETCH(bool, selected);
        PageFixture page;
        Component* label = page.place(T::TextLabel, {100, 100}, {200, 130});
        page.clickEmptyCanvas();
        page.drag(QPoint(20, 20), to);
        QCOMPARE(label->select(), selected);
        QCOMPARE(page.editor().selection().count(), selected ? 1 : 0);
        // With nothing selected, the current object falls back to the canvas.
        QCOMPARE(page.form->editorState().currentObject(),
                 selected ? static_cast<QObject*>(label) : page.canvas());
    }

    void hoverOffersTheResizeZones_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("autoSize");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("cursor");
        // Inside the component, counted from its bottom right corner; Delta is 5.
        QTest::newRow("autosize label: none")
            << int(T::TextLabel) << true << QPoint(-2, -2) << int(Qt::ArrowCursor);
        QTest::newRow("label, right edge")
            << int(T::TextLabel) << false << QPoint(-2, -40) << int(Qt::SizeHorCursor);
        QTest::newRow("label, just outside the zone")
            << int(T::TextLabel) << false << QPoint(-5, -40) << int(Qt::ArrowCursor);
        QTest::newRow("label, bottom edge")
            << int(T::TextLabel) << false << QPoint(-50, -2) << int(Qt::SizeVerCursor);
        QTest::newRow("label, corner")
            << int(T::TextLabel) << false << QPoint(-2, -2) << int(Qt::SizeFDiagCursor);
        QTest::newRow("label, middle")
            << int(T::TextLabel) << false << QPoint(-50, -40) << int(Qt::ArrowCursor);
        // A running label has only a width zone, so its corner shows the horizontal cursor and its
        // bottom edge shows the arrow.
        QTest::newRow("running label, corner: no height zone")
            << int(T::ScrollTextLabel) << false << QPoint(-2, -2) << int(Qt::SizeHorCursor);
        QTest::newRow("running label, bottom edge")
            << int(T::ScrollTextLabel) << false << QPoint(-50, -2) << int(Qt::ArrowCursor);
    }
    void hoverOffersTheResizeZones() {
        QFETCH(int, type);
        QFETCH(bool, autoSize);
        QFETCH(QPoint, at);
        QFETCH(int, cursor);
        PageFixture page;
        page.form->settings().textLabel.autoSize = autoSize;
        // A long caption keeps the label wide enough that the -50 offsets stay inside it, which
        // the check two lines down confirms.
        page.form->settings().textLabel.caption = QStringLiteral("Надпись, широкая для зон");
        Component* component = page.place(ComponentType(type), {100, 100}, {200, 160});
        const QRect bounds = component->bounds();
        QVERIFY(bounds.width() > 50 && bounds.height() > 2);
        page.move(bounds.topLeft() + QPoint(bounds.width(), bounds.height()) + at);
        QCOMPARE(int(component->cursor().shape()), cursor);
    }

    void mouseResizingSnapsAndKeepsTheMinimum_data() {
        QTest::addColumn<int>("setka");
        QTest::addColumn<int>("toX");
        QTest::addColumn<int>("width");
        // The label starts at left 100, 100 wide; the pointer goes to toX.
        QTest::newRow("wider on the grid") << 10 << 257 << 150;
        // Moving to 104 would leave a raw width of 6, and the label ends 9 wide.
        QTest::newRow("below the minimum") << 3 << 104 << 9;
        // Moving to 520 would give 422, which is clamped to 505 - 100 = 405.
        QTest::newRow("past the canvas edge") << 1 << 520 << 405;
    }
    void mouseResizingSnapsAndKeepsTheMinimum() {
        QFETCH(int, setka);
        QFETCH(int, toX);
        QFETCH(int, width);
        PageFixture page;
        // The label is placed on grid 1 so it starts exactly at 100,100, 100 x 30, before the
        // row's grid applies to the resize.
        page.general().setka = 1;
        Component* label = page.place(T::TextLabel, {100, 100}, {200, 130});
        page.general().setka = setka;
        page.move(QPoint(198, 110));
        QCOMPARE(label->cursor().shape(), Qt::SizeHorCursor);
        page.press(QPoint(198, 110));
        page.move(QPoint(toX, 110));
        page.release(QPoint(toX, 110));
        QCOMPARE(label->bounds(), QRect(100, 100, width, 30));
    }

    // With the lock on, neither dragging the body nor dragging the right edge changes the label.
    // The Right key still moves it one pixel.
    void theLockStopsTheMouseButNotTheKeys() {
        PageFixture page;
        Component* label = page.place(T::TextLabel, {100, 100}, {200, 130});
        page.form->actions().lock->trigger();
        page.press(QPoint(120, 110));
        page.move(QPoint(220, 210));
        page.release(QPoint(220, 210));
        QCOMPARE(label->pos(), QPoint(100, 100));
        page.move(QPoint(198, 110));
        page.press(QPoint(198, 110));
        page.move(QPoint(260, 110));
        page.release(QPoint(260, 110));
        QCOMPARE(label->width(), 100);
        QTest::keyClick(page.editor().keyField(), Qt::Key_Right);
        QCOMPARE(label->pos(), QPoint(101, 100));
    }

    void contoursFollowTheDragWhenTheSettingIsOn() {
        PageFixture page;
        // With contours on, a drag moves an outline while the label's frame stays put until
        // release.
        page.general().konturs = true;
        Component* label = page.place(T::TextLabel, {100, 100}, {200, 130});
        const QRect textBefore = label->selectionFrame()->geometry();
        page.press(QPoint(120, 110));
        QVERIFY(label->contourVisible());
        page.move(QPoint(140, 130));
        // Pressing at 120,110 and moving to 140,130 shifts the contour by 20,20 to 120,120. The
        // selection frame keeps its old geometry.
        QCOMPARE(label->moveContour()->geometry(), QRect(120, 120, 100, 30));
        QCOMPARE(label->selectionFrame()->geometry(), textBefore);
        page.release(QPoint(140, 130));
        QVERIFY(!label->contourVisible());
        // Release hides the contour, and only then does the frame jump to the contour's place.
        QCOMPARE(label->selectionFrame()->geometry(), QRect(120, 120, 100, 30));
    }

    void keysMoveTheContentAfterABandSelectionWithContoursOn() {
        PageFixture page;
        page.general().konturs = true;
        Component* label = page.place(T::TextLabel, {100, 100}, {200, 130});
        page.clickEmptyCanvas();
        page.drag(QPoint(20, 20), QPoint(300, 115));
        QVERIFY(label->select());
        // A band selection shows no contour, so the Down key moves the frame itself by one pixel.
        QVERIFY(!label->contourVisible());
        QTest::keyClick(page.editor().keyField(), Qt::Key_Down);
        QCOMPARE(label->selectionFrame()->geometry(), QRect(100, 101, 100, 30));
    }

    void theCanvasResizesWithinItsLimits_data() {
        QTest::addColumn<bool>("headerMode");
        QTest::addColumn<QPoint>("grab");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QSize>("size");
        // The canvas is 505 x 273.
        QTest::newRow("narrower") << false << QPoint(503, 100) << QPoint(300, 100)
                                  << QSize(300, 273);
        QTest::newRow("not below 100 wide")
            << false << QPoint(503, 100) << QPoint(40, 100) << QSize(100, 273);
        QTest::newRow("lower") << false << QPoint(100, 271) << QPoint(100, 200) << QSize(505, 200);
        QTest::newRow("not below 40 high")
            << false << QPoint(100, 271) << QPoint(100, 10) << QSize(505, 40);
        QTest::newRow("both at the corner")
            << false << QPoint(503, 271) << QPoint(400, 150) << QSize(400, 150);
        // In header mode, only the height changes, within 10..200, and it is stored as
        // `HeaderHeight` instead of `Height`.
        QTest::newRow("band: down to 10 high")
            << true << QPoint(100, 271) << QPoint(100, 10) << QSize(505, 10);
        QTest::newRow("band: not above 200 high")
            << true << QPoint(100, 271) << QPoint(100, 260) << QSize(505, 200);
    }
    void theCanvasResizesWithinItsLimits() {
        QFETCH(bool, headerMode);
        QFETCH(QPoint, grab);
        QFETCH(QPoint, to);
        QFETCH(QSize, size);
        PageFixture page;
        page.canvas()->setHeaderMode(headerMode);
        page.move(grab);
        QVERIFY(page.canvas()->cursor().shape() != Qt::ArrowCursor);
        page.press(grab);
        // Page tabs hide while the canvas is dragged and come back on release, except in header
        // mode.
        QVERIFY(page.form->pageTabs()->isHidden());
        page.move(to);
        page.release(to);
        QCOMPARE(page.canvas()->size(), size);
        QCOMPARE(page.form->pageTabs()->isHidden(), headerMode);
        const PageGeometry& geometry = page.form->project().Geometry;
        QCOMPARE(headerMode ? geometry.HeaderHeight : geometry.Height, size.height());
        // Resizing the canvas must not create any component.
        QVERIFY(page.editor().components().isEmpty());
    }

    void theGridIsDrawnFromStepEight_data() {
        QTest::addColumn<int>("setka");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("dots");
        // Grid dots are drawn only from step 8 up and only when the grid setting is on. A dot sits
        // at each multiple of the step, so (16, 24) is black for step 8.
        QTest::newRow("step 8") << 8 << true << true;
        QTest::newRow("step 7") << 7 << true << false;
        QTest::newRow("step 8, grid setting off") << 8 << false << false;
    }
    void theGridIsDrawnFromStepEight() {
        QFETCH(int, setka);
        QFETCH(bool, shown);
        QFETCH(bool, dots);
        PageFixture page;
        page.general().setka = setka;
        page.general().showGrid = shown;
        // Settings are changed directly, so they are applied before grabbing the image.
        page.editor().applySettings();
        const QImage image = page.canvas()->grab().toImage();
        const QColor black(Qt::black);
        QCOMPARE(image.pixelColor(2 * setka, 3 * setka) == black, dots);
        // The pixel next to a grid point is never black, so a grid drawn as lines would fail here.
        QVERIFY(image.pixelColor(2 * setka + 1, 3 * setka) != black);
    }

    void theStatusBarShowsPointerAndRectangle() {
        PageFixture page;
        page.move(QPoint(30, 40));
        // Panel 0 shows the pointer position, and panel 1 shows the current rectangle.
        QCOMPARE(page.form->statusPanel(0)->text(), QStringLiteral(" 30 x 40"));
        page.place(T::TextLabel, {13, 27}, {13, 27});
        QCOMPARE(page.form->statusPanel(1)->text(),
                 QStringLiteral(" координаты: 13 x 27, размеры: 100 x 30"));
        page.move(QPoint(18, 33));
        QCOMPARE(page.form->statusPanel(0)->text(), QStringLiteral(" 18 x 33"));
        page.press(QPoint(18, 33));
        page.move(QPoint(48, 63));
        page.release(QPoint(48, 63));
        // Dragging from 18,33 to 48,63 moves the label by 30,30, from 13,27 to 43,57.
        QCOMPARE(page.form->statusPanel(1)->text(),
                 QStringLiteral(" координаты: 43 x 57, размеры: 100 x 30"));
        QTest::keyClick(page.editor().keyField(), Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(page.form->statusPanel(1)->text(),
                 QStringLiteral(" координаты: 43 x 57, размеры: 101 x 30"));
        page.clickEmptyCanvas();
        // Clicking empty canvas makes the canvas current, so the panel shows its own rectangle at
        // the origin.
        QCOMPARE(page.form->statusPanel(1)->text(),
                 QStringLiteral(" координаты: 0 x 0, размеры: 505 x 273"));
    }

    void theComponentMenuFollowsTheSelection_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("label") << int(T::TextLabel) << 0
                               << QStringList{"Текст",        "Шрифт",      "Цвет заливки",
                                              "Выравнивание", "Положение",  "Доп. параметры",
                                              "Автоперенос",  "Авторазмер", "Удалить"};
        // The final page adds "Условие". A flashing label adds "Настройка". A running label drops
        // alignment and both auto entries and adds "Настройка".
        QTest::newRow("label on the final page")
            << int(T::TextLabel) << -1
            << QStringList{"Текст",     "Шрифт",          "Цвет заливки", "Выравнивание",
                           "Положение", "Доп. параметры", "Автоперенос",  "Авторазмер",
                           "Условие",   "Удалить"};
        QTest::newRow("flashing label")
            << int(T::ExtTextLabel) << 0
            << QStringList{"Текст",     "Шрифт",          "Цвет заливки", "Выравнивание",
                           "Положение", "Доп. параметры", "Автоперенос",  "Авторазмер",
                           "Настройка", "Удалить"};
        QTest::newRow("running label")
            << int(T::ScrollTextLabel) << 0
            << QStringList{"Текст",          "Шрифт",     "Цвет заливки", "Положение",
                           "Доп. параметры", "Настройка", "Удалить"};
    }
    void theComponentMenuFollowsTheSelection() {
        QFETCH(int, type);
        QFETCH(int, anchor);
        QFETCH(QStringList, shown);
        PageFixture page;
        Project& project = page.form->project();
        project.Questions.Pages[project.CurrentPage].Anchor = anchor;
        // When the row's anchor equals `TAnchor::kFinal`, `Last` is also set to this page, so the
        // menu treats it as the final page.
        if (anchor == TAnchor::kFinal)
            project.Questions.Last = project.CurrentPage; // the project names its final page
        page.place(ComponentType(type), {100, 100}, {200, 130});
        // A right press selects the label and opens the menu. It is closed right away so the test
        // continues, and the entries keep the visibility set for this selection.
        page.press(QPoint(110, 105), Qt::RightButton);
        const ComponentMenu& menu = page.editor().componentMenu();
        QVERIFY(menu.menu()->isVisible());
        menu.menu()->close();
        page.release(QPoint(110, 105), Qt::RightButton);
        QCOMPARE(shownEntries(menu, kTypedEntries), shown);
        QVERIFY(menu.entry("Копировать")->isVisible());
        QVERIFY(menu.entry("Вырезать")->isVisible());
        QVERIFY(menu.entry("Положение")->isEnabled());
        QVERIFY(menu.entry("Текст")->isEnabled());
    }

    void severalSelectedShowTheSharedEntries() {
        PageFixture page;
        page.place(T::TextLabel, {10, 10}, {60, 40});
        page.place(T::ScrollTextLabel, {100, 10}, {150, 40});
        page.click(QPoint(15, 15), Qt::ShiftModifier);
        page.press(QPoint(15, 15), Qt::RightButton);
        const ComponentMenu& menu = page.editor().componentMenu();
        menu.menu()->close();
        page.release(QPoint(15, 15), Qt::RightButton);
        // With a mixed selection, only the entries both types share remain, and "Удалить все"
        // replaces "Удалить".
        QCOMPARE(page.editor().selection().count(), 2);
        QCOMPARE(shownEntries(menu, kTypedEntries),
                 (QStringList{"Текст", "Шрифт", "Выравнивание", "Доп. параметры", "Автоперенос",
                              "Авторазмер", "Удалить все"}));
    }

    void theSettingsEntryOpensTheRunningTextDialog() {
        PageFixture page;
        auto* label =
            static_cast<TScrollTextLabel*>(page.place(T::ScrollTextLabel, {100, 100}, {200, 130}));
        page.press(QPoint(110, 105), Qt::RightButton);
        const ComponentMenu& menu = page.editor().componentMenu();
        menu.menu()->close();
        page.release(QPoint(110, 105), Qt::RightButton);
        bool seen = false;
        // The zero-delay timer fires inside the modal loop that the menu entry starts. It edits
        // and accepts the dialog so `trigger()` returns. If no dialog is open, `seen` stays false.
        QTimer::singleShot(0, [&seen] {
            auto* dialog = qobject_cast<RunningLabelDialog*>(QApplication::activeModalWidget());
            seen = dialog != nullptr;
            if (!dialog)
                return;
            dialog->speedBox()->setValue(240);
            dialog->accept();
        });
        menu.entry("Настройка")->trigger();
        QVERIFY(seen);
        // The dialog's speed ends up in the label's tag.
        QCOMPARE(label->tag(), 240);
    }

    void theWheelChangesTheValueAndTheFontSize() {
        PageFixture page;
        auto* label = static_cast<TTextLabel*>(page.place(T::TextLabel, {100, 100}, {200, 130}));
        MainToolBars& bars = page.form->toolBars();
        bars.fontSizes->setEditText(QStringLiteral("12"));
        // A negative wheel delta with Ctrl raises the font size, from 12 to 13, in the toolbar box
        // and on the label.
        sendWheel(label, QPoint(5, 5), -120, Qt::NoButton, Qt::ControlModifier);
        QCOMPARE(bars.fontSizes->currentText(), QStringLiteral("13"));
        QCOMPARE(label->fontSpec().size, 13);

        bars.fontSizes->setEditText(QStringLiteral("300"));
        QTest::keyClick(page.editor().keyField(), Qt::Key_Plus,
                        Qt::ControlModifier | Qt::KeypadModifier);
        // Ctrl+keypad Plus leaves 300 unchanged, while the wheel below still raises it to 301.
        QCOMPARE(bars.fontSizes->currentText(), QStringLiteral("300"));
        sendWheel(label, QPoint(5, 5), -120, Qt::NoButton, Qt::ControlModifier);
        QCOMPARE(bars.fontSizes->currentText(), QStringLiteral("301"));
        QCOMPARE(label->fontSpec().size, 301);

        bars.valueBox->setEnabled(true);
        bars.valueBox->setValue(10);
        // Without a modifier, the wheel over the canvas raises the value box from 10 to 11. Keypad
        // Minus then lowers it back.
        sendWheel(page.canvas(), QPoint(400, 200), -120, Qt::NoButton, Qt::NoModifier);
        QCOMPARE(bars.valueBox->value(), 11);
        QTest::keyClick(page.editor().keyField(), Qt::Key_Minus, Qt::KeypadModifier);
        QCOMPARE(bars.valueBox->value(), 10);
    }

    void doubleClicksAndEnterOpenTheTypesEditor_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("command");
        // Double-click and Enter open the text, and Ctrl with either opens the font. Alt with a
        // double-click still opens the text, while Alt+Enter and Shift+Enter run nothing.
        QTest::newRow("double click on a label") << int(T::TextLabel) << true << 0 << "Text";
        QTest::newRow("ctrl+double click on a running label")
            << int(T::ScrollTextLabel) << true << int(Qt::ControlModifier) << "Font";
        QTest::newRow("alt+double click on a label: the text")
            << int(T::TextLabel) << true << int(Qt::AltModifier) << "Text";
        QTest::newRow("enter on a flashing label") << int(T::ExtTextLabel) << false << 0 << "Text";
        QTest::newRow("ctrl+enter on a label")
            << int(T::TextLabel) << false << int(Qt::ControlModifier) << "Font";
        QTest::newRow("alt+enter on a label: nothing")
            << int(T::TextLabel) << false << int(Qt::AltModifier) << "";
        QTest::newRow("shift+enter: nothing")
            << int(T::TextLabel) << false << int(Qt::ShiftModifier) << "";
    }
    void doubleClicksAndEnterOpenTheTypesEditor() {
        QFETCH(int, type);
        QFETCH(bool, doubleClick);
        QFETCH(int, modifiers);
        QFETCH(QString, command);
        PageFixture page;
        QString ran;
        EditorCommands& commands = page.editor().commands();
        // Each handler appends its name, so a command run twice would show as "TextText" and fail
        // the comparison.
        commands.add(EditorCommand::Text, [&ran] { ran += "Text"; });
        commands.add(EditorCommand::Font, [&ran] { ran += "Font"; });
        commands.add(EditorCommand::Actions, [&ran] { ran += "Actions"; });
        page.place(ComponentType(type), {100, 100}, {200, 130});
        const auto pressed = Qt::KeyboardModifiers(modifiers);
        if (doubleClick)
            QTest::mouseDClick(page.window(), Qt::LeftButton, pressed, page.at(QPoint(110, 105)));
        else
            QTest::keyClick(page.editor().keyField(), Qt::Key_Return, pressed);
        QCOMPARE(ran, command);
    }

    void deleteAndClipboardKeysRunTheirCommands() {
        PageFixture page;
        QStringList ran;
        EditorCommands& commands = page.editor().commands();
        commands.add(EditorCommand::Delete, [&ran] { ran << "Delete"; });
        commands.add(EditorCommand::Cut, [&ran] { ran << "Cut"; });
        commands.add(EditorCommand::Copy, [&ran] { ran << "Copy"; });
        commands.add(EditorCommand::Paste, [&ran] { ran << "Paste"; });
        commands.add(EditorCommand::SelectAll, [&ran] { ran << "SelectAll"; });
        QLineEdit* keys = page.editor().keyField();
        // The keys map as follows: Delete deletes, Shift+Delete cuts, Ctrl+Insert copies,
        // Shift+Insert pastes and Ctrl+A selects all. Ctrl+Delete runs nothing, which leaves
        // exactly five entries.
        QTest::keyClick(keys, Qt::Key_Delete);
        QTest::keyClick(keys, Qt::Key_Delete, Qt::ShiftModifier);
        QTest::keyClick(keys, Qt::Key_Insert, Qt::ControlModifier);
        QTest::keyClick(keys, Qt::Key_Insert, Qt::ShiftModifier);
        QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(keys, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(ran, (QStringList{"Delete", "Cut", "Copy", "Paste", "SelectAll"}));
    }

    void theEditMenuShowsDeleteAndSelectAllKeys() {
        PageFixture page;
        const MainActions& actions = page.form->actions();
        QMenu* edit = nullptr;
        for (QAction* entry : page.form->menuBar()->actions()) {
            if (entry->text() == "Правка")
                edit = entry->menu();
        }
        QVERIFY(edit);
        QVERIFY(edit->actions().contains(actions.editDelete));
        QVERIFY(edit->actions().contains(actions.editSelectAll));
        // Native text is compared, so the check depends on the platform's shortcut formatting.
        QCOMPARE(actions.editDelete->shortcut().toString(QKeySequence::NativeText), "Del");
        QCOMPARE(actions.editSelectAll->shortcut().toString(QKeySequence::NativeText), "Ctrl+A");
    }

    void deleteAndSelectAllWorkWhereverTheFocusIsButInTextFields_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("reachesThePage");
        // Object list and page tabs pass Ctrl+A and Delete to the page. In the font size and value
        // boxes, the keys act on the text instead.
        QTest::newRow("object list") << "objectList" << true;
        QTest::newRow("page tabs") << "pageTabs" << true;
        QTest::newRow("font size box") << "fontSizes" << false;
        QTest::newRow("value box") << "valueBox" << false;
    }

    void deleteAndSelectAllWorkWhereverTheFocusIsButInTextFields() {
        QFETCH(QString, focus);
        QFETCH(bool, reachesThePage);
        PageFixture page;
        page.form->activateWindow();
        // Focus only moves inside an active window, so the test waits before setting it.
        QVERIFY(QTest::qWaitForWindowActive(page.form.get()));
        page.add(T::TextAnswer, {10, 10, 80, 30});
        page.add(T::TextAnswer, {10, 60, 80, 30});
        page.click(QPoint(20, 20));
        QCOMPARE(page.editor().selection().count(), 1);
        const MainToolBars& bars = page.form->toolBars();
        // The toolbars are shown so their widgets can take focus.
        for (QToolBar* bar : bars.inSettingsOrder())
            bar->show();
        const QHash<QString, QWidget*> widgets{{"objectList", bars.objectList},
                                               {"pageTabs", page.form->pageTabs()},
                                               {"fontSizes", bars.fontSizes},
                                               {"valueBox", bars.valueBox}};
        widgets.value(focus)->setFocus();
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused && focused != page.editor().keyField());

        auto* field = qobject_cast<QLineEdit*>(focused);
        // For a combo box, the focused widget may be the box rather than its line edit, so the
        // line edit is looked up among its children.
        if (!field)
            field = focused->findChild<QLineEdit*>();

        QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
        // On the page, Ctrl+A grows the selection from one to two answers. In a text field, it
        // selects all the text and the page selection stays at one.
        QCOMPARE(page.editor().selection().count(), reachesThePage ? 2 : 1);
        if (!reachesThePage) {
            QVERIFY(!field->text().isEmpty());
            QCOMPARE(field->selectedText(), field->text());
        }
        QTest::keyClick(focused, Qt::Key_Delete);
        // Delete removes both selected answers, or, in a text field, clears the text and leaves
        // both answers.
        QCOMPARE(page.editor().components().size(), reachesThePage ? 0 : 2);
        if (!reachesThePage)
            QVERIFY(field->text().isEmpty());
    }

    void aComponentFreedElsewhereLeavesPageAndSelection() {
        PageFixture page;
        Component* a = page.place(T::TextLabel, {10, 10}, {60, 40});
        Component* b = page.place(T::TextLabel, {100, 50}, {150, 80});
        page.click(QPoint(15, 15), Qt::ShiftModifier);
        // Deleting the component directly removes it from the editor's list and from the
        // selection, and keys still move the remaining b.
        delete a;
        QCOMPARE(page.editor().components(), QList<Component*>{b});
        QCOMPARE(page.editor().selection().count(), 1);
        QTest::keyClick(page.editor().keyField(), Qt::Key_Right);
        QCOMPARE(b->pos(), QPoint(101, 50));
    }

    void choosingInTheObjectListSelects() {
        PageFixture page;
        Component* a = page.place(T::TextLabel, {10, 10}, {60, 40});
        Component* b = page.place(T::TextLabel, {100, 10}, {150, 40});
        QComboBox* list = page.form->toolBars().objectList;
        list->setCurrentIndex(1);
        // `setCurrentIndex` does not emit `textActivated`, so it is emitted by hand as a user's
        // choice would.
        emit list->textActivated(list->currentText());
        QVERIFY(a->select() && !b->select());
        QCOMPARE(page.editor().currentComponent(), a);
        // Entry 0 selects nothing and makes the canvas the current object.
        list->setCurrentIndex(0);
        emit list->textActivated(list->currentText());
        QVERIFY(!a->select());
        QCOMPARE(page.form->editorState().currentObject(), page.canvas());
    }
};

QTEST_MAIN(TestSelection)
#include "test_selection.moc"
