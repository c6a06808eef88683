/*
 * Wires the main window's help action to a handler that opens the manual page under the program
 * directory in the desktop's browser. It reports through the dialog service when the file is
 * missing or cannot be opened.
 */
#include "shell/helpcommand.h"

#include "editor/window/mainactions.h"
#include "editor/window/mainwindow.h"
#include "platform/gui/dialogservice.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace zl {

// Parented to the main window, so the command lives as long as the form. The help action is
// enabled here, and each trigger calls open.
HelpCommand::HelpCommand(MainWindow& form) : QObject(&form), m_form(form) {
    QAction* help = form.actions().help;
    help->setEnabled(true);
    connect(help, &QAction::triggered, this, &HelpCommand::open);
}

QString HelpCommand::manualPath(const QString& programDirectory) {
    return QDir(programDirectory).filePath(QStringLiteral("Help/index.html"));
}

void HelpCommand::open() {
    const QString manual = manualPath(m_form.folders().program);
    DialogService& dialogs = DialogService::instance();
    // Checking for the file first gives its own message, before any attempt to open it.
    if (!QFileInfo(manual).isFile()) {
        dialogs.error(&m_form, QStringLiteral("Файл справки не найден!"));
        return;
    }
    // Without a browser the command would otherwise do nothing at all.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(manual)))
        dialogs.error(&m_form, QStringLiteral("Не удалось открыть файл справки %1").arg(manual));
}

} // namespace zl
