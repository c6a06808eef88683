#pragma once

#include "components/embedded/formulaholder.h"

namespace zl {

// A formula: an equation shown by its snapshot picture, which lies on the
// bounds.
class TFormula : public FormulaHolder {
    Q_OBJECT
public:
    explicit TFormula(EditorState* editor);

    // The formula sample's autosize and transparency, black on the sample's
    // background, and the formula a new component starts with.
    void applyDefaults(bool autoSize, bool transparent, int background,
                       const EquationDocument& document);

    static const PropertyList& declaration();
    const PropertyList& storedProperties() const override { return declaration(); }

protected:
    void layoutParts() override;
};

} // namespace zl
