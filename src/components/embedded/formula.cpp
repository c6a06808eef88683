/*
 * A plain formula whose snapshot fills the whole bounds, stored with the bounds, look and object
 * keys.
 */
#include "components/embedded/formula.h"

namespace zl {

TFormula::TFormula(EditorState* editor) : FormulaHolder(ComponentType::Formula, editor) {
    Paint();
}

void TFormula::applyDefaults(bool autoSize, bool transparent, int background,
                             const EquationDocument& document) {
    // Holds the layout back while the defaults are taken, as takeFormulaDefaults expects of its
    // caller.
    const UpdateGuard guard(*this);
    takeFormulaDefaults(autoSize, transparent, background, document);
}

void TFormula::layoutParts() {
    layoutSnapshot(geometry());
}

const PropertyList& TFormula::declaration() {
    static const PropertyList keys = stored::join({boundsKeys(), lookKeys(), objectKeys()});
    return keys;
}

} // namespace zl
