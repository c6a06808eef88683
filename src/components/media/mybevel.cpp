/*
 * Builds the bevel component on one BevelPart, which starts as a lowered top line. It maps the
 * shape and style to and from the numbers that page files and settings use. Both directions search
 * the same small code tables, so a code with no entry, or the Spacer shape, which has no code,
 * gives an empty optional. The setters change the part and mark the component edited only when the
 * value differs.
 */
#include "components/media/mybevel.h"

namespace zl {
namespace {

using Codes = QList<std::pair<int, int>>;

const Codes& shapeCodes() {
    using S = BevelPart::Shape;
    // Each pair holds a file code and the enum's integer value; for example code 4 gives Frame,
    // and Frame gives back 4.
    static const Codes codes{{1, int(S::TopLine)}, {2, int(S::BottomLine)}, {3, int(S::Box)},
                             {4, int(S::Frame)},   {5, int(S::LeftLine)},   {6, int(S::RightLine)}};
    return codes;
}

const Codes& styleCodes() {
    static const Codes codes{{1, int(BevelPart::Style::Lowered)},
                             {2, int(BevelPart::Style::Raised)}};
    return codes;
}

std::optional<int> valueOfCode(const Codes& codes, int code) {
    // A linear search where the first matching pair wins. For example, codes 0 or 7 find nothing
    // and give nullopt.
    for (const auto& [fileCode, value] : codes) {
        if (fileCode == code)
            return value;
    }
    return std::nullopt;
}

std::optional<int> codeOfValue(const Codes& codes, int value) {
    for (const auto& [fileCode, held] : codes) {
        if (held == value)
            return fileCode;
    }
    return std::nullopt;
}

} // namespace

TMyBevel::TMyBevel(EditorState* editor)
    : Component(ComponentType::MyBevel, editor), m_bevel(new BevelPart(BevelPart::Style::Lowered)) {
    m_bevel->setShape(Shape::TopLine);
    addContentPart(m_bevel);
    Paint();
}

TMyBevel::Shape TMyBevel::bevelShape() const {
    return m_bevel->shape();
}

void TMyBevel::setBevelShape(Shape shape) {
    // An unchanged shape returns early, so applying the same value again does not mark the
    // component edited.
    if (shape == m_bevel->shape())
        return;
    m_bevel->setShape(shape);
    noteEdited();
}

TMyBevel::Style TMyBevel::bevelStyle() const {
    return m_bevel->style();
}

void TMyBevel::setBevelStyle(Style style) {
    if (style == m_bevel->style())
        return;
    m_bevel->setStyle(style);
    noteEdited();
}

std::optional<TMyBevel::Shape> TMyBevel::shapeOfCode(int code) {
    const std::optional<int> value = valueOfCode(shapeCodes(), code);
    return value ? std::optional<Shape>(Shape(*value)) : std::nullopt;
}

std::optional<TMyBevel::Style> TMyBevel::styleOfCode(int code) {
    const std::optional<int> value = valueOfCode(styleCodes(), code);
    return value ? std::optional<Style>(Style(*value)) : std::nullopt;
}

std::optional<int> TMyBevel::codeOfShape(Shape shape) {
    return codeOfValue(shapeCodes(), int(shape));
}

std::optional<int> TMyBevel::codeOfStyle(Style style) {
    return codeOfValue(styleCodes(), int(style));
}

void TMyBevel::applyDefaults(Shape shape, Style style) {
    setBevelShape(shape);
    setBevelStyle(style);
}

void TMyBevel::layoutParts() {
    m_bevel->setGeometry(geometry());
}

const PropertyList& TMyBevel::declaration() {
    static const PropertyList keys = stored::join({
        boundsKeys(),
        {
            stored::code<TMyBevel>(QStringLiteral("BevelShape"), 1, shapeCodes(),
                                   &TMyBevel::bevelShape, &TMyBevel::setBevelShape),
            stored::code<TMyBevel>(QStringLiteral("BevelStyle"), 1, styleCodes(),
                                   &TMyBevel::bevelStyle, &TMyBevel::setBevelStyle),
        },
    });
    return keys;
}

} // namespace zl
