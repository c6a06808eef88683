#include "components/core/textboxcomponent.h"

#include "components/parts/bevelpart.h"
#include "components/parts/textpart.h"

namespace zl {
namespace {

LabelText initialText() {
    LabelText text;
    text.transparent = true;
    text.layout = TextLayout::tlCenter;
    return text;
}

} // namespace

TextBoxComponent::TextBoxComponent(ComponentType type, EditorState* editor)
    : TextComponent(type, editor, initialText()),
      m_bevel(new BevelPart(BevelPart::Style::Lowered)) {
    // The box is opaque in the colour of the page it stands on: its palette's
    // window colour, handed down by the page canvas.
    textPart()->setAutoFillBackground(true);
}

void TextBoxComponent::layoutParts() {
    const int lineHeight = oneLineHeight(fontSpec());
    resizeBounds(QSize(width(), lineHeight + 2));
    const QRect label(x() + 1, y() + 1, qMax(0, width() - 2), lineHeight);
    textPart()->setGeometry(label);
    m_bevel->setGeometry(label.adjusted(-1, -1, 1, 1));
}

} // namespace zl
