/*
 * Lays out a fixed 20-pixel square component: an icon part beneath a raised bevel, with the bevel
 * stacked above the selection frame.
 */
#include "components/core/iconcomponent.h"

#include "components/parts/bevelpart.h"

namespace zl {

IconComponent::IconComponent(ComponentType type, IconPart::Picture picture, EditorState* editor)
    : Component(type, editor), m_icon(new IconPart(picture)),
      m_bevel(new BevelPart(BevelPart::Style::Raised)) {
    addContentPart(m_icon);
    addContentPart(m_bevel);
}

// The bevel lies above the selection frame.
QList<QWidget*> IconComponent::stackingOrder() const {
    if (!selectionFrame())
        return contentParts();
    return madeParts({m_icon, selectionFrame(), m_bevel, moveContour()});
}

void IconComponent::layoutParts() {
    resizeBounds(QSize(kSide, kSide));
    // For bounds at (100, 50), the bevel covers 18 by 18 from (101, 51) and the icon starts at
    // (102, 52).
    m_bevel->setGeometry(geometry().adjusted(1, 1, -1, -1));
    m_icon->move(pos() + QPoint(2, 2));
}

} // namespace zl
