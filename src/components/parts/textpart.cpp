/*
 * Stores a LabelText, resizes to it when it is allowed to, and paints it over the whole widget.
 */
#include "components/parts/textpart.h"

#include <QPainter>

namespace zl {

TextPart::TextPart(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TextPart::setText(const LabelText& text) {
    m_text = text;
    if (m_sizesItself && m_text.autoSize)
        resize(naturalSize());
    update();
    // Emitted on every call, even when the new text equals the old one.
    emit textChanged();
}

void TextPart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_text.paint(painter, rect());
}

} // namespace zl
