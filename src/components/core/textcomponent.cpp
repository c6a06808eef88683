/*
 * Gives text-bearing components a text label part that holds the whole LabelText, and builds the
 * stored-property descriptions used to read and write their keys. Each setter copies the current
 * text, changes one field, hands the copy back through setText and repaints, so the part always
 * holds the one copy. The font keys reach single FontSpec fields through the same whole-spec
 * getter and setter, so writing one field keeps the others.
 */
#include "components/core/textcomponent.h"

#include "components/parts/textpart.h"

namespace zl {
namespace {

using Codes = QList<std::pair<int, int>>;

// Each pair links a code from 1 to 3 with an alignment or layout enumerator, for use by the
// Alignment and Layout keys.
const Codes kAlignmentCodes{{1, int(TextAlignment::taLeftJustify)},
                            {2, int(TextAlignment::taRightJustify)},
                            {3, int(TextAlignment::taCenter)}};
const Codes kLayoutCodes{
    {1, int(TextLayout::tlTop)}, {2, int(TextLayout::tlCenter)}, {3, int(TextLayout::tlBottom)}};

template <class T> auto fontGetter(T FontSpec::*field) {
    return stored::fieldGetter<TextComponent>(&TextComponent::fontSpec, field);
}

template <class T> auto fontSetter(T FontSpec::*field) {
    // Pairs the field with fontSpec and setFontSpec, so a font key reads and writes through the
    // whole font spec rather than touching the part directly.
    return stored::fieldSetter<TextComponent>(&TextComponent::fontSpec, &TextComponent::setFontSpec,
                                              field);
}

// Bool fields, which are the four font styles, get the Boolean kind, and the other fields get the
// Integer kind; absent is passed on as the key's absent value.
template <class T> StoredProperty fontKey(const char* key, T FontSpec::*field, int absent) {
    return stored::number<TextComponent>(QString::fromLatin1(key),
                                         std::is_same_v<T, bool> ? StoredKind::Boolean
                                                                 : StoredKind::Integer,
                                         absent, fontGetter(field), fontSetter(field));
}

} // namespace

TextComponent::TextComponent(ComponentType type, EditorState* editor, const LabelText& initial)
    : Component(type, editor), m_textPart(new TextPart) {
    // The component, not the part, decides the size; layoutParts sets the part's geometry.
    m_textPart->setSizesItself(false);
    // The initial text is set before the part is added, so the part joins the component already
    // holding it.
    m_textPart->setText(initial);
    addContentPart(m_textPart);
}

const LabelText& TextComponent::text() const {
    return m_textPart->text();
}

void TextComponent::setText(const LabelText& text) {
    m_textPart->setText(text);
    Paint();
}

template <class Edit> void TextComponent::editText(Edit edit) {
    // Edits a copy, so setText receives a complete LabelText and nothing changes before the setter
    // runs.
    LabelText changed = text();
    edit(changed);
    setText(changed);
}

void TextComponent::setCaption(const QString& caption) {
    editText([&](LabelText& text) { text.caption = caption; });
}

void TextComponent::setAlignment(TextAlignment alignment) {
    editText([&](LabelText& text) { text.alignment = alignment; });
}

void TextComponent::setTextLayout(TextLayout layout) {
    editText([&](LabelText& text) { text.layout = layout; });
}

void TextComponent::setFontSpec(const FontSpec& font) {
    editText([&](LabelText& text) { text.font = font; });
}

void TextComponent::setFontColor(int color) {
    editText([&](LabelText& text) { text.font.color = color; });
}

void TextComponent::setColor(int color) {
    editText([&](LabelText& text) { text.color = color; });
}

void TextComponent::setTransparent(bool transparent) {
    editText([&](LabelText& text) { text.transparent = transparent; });
}

void TextComponent::setAutoSize(bool autoSize) {
    editText([&](LabelText& text) { text.autoSize = autoSize; });
}

void TextComponent::setWordWrap(bool wordWrap) {
    editText([&](LabelText& text) { text.wordWrap = wordWrap; });
}

void TextComponent::layoutParts() {
    // For example, with autosize on and a width of 120, the bounds take the text's natural size
    // for width 120 before the part is fitted to them.
    if (autoSize())
        resizeBounds(text().naturalSize(width()));
    m_textPart->setGeometry(geometry());
}

StoredProperty TextComponent::autosizeKey() {
    return stored::boolean<TextComponent>(QStringLiteral("Autosize"), true,
                                          &TextComponent::autoSize, &TextComponent::setAutoSize);
}

StoredProperty TextComponent::wordWrapKey() {
    return stored::boolean<TextComponent>(QStringLiteral("WordWrap"), true,
                                          &TextComponent::wordWrap, &TextComponent::setWordWrap);
}

StoredProperty TextComponent::transparentKey() {
    return stored::boolean<TextComponent>(QStringLiteral("Transparent"), false,
                                          &TextComponent::transparent,
                                          &TextComponent::setTransparent);
}

StoredProperty TextComponent::alignmentKey() {
    return stored::code<TextComponent>(QStringLiteral("Alignment"), 1, kAlignmentCodes,
                                       &TextComponent::alignment, &TextComponent::setAlignment);
}

StoredProperty TextComponent::layoutKey() {
    return stored::code<TextComponent>(QStringLiteral("Layout"), 1, kLayoutCodes,
                                       &TextComponent::textLayout, &TextComponent::setTextLayout);
}

StoredProperty TextComponent::captionKey() {
    return stored::text<TextComponent>(QStringLiteral("Caption"), QStringLiteral("Ошибка"), true,
                                       &TextComponent::caption, &TextComponent::setCaption);
}

StoredProperty TextComponent::colorKey() {
    return stored::color<TextComponent>(QStringLiteral("Color"), wincolor::clWhite,
                                        &TextComponent::color, &TextComponent::setColor);
}

PropertyList TextComponent::fontGroup(FontColorKey colorKey) {
    PropertyList group;
    group.push_back(stored::text<TextComponent>(
        QStringLiteral("FontName"), QStringLiteral("MS Sans Serif"), false,
        fontGetter(&FontSpec::name), fontSetter(&FontSpec::name)));
    // With FontColorKey::Left the group has no FontColor key, so the font colour is neither read
    // nor written through this group.
    if (colorKey == FontColorKey::Written) {
        group.push_back(stored::color<TextComponent>(QStringLiteral("FontColor"), 0,
                                                     &TextComponent::fontColor,
                                                     &TextComponent::setFontColor));
    }
    group.push_back(fontKey("FontCharset", &FontSpec::charset, 0));
    group.push_back(fontKey("FontSize", &FontSpec::size, 8));
    group.push_back(fontKey("FontStylefsBold", &FontSpec::bold, 0));
    group.push_back(fontKey("FontStylefsItalic", &FontSpec::italic, 0));
    group.push_back(fontKey("FontStylefsUnderline", &FontSpec::underline, 0));
    group.push_back(fontKey("FontStylefsStrikeOut", &FontSpec::strikeOut, 0));
    return group;
}

} // namespace zl
