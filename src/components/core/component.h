#pragma once

#include "components/core/componenttypes.h"
#include "components/parts/shapepart.h"
#include "components/storage/storedproperty.h"

#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

namespace zl {

class ComponentHost;
class EditorState;

// The common base of the 21 component classes.
//
// A component is a transparent widget on the page canvas whose geometry is
// exactly its stored bounds. It draws nothing itself: what the author sees are
// its parts, sibling widgets on the canvas stacked directly beneath it, so the
// component receives every press on its area and hands it to its host.
//
// The parts are the content parts of each class, and for editing the
// selection frame and the move contour. A component built without an editor
// state (the player) has neither of those, no host and no number.
class Component : public QWidget {
    Q_OBJECT
public:
    ~Component() override;

    ComponentType type() const { return m_type; }
    const ComponentTypeInfo& typeInfo() const { return componentTypeInfo(m_type); }
    QString typeName() const { return typeInfo().typeName; }
    // The counter value taken at construction, 0 without an editor state.
    int number() const { return m_number; }
    QString componentName() const { return objectName(); }
    QString displayName() const { return displayNameFor(m_type, m_number); }

    // Bounds in page-canvas pixels. Each change lays the parts out again.
    QRect bounds() const { return geometry(); }
    void setBounds(const QRect& bounds);
    void setLeft(int left);
    void setTop(int top);
    void setWidth(int width);
    void setHeight(int height);

    // Selecting restyles the frame and makes the component the current
    // object; deselecting leaves the current object alone.
    bool select() const { return m_select; }
    virtual void setSelect(bool select);

    // The dotted outline shown while the author drags with outlines only: the
    // content stays where it was and only the outline follows the bounds.
    // It is made the first time it shows: most components never do, and a
    // page is built sooner without a widget each for it.
    bool contourVisible() const { return m_contourVisible; }
    void setContourVisible(bool visible);

    // Puts the parts, bottom first, and then the component on the canvas.
    void PlaceOnPanel(QWidget* canvas);
    // The whole group goes above (below) all other components, the
    // component always above its own parts.
    void BringToFront();
    void SendToBack();
    // Lays the parts out over the bounds after a change of what the page
    // file keeps of the component; the host hears of the change.
    void Paint();

    // Holds the layout back while several properties change together, as
    // when a component is read from a file; the last guard to go lays the
    // component out once, so no property is measured against a half-set one.
    class UpdateGuard {
    public:
        explicit UpdateGuard(Component& component);
        ~UpdateGuard();
        UpdateGuard(const UpdateGuard&) = delete;
        UpdateGuard& operator=(const UpdateGuard&) = delete;

    private:
        Component& m_component;
    };
    // Hides the selection frame.
    virtual void SetNormal();

    ComponentHost* host() const { return m_host; }
    void setHost(ComponentHost* host) { m_host = host; }

    // True while the component decides its own size, so the editor offers no
    // resize zones; offersHeightZone() false keeps the height zone away.
    virtual bool sizesItself() const { return false; }
    virtual bool offersHeightZone() const { return true; }

    // The keys of this class in page-file order, without Type.
    virtual const PropertyList& storedProperties() const = 0;

    // All parts, bottom first.
    virtual QList<QWidget*> stackingOrder() const;
    ShapePart* selectionFrame() const { return m_frame; }
    // Null until the outline first shows.
    ShapePart* moveContour() const { return m_contour; }

protected:
    Component(ComponentType type, EditorState* editor);

    EditorState* editor() const { return m_editor; }
    // Tells the host that something the page file keeps changed. Setters
    // whose change shows go through Paint(), which tells it.
    void noteEdited();
    // Stores a value that the component does not show and tells the host
    // when it differs from the one held.
    template <class T, class V> void assign(T& field, V&& value) {
        if (field == value)
            return;
        field = std::forward<V>(value);
        noteEdited();
    }
    // Content parts in stacking order, bottom first.
    void addContentPart(QWidget* part);
    QList<QWidget*> contentParts() const;
    void setPartShown(QWidget* part, bool shown);
    // The parts given, without the outline while it has not been made.
    static QList<QWidget*> madeParts(QList<QWidget*> parts);
    // Sizes the bounds from inside layoutParts() without laying out again.
    void resizeBounds(const QSize& size);

    // The class's own layout of its content parts over the bounds, with its
    // natural size first where it sizes itself.
    virtual void layoutParts() {}
    // How far outside the bounds the move contour lies.
    virtual int contourOutset() const { return 0; }

    static PropertyList boundsKeys();
    static StoredProperty topKey();
    static StoredProperty leftKey();
    static StoredProperty widthKey();
    static StoredProperty heightKey();

    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct Part {
        QPointer<QWidget> widget;
        bool shown = true;
    };

    void styleFrame();
    void makeContour();
    // Paint() without the change: selecting and the move outline leave the
    // page as it was.
    void layOut();
    void placeFrame();
    void showPart(QWidget* part);
    bool isPartShown(const QWidget* part) const;

    ComponentType m_type;
    EditorState* m_editor;
    ComponentHost* m_host = nullptr;
    int m_number = 0;
    bool m_select = false;
    bool m_contourVisible = false;
    bool m_painting = false;
    int m_updateDepth = 0;
    bool m_paintPending = false;
    std::vector<Part> m_parts;
    QPointer<ShapePart> m_frame;
    QPointer<ShapePart> m_contour;
};

} // namespace zl
