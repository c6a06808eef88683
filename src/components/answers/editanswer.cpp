/*
 * Builds the typed-answer component and its stored keys. A lime points label fills the frame
 * inside a bevel. Each of the ten rows holds its own points and ten variant texts, reached by
 * 1-based indexes. setBalls keeps the total and the label text in step. declaration() builds the
 * ordered key list once, on its first call, and every later call returns that same list.
 */
#include "components/answers/editanswer.h"

#include "components/parts/bevelpart.h"
#include "components/parts/markpart.h"

#include <cmath>

namespace zl {
namespace {

const QColor kLime(0, 255, 0);

// The keys of row r: its points, then its variants under 10r + v.
PropertyList rowKeys(int row) {
    PropertyList keys;
    // The lambdas capture row by value, so each key stays bound to its own row after rowKeys
    // returns.
    keys.push_back(stored::integer<TEditAnswer>(
                       QStringLiteral("BallsOfVariants%1").arg(row), 0,
                       [row](const TEditAnswer& answer) { return answer.rowBalls(row); },
                       [row](TEditAnswer& answer, int balls) { answer.setRowBalls(row, balls); })
                       .writtenWhenSet());
    for (int v = 1; v <= TEditAnswer::kVariants; ++v) {
        // The key name is the decimal 10*row+v: row 3, variant 2 gives "32", and row 10, variant
        // 10 gives "110". Because v starts at 1, no two rows share a name: row 1's last variant is
        // "20" and row 2 starts at "21".
        keys.push_back(stored::text<TEditAnswer>(
                           QString::number(10 * row + v), QString(), false,
                           [row, v](const TEditAnswer& answer) { return answer.variant(row, v); },
                           [row, v](TEditAnswer& answer, const QString& text) {
                               answer.setVariant(row, v, text);
                           })
                           .writtenWhenSet());
    }
    return keys;
}

} // namespace

TEditAnswer::TEditAnswer(EditorState* editor)
    : TextBoxComponent(ComponentType::EditAnswer, editor), m_points(new MarkPart(kLime)) {
    // The label starts at "0" to match m_balls' default.
    m_points->setText(QStringLiteral("0"));
    addContentPart(m_points);
    addContentPart(bevel());
    Paint();
}

void TEditAnswer::setBalls(int balls) {
    m_balls = balls;
    // The total is not clamped, so the label shows exactly what was stored.
    m_points->setText(QString::number(balls));
    noteEdited();
}

void TEditAnswer::setSeparator(const QString& separator) {
    // The text is cut before it is raised to upper case: "abcd" becomes "ABC" and ", " stays ", ".
    assign(m_separator, separator.left(kSeparatorLength).toUpper());
}

void TEditAnswer::setVariant(int row, int variant, const QString& text) {
    // std::array::at throws std::out_of_range for a row or variant outside 1..10, because of the
    // 1-based to 0-based shift.
    assign(m_variants.at(row - 1).at(variant - 1), text.toUpper());
}

void TEditAnswer::applyDefaults(const FontSpec& font) {
    const UpdateGuard guard(*this);
    setFontSpec(font);
    setCaption(QStringLiteral("ПРОБА123"));
    setSeparator(QStringLiteral(", "));
    setBalls(0);
}

void TEditAnswer::layoutParts() {
    TextBoxComponent::layoutParts();
    // The label is inset one pixel on every side, inside the frame.
    m_points->setGeometry(geometry().adjusted(1, 1, -1, -1));
    // The font size is half the height, rounded: a height of 25 gives 12.5, which rounds to 13.
    m_points->setFont(m_points->fontName(), int(std::lround(height() / 2.0)));
}

const PropertyList& TEditAnswer::declaration() {
    static const PropertyList keys = [] {
        const PropertyList font = fontGroup();
        // The font group is split so that Separator sits between its first key and the rest. Then
        // come Balls and the rows' keys, in that order.
        PropertyList list = stored::join({
            boundsKeys(),
            {captionKey(), font.front(),
             stored::text<TEditAnswer>(QStringLiteral("Separator"), QStringLiteral(","), true,
                                       &TEditAnswer::separator, &TEditAnswer::setSeparator)},
            PropertyList(font.begin() + 1, font.end()),
            {stored::integer<TEditAnswer>(QStringLiteral("Balls"), 0, &TEditAnswer::balls,
                                          &TEditAnswer::setBalls)},
        });
        // Each row adds 11 keys, its points and then ten variants, so the rows add 110 keys in
        // all.
        for (int row = 1; row <= kRows; ++row) {
            const PropertyList keysOfRow = rowKeys(row);
            list.insert(list.end(), keysOfRow.begin(), keysOfRow.end());
        }
        return list;
    }();
    return keys;
}

} // namespace zl
