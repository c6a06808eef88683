#pragma once

#include "components/core/component.h"
#include "components/parts/labeltext.h"

namespace zl {

class TextPart;

// A component whose content is a text label part: the labels, and the other
// classes that show a caption. The text setters pass the value to the text
// label and lay the component out again.
class TextComponent : public Component {
    Q_OBJECT
public:
    const LabelText& text() const;
    void setText(const LabelText& text);

    QString caption() const { return text().caption; }
    void setCaption(const QString& caption);
    TextAlignment alignment() const { return text().alignment; }
    void setAlignment(TextAlignment alignment);
    TextLayout textLayout() const { return text().layout; }
    void setTextLayout(TextLayout layout);
    FontSpec fontSpec() const { return text().font; }
    void setFontSpec(const FontSpec& font);
    int fontColor() const { return text().font.color; }
    void setFontColor(int color);
    // Background colour, painted unless the text is transparent.
    int color() const { return text().color; }
    void setColor(int color);
    bool transparent() const { return text().transparent; }
    void setTransparent(bool transparent);
    bool autoSize() const { return text().autoSize; }
    void setAutoSize(bool autoSize);
    bool wordWrap() const { return text().wordWrap; }
    void setWordWrap(bool wordWrap);

    bool sizesItself() const override { return autoSize(); }

    TextPart* textPart() const { return m_textPart; }

protected:
    TextComponent(ComponentType type, EditorState* editor, const LabelText& initial);

    // With autosize the component takes the text's size at its own width;
    // the text label then covers the bounds.
    void layoutParts() override;

    static StoredProperty autosizeKey();
    static StoredProperty wordWrapKey();
    static StoredProperty transparentKey();
    static StoredProperty alignmentKey();
    static StoredProperty layoutKey();
    static StoredProperty captionKey();
    static StoredProperty colorKey();
    enum class FontColorKey { Written, Left };
    // FontName, FontColor, FontCharset, FontSize and the four style keys.
    static PropertyList fontGroup(FontColorKey colorKey = FontColorKey::Written);

private:
    template <class Edit> void editText(Edit edit);

    TextPart* m_textPart;
};

} // namespace zl
