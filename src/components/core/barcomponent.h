#pragma once

#include "components/core/component.h"
#include "components/parts/iconpart.h"

namespace zl {

class BevelPart;
class TextPart;

// A raised bar 20 pixels high with an icon and a generated text: the
// anchor, the timer and the grouping. The text starts with seven blanks,
// which leave room for the icon.
class BarComponent : public Component {
    Q_OBJECT
public:
    static constexpr int kHeight = 20;

    bool sizesItself() const override { return true; }
    QList<QWidget*> stackingOrder() const override;

    // What the bar reads, the blanks included.
    QString barText() const;

    TextPart* textPart() const { return m_text; }
    IconPart* icon() const { return m_icon; }
    BevelPart* bevel() const { return m_bevel; }

protected:
    BarComponent(ComponentType type, IconPart::Picture picture, EditorState* editor);

    // Seven blanks and then `text`.
    void setBarText(const QString& text);
    // The width of the bar for its current text.
    virtual int barWidth() const = 0;
    // The width the text needs.
    int textWidth() const;

    void layoutParts() override;

private:
    TextPart* m_text;
    IconPart* m_icon;
    BevelPart* m_bevel;
};

} // namespace zl
