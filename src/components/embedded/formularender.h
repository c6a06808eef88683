#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

namespace zl {

// Draws a formula's SVG (drawn in currentColor) scaled to the whole picture
// of `size`: the strokes in `ink`, on `background`, anti-aliased, so that an
// edge pixel is the mix of the two in the share the stroke covers. A null
// image when the SVG cannot be read, holds pictures, or the size is empty.
QImage renderFormula(const QByteArray& svg, const QSize& size, const QColor& ink,
                     const QColor& background);

// The picture as the page file keeps it: a Windows bitmap.
QByteArray bitmapBytes(const QImage& image);

} // namespace zl
