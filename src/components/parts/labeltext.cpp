#include "components/parts/labeltext.h"

#include "platform/gui/guiconvert.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace zl {
namespace {

QString displayedText(const QString& caption) {
    QString text = caption;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

int wrapFlags(const LabelText& text) {
    return Qt::TextExpandTabs | (text.wordWrap ? Qt::TextWordWrap : 0);
}

int horizontalFlag(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::taLeftJustify:
        return Qt::AlignLeft;
    case TextAlignment::taRightJustify:
        return Qt::AlignRight;
    case TextAlignment::taCenter:
        return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

QSize measure(const LabelText& text, const QString& shown, int width) {
    const QFontMetrics metrics(toQFont(text.font));
    const int flags = Qt::AlignLeft | Qt::AlignTop | wrapFlags(text);
    QSize size =
        metrics.boundingRect(QRect(0, 0, text.wordWrap ? width : 0, 0), flags, shown).size();
    const int oneLine = metrics.boundingRect(QRect(), flags, QStringLiteral(" ")).height();
    if (text.wordWrap && size.height() > oneLine)
        size.setWidth(qMax(size.width(), width));
    return size;
}

// How far the text block moves down inside a box of the given height.
int verticalOffset(TextLayout layout, int boxHeight, int textHeight) {
    switch (layout) {
    case TextLayout::tlTop:
        return 0;
    case TextLayout::tlCenter:
        return (boxHeight - textHeight) / 2;
    case TextLayout::tlBottom:
        return boxHeight - textHeight;
    }
    return 0;
}

} // namespace

QSize LabelText::naturalSize(int width) const {
    const QString shown = displayedText(caption);
    const QString measured = shown.isEmpty() ? QStringLiteral(" ") : shown;
    QSize size = measure(*this, measured, width);
    // The box takes the width the text needs, and the lines then break at
    // that width, not at the one asked for: a word wider than `width` lets
    // other words join its line, and a text shorter than it fits on one
    // line. Measure again at the box's width until it holds, so that a box
    // read back with its own size keeps it. Breaking at the widest line
    // cannot widen the text further, so two more passes settle it; the
    // third only guards against a font that rounds otherwise.
    for (int pass = 0; wordWrap && size.width() != width && pass < 3; ++pass) {
        width = size.width();
        size = measure(*this, measured, width);
    }
    return size;
}

void LabelText::paint(QPainter& painter, const QRect& rect) const {
    if (!transparent)
        painter.fillRect(rect, toQColor(color));
    const QString shown = displayedText(caption);
    if (shown.isEmpty())
        return;
    // Text at the top needs no measuring, and measuring costs as much as drawing.
    const int textHeight =
        layout == TextLayout::tlTop ? 0 : measure(*this, shown, rect.width()).height();
    const QRect box = rect.translated(0, verticalOffset(layout, rect.height(), textHeight));
    painter.save();
    painter.setClipRect(rect);
    painter.setFont(toQFont(font));
    painter.setPen(toQColor(font.color));
    painter.drawText(box, horizontalFlag(alignment) | Qt::AlignTop | wrapFlags(*this), shown);
    painter.restore();
}

void LabelText::setArrangement(const TextArrangement& arrangement) {
    autoSize = arrangement.autoSize;
    wordWrap = arrangement.wordWrap;
    transparent = arrangement.transparent;
    alignment = arrangement.alignment;
    layout = arrangement.layout;
}

void LabelText::setColors(const ColorPair& pair) {
    font.color = pair.text;
    color = pair.background;
}

LabelText boxedText() {
    LabelText text;
    text.transparent = false;
    text.color = wincolor::clWhite;
    text.font.color = wincolor::clBlack;
    return text;
}

int oneLineHeight(const FontSpec& font) {
    return static_cast<int>(std::nearbyint(1.25 * pixelSizeFromPoints(font.size))) + 2;
}

QString rotatedLeft(const QString& text) {
    if (text.isEmpty())
        return text;
    return text.mid(1) + text.front();
}

void alternateColors(LabelText& text, const ColorPair& shown, const ColorPair& next) {
    text.setColors(text.colors() == shown ? next : shown);
}

} // namespace zl
