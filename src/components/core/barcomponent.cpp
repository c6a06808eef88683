/*
 * Builds a raised bar from three content parts added bottom first: a centred transparent text, an
 * icon and a raised bevel. A subclass sets the text through setBarText, which prefixes the icon
 * room and repaints. It gives the width through barWidth. layoutParts then sizes the bounds to
 * that width and the fixed height and spreads the parts over them.
 */
#include "components/core/barcomponent.h"

#include "components/parts/bevelpart.h"
#include "components/parts/textpart.h"

namespace zl {
namespace {

const QString kIconRoom = QStringLiteral("       ");

LabelText barLabel() {
    LabelText text;
    text.layout = TextLayout::tlCenter;
    text.transparent = true;
    return text;
}

} // namespace

BarComponent::BarComponent(ComponentType type, IconPart::Picture picture, EditorState* editor)
    : Component(type, editor), m_text(new TextPart), m_icon(new IconPart(picture)),
      m_bevel(new BevelPart(BevelPart::Style::Raised)) {
    m_text->setText(barLabel());
    addContentPart(m_text);
    addContentPart(m_icon);
    addContentPart(m_bevel);
}

// The bevel lies above the selection frame.
QList<QWidget*> BarComponent::stackingOrder() const {
    if (!selectionFrame())
        return contentParts();
    return madeParts({m_text, m_icon, selectionFrame(), m_bevel, moveContour()});
}

QString BarComponent::barText() const {
    return m_text->text().caption;
}

void BarComponent::setBarText(const QString& text) {
    LabelText label = m_text->text();
    label.caption = kIconRoom + text;
    m_text->setText(label);
    Paint();
}

int BarComponent::textWidth() const {
    return m_text->text().naturalSize(0).width();
}

void BarComponent::layoutParts() {
    // resizeBounds rather than setBounds, so sizing from inside the layout neither reports an edit
    // nor starts another layout.
    resizeBounds(QSize(barWidth(), kHeight));
    m_text->setGeometry(geometry());
    m_bevel->setGeometry(geometry().adjusted(1, 1, -1, -1));
    m_icon->move(pos() + QPoint(2, 2));
}

} // namespace zl
