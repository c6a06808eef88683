/*
 * Tests the editor-side behaviour shared by components. It covers the per-state naming counter,
 * the insertion point, selection, and the frame and contour pens. It also covers how a component's
 * parts stack beneath it on a canvas, mouse and context-menu forwarding to a ComponentHost,
 * deletion and the factory. FakeHost records every mouse call it receives. placeLabel sets a label
 * up and puts it on a canvas. ShownPage puts a real window on screen so that QTest mouse events
 * travel through the window system to the labels. canvasOrder reads the canvas's widget children
 * in stacking order, bottom first, which the restacking tests compare against.
 */
#include "components/core/componentfactory.h"
#include "components/core/componenthost.h"
#include "components/core/editorstate.h"
#include "components/labels/exttextlabel.h"
#include "components/labels/scrolltextlabel.h"
#include "components/labels/textlabel.h"
#include "components/parts/shapepart.h"
#include "components/parts/textpart.h"

#include <QtTest>
#include <memory>

using namespace zl;

namespace {

// Stands in for the main window: records what reaches it.
struct FakeHost : ComponentHost {
    // One recorded mouse call: kind is "down", "move" or "up", and component points at the
    // component that reported it.
    struct Event {
        QString kind;
        Component* component;
        ComponentMouse mouse;
    };
    QList<Event> events;

    void ControlMouseDown(Component& c, const ComponentMouse& m) override {
        events.append({QStringLiteral("down"), &c, m});
    }
    void ControlMouseMove(Component& c, const ComponentMouse& m) override {
        events.append({QStringLiteral("move"), &c, m});
    }
    void ControlMouseUp(Component& c, const ComponentMouse& m) override {
        events.append({QStringLiteral("up"), &c, m});
    }
    // Edit notifications are accepted and ignored.
    void componentEdited(Component&) override {}
    // Keeps only press events, in the order they arrived.
    QList<Event> presses() const {
        QList<Event> found;
        for (const Event& event : events) {
            if (event.kind == QLatin1String("down"))
                found.append(event);
        }
        return found;
    }
};

// A label placed on a canvas the way the placer does it.
template <class Label>
Label* placeLabel(EditorState& state, QWidget& canvas, const QRect& bounds,
                  const QString& caption) {
    auto* label = new Label(&state);
    label->setBounds(bounds);
    label->setAutoSize(false);
    label->setCaption(caption);
    // Placing the label puts its parts and itself on the canvas as a group, as
    // partsLieBeneathTheComponentOnTheCanvas checks.
    label->PlaceOnPanel(&canvas);
    return label;
}

// A page canvas on screen whose components report to a fake host.
struct ShownPage {
    // Members are destroyed in reverse order, so the canvas goes first while the host and state it
    // refers to still exist.
    EditorState state;
    FakeHost host;
    QWidget canvas;

    TTextLabel* place(const QRect& bounds, const QString& caption) {
        auto* label = placeLabel<TTextLabel>(state, canvas, bounds, caption);
        label->setHost(&host);
        return label;
    }
    bool show() {
        canvas.resize(300, 200);
        canvas.show();
        // Returns false if the window is never exposed, and the tests then stop at their QVERIFY.
        return QTest::qWaitForWindowExposed(&canvas);
    }
};

// QWidget children are listed bottom to top, and raising or lowering a widget moves it within this
// list, so the result is the canvas's stacking order.
QWidgetList canvasOrder(const QWidget& canvas) {
    QWidgetList order;
    for (QObject* child : canvas.children()) {
        if (auto* widget = qobject_cast<QWidget*>(child))
            order.append(widget);
    }
    return order;
}

} // namespace

class TestComponent : public QObject {
    Q_OBJECT
private slots:
    // One counter in the EditorState numbers components of every class in turn, so the number runs
    // 1 to 4 across three label classes.
    void theCounterNamesComponentsOfAllClasses() {
        EditorState state;
        TTextLabel first(&state);
        TTextLabel second(&state);
        TExtTextLabel flashing(&state);
        TScrollTextLabel running(&state);
        // componentName joins the class's short name and the number with an underscore, and
        // displayName uses a class-specific prefix with the number.
        QCOMPARE(first.componentName(), "TextLabel_1");
        QCOMPARE(second.componentName(), "TextLabel_2");
        QCOMPARE(flashing.componentName(), "ExtTextLabel_3");
        QCOMPARE(running.componentName(), "ScrollTextLabel_4");
        QCOMPARE(second.displayName(), "Надпись 2");
        QCOMPARE(flashing.displayName(), "МигНадпись 3");
        QCOMPARE(running.displayName(), "БегНадпись 4");
        QCOMPARE(running.typeName(), "TScrollTextLabel");

        // Loading a page starts the numbers again.
        state.resetComponentCounter();
        TTextLabel reloaded(&state);
        QCOMPARE(reloaded.componentName(), "TextLabel_1");
    }

    void aNewComponentStandsAtTheInsertionPoint() {
        EditorState state;
        state.setInsertionPoint({13, 27});
        TTextLabel label(&state);
        // The insertion point set before construction becomes the new component's top-left corner.
        QCOMPARE(label.bounds().topLeft(), QPoint(13, 27));
    }

    void withoutAnEditorThereAreNoEditingParts() {
        // A null state gives number 0, no selection frame, no contour, and a stacking order
        // holding only the text part.
        TTextLabel label(nullptr);
        QCOMPARE(label.number(), 0);
        QVERIFY(!label.selectionFrame());
        QVERIFY(!label.moveContour());
        QCOMPARE(label.stackingOrder(), QWidgetList{label.textPart()});
    }

    void selectingMakesTheComponentCurrent() {
        EditorState state;
        TTextLabel label(&state);
        TTextLabel other(&state);
        state.setCurrentObject(&other);
        label.setSelect(true);
        // Selecting replaces whatever object was current.
        QCOMPARE(state.currentObject(), &label);
        label.setSelect(false);
        // Deselecting does not clear the current object.
        QCOMPARE(state.currentObject(), &label);
        QVERIFY(!label.select());
    }

    void selectionFrameLook_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QColor>("unselected");
        // Only the unselected frame colour differs between the label classes.
        QTest::newRow("label") << int(ComponentType::TextLabel) << QColor(160, 160, 164);
        QTest::newRow("flashing label")
            << int(ComponentType::ExtTextLabel) << QColor(255, 147, 147);
        QTest::newRow("running label")
            << int(ComponentType::ScrollTextLabel) << QColor(4, 191, 135);
    }
    void selectionFrameLook() {
        QFETCH(int, type);
        QFETCH(QColor, unselected);
        EditorState state;
        const std::unique_ptr<Component> label = createComponent(ComponentType(type), &state);
        label->setBounds({10, 20, 100, 30});

        const QPen idle = label->selectionFrame()->pen();
        QCOMPARE(idle.color(), unselected);
        // An unselected frame is a 1-pixel dashed line in the class colour.
        QCOMPARE(idle.style(), Qt::DashLine);
        QCOMPARE(idle.width(), 1);
        QCOMPARE(label->selectionFrame()->geometry(), label->bounds());

        label->setSelect(true);
        const QPen selected = label->selectionFrame()->pen();
        // Selection switches every class to a 2-pixel solid grey line.
        QCOMPARE(selected.color(), QColor(128, 128, 128));
        QCOMPARE(selected.style(), Qt::SolidLine);
        QCOMPARE(selected.width(), 2);
        // On labels the frame covers the bounds in both states.
        QCOMPARE(label->selectionFrame()->geometry(), label->bounds());

        label->setContourVisible(true);
        const QPen contour = label->moveContour()->pen();
        // The move contour is a dotted grey line.
        QCOMPARE(contour.style(), Qt::DotLine);
        QCOMPARE(contour.color(), QColor(128, 128, 128));
    }

    void partsLieBeneathTheComponentOnTheCanvas() {
        EditorState state;
        QWidget canvas;
        auto* label = placeLabel<TTextLabel>(state, canvas, {10, 10, 80, 20}, "a");
        auto* above = placeLabel<TTextLabel>(state, canvas, {20, 15, 80, 20}, "b");
        const QWidgetList aboveGroup{above->textPart(), above->selectionFrame(), above};
        QCOMPARE(canvasOrder(canvas),
                 QWidgetList({label->textPart(), label->selectionFrame(), label}) + aboveGroup);
        QVERIFY(label->textPart()->isVisibleTo(&canvas));
        QVERIFY(label->selectionFrame()->isVisibleTo(&canvas));
        // The contour does not exist until it is first shown.
        QVERIFY(!label->moveContour());
        QCOMPARE(label->textPart()->geometry(), QRect(10, 10, 80, 20));

        // The outline, made when it first shows, joins the group beneath
        // the component, and stays there hidden.
        label->setContourVisible(true);
        // Hiding keeps the contour in the group instead of deleting it.
        label->setContourVisible(false);
        const QWidgetList expected{label->textPart(), label->selectionFrame(), label->moveContour(),
                                   label};
        QCOMPARE(canvasOrder(canvas), expected + aboveGroup);
        QVERIFY(!label->moveContour()->isVisibleTo(&canvas));
    }

    void bringToFrontAndSendToBackMoveTheWholeGroup() {
        EditorState state;
        QWidget canvas;
        auto* first = placeLabel<TTextLabel>(state, canvas, {10, 10, 80, 20}, "a");
        auto* second = placeLabel<TExtTextLabel>(state, canvas, {20, 15, 80, 20}, "b");
        // A group is the parts from stackingOrder followed by the component itself.
        const QWidgetList firstGroup = first->stackingOrder() << first;
        const QWidgetList secondGroup = second->stackingOrder() << second;

        first->BringToFront();
        // Bringing to front moves the whole group above the other, keeping the order inside the
        // group.
        QCOMPARE(canvasOrder(canvas), secondGroup + firstGroup);
        first->SendToBack();
        QCOMPARE(canvasOrder(canvas), firstGroup + secondGroup);
        second->SendToBack();
        QCOMPARE(canvasOrder(canvas), secondGroup + firstGroup);
    }

    // The component lies above its parts, so a press on the drawn text
    // reaches the editor, whichever way the group was restacked.
    void aPressOnTheTextReachesTheHost() {
        ShownPage page;
        auto* label = page.place({40, 30, 120, 40}, "Надпись");
        page.place({0, 120, 200, 20}, "x");
        QVERIFY(page.show());

        // (45, 38) on the canvas is (5, 8) inside a label placed at (40, 30).
        const QPoint onText(45, 38);
        QWindow* window = page.canvas.windowHandle();
        // The label, not its text part, is the topmost widget at that point.
        QCOMPARE(page.canvas.childAt(onText), label);
        QTest::mouseClick(window, Qt::LeftButton, Qt::ShiftModifier, onText);
        // Sent to the back, the label still lies above its own parts, and the other label does not
        // overlap this point.
        label->SendToBack();
        QTest::mouseClick(window, Qt::RightButton, {}, onText);
        label->BringToFront();
        QTest::mouseClick(window, Qt::LeftButton, {}, onText);

        const auto presses = page.host.presses();
        QCOMPARE(presses.size(), 3);
        for (const auto& press : presses) {
            QCOMPARE(press.component, label);
            // Positions reach the host in the component's own coordinates.
            QCOMPARE(press.mouse.pos, QPoint(5, 8));
            QVERIFY(!press.mouse.doubleClick);
        }
        QCOMPARE(presses[0].mouse.modifiers, Qt::ShiftModifier);
        // Modifiers and button are passed through as pressed.
        QCOMPARE(presses[1].mouse.button, Qt::RightButton);
    }

    void theCanvasMenuStaysAwayFromAComponent() {
        struct Canvas : QWidget {
            int menus = 0;
            void contextMenuEvent(QContextMenuEvent*) override { ++menus; }
        } canvas;
        EditorState state;
        FakeHost host;
        auto* label = placeLabel<TTextLabel>(state, canvas, {10, 10, 100, 30}, "a");
        QContextMenuEvent onLabel(QContextMenuEvent::Mouse, QPoint(5, 5),
                                  label->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(label, &onLabel);
        // Without a host the event reaches the canvas's handler.
        QCOMPARE(canvas.menus, 1); // without a host the page handles it, as in the player
        label->setHost(&host);
        QApplication::sendEvent(label, &onLabel);
        // With a host set, the canvas gets no further menu event.
        QCOMPARE(canvas.menus, 1);
    }

    void theSecondPressOfADoubleClickIsMarked() {
        ShownPage page;
        page.place({10, 10, 100, 30}, "a");
        QVERIFY(page.show());
        QTest::mouseDClick(page.canvas.windowHandle(), Qt::LeftButton, {}, QPoint(20, 20));
        const auto presses = page.host.presses();
        // A double click delivers a press and release before the double-click press, so at least
        // two presses are recorded.
        QVERIFY(presses.size() >= 2);
        // Only the final press carries the double-click mark, and the sequence ends with a
        // release.
        QVERIFY(presses.last().mouse.doubleClick);
        QCOMPARE(page.host.events.last().kind, "up");
    }

    void theContourAloneFollowsADrag() {
        EditorState state;
        QWidget canvas;
        auto* label = placeLabel<TTextLabel>(state, canvas, {10, 10, 80, 20}, "a");
        label->setContourVisible(true);
        QVERIFY(label->moveContour()->isVisibleTo(&canvas));
        // While the contour shows, new bounds move only the contour; the text part stays where it
        // was.
        label->setBounds({50, 60, 80, 20});
        QCOMPARE(label->moveContour()->geometry(), QRect(50, 60, 80, 20));
        QCOMPARE(label->textPart()->geometry(), QRect(10, 10, 80, 20));

        label->setContourVisible(false);
        QVERIFY(!label->moveContour()->isVisibleTo(&canvas));
        // Hiding the contour moves the text part and the frame to the new bounds.
        QCOMPARE(label->textPart()->geometry(), QRect(50, 60, 80, 20));
        QCOMPARE(label->selectionFrame()->geometry(), QRect(50, 60, 80, 20));
    }

    void setNormalHidesTheFrame() {
        EditorState state;
        QWidget canvas;
        auto* label = placeLabel<TTextLabel>(state, canvas, {10, 10, 80, 20}, "a");
        label->SetNormal();
        // SetNormal hides the frame but leaves the text visible.
        QVERIFY(!label->selectionFrame()->isVisibleTo(&canvas));
        QVERIFY(label->textPart()->isVisibleTo(&canvas));
    }

    void deletingAComponentFreesItsParts() {
        EditorState state;
        QWidget canvas;
        auto* label = placeLabel<TTextLabel>(state, canvas, {10, 10, 80, 20}, "a");
        QPointer<QWidget> part = label->textPart();
        QPointer<QWidget> frame = label->selectionFrame();
        delete label;
        // Deleting the component also deletes its text part and frame, so both pointers become
        // null.
        QVERIFY(!part);
        QVERIFY(!frame);
        // Nothing from the label is left on the canvas.
        QVERIFY(canvasOrder(canvas).isEmpty());
    }

    void onlyBuiltClassesAreMade() {
        EditorState state;
        int built = 0;
        for (const ComponentTypeInfo& info : componentTypes()) {
            const std::unique_ptr<Component> made = createComponent(info.type, &state);
            // createComponent returns null exactly for the types isComponentBuilt rejects.
            QCOMPARE(bool(made), isComponentBuilt(info.type));
            if (made) {
                // A made component's typeName matches its entry in the type table.
                QCOMPARE(made->typeName(), info.typeName);
                ++built;
            }
        }
        QVERIFY(isComponentBuilt(ComponentType::ScrollTextLabel));
        QVERIFY(isComponentBuilt(ComponentType::Input));
        QVERIFY(isComponentBuilt(ComponentType::ImageLabel));
        QVERIFY(isComponentBuilt(ComponentType::FormulaAnswer));
        // Classes not built take no number.
        QCOMPARE(state.componentCounter(), built);
    }

    void theObjectListStartsWithThePage() {
        EditorState state;
        // The list always begins with the page's own entry, which removeObjectListEntry does not
        // drop.
        QCOMPARE(state.objectListEntries(), QStringList{"Фон"});
        state.addObjectListEntry("Надпись 1");
        state.addObjectListEntry("МигНадпись 2");
        state.removeObjectListEntry("Надпись 1");
        state.removeObjectListEntry("Фон");
        QCOMPARE(state.objectListEntries(), (QStringList{"Фон", "МигНадпись 2"}));
        // The row counts from 0, so the first added entry that is still present sits at row 1
        // after the page entry.
        QCOMPARE(state.objectListRow("МигНадпись 2"), 1);
        state.resetObjectList();
        // Resetting leaves only the page entry.
        QCOMPARE(state.objectList()->stringList(), QStringList{"Фон"});
    }
};

// QTEST_MAIN builds the test program's main function, which runs every private slot of
// TestComponent.
QTEST_MAIN(TestComponent)
#include "test_component.moc"
