#include "shell/editorapp.h"

#include "editor/window/mainwindow.h"
#include "platform/gui/guiconvert.h"
#include "shell/checkcommand.h"
#include "shell/splashscreen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTextStream>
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

// `Editor --check FILE.zlt`: the check without a window, for scripts.
int runCheck(int argc, char** argv) {
    // The pages are read by building their components, which needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zelanto"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    return checkProjectFile(QString::fromLocal8Bit(argv[2]), out, err);
}

bool asksForCheck(int argc, char** argv) {
    return argc == 3 && qstrcmp(argv[1], "--check") == 0;
}

} // namespace

int runEditor(int argc, char** argv) {
    if (asksForCheck(argc, argv))
        return runCheck(argc, argv);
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
