/*
 * Keeps a transparent widget and its parts, which are sibling widgets on the canvas, in step.
 * Every change of bounds, selection or outline runs layOut, which lets the class lay out its
 * content parts and then places the selection frame around the bounds. Edits reach the host
 * through noteEdited, and mouse events through the host's ControlMouse calls. UpdateGuard and
 * m_painting stop layOut from running inside itself or before a batch of changes ends. While the
 * move outline shows, only the outline follows the bounds.
 */
#include "components/core/component.h"

#include "components/core/componenthost.h"
#include "components/core/editorstate.h"
#include "components/parts/shapepart.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <algorithm>

namespace zl {
namespace {

const QColor kSelectedFrameColor(128, 128, 128);
const QColor kContourColor(128, 128, 128);

ComponentMouse mouseOf(const QMouseEvent* event, bool doubleClick) {
    return {event->position().toPoint(), event->button(), event->buttons(), event->modifiers(),
            doubleClick};
}

QRect grown(const QRect& rect, int by) {
    return rect.adjusted(-by, -by, by, by);
}

} // namespace

// With an editor state the component starts as an empty rectangle at the insertion point, takes
// the next counter value for its name and gets a selection frame styled as unselected.
Component::Component(ComponentType type, EditorState* editor) : m_type(type), m_editor(editor) {
    setMouseTracking(true);
    if (m_editor) {
        setGeometry(QRect(m_editor->insertionPoint(), QSize(0, 0)));
        m_number = m_editor->nextComponentNumber();
        setObjectName(componentNameFor(type, m_number));
        m_frame = new ShapePart;
        m_parts.push_back({m_frame.data(), true});
        styleFrame();
    } else {
        setGeometry(QRect());
    }
}

// The parts are siblings rather than children, so the component deletes them itself; a part
// already deleted elsewhere reads as null through QPointer, and deleting null does nothing.
Component::~Component() {
    for (Part& part : m_parts)
        delete part.widget;
}

void Component::setBounds(const QRect& bounds) {
    // The edit is reported only for a real change, but the parts are laid out every time.
    const bool changed = bounds != geometry();
    setGeometry(bounds);
    if (changed)
        noteEdited();
    layOut();
}

void Component::setLeft(int left) {
    setBounds(QRect(QPoint(left, y()), size()));
}

void Component::setTop(int top) {
    setBounds(QRect(QPoint(x(), top), size()));
}

void Component::setWidth(int width) {
    setBounds(QRect(pos(), QSize(width, height())));
}

void Component::setHeight(int height) {
    setBounds(QRect(pos(), QSize(width(), height)));
}

// Unlike setBounds this neither reports an edit itself nor calls layOut.
void Component::resizeBounds(const QSize& size) {
    setGeometry(QRect(pos(), size));
}

void Component::setSelect(bool select) {
    m_select = select;
    if (select && m_editor)
        m_editor->setCurrentObject(this);
    styleFrame();
    layOut();
}

void Component::styleFrame() {
    if (!m_frame)
        return;
    if (m_select)
        m_frame->setPen(QPen(kSelectedFrameColor, 2, Qt::SolidLine));
    else
        m_frame->setPen(QPen(typeInfo().frameColor, 1, Qt::DashLine));
}

void Component::setContourVisible(bool visible) {
    // Hiding an outline never made does nothing, and without an editor state no outline is ever
    // made.
    if (!m_editor || (!m_contour && !visible))
        return;
    if (!m_contour)
        makeContour();
    m_contourVisible = visible;
    setPartShown(m_contour, visible);
    layOut();
}

// On the canvas the outline goes where the class's stacking order puts it.
void Component::makeContour() {
    m_contour = new ShapePart;
    m_contour->setPen(QPen(kContourColor, 1, Qt::DotLine));
    m_parts.push_back({m_contour.data(), false});
    // Without a canvas yet the outline is only listed; PlaceOnPanel later parents it together with
    // the other parts.
    QWidget* canvas = parentWidget();
    if (!canvas)
        return;
    m_contour->setParent(canvas);
    // The component is appended so the outline always has a widget above it to stack under; in the
    // base order the outline is last, so it goes directly under the component.
    const QList<QWidget*> order = stackingOrder() << this;
    m_contour->stackUnder(order.at(order.indexOf(m_contour) + 1));
}

Component::UpdateGuard::UpdateGuard(Component& component) : m_component(component) {
    ++m_component.m_updateDepth;
}

Component::UpdateGuard::~UpdateGuard() {
    // Only the outermost guard lays out, and only if a layout was asked for meanwhile; it calls
    // layOut rather than Paint, so no edit is reported here.
    if (--m_component.m_updateDepth == 0 && m_component.m_paintPending) {
        m_component.m_paintPending = false;
        m_component.layOut();
    }
}

void Component::noteEdited() {
    if (m_host)
        m_host->componentEdited(*this);
}

void Component::Paint() {
    noteEdited();
    layOut();
}

void Component::layOut() {
    // A re-entry, such as a move or resize event raised by layoutParts itself, returns at once.
    if (m_painting)
        return;
    if (m_updateDepth > 0) {
        // Under an UpdateGuard the request is kept for the last guard to carry out.
        m_paintPending = true;
        return;
    }
    // The rollback restores m_painting when layOut returns, including on the early return below.
    const QScopedValueRollback guard(m_painting, true);
    // While the outline shows, only it follows the bounds, grown by contourOutset; the content and
    // the frame stay put.
    if (m_contourVisible) {
        m_contour->setGeometry(grown(geometry(), contourOutset()));
        return;
    }
    // The class lays out first because a self-sizing class may change the bounds that the frame is
    // then grown from.
    layoutParts();
    placeFrame();
}

void Component::placeFrame() {
    if (!m_frame)
        return;
    const FrameOutset outset = typeInfo().frameOutset;
    // E.g. an answer (outset 1, 2) with bounds 10,10 100x30 gets its frame at 9,9 102x32
    // unselected and at 8,8 104x34 selected.
    m_frame->setGeometry(grown(geometry(), m_select ? outset.selected : outset.unselected));
}

void Component::SetNormal() {
    setPartShown(m_frame, false);
}

void Component::addContentPart(QWidget* part) {
    // Content parts let presses through to the component stacked above them.
    part->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_parts.push_back({part, true});
}

QList<QWidget*> Component::contentParts() const {
    QList<QWidget*> parts;
    for (const Part& part : m_parts) {
        // The frame and the outline are left out, and parts deleted elsewhere read as null and are
        // skipped.
        if (part.widget && part.widget != m_frame && part.widget != m_contour)
            parts.append(part.widget);
    }
    return parts;
}

QList<QWidget*> Component::stackingOrder() const {
    QList<QWidget*> order = contentParts();
    if (m_frame)
        order << m_frame << m_contour;
    return madeParts(order);
}

QList<QWidget*> Component::madeParts(QList<QWidget*> parts) {
    parts.removeAll(nullptr);
    return parts;
}

void Component::setPartShown(QWidget* part, bool shown) {
    // The flag is stored even for a part not yet on a canvas, so that showPart can apply it when
    // PlaceOnPanel moves the part.
    for (Part& slot : m_parts) {
        if (slot.widget == part)
            slot.shown = shown;
    }
    if (part && part->parentWidget())
        part->setVisible(shown);
}

bool Component::isPartShown(const QWidget* part) const {
    return std::any_of(m_parts.begin(), m_parts.end(),
                       [part](const Part& slot) { return slot.widget == part && slot.shown; });
}

void Component::showPart(QWidget* part) {
    // A widget that is not among the parts counts as hidden.
    part->setVisible(isPartShown(part));
}

void Component::PlaceOnPanel(QWidget* canvas) {
    // A widget keeps its geometry but not its visibility when it changes parent.
    for (QWidget* part : stackingOrder()) {
        // Going bottom first, each part lands at the top of the canvas's children as it is
        // parented, so the parts end up in stacking order.
        const QRect geometry = part->geometry();
        part->setParent(canvas);
        part->setGeometry(geometry);
        showPart(part);
    }
    // The component goes last so it lies above all its parts and receives the presses.
    const QRect bounds = geometry();
    setParent(canvas);
    setGeometry(bounds);
    show();
}

void Component::BringToFront() {
    // Raising bottom first keeps the parts' order, and the component is raised over them last.
    for (QWidget* part : stackingOrder())
        part->raise();
    raise();
}

void Component::SendToBack() {
    // Lowering the component first and then the parts from the top down leaves the bottom part
    // lowest and the component still just above its own parts.
    lower();
    const QList<QWidget*> order = stackingOrder();
    for (auto part = order.rbegin(); part != order.rend(); ++part)
        (*part)->lower();
}

// A widget shown for the first time hears of the geometry it was given while
// hidden, as a move from where it already is: no change.
void Component::moveEvent(QMoveEvent* event) {
    if (event->oldPos() != event->pos())
        noteEdited();
    layOut();
}

void Component::resizeEvent(QResizeEvent* event) {
    // An invalid old size marks the first resize, which is no edit.
    if (event->oldSize().isValid() && event->oldSize() != event->size())
        noteEdited();
    layOut();
}

void Component::mousePressEvent(QMouseEvent* event) {
    // Without a host, as in the player, the ignored event goes on to the canvas.
    if (!m_host)
        return event->ignore();
    m_host->ControlMouseDown(*this, mouseOf(event, false));
}

void Component::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click reaches the host as a second press with the flag set.
    if (!m_host)
        return event->ignore();
    m_host->ControlMouseDown(*this, mouseOf(event, true));
}

void Component::mouseMoveEvent(QMouseEvent* event) {
    if (!m_host)
        return event->ignore();
    m_host->ControlMouseMove(*this, mouseOf(event, false));
}

void Component::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_host)
        return event->ignore();
    m_host->ControlMouseUp(*this, mouseOf(event, false));
}

// The host opens the component menu on the right-button press; the canvas's
// own menu must not follow.
void Component::contextMenuEvent(QContextMenuEvent* event) {
    event->setAccepted(m_host != nullptr);
}

StoredProperty Component::topKey() {
    // The setters go through setBounds, so a value read from the page file lays the parts out
    // again and reports an edit when it differs.
    return stored::integer<Component>(QStringLiteral("Top"), 0, &Component::y, &Component::setTop);
}

StoredProperty Component::leftKey() {
    return stored::integer<Component>(QStringLiteral("Left"), 0, &Component::x,
                                      &Component::setLeft);
}

StoredProperty Component::widthKey() {
    return stored::integer<Component>(QStringLiteral("Width"), 100, &Component::width,
                                      &Component::setWidth)
        .absentFromSetting(QStringLiteral("DefWidth"));
}

StoredProperty Component::heightKey() {
    return stored::integer<Component>(QStringLiteral("Height"), 30, &Component::height,
                                      &Component::setHeight)
        .absentFromSetting(QStringLiteral("DefHeight"));
}

PropertyList Component::boundsKeys() {
    return {topKey(), leftKey(), widthKey(), heightKey()};
}

} // namespace zl
