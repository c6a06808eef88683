/*
 * Declares the stored properties of the text label and sets a new label up from a preferences
 * sample. The property list is built once and joins the bounds keys, the display keys, the font
 * group and the condition keys in that order. Each condition key reads or writes one field of the
 * label's ScoreCondition through a getter and setter pair; the setter pair is also handed
 * setScoreCondition.
 */
#include "components/textlabel.h"

namespace zl {
namespace {

// Returns a getter of one field of the label's scoreCondition; T is deduced from the member
// pointer, so one template serves the int and bool fields alike.
template <class T> auto conditionGetter(T ScoreCondition::*field) {
    return stored::fieldGetter<TTextLabel>(&TTextLabel::scoreCondition, field);
}

// The matching setter, built from the same member pointer together with setScoreCondition.
template <class T> auto conditionSetter(T ScoreCondition::*field) {
    return stored::fieldSetter<TTextLabel>(&TTextLabel::scoreCondition,
                                           &TTextLabel::setScoreCondition, field);
}

// Gives the keys TypeCondition, Condition1, Condition2 and FOcenka; the first three go through the
// condition field pairs, FOcenka through ocenka and setOcenka.
PropertyList conditionKeys() {
    // The file counts the kinds of condition from 1.
    const QList<std::pair<int, int>> kinds{{1, ScoreCondition::kEquals},
                                           {2, ScoreCondition::kBetween}};
    // TypeCondition defaults to stored number 1, which the table maps to kEquals; a stored 2 maps
    // to kBetween.
    return {
        stored::code<TTextLabel>(QStringLiteral("TypeCondition"), 1, kinds,
                                 conditionGetter(&ScoreCondition::typeCondition),
                                 conditionSetter(&ScoreCondition::typeCondition)),
        stored::integer<TTextLabel>(QStringLiteral("Condition1"), 0,
                                    conditionGetter(&ScoreCondition::condition1),
                                    conditionSetter(&ScoreCondition::condition1)),
        stored::integer<TTextLabel>(QStringLiteral("Condition2"), 0,
                                    conditionGetter(&ScoreCondition::condition2),
                                    conditionSetter(&ScoreCondition::condition2)),
        stored::boolean<TTextLabel>(QStringLiteral("FOcenka"), false, &TTextLabel::ocenka,
                                    &TTextLabel::setOcenka),
    };
}

} // namespace

// Copies the caption, font and colour as they are; the arrangement goes through setArrangement
// rather than a field copy.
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
    // The condition is replaced whole, after the text, so a sample never passes its own condition
    // on to a new label.
    setScoreCondition(ScoreCondition::placed());
}

const PropertyList& TTextLabel::declaration() {
    // Built once on the first call and shared by every label. Percents sits among the display
    // keys, yet it reads and writes the condition's percents field.
    static const PropertyList keys = stored::join({
        boundsKeys(),
        {autosizeKey(), wordWrapKey(), transparentKey(),
         stored::boolean<TTextLabel>(QStringLiteral("Percents"), true,
                                     conditionGetter(&ScoreCondition::percents),
                                     conditionSetter(&ScoreCondition::percents)),
         alignmentKey(), layoutKey(), captionKey(), colorKey()},
        fontGroup(),
        conditionKeys(),
    });
    return keys;
}

} // namespace zl
