#pragma once

#include "components/core/textboxcomponent.h"

#include <array>

namespace zl {

class MarkPart;

// A typed answer: the test taker types a text, which is right when it is
// one of the accepted variants of a row; each of the ten rows carries its
// own points, and the answer's points are their sum.
class TEditAnswer : public TextBoxComponent {
    Q_OBJECT
public:
    static constexpr int kRows = 10;
    static constexpr int kVariants = 10;
    static constexpr int kSeparatorLength = 3;
    using Row = std::array<QString, kVariants>;

    explicit TEditAnswer(EditorState* editor);

    // The total points, not clamped.
    int balls() const { return m_balls; }
    void setBalls(int balls);
    // At most three characters, kept in upper case.
    QString separator() const { return m_separator; }
    void setSeparator(const QString& separator);

    // Rows and variants count from 1.
    int rowBalls(int row) const { return m_rowBalls.at(row - 1); }
    void setRowBalls(int row, int balls) { assign(m_rowBalls.at(row - 1), balls); }
    QString variant(int row, int variant) const { return m_variants.at(row - 1).at(variant - 1); }
    // Kept in upper case.
    void setVariant(int row, int variant, const QString& text);

    MarkPart* pointsLabel() const { return m_points; }

    // The sample's font, the caption "ПРОБА123", the separator ", " and no points.
    void applyDefaults(const FontSpec& font);

    static const PropertyList& declaration();
    const PropertyList& storedProperties() const override { return declaration(); }

protected:
    void layoutParts() override;

private:
    int m_balls = 0;
    QString m_separator;
    std::array<int, kRows> m_rowBalls{};
    std::array<Row, kRows> m_variants{};
    MarkPart* m_points;
};

} // namespace zl
