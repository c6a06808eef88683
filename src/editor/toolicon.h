#pragma once

#include <QIcon>
#include <QString>

namespace zl {

// A toolbar icon: the desktop theme's icon when it has one, otherwise a small
// drawn glyph, so every button reads the same on any desktop.
QIcon toolIcon(const QString& themeName, const QString& glyph);

} // namespace zl
