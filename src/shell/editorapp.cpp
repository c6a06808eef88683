#include "shell/editorapp.h"

#include "editor/window/mainwindow.h"
#include "platform/gui/guiconvert.h"
#include "shell/splashscreen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

namespace zl {
namespace {

// The program speaks Russian, and so do Qt's own dialogs and buttons.
void installQtTranslation(QApplication& app) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace

int runEditor(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zelanto"));
    installFontSubstitutes();
    installQtTranslation(app);

    SplashScreen splash;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        splash.centreOn(screen->availableGeometry());
    splash.show();
    QApplication::processEvents();

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    MainWindow form(arguments);
    splash.waitUntilAgreed();
    form.show();
    return QApplication::exec();
}

} // namespace zl
