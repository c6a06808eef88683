#pragma once

#include "components/core/componenthost.h"
#include "components/core/componenttypes.h"
#include "editor/canvas/componentmenu.h"
#include "editor/canvas/componentplacer.h"
#include "editor/canvas/editorcommands.h"
#include "editor/canvas/selectionlist.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <memory>

class QLabel;
class QLineEdit;
class QMouseEvent;

namespace zl {

class CommandMenu;
class EditorState;
class GridPainter;
class MainActions;
class MainToolBars;
class PageKeyboard;
class ProgramSettings;
class Project;
class ShapePart;
class Component;
class MainWindow;
class PageCanvas;
class PageTabs;

// The editing of the current page on the canvas `MyPanel`: placing
// components, selecting, moving and resizing them with the mouse and the
// keys, resizing the canvas, the grid, the status bar and the component menu.
//
// The page's components are kept here in page order (the order of creation
// or loading, changed only by the arrangement commands), which is the order
// the placement rules scan and the page file lists; the canvas's own child
// order is the stacking order.
class PageEditor : public QObject, public ComponentHost {
    Q_OBJECT
public:
    explicit PageEditor(MainWindow& form, EditorState& state);
    ~PageEditor() override;

    // The page's components in page order.
    const QList<Component*>& components() const { return m_page; }
    // Puts a component built elsewhere (the page reader, the clipboard) on
    // the canvas at the end of the page order, wired to the editor and listed
    // in the object lists.
    Component* addComponent(std::unique_ptr<Component> component);
    // Adds a component the clipboard made, selected, and tells of it as of
    // one the author placed: an anchor may then clear the page.
    Component* addPasted(std::unique_ptr<Component> component);
    // Frees one component of the page and takes it out of the object lists.
    void removeComponent(Component* component);
    // Frees every component of the page and empties the object lists.
    void clearPage();

    const SelectionList& selection() const { return m_selection; }
    QSize pendingSize() const { return m_pendingSize; }
    // The component that is the current object, null when it is the canvas
    // or a label sample of a settings dialog. A preferences sample is a
    // component too, but not one of the page's.
    Component* currentComponent() const;
    // A component of the preferences' samples, which the formatting and
    // settings commands style in place of the page's components.
    Component* currentSample() const;
    // What the commands that change components act on: the current
    // preferences sample alone, else the selected components.
    QList<Component*> targets() const;
    // The panels show the current sample's change, as a page component's.
    void noteSampleEdited() { showCurrentEditedSoon(); }

    void deselectAll();
    // "Выделить все": every component overlapping the canvas.
    void selectAll();
    // Lists the selected components (first selecting those that overlap the
    // pending band) and makes the last of them current.
    void rebuildSelection();
    // The box around the selection; with the contour setting on it shows the
    // move contours of the selected components.
    void computeBox(bool showContours = true);
    // The selection shown again after the contour setting changed.
    void refreshSelectionDisplay();
    // Moves the selection so that its box's corner goes to `topLeft`.
    void moveBoxTo(const QPoint& topLeft);
    void makeCanvasCurrent();
    // An entry of the object lists: "Фон" makes the page current, a
    // component's display name selects it alone.
    void chooseObject(const QString& displayName);
    // What the component menu and the editing toolbar offer depends on.
    ComponentMenu::Subject menuSubject(const Component& component) const;

    // The canvas takes the size within its limits (the band's while the
    // header and footer band is edited), and the project keeps its height as
    // the page height or the band's.
    void setCanvasSize(const QSize& size);
    // Typed sizes and places, limited as a drag limits them: the component
    // moves with its size and stays wholly on the canvas; it takes a size of
    // at least the smallest size that ends at the canvas edge at most.
    void moveOnCanvas(Component& component, const QPoint& topLeft);
    void resizeOnCanvas(Component& component, const QSize& size);

    // The component menu's "Компоненты" placement: a component of the
    // default size at the insertion point.
    void placeFromMenu(ComponentType type);

    // Status panel 1: the current object's rectangle.
    void showCurrentRect();
    // Rereads the grid settings and the smallest answer size.
    void applySettings();

    EditorCommands& commands() { return m_commands; }
    ComponentMenu& componentMenu() const { return *m_menu; }
    // `PopupMenuMyPanel`, opened by a right-button press on the bare canvas.
    CommandMenu& canvasMenu() const { return *m_canvasMenu; }
    ProgramSettings& settings() const { return m_settings; }
    MainToolBars& toolBars() const { return m_toolBars; }
    PageCanvas* canvas() const { return m_canvas; }
    QLineEdit* keyField() const { return m_keyField; }
    GridPainter* grid() const { return m_grid; }
    int gridStep() const;

    void ControlMouseDown(Component& component, const ComponentMouse& mouse) override;
    void ControlMouseMove(Component& component, const ComponentMouse& mouse) override;
    void ControlMouseUp(Component& component, const ComponentMouse& mouse) override;
    void componentEdited(Component& component) override;

    // Whether the page changed since the last forgetEdits(): a component
    // added, removed, restacked or edited, or a command run that may have
    // changed it. The page store writes an unchanged page no more.
    bool pageEdited() const { return m_pageEdited; }
    void notePageEdited();
    void forgetEdits() { m_pageEdited = false; }

signals:
    // The page changed (see pageEdited()); sent for every change.
    void pageChanged();
    // The author has just placed this component on the page.
    void componentPlaced(zl::Component* component);
    // The selection list was rebuilt or emptied.
    void selectionChanged();
    // Something the page file keeps of the current component changed; sent
    // once after the change, when the component is laid out again.
    void currentComponentEdited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createCanvasParts(MainWindow& form);
    void createCanvasMenu(QWidget* parent);
    void connectCommands();
    void registerCommands();

    void canvasMouseDown(QMouseEvent* event);
    void canvasMouseMove(QMouseEvent* event);
    void canvasMouseUp();
    void canvasResized();
    void showCurrentEditedSoon();
    void finishRelease();

    void placeComponent(ComponentType type);
    void chooseSelectionTool();
    std::optional<ComponentType> chosenComponentTool() const;

    void dragSelection(const QPoint& pointer);
    void resizeByMouse(Component& component, const QPoint& pointer);
    void offerResizeZones(Component& component, const ComponentMouse& mouse) const;
    void hideContours();
    void openComponentMenu(Component& component, const QPoint& pos);
    void openByDoubleClick(Component& component, Qt::KeyboardModifiers modifiers);

    void offerCanvasZones(const QPoint& pointer);
    void startCanvasResize();
    void resizeCanvas(const QPoint& pointer);
    void finishCanvasResize();

    void showPointer(const QPoint& canvasPos);
    void showInObjectList();
    void bringForward();
    void sendBack();

    PageCanvas* m_canvas;
    PageTabs* m_tabs;
    EditorState& m_state;
    ProgramSettings& m_settings;
    Project& m_project;
    MainActions& m_actions;
    MainToolBars& m_toolBars;
    QLabel* m_statusPanels[2];
    bool m_currentEditShowQueued = false;

    QList<Component*> m_page;
    SelectionList m_selection;
    QSize m_pendingSize{0, 0};
    QRect m_band; // the rubber band, kept normalised
    bool m_resizingCanvas = false;
    bool m_pageEdited = false;

    ShapePart* m_bandShape = nullptr;
    GridPainter* m_grid = nullptr;
    QLineEdit* m_keyField = nullptr;
    EditorCommands m_commands;
    ComponentMenu* m_menu = nullptr;
    CommandMenu* m_canvasMenu = nullptr;
    ComponentPlacer m_placer;
    std::unique_ptr<PageKeyboard> m_keyboard;
};

} // namespace zl
