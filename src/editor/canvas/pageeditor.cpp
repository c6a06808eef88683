/*
 * Edits the current page on the canvas: canvas mouse and wheel events and the key field's key
 * presses arrive through eventFilter, while components report their own presses through the
 * ComponentHost calls such as ControlMouseDown. m_page keeps the components in page order, and
 * m_selection keeps records that index into it, so the selection is rebuilt whenever m_page
 * changes. A press on the bare canvas anchors the band at the insertion point held in m_state, a
 * move stretches it, and a release snaps it to the grid and then either places the checked palette
 * tool's component, rebuilds the selection with the cursor tool, or switches back to the cursor
 * tool. The current object, the insertion point and the object list model live in the shared
 * EditorState, so other parts of the editor see what this code sets there.
 */
#include "editor/canvas/pageeditor.h"

#include "components/answers/choiceanswer.h"
#include "components/core/component.h"
#include "components/core/editorstate.h"
#include "components/parts/shapepart.h"
#include "editor/canvas/commandmenu.h"
#include "editor/canvas/componentmenu.h"
#include "editor/canvas/gridpainter.h"
#include "editor/canvas/pagecanvas.h"
#include "editor/canvas/pagekeyboard.h"
#include "editor/commands/typesets.h"
#include "editor/window/componentpalette.h"
#include "editor/window/mainactions.h"
#include "editor/window/maintoolbars.h"
#include "editor/window/mainwindow.h"
#include "editor/window/pagetabs.h"
#include "platform/gui/dialogservice.h"
#include "project/model/pagekinds.h"
#include "project/model/project.h"
#include "shell/programsettings.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace zl {
namespace {

using T = ComponentType;

// The grey of the band's dotted outline, the same grey PageCanvas draws its border in.
const QColor kBandColor(128, 128, 128);

QString rectText(const QRect& rect) {
    // Text for status panel 1; QRect(10, 20, 30, 40) gives " координаты: 10 x 20, размеры: 30 x
    // 40".
    return QStringLiteral(" координаты: %1 x %2, размеры: %3 x %4")
        .arg(rect.left())
        .arg(rect.top())
        .arg(rect.width())
        .arg(rect.height());
}

bool onlyLeftButton(Qt::MouseButtons buttons) {
    // Left held with neither right nor middle; a left plus right drag gives false, so it neither
    // resizes nor drags.
    return (buttons & Qt::LeftButton) && !(buttons & (Qt::RightButton | Qt::MiddleButton));
}

// The rectangle between two corners, whichever way the author dragged.
QRect spanned(const QPoint& from, const QPoint& to) {
    // From (50, 40) to (20, 60) gives top left (20, 40) and size 30 x 20.
    return QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                 QSize(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())));
}

// Where a block of this size may stand: wholly on the canvas, and at its top
// left corner where it is larger.
QPoint keptOnCanvas(const QPoint& topLeft, const QSize& size, const QSize& canvas) {
    // The min caps the corner at canvas minus size and the max then floors it at 0; on a 400-wide
    // canvas a 100-wide block at x 350 goes to 300, and a 500-wide block gives -100, floored to 0.
    return QPoint(std::max(std::min(topLeft.x(), canvas.width() - size.width()), 0),
                  std::max(std::min(topLeft.y(), canvas.height() - size.height()), 0));
}

// A mouse-resized extent: the pointer's position on the grid, at least the
// minimum on the grid, and never past the canvas edge.
int resizedExtent(int pointer, int current, int minimum, int room, int step) {
    // A pointer at 0 or less keeps the current extent, unless the minimum check below replaces it.
    int extent = current;
    if (pointer > 0)
        extent = GridPainter::snap(pointer, step);
    // A pointer short of the minimum gives the snapped minimum, whatever the current extent.
    if (pointer < minimum)
        extent = GridPainter::snap(minimum, step);
    // The cap comes after snapping, so when the room is smaller it wins, even below the minimum or
    // off the grid.
    return std::min(extent, room);
}

std::optional<EditorCommand> doubleClickCommand(ComponentType type,
                                                Qt::KeyboardModifiers modifiers) {
    using C = EditorCommand;
    // The checks run in order, so Ctrl on a TextLabel gives Font before the plain Text rule, and
    // an EditAnswer gives Font with Ctrl and Settings without it.
    if ((modifiers & Qt::ControlModifier) &&
        isOneOf(type, {T::TextLabel, T::ExtTextLabel, T::ScrollTextLabel, T::TextAnswer,
                       T::EditAnswer, T::UniversalButton}))
        return C::Font;
    // Alt on a typed answer opens its actions in place of its text.
    if ((modifiers & Qt::AltModifier) && type == T::TextAnswer)
        return C::Actions;
    if (isOneOf(type, {T::TextLabel, T::ExtTextLabel, T::ScrollTextLabel, T::Formula, T::TextAnswer,
                       T::FormulaAnswer, T::UniversalButton, T::Excel}))
        return C::Text;
    if (isOneOf(type, {T::ImageLabel, T::ImageAnswer, T::Flash}))
        return C::Load;
    if (type == T::QTimer)
        return C::Actions;
    if (isOneOf(type,
                {T::Anchor, T::Group, T::EditAnswer, T::MyBevel, T::Input, T::Checked, T::Number}))
        return C::Settings;
    // Any other type gives nothing, and the double-click runs no command.
    return std::nullopt;
}

} // namespace

PageEditor::PageEditor(MainWindow& form, EditorState& state)
    : QObject(&form), m_canvas(form.canvas()), m_tabs(form.pageTabs()), m_state(state),
      m_settings(form.settings()), m_project(form.project()), m_actions(form.actions()),
      m_toolBars(form.toolBars()), m_statusPanels{form.statusPanel(0), form.statusPanel(1)},
      m_placer(state, form.settings(), form.project()) {
    // The grid, band shape and key field must exist first: applySettings uses m_grid and
    // PageKeyboard is built on this editor.
    createCanvasParts(form);
    m_menu = new ComponentMenu(m_commands, &form);
    createCanvasMenu(&form);
    m_keyboard = std::make_unique<PageKeyboard>(*this);
    // A command may change the page in ways no component reports (what a
    // dialog keeps, the page order), so each one that may is taken for a change.
    m_commands.setEditListener([this] { notePageEdited(); });
    registerCommands();
    connectCommands();
    applySettings();
}

// Unhooks each component from this editor, the host addComponent gave it; the components
// themselves are not freed here.
PageEditor::~PageEditor() {
    for (Component* component : m_page)
        component->setHost(nullptr);
}

void PageEditor::createCanvasParts(MainWindow& form) {
    // Mouse tracking delivers moves with no button held, which offerCanvasZones needs to show the
    // edge cursors.
    m_canvas->setMouseTracking(true);
    m_canvas->installEventFilter(this);

    // The grid is a child covering the canvas, lowered beneath the components; canvasResized keeps
    // its geometry in step.
    m_grid = new GridPainter(m_canvas);
    m_grid->setGeometry(m_canvas->rect());
    m_grid->lower();

    // Hidden until a left press on the canvas starts a band.
    m_bandShape = new ShapePart(m_canvas);
    m_bandShape->setObjectName(QStringLiteral("Shape"));
    m_bandShape->setPen(QPen(kBandColor, 1, Qt::DotLine));
    m_bandShape->hide();

    // Off-screen, so the canvas keys work while no visible control has the focus.
    m_keyField = new QLineEdit(&form);
    m_keyField->setObjectName(QStringLiteral("Edit1"));
    // Read-only, so keys typed into it never change its text; its filter hands each press to
    // PageKeyboard.
    m_keyField->setReadOnly(true);
    m_keyField->setGeometry(-1000, 0, 100, 20);
    m_keyField->installEventFilter(this);
}

void PageEditor::createCanvasMenu(QWidget* parent) {
    using C = EditorCommand;
    // The bare canvas's right-click menu, each entry tied to an EditorCommand run through
    // m_commands.
    m_canvasMenu = new CommandMenu(m_commands, QStringLiteral("PopupMenuMyPanel"), parent);
    QMenu* menu = m_canvasMenu->menu();
    m_canvasMenu->addEntry(menu, QStringLiteral("Вставить"), C::Paste);
    m_canvasMenu->addEntry(menu, QStringLiteral("Выделить все"), C::SelectAll);
    menu->addSeparator();
    m_canvasMenu->addEntry(menu, QStringLiteral("Цвет фона"), C::FillColor);
    m_canvasMenu->addEntry(menu, QStringLiteral("Действия"), C::Actions);
    m_canvasMenu->addEntry(menu, QStringLiteral("Условие"), C::Condition);
    menu->addSeparator();
    m_canvasMenu->addEntry(menu, QStringLiteral("Очистить вопрос"), C::ClearPage);
}

void PageEditor::connectCommands() {
    for (const PaletteTool& tool : kPaletteTools) {
        const QString typeName = QString::fromLatin1(tool.typeName);
        // The dereference needs componentTypeNamed to know every type name listed in
        // kPaletteTools.
        const ComponentType type = *componentTypeNamed(typeName);
        connect(m_actions.componentMenuEntries.value(typeName), &QAction::triggered, this,
                [this, type] { placeFromMenu(type); });
    }
    // The object list shows the state's model; choosing an entry goes to chooseObject.
    m_toolBars.objectList->setModel(m_state.objectList());
    connect(m_toolBars.objectList, &QComboBox::textActivated, this, &PageEditor::chooseObject);
    connect(m_actions.editSelectAll, &QAction::triggered, this,
            [this] { m_commands.run(EditorCommand::SelectAll); });
    connect(m_actions.editDeselectAll, &QAction::triggered, this, &PageEditor::deselectAll);
    for (QAction* action : {m_actions.editSelectAll, m_actions.editDeselectAll})
        action->setEnabled(true);
    // A canvas resize moves the grid and the status rectangle with it; a new current object
    // refreshes panel 1.
    connect(m_canvas, &PageCanvas::resized, this, &PageEditor::canvasResized);
    connect(&m_state, &EditorState::currentObjectChanged, this, &PageEditor::showCurrentRect);
}

void PageEditor::registerCommands() {
    m_commands.add(EditorCommand::BringForward, [this] { bringForward(); });
    m_commands.add(EditorCommand::SendBack, [this] { sendBack(); });
    m_commands.add(EditorCommand::SelectAll, [this] { selectAll(); });
}

void PageEditor::applySettings() {
    // The step and visibility of the grid and the smallest component size come from the general
    // settings.
    m_grid->setStep(m_settings.general.setka);
    m_grid->setVisible(m_settings.general.showGrid);
    m_state.setMinimumSize({m_settings.general.minWidth, m_settings.general.minHeight});
}

int PageEditor::gridStep() const {
    // The step snapping uses, passed through GridPainter::usableStep rather than taken raw from
    // the setting.
    return GridPainter::usableStep(m_settings.general.setka);
}

Component* PageEditor::currentComponent() const {
    // Null when the current object is the canvas or anything else that is not a Component.
    return qobject_cast<Component*>(m_state.currentObject());
}

void PageEditor::notePageEdited() {
    // The flag stays set until forgetEdits; the signal goes out on every change.
    m_pageEdited = true;
    emit pageChanged();
}

Component* PageEditor::currentSample() const {
    Component* current = currentComponent();
    // A sample is a current component hosted elsewhere, not by this editor.
    return current && current->host() != this ? current : nullptr;
}

QList<Component*> PageEditor::targets() const {
    // A sample wins over the selection; otherwise the selected components come in record order.
    if (Component* sample = currentSample())
        return {sample};
    QList<Component*> selected;
    for (const SelectionRecord& record : m_selection.records())
        selected.append(m_page.at(record.index));
    return selected;
}

Component* PageEditor::addComponent(std::unique_ptr<Component> component) {
    // Released from the unique_ptr: from here it is freed by removeComponent, clearPage or whoever
    // deletes it, and the destroyed handler notes each case.
    Component* added = component.release();
    added->PlaceOnPanel(m_canvas);
    added->setHost(this);
    m_page.append(added);
    m_state.addObjectListEntry(added->displayName());
    added->setCursor(Qt::ArrowCursor);
    // The filter lets a wheel turned over the component reach PageKeyboard.
    added->installEventFilter(this);
    // Whoever frees a component, the page order and the selection list must
    // not keep it.
    connect(added, &QObject::destroyed, this, [this, added] {
        m_page.removeOne(added);
        // Record indexes point into m_page, so the selection is rebuilt after the removal; the
        // empty band selects nothing new.
        m_selection.rebuild(m_page, QRect());
        notePageEdited();
    });
    notePageEdited();
    return added;
}

Component* PageEditor::addPasted(std::unique_ptr<Component> component) {
    Component* pasted = addComponent(std::move(component));
    // Selected before componentPlaced goes out, as a component the author placed would be.
    pasted->setSelect(true);
    emit componentPlaced(pasted);
    return pasted;
}

void PageEditor::removeComponent(Component* component) {
    // The canvas becomes current first, so the state never holds the freed component.
    if (m_state.currentObject() == component)
        makeCanvasCurrent();
    // The object list entry goes before the delete, while the display name can still be read.
    m_state.removeObjectListEntry(component->displayName());
    delete component;
}

void PageEditor::clearPage() {
    deselectAll();
    // m_page is emptied before the deletes, so each destroyed handler finds nothing to remove and
    // rebuilds over an empty page.
    const QList<Component*> page = std::exchange(m_page, {});
    qDeleteAll(page);
    m_state.resetObjectList();
    makeCanvasCurrent();
}

// ---- Selection ----

void PageEditor::deselectAll() {
    hideContours();
    // Laid out again, an unselected component would only measure its text.
    for (Component* component : m_page) {
        if (component->select())
            component->setSelect(false);
    }
    // The pending size goes back to 0 x 0, so the next rebuild's band selects nothing new.
    m_selection.clear();
    m_toolBars.objectList->setCurrentIndex(0);
    m_pendingSize = QSize(0, 0);
    emit selectionChanged();
}

void PageEditor::selectAll() {
    // A band from (0, 0) the size of the canvas, so the rebuild selects every component
    // overlapping it.
    m_state.setInsertionPoint(QPoint(0, 0));
    m_pendingSize = m_canvas->size();
    rebuildSelection();
}

void PageEditor::rebuildSelection() {
    // After a plain click the pending size is 0 x 0, and only components already marked selected
    // are listed.
    m_selection.rebuild(m_page, QRect(m_state.insertionPoint(), m_pendingSize));
    // Each record in turn becomes current, so the last listed component stays current.
    for (const SelectionRecord& record : m_selection.records())
        m_state.setCurrentObject(m_page[record.index]);
    if (m_selection.count() == 0)
        makeCanvasCurrent();
    showInObjectList();
    // The key field takes the focus, so arrow keys now go to PageKeyboard.
    m_keyField->setFocus();
    showCurrentRect();
    emit selectionChanged();
}

void PageEditor::showInObjectList() {
    QComboBox* list = m_toolBars.objectList;
    // No selection shows row 0, one selected component shows its own row, and several show -1,
    // which leaves no entry current.
    switch (m_selection.count()) {
    case 0:
        list->setCurrentIndex(0);
        break;
    case 1:
        list->setCurrentIndex(
            m_state.objectListRow(m_page[m_selection.records().first().index]->displayName()));
        break;
    default:
        list->setCurrentIndex(-1);
        break;
    }
}

void PageEditor::computeBox(bool showContours) {
    m_selection.computeBox(m_page);
    // The box is always computed; contours show only when asked for and the contour setting is on.
    if (!showContours || !m_settings.general.konturs)
        return;
    for (const SelectionRecord& record : m_selection.records())
        m_page[record.index]->setContourVisible(true);
}

void PageEditor::refreshSelectionDisplay() {
    hideContours();
    computeBox();
}

void PageEditor::hideContours() {
    for (Component* component : m_page) {
        if (component->contourVisible())
            component->setContourVisible(false);
    }
}

void PageEditor::moveBoxTo(const QPoint& topLeft) {
    m_selection.moveBox(m_page, topLeft);
}

void PageEditor::makeCanvasCurrent() {
    m_state.setCurrentObject(m_canvas);
    showCurrentRect();
}

void PageEditor::chooseObject(const QString& displayName) {
    deselectAll();
    // The list shows display names, while components are matched by componentName.
    const QString name = ComponentNameOf(displayName);
    const auto chosen = std::find_if(m_page.begin(), m_page.end(), [&name](Component* component) {
        return component->componentName() == name;
    });
    // "Фон", or an entry whose component is gone: the page.
    if (name.isEmpty() || chosen == m_page.end()) {
        makeCanvasCurrent();
        return;
    }
    (*chosen)->setSelect(true);
    rebuildSelection();
}

// ---- Status bar ----

void PageEditor::showPointer(const QPoint& canvasPos) {
    // Panel 0 shows the pointer in canvas coordinates.
    m_statusPanels[0]->setText(QStringLiteral(" %1 x %2").arg(canvasPos.x()).arg(canvasPos.y()));
}

void PageEditor::showCurrentRect() {
    // With a current object that is neither a component nor the canvas, panel 1 keeps its old
    // text.
    if (const Component* component = currentComponent())
        m_statusPanels[1]->setText(rectText(component->bounds()));
    else if (m_state.currentObject() == m_canvas)
        m_statusPanels[1]->setText(rectText(m_canvas->rect()));
}

// ---- Events ----

bool PageEditor::eventFilter(QObject* watched, QEvent* event) {
    // Returns what PageKeyboard returns, so a key it handles goes no further.
    if (watched == m_keyField && event->type() == QEvent::KeyPress)
        return m_keyboard->keyDown(static_cast<QKeyEvent*>(event));
    // Turned over a component or the bare canvas, the wheel changes the value
    // box or the font size; it never scrolls the page.
    if (event->type() == QEvent::Wheel &&
        (watched == m_canvas || qobject_cast<Component*>(watched))) {
        m_keyboard->wheel(static_cast<QWheelEvent*>(event));
        return true;
    }
    // Events of components and the key field pass on unchanged.
    if (watched != m_canvas)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // A double-click on the canvas is taken as one more press.
    case QEvent::MouseButtonDblClick:
        canvasMouseDown(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseMove:
        canvasMouseMove(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        canvasMouseUp();
        return true;
    default:
        // Other canvas events, paint and resize among them, still reach the canvas.
        return false;
    }
}

// ---- The canvas and placement ----

void PageEditor::canvasMouseDown(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const Qt::MouseButtons buttons = event->buttons();
    // A middle press only empties the band: the selection and the current object stay as they
    // were.
    if (buttons & Qt::MiddleButton) {
        m_band.setSize(QSize(0, 0));
        return;
    }
    makeCanvasCurrent();
    m_keyField->setFocus();
    // Shift keeps the selection, so a band can add to it.
    if (!(event->modifiers() & Qt::ShiftModifier))
        deselectAll();
    // offerCanvasZones leaves a non-arrow cursor only near the right or bottom edge, so a left
    // press there resizes the canvas instead of starting a band.
    if (event->button() == Qt::LeftButton && m_canvas->cursor().shape() != Qt::ArrowCursor) {
        startCanvasResize();
        return;
    }
    // The insertion point is the band's anchor, which every move spans from.
    m_band = QRect(pos, QSize(0, 0));
    m_state.setInsertionPoint(pos);
    const bool left = buttons & Qt::LeftButton;
    const bool right = buttons & Qt::RightButton;
    if (left && !right) {
        // The band outline is raised above the components, with the grid kept beneath them.
        m_bandShape->raise();
        m_grid->lower();
        m_bandShape->setGeometry(m_band);
        m_bandShape->show();
    }
    if (right && !left) {
        // The record list is emptied; without Shift deselectAll has already cleared the
        // components' marks.
        m_selection.clear();
        // The band has no actions of its own.
        m_canvasMenu->entry(QStringLiteral("Действия"))->setVisible(!m_canvas->headerMode());
        m_canvasMenu->popup(event->globalPosition().toPoint());
    }
}

void PageEditor::canvasMouseMove(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const Qt::MouseButtons buttons = event->buttons();
    showPointer(pos);
    // While the canvas is being resized, moves only resize it, and only under the left button
    // alone.
    if (m_resizingCanvas) {
        if (onlyLeftButton(buttons))
            resizeCanvas(pos);
        return;
    }
    // Edge cursors are offered with no left or middle button held, so a right drag may still
    // change them.
    if (!(buttons & (Qt::LeftButton | Qt::MiddleButton)))
        offerCanvasZones(pos);
    // A left or right drag stretches the band from the anchor; the outline shows only for a left
    // press.
    if (buttons != Qt::NoButton && !(buttons & Qt::MiddleButton)) {
        m_band = spanned(m_state.insertionPoint(), pos);
        m_bandShape->setGeometry(m_band);
    }
}

void PageEditor::canvasMouseUp() {
    m_bandShape->hide();
    m_canvas->update();
    // A plain click leaves a 0 x 0 band, and the insertion point and pending size stay as they
    // are.
    if (m_band.width() != 0 || m_band.height() != 0) {
        const int step = gridStep();
        m_band = QRect(
            GridPainter::snap(m_band.left(), step), GridPainter::snap(m_band.top(), step),
            GridPainter::snap(m_band.width(), step), GridPainter::snap(m_band.height(), step));
        // The snapped band becomes the insertion point and pending size that rebuildSelection and
        // placeComponent use.
        m_state.setInsertionPoint(m_band.topLeft());
        m_pendingSize = m_band.size();
    }
    // finishRelease still runs after a canvas resize; resizeCanvas left the band empty, so no band
    // was snapped.
    if (m_resizingCanvas)
        finishCanvasResize();
    finishRelease();
}

void PageEditor::finishRelease() {
    // A checked component tool places its type, the cursor tool selects, and with neither checked
    // the cursor tool is checked again.
    if (const std::optional<ComponentType> type = chosenComponentTool()) {
        placeComponent(*type);
    } else if (m_actions.cursorTool->isChecked()) {
        rebuildSelection();
        // Contours show only between a press on a component and its release:
        // shown here, they would stay while the keys move the components.
        computeBox(false);
    } else {
        chooseSelectionTool();
    }
}

void PageEditor::placeFromMenu(ComponentType type) {
    // deselectAll leaves the pending size at 0 x 0, and the empty band keeps the insertion point
    // where it was.
    deselectAll();
    m_actions.paletteTools.value(componentTypeInfo(type).typeName)->setChecked(true);
    m_band = QRect();
    finishRelease();
}

std::optional<ComponentType> PageEditor::chosenComponentTool() const {
    for (auto tool = m_actions.paletteTools.cbegin(); tool != m_actions.paletteTools.cend();
         ++tool) {
        // The first checked tool found gives the type.
        if (tool.value()->isChecked())
            return componentTypeNamed(tool.key());
    }
    return std::nullopt;
}

void PageEditor::chooseSelectionTool() {
    m_actions.cursorTool->setChecked(true);
}

void PageEditor::placeComponent(ComponentType type) {
    // A refused placement switches back to the cursor tool before the message, so the tool does
    // not stay armed.
    if (const std::optional<PlacementRule> rule = m_placer.refusal(m_page, type)) {
        chooseSelectionTool();
        DialogService::instance().information(m_canvas, placementMessage(*rule));
        return;
    }
    std::unique_ptr<Component> created =
        m_placer.create(type, m_pendingSize, m_page, m_canvas->size());
    // The tool goes back to the cursor either way, so each placement takes one press and release.
    chooseSelectionTool();
    if (!created)
        return;
    Component* placed = addComponent(std::move(created));
    m_pendingSize = QSize(0, 0);
    placed->setSelect(true);
    rebuildSelection();
    emit componentPlaced(placed);
}

// ---- Resizing the canvas ----

void PageEditor::offerCanvasZones(const QPoint& pointer) {
    const int delta = m_settings.general.delta;
    // With a 400-pixel-wide canvas and delta 5, x above 395 is the east zone; both zones together
    // give the corner cursor.
    const bool east = pointer.x() > m_canvas->width() - delta;
    const bool south = pointer.y() > m_canvas->height() - delta;
    if (east && south)
        m_canvas->setCursor(Qt::SizeFDiagCursor);
    else if (east)
        m_canvas->setCursor(Qt::SizeHorCursor);
    else if (south)
        m_canvas->setCursor(Qt::SizeVerCursor);
    else
        m_canvas->setCursor(Qt::ArrowCursor);
}

void PageEditor::startCanvasResize() {
    m_resizingCanvas = true;
    // The page tabs and the grid stay hidden while the edge is dragged; finishCanvasResize shows
    // them again.
    m_tabs->hide();
    m_grid->hide();
    makeCanvasCurrent();
}

void PageEditor::resizeCanvas(const QPoint& pointer) {
    const Qt::CursorShape shape = m_canvas->cursor().shape();
    QSize size = m_canvas->size();
    // The cursor chosen at the press decides which extent follows; the pointer is canvas-relative,
    // so its position is the new size.
    if (shape == Qt::SizeHorCursor || shape == Qt::SizeFDiagCursor)
        size.setWidth(pointer.x());
    if (shape == Qt::SizeVerCursor || shape == Qt::SizeFDiagCursor)
        size.setHeight(pointer.y());
    setCanvasSize(size);
    // The band loses its size, so the release snaps no band and selects nothing.
    m_band = QRect(m_band.topLeft(), QSize(0, 0));
}

void PageEditor::setCanvasSize(const QSize& size) {
    m_canvas->setCanvasSize(size);
    // The project keeps the height the canvas took after clamping, not the height asked for.
    if (m_canvas->headerMode())
        m_project.Geometry.HeaderHeight = m_canvas->height();
    else
        m_project.Geometry.Height = m_canvas->height();
}

void PageEditor::moveOnCanvas(Component& component, const QPoint& topLeft) {
    const QSize size = component.bounds().size();
    component.setBounds(QRect(keptOnCanvas(topLeft, size, m_canvas->size()), size));
}

void PageEditor::resizeOnCanvas(Component& component, const QSize& size) {
    const ProgramSettings::General& g = m_settings.general;
    const QRect bounds = component.bounds();
    // A typed size is taken as typed, off the grid.
    constexpr int kNoGrid = 1;
    // The room is the canvas edge minus the component's left or top, so it never grows past the
    // canvas.
    const QSize limited(resizedExtent(size.width(), bounds.width(), g.minWidth,
                                      m_canvas->width() - bounds.left(), kNoGrid),
                        resizedExtent(size.height(), bounds.height(), g.minHeight,
                                      m_canvas->height() - bounds.top(), kNoGrid));
    component.setBounds(QRect(bounds.topLeft(), limited));
}

void PageEditor::finishCanvasResize() {
    m_resizingCanvas = false;
    // The tabs take the canvas's new width, and stay hidden while the header and footer band is
    // edited.
    m_tabs->setFixedWidth(m_canvas->width());
    m_grid->setVisible(m_settings.general.showGrid);
    if (!m_canvas->headerMode())
        m_tabs->show();
}

void PageEditor::canvasResized() {
    m_grid->setGeometry(m_canvas->rect());
    showCurrentRect();
}

// ---- Components ----

void PageEditor::ControlMouseDown(Component& component, const ComponentMouse& mouse) {
    // A middle press changes nothing on a component.
    if (mouse.buttons & Qt::MiddleButton)
        return;
    m_state.setCurrentObject(&component);
    m_pendingSize = QSize(0, 0);
    // Shift toggles this component alone.
    if (mouse.modifiers & Qt::ShiftModifier) {
        component.setSelect(!component.select());
    } else {
        // Without Shift, a press on an already selected component keeps the group, so it can be
        // dragged together.
        if (!component.select())
            deselectAll();
        component.setSelect(true);
    }
    rebuildSelection();
    computeBox();
    // The press position, in the component's own coordinates, is the grab point that dragSelection
    // measures from.
    m_state.setInsertionPoint(mouse.pos);
    if (mouse.button == Qt::RightButton)
        openComponentMenu(component, mouse.pos);
    if (mouse.doubleClick)
        openByDoubleClick(component, mouse.modifiers);
}

void PageEditor::ControlMouseMove(Component& component, const ComponentMouse& mouse) {
    m_canvas->setCursor(Qt::ArrowCursor);
    // mouse.pos is component-local, so the component's position turns it into canvas coordinates.
    showPointer(component.pos() + mouse.pos);
    showCurrentRect();
    // With the lock action checked, components neither move nor resize under the mouse.
    if (m_actions.lock->isChecked())
        return;
    if (onlyLeftButton(mouse.buttons)) {
        // A non-arrow cursor set by offerResizeZones means the press was in a resize zone; a Shift
        // drag moves nothing.
        if (component.cursor().shape() != Qt::ArrowCursor)
            resizeByMouse(component, mouse.pos);
        else if (!(mouse.modifiers & Qt::ShiftModifier))
            dragSelection(mouse.pos);
        return;
    }
    offerResizeZones(component, mouse);
}

void PageEditor::componentEdited(Component& component) {
    notePageEdited();
    if (&component == currentComponent())
        showCurrentEditedSoon();
}

// A component hears of its change before it lays itself out again (an
// autosized picture takes its size after), and one command may change it
// many times: the panels show it once, when the command is over.
void PageEditor::showCurrentEditedSoon() {
    // A show already queued covers this change, so several edits in one command show once.
    if (m_currentEditShowQueued)
        return;
    m_currentEditShowQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_currentEditShowQueued = false;
            showCurrentRect();
            emit currentComponentEdited();
        },
        Qt::QueuedConnection);
}

void PageEditor::ControlMouseUp(Component&, const ComponentMouse&) {
    hideContours();
    // A move shows the rectangle before it applies, so the last one shows here.
    showCurrentRect();
}

void PageEditor::dragSelection(const QPoint& pointer) {
    if (m_selection.count() == 0)
        return;
    // Pointer and grab are both component-local, so their difference is the displacement: box left
    // 100, grab x 10 and pointer x 25 give 115 before snapping.
    const QRect box = m_selection.box();
    const QPoint grab = m_state.insertionPoint();
    const int step = gridStep();
    const QPoint snapped(GridPainter::snap(box.left() + pointer.x() - grab.x(), step),
                         GridPainter::snap(box.top() + pointer.y() - grab.y(), step));
    // The snapped corner is then kept on the canvas, so snapping never pushes the box past an
    // edge.
    moveBoxTo(keptOnCanvas(snapped, box.size(), m_canvas->size()));
}

void PageEditor::resizeByMouse(Component& component, const QPoint& pointer) {
    const Qt::CursorShape shape = component.cursor().shape();
    const ProgramSettings::General& g = m_settings.general;
    QRect bounds = component.bounds();
    // Unlike a typed size, a mouse resize snaps to the grid step.
    if (shape == Qt::SizeHorCursor || shape == Qt::SizeFDiagCursor) {
        bounds.setWidth(resizedExtent(pointer.x(), bounds.width(), g.minWidth,
                                      m_canvas->width() - bounds.left(), gridStep()));
    }
    if (shape == Qt::SizeVerCursor || shape == Qt::SizeFDiagCursor) {
        bounds.setHeight(resizedExtent(pointer.y(), bounds.height(), g.minHeight,
                                       m_canvas->height() - bounds.top(), gridStep()));
    }
    component.setBounds(bounds);
}

void PageEditor::offerResizeZones(Component& component, const ComponentMouse& mouse) const {
    Qt::CursorShape shape = Qt::ArrowCursor;
    // A component that sizes itself, or a held left or middle button, leaves the arrow.
    if (!(mouse.buttons & (Qt::LeftButton | Qt::MiddleButton)) && !component.sizesItself()) {
        const int delta = m_settings.general.delta;
        const int x = mouse.pos.x();
        const int y = mouse.pos.y();
        // East needs x inside the last delta pixels, short of the right edge.
        const bool east = component.width() - delta < x && x < component.width();
        const bool south = y > component.height() - delta;
        if (east)
            shape = Qt::SizeHorCursor;
        // Only components offering a height zone get the south zone; south near the right edge
        // gives the corner.
        if (component.offersHeightZone() && south)
            shape = x > component.width() - delta ? Qt::SizeFDiagCursor : Qt::SizeVerCursor;
    }
    component.setCursor(shape);
}

void PageEditor::openComponentMenu(Component& component, const QPoint& pos) {
    hideContours();
    // One selected component gets the menu for its own type; several get the shared menu.
    if (m_selection.count() == 1) {
        m_menu->showFor(menuSubject(component));
    } else {
        m_menu->showForSeveral();
    }
    m_menu->popup(component.mapToGlobal(pos));
}

ComponentMenu::Subject PageEditor::menuSubject(const Component& component) const {
    ComponentMenu::Subject subject;
    subject.type = component.type();
    // Whether the current page is the final one, which the menu's choices depend on.
    subject.onFinalPage = isFinalPage(m_project, m_project.CurrentPage);
    if (const auto* answer = dynamic_cast<const ChoiceAnswer*>(&component))
        subject.answerType = answer->answerType();
    return subject;
}

void PageEditor::openByDoubleClick(Component& component, Qt::KeyboardModifiers modifiers) {
    // With several selected, a double-click always runs Text, whatever the type or keys.
    if (m_selection.count() > 1) {
        m_commands.run(EditorCommand::Text);
        return;
    }
    if (const std::optional<EditorCommand> command =
            doubleClickCommand(component.type(), modifiers))
        m_commands.run(*command);
}

// ---- Commands of the component menu ----

void PageEditor::bringForward() {
    Component* component = currentComponent();
    if (!component)
        return;
    // The component goes to the top of the stacking and to the end of the page order together.
    component->BringToFront();
    m_page.removeOne(component);
    m_page.append(component);
    notePageEdited();
    rebuildSelection();
}

void PageEditor::sendBack() {
    Component* component = currentComponent();
    if (!component)
        return;
    component->SendToBack();
    // The grid is lowered again so it stays beneath the component sent back.
    m_grid->lower();
    m_page.removeOne(component);
    // The page order follows the stacking: first in both.
    m_page.prepend(component);
    notePageEdited();
    rebuildSelection();
}

} // namespace zl
