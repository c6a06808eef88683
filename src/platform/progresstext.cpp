#include "platform/progresstext.h"

#include <cmath>

namespace zl {

int progressPercent(int total, int position) {
    // For example 1 of 8 is 12.5 and gives 12; 3 of 8 is 37.5 and gives 38.
    return int(std::nearbyint(100.0 * position / total));
}

QString progressText(const QString& text, int total, int position) {
    return text + QLatin1Char(' ') + QString::number(progressPercent(total, position)) +
           QLatin1Char('%');
}

} // namespace zl
