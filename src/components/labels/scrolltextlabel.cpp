/*
 * Builds the running label: a one-line text with autosize off. Each timer tick, step turns the
 * caption left by one character. Its stored keys end with the player's interval in Tag.
 */
#include "components/labels/scrolltextlabel.h"

#include "components/parts/textpart.h"

namespace zl {
namespace {

LabelText initialText() {
    LabelText text;
    text.autoSize = false;
    return text;
}

} // namespace

TScrollTextLabel::TScrollTextLabel(EditorState* editor)
    : AnimatedLabel(ComponentType::ScrollTextLabel, editor, initialText(), kLongestInterval) {
    Paint();
}

void TScrollTextLabel::step() {
    // For example "abc" becomes "bca". An empty caption makes no change.
    if (!caption().isEmpty())
        setCaption(rotatedLeft(caption()));
}

void TScrollTextLabel::applyDefaults(const RunningSample& sample) {
    LabelText look = text();
    look.caption = sample.caption;
    look.font = sample.font;
    look.color = sample.color;
    look.transparent = sample.transparent;
    setText(look);
    setInterval(0);
    setTag(sample.interval);
}

void TScrollTextLabel::layoutParts() {
    // Keeps the width and sets the height to one text line of the current font, whatever autosize
    // says.
    resizeBounds(QSize(width(), oneLineHeight(fontSpec())));
    textPart()->setGeometry(geometry());
}

const PropertyList& TScrollTextLabel::declaration() {
    static const PropertyList keys = stored::join({
        boundsKeys(),
        {transparentKey(), captionKey(), colorKey()},
        fontGroup(),
        {tagKey(QStringLiteral("ScrollTextLabelInterval"), 100)},
    });
    return keys;
}

} // namespace zl
