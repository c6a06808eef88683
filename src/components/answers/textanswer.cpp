/*
 * Builds the text answer: a boxed text followed by the shared answer parts, with the points and
 * mark labels hidden. In layout, autosize fits the box to the text first, and the box is then
 * grown to the editor's minimum size. The text part and the answer parts share the one-pixel-inset
 * rectangle.
 */
#include "components/answers/textanswer.h"

#include "components/parts/markpart.h"

#include "components/core/editorstate.h"
#include "components/labels/textlabel.h"
#include "components/parts/textpart.h"

namespace zl {
TTextAnswer::TTextAnswer(EditorState* editor)
    : TextComponent(ComponentType::TextAnswer, editor, boxedText()) {
    for (QWidget* part : answerParts())
        addContentPart(part);
    setPartShown(markLabel(), false);
    setPartShown(pointsLabel(), false);
    Paint();
}

void TTextAnswer::SetNormal() {
    Component::SetNormal();
    setPartShown(pointsLabel(), false);
    setPartShown(markLabel(), false);
}

void TTextAnswer::applyDefaults(const LabelSample& sample, const NewAnswerKind& kind, int balls,
                                const QStringList& actions) {
    const UpdateGuard guard(*this);
    setText(labelTextOf(sample));
    takeNewAnswerDefaults(kind, balls, actions);
}

void TTextAnswer::layoutParts() {
    if (autoSize())
        resizeBounds(text().naturalSize(qMax(0, width() - 2)) + QSize(2, 2));
    // With no editor the QSize is invalid (-1,-1), so expandedTo leaves the size unchanged.
    const QSize minimum = editor() ? editor()->minimumSize() : QSize();
    resizeBounds(size().expandedTo(minimum));
    const QRect inner = geometry().adjusted(1, 1, -1, -1);
    textPart()->setGeometry(inner);
    layoutAnswerParts(inner, inner, size());
}

const PropertyList& TTextAnswer::declaration() {
    // This is built on every call, but only the first call's value enters the static list.
    const auto actionKeys = ChoiceAnswer::actionKeys<TTextAnswer>();
    static const PropertyList keys = stored::join({
        boundsKeys(),
        {autosizeKey(), wordWrapKey(), transparentKey(), alignmentKey(), layoutKey(), captionKey(),
         colorKey(), actionKeys.tag(QStringLiteral("Tag"))},
        fontGroup(),
        {ballsKey<TTextAnswer>(), answerTypeKey<TTextAnswer>(), markVisibleKey<TTextAnswer>(),
         sequenceKey<TTextAnswer>(), actionKeys.count(QStringLiteral("ActionCount")),
         actionKeys.backLimit(QStringLiteral("BackLimit")),
         actionKeys.actions(QStringLiteral("Action"))},
    });
    return keys;
}

} // namespace zl
