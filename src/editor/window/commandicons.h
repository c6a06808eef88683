#pragma once

#include <QIcon>
#include <QString>

namespace zl {

// Icons of the main window's commands. A standard command takes the desktop
// theme's icon by its freedesktop name, so the editor follows the author's
// own theme; the theme shipped with the program stands behind it, so every
// desktop shows the same picture where the author's theme has none.
QIcon themeIcon(const QString& name);

// One of the program's own icons, drawn for the components and the commands
// that no theme names.
QIcon ownIcon(const QString& name);

// Makes the shipped theme the fallback, and the theme itself where the
// platform names none (a bare X server, the offscreen platform).
void useShippedIconTheme();

} // namespace zl
