#pragma once

class QImage;

namespace zl {

// Recolours a picture in place: it becomes 24 bits per pixel, and every pixel
// whose red, green and blue equal the old colour takes the new one. Only
// exact matches change, so anti-aliased edges keep their shades; a system
// colour as old colour matches nothing. Colours are Windows colour values.
void ReplaceColor(QImage& picture, int oldColor, int newColor);

} // namespace zl
