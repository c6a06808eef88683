#include "editor/window/commandicons.h"

#include <QStandardPaths>
#include <QStringList>

// The icons are compiled into a static library, whose resource initialiser
// the linker would drop: it is pulled in by name.
static void registerOwnIcons() {
    Q_INIT_RESOURCE(icons);
}

namespace zl {
namespace {

const QString kShippedTheme = QStringLiteral("breeze");

} // namespace

QIcon themeIcon(const QString& name) {
    return QIcon::fromTheme(name);
}

QIcon ownIcon(const QString& name) {
    static const bool registered = (registerOwnIcons(), true);
    Q_UNUSED(registered);
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(name));
}

void useShippedIconTheme() {
    // Platforms without a desktop (offscreen among them) search no system
    // folder for themes.
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString& folder : QStandardPaths::locateAll(
             QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
             QStandardPaths::LocateDirectory)) {
        if (!paths.contains(folder))
            paths.append(folder);
    }
    QIcon::setThemeSearchPaths(paths);
    QIcon::setFallbackThemeName(kShippedTheme);
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(kShippedTheme);
}

} // namespace zl
