#pragma once

#include "components/core/component.h"

namespace zl {

class MarkPart;

// A hatched area of the page that carries points: the test taker points at
// the right place of a picture. Its hatched body is also its selection
// frame.
class TMyPointer : public Component {
    Q_OBJECT
public:
    explicit TMyPointer(EditorState* editor);

    int balls() const { return m_balls; }
    // Clamped to -1000..1000.
    void setBalls(int balls);
    // Off: the pointer is only right (1) or wrong (0), its points hidden.
    // A pointer shows its points until told otherwise: the page file does
    // not keep the mode.
    bool markVisible() const { return m_markVisible; }
    void setMarkVisible(bool visible);
    // The colour of the hatching.
    int color() const { return m_color; }
    void setColor(int color);

    MarkPart* pointsLabel() const { return m_points; }

    // The move contour lies lowest, under the body.
    QList<QWidget*> stackingOrder() const override;

    // A colour of its own, the default points and the points shown.
    void applyDefaults(int color, int balls);

    static const PropertyList& declaration();
    const PropertyList& storedProperties() const override { return declaration(); }

protected:
    void layoutParts() override;

private:
    void hatch();

    int m_balls = 0;
    bool m_markVisible = true;
    int m_color;
    MarkPart* m_points;
};

// A hatching colour with each of red, green and blue drawn from 0 to 254.
int randomPointerColor();

} // namespace zl
