/*
 * Builds the static label and declares its stored keys, among them the score condition and the
 * grade flag FOcenka. labelTextOf turns a label sample into the text look that this label and the
 * flashing label both start from.
 */
#include "components/labels/textlabel.h"

#include "components/storage/scoreconditionkeys.h"

namespace zl {
namespace {

using Condition = stored::ConditionKeys<TTextLabel>;

PropertyList conditionKeys() {
    return {
        Condition::typeCondition(1),
        Condition::condition1(),
        Condition::condition2(0),
        stored::boolean<TTextLabel>(QStringLiteral("FOcenka"), false, &TTextLabel::ocenka,
                                    &TTextLabel::setOcenka),
    };
}

} // namespace

LabelText labelTextOf(const LabelSample& sample) {
    LabelText text;
    text.caption = sample.caption;
    text.font = sample.font;
    text.color = sample.color;
    text.setArrangement(sample.arrangement);
    return text;
}

TTextLabel::TTextLabel(EditorState* editor)
    : TextComponent(ComponentType::TextLabel, editor, LabelText()) {
    Paint();
}

void TTextLabel::applyDefaults(const LabelSample& sample) {
    setText(labelTextOf(sample));
    // A newly placed label takes ScoreCondition::placed() whatever the sample holds.
    setScoreCondition(ScoreCondition::placed());
}

const PropertyList& TTextLabel::declaration() {
    static const PropertyList keys = stored::join({
        boundsKeys(),
        {autosizeKey(), wordWrapKey(), transparentKey(), Condition::percents(), alignmentKey(),
         layoutKey(), captionKey(), colorKey()},
        fontGroup(),
        conditionKeys(),
    });
    return keys;
}

} // namespace zl
