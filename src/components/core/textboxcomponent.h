#pragma once

#include "components/core/textcomponent.h"

namespace zl {

class BevelPart;

// A one-line text box sunk into the page: the typed answer and the input
// field. The box is always one text line high and filled with the page's
// colour, so that what lies under it does not show through.
class TextBoxComponent : public TextComponent {
    Q_OBJECT
public:
    bool sizesItself() const override { return false; }
    bool offersHeightZone() const override { return false; }

    BevelPart* bevel() const { return m_bevel; }

protected:
    TextBoxComponent(ComponentType type, EditorState* editor);

    void layoutParts() override;
    int contourOutset() const override { return 1; }

private:
    BevelPart* m_bevel;
};

} // namespace zl
