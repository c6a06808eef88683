#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>

namespace zl {

// A Windows cursor file: an icon file whose type says "cursor" and whose
// entry carries the hot spot where an icon keeps planes and colour depth.
QByteArray cursorFileBytes(const QImage& image, const QPoint& hotSpot);

} // namespace zl
