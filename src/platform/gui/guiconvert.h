#pragma once

#include "platform/fontspec.h"

#include <QByteArray>
#include <QColor>
#include <QFont>

class QImage;

namespace zl {

// Windows colour value -> QColor; system colours take the application palette.
QColor toQColor(int winColor);
// QColor -> Windows colour value (never a system colour).
int toWinColor(const QColor& color);

// Windows lays text out at 96 dots per inch; the pixel size is taken from the
// points at that density so a page looks the same on every screen.
int pixelSizeFromPoints(int points);
QFont toQFont(const FontSpec& spec);
// Keeps spec's colour and charset, which QFont does not carry.
FontSpec toFontSpec(const QFont& font, const FontSpec& base = FontSpec());
// The font with the style name its family gives its weight and slant
// ("Regular", "Bold Italic"). The font dialog selects the style by that
// name; without it the dialog marks the family's first style, and OK would
// turn a plain font bold and italic.
QFont withStyleName(const QFont& font);

// Pages name the fonts of Windows. Where a family is not installed its
// metric-compatible twin stands in, so that captions keep the width the
// author laid them out for instead of taking a wider fallback.
void installFontSubstitutes();

// The picture as a file of the format ("BMP", "PNG") holds it.
QByteArray encodedImage(const QImage& image, const char* format);

} // namespace zl
