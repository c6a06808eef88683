#include "shell/editorapp.h"

#include "editor/form1.h"
#include "shell/splash.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

namespace zl {

int runEditor(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zelanto"));
    QApplication::setApplicationDisplayName(QStringLiteral("Редактор тестов"));

    TSplash splash;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        splash.centreOn(screen->availableGeometry());
    splash.show();
    QApplication::processEvents();

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    TForm1 form(arguments);
    splash.waitUntilAgreed();
    form.show();
    return QApplication::exec();
}

} // namespace zl
