/*
 * A formula answer joins the formula snapshot with ChoiceAnswer's answer parts. The constructor
 * stacks those parts above the snapshot, and layout places both inside a 1-pixel margin. Its
 * stored keys add points, answer type, mark visibility, sequence and actions to the formula keys.
 */
#include "components/embedded/formulaanswer.h"

#include "components/parts/markpart.h"

namespace zl {

TFormulaAnswer::TFormulaAnswer(EditorState* editor)
    : FormulaHolder(ComponentType::FormulaAnswer, editor) {
    for (QWidget* part : answerParts())
        addContentPart(part);
    setPartShown(markLabel(), false);
    Paint();
}

void TFormulaAnswer::applyDefaults(bool autoSize, bool transparent, int background,
                                   const EquationDocument& document, const NewAnswerKind& kind,
                                   int balls, const QStringList& actions) {
    const UpdateGuard guard(*this);
    takeFormulaDefaults(autoSize, transparent, background, document);
    takeNewAnswerDefaults(kind, balls, actions);
}

void TFormulaAnswer::layoutParts() {
    // One pixel in on each side: for a 100 by 40 component, the snapshot is drawn at 98 by 38,
    // leaving the edge for the bevel that contourOutset reserves.
    const QRect inner = geometry().adjusted(1, 1, -1, -1);
    layoutSnapshot(inner);
    // The answer parts get the same inner box for both of their areas, together with the full
    // component size.
    layoutAnswerParts(inner, inner, size());
}

const PropertyList& TFormulaAnswer::declaration() {
    using C = TFormulaAnswer;
    const auto actionKeys = ChoiceAnswer::actionKeys<C>();
    static const PropertyList keys = stored::join({
        boundsKeys(),
        lookKeys(),
        {actionKeys.tag(QStringLiteral("Tag"))},
        objectKeys(),
        {
            ballsKey<C>(),
            answerTypeKey<C>(),
            markVisibleKey<C>(),
            sequenceKey<C>(),
            actionKeys.count(QStringLiteral("ActionCount")),
            actionKeys.backLimit(QStringLiteral("BackLimit")),
            actionKeys.actions(QStringLiteral("Action")),
        },
    });
    return keys;
}

} // namespace zl
