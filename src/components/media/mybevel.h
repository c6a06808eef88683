#pragma once

#include "components/core/component.h"
#include "components/parts/bevelpart.h"

#include <optional>

namespace zl {

// A frame or a line on the page.
class TMyBevel : public Component {
    Q_OBJECT
public:
    using Shape = BevelPart::Shape;
    using Style = BevelPart::Style;

    explicit TMyBevel(EditorState* editor);

    Shape bevelShape() const;
    void setBevelShape(Shape shape);
    Style bevelStyle() const;
    void setBevelStyle(Style style);

    // The numbers page files and the program settings give the shapes and
    // styles: 1 top line, 2 bottom line, 3 box, 4 frame, 5 left line, 6 right
    // line (a spacer has none); 1 lowered, 2 raised.
    static std::optional<Shape> shapeOfCode(int code);
    static std::optional<Style> styleOfCode(int code);
    static std::optional<int> codeOfShape(Shape shape);
    static std::optional<int> codeOfStyle(Style style);

    // The frame sample's shape and style.
    void applyDefaults(Shape shape, Style style);

    static const PropertyList& declaration();
    const PropertyList& storedProperties() const override { return declaration(); }

protected:
    void layoutParts() override;

private:
    BevelPart* m_bevel;
};

} // namespace zl
