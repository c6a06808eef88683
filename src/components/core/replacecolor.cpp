/*
 * Swaps one exact colour for another across a picture by comparing the raw red, green and blue
 * bytes on each scan line.
 */
#include "components/core/replacecolor.h"

#include "platform/gui/guiconvert.h"
#include "platform/wincolor.h"

#include <QImage>

namespace zl {

void ReplaceColor(QImage& picture, int oldColor, int newColor) {
    // The conversion comes first, so even a system old colour leaves the picture in 24-bit form.
    // The loop's step of 3 bytes per pixel relies on this format.
    picture.convertTo(QImage::Format_RGB888);
    if (wincolor::isSystemColor(oldColor))
        return;
    const QColor replacement = toQColor(newColor);
    const uchar oldBytes[3] = {uchar(wincolor::red(oldColor)), uchar(wincolor::green(oldColor)),
                               uchar(wincolor::blue(oldColor))};
    const uchar newBytes[3] = {uchar(replacement.red()), uchar(replacement.green()),
                               uchar(replacement.blue())};
    for (int row = 0; row < picture.height(); ++row) {
        uchar* pixel = picture.scanLine(row);
        for (int column = 0; column < picture.width(); ++column, pixel += 3) {
            if (std::equal(oldBytes, oldBytes + 3, pixel))
                std::copy(newBytes, newBytes + 3, pixel);
        }
    }
}

} // namespace zl
