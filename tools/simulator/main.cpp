/*
 * Entry point of the simulator. It sets up the Qt application and font substitutes, installs a
 * dialog service, parses the command line and hands the result to runPlayer. Bad arguments print
 * the error and usage to stderr and exit with kExitUsage.
 */
#include "platform/gui/guiconvert.h"
#include "player/run/invocation.h"
#include "player/run/playerrun.h"
#include "player/run/unattendeddialogs.h"

#include <QApplication>
#include <cstdio>
#include <memory>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Simulator"));
    zl::installFontSubstitutes();
    zl::PlayerRunHooks hooks;
    // Only the value 1 selects unattended dialogs with a password reader; any other value, or none
    // at all, selects Qt dialogs.
    if (qEnvironmentVariableIntValue(zl::UnattendedDialogService::kVariable) == 1) {
        zl::DialogService::install(std::make_unique<zl::UnattendedDialogService>());
        hooks.askPassword = zl::readUnattendedPassword;
    } else {
        zl::DialogService::install(std::make_unique<zl::QtDialogService>());
    }
    // mid(1) drops the program's own name from the arguments.
    const zl::Invocation invocation = zl::parseInvocation(QApplication::arguments().mid(1));
    if (!invocation.ok()) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(invocation.error), qPrintable(zl::usageText()));
        return zl::kExitUsage;
    }
    return zl::runPlayer(invocation, hooks);
}
