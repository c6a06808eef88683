#pragma once

#include "platform/fontspec.h"
#include "platform/wincolor.h"

#include <QRect>
#include <QString>

class QPainter;

namespace zl {

enum class TextAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TextLayout { tlTop, tlCenter, tlBottom };

// A text colour and a background colour shown together.
struct ColorPair {
    int text = wincolor::clBlack;
    int background = wincolor::clWhite;
    bool operator==(const ColorPair&) const = default;
};

// How a text sits in its box, apart from what it says and its colours: what
// the alignment, transparency, word-wrap and autosize commands change.
struct TextArrangement {
    bool autoSize = false;
    bool wordWrap = false;
    bool transparent = false;
    TextAlignment alignment = TextAlignment::taLeftJustify;
    TextLayout layout = TextLayout::tlTop;
    bool operator==(const TextArrangement&) const = default;
};

// The look of a piece of text on a page: what a text label shows and how.
// Text is measured and drawn as Windows draws label text: lines break at
// line ends and, with word wrap, between words; a word longer than the width
// runs over it.
struct LabelText {
    QString caption;
    FontSpec font;
    int color = wincolor::clWhite; // background, unless transparent
    bool transparent = true;
    TextAlignment alignment = TextAlignment::taLeftJustify;
    TextLayout layout = TextLayout::tlTop;
    bool wordWrap = false;
    bool autoSize = false;

    // The size the text needs. With word wrap it breaks at `width`, and text
    // of several lines keeps that width unless a word is wider, when it
    // breaks at that word's width instead; one line is as wide as its text.
    // Measured again at the width it gives, the size stays. An empty caption
    // still needs the size of one blank.
    QSize naturalSize(int width) const;
    void paint(QPainter& painter, const QRect& rect) const;

    TextArrangement arrangement() const {
        return {autoSize, wordWrap, transparent, alignment, layout};
    }
    void setArrangement(const TextArrangement& arrangement);

    ColorPair colors() const { return {font.color, color}; }
    void setColors(const ColorPair& pair);

    bool operator==(const LabelText&) const = default;
};

// The text of a new answer or button: black on opaque white.
LabelText boxedText();

// Height of a one-line text box: 1.25 times the font's pixel height, rounded
// half to even, plus 2.
int oneLineHeight(const FontSpec& font);

// "abc" -> "bca": one step of running text.
QString rotatedLeft(const QString& text);

// One step of flashing: shows `next` when the text shows `shown`, otherwise
// shows `shown`.
void alternateColors(LabelText& text, const ColorPair& shown, const ColorPair& next);

} // namespace zl
