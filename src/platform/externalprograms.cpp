/*
 * Chooses a desktop program of a kind and starts it detached. The program is either the configured
 * one or the first default found on the search path.
 */
#include "platform/externalprograms.h"

#include <QProcess>
#include <QStandardPaths>

namespace zl {

QStringList defaultPrograms(ExternalProgram kind) {
    switch (kind) {
    case ExternalProgram::Paint:
        return {"kolourpaint", "pinta", "gimp", "mtpaint", "drawing"};
    case ExternalProgram::Calculator:
        return {"gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "xcalc"};
    case ExternalProgram::TextEditor:
        return {"gedit", "gnome-text-editor", "kate",   "mousepad", "pluma",
                "xed",   "featherpad",        "leafpad"};
    }
    return {};
}

QString findExternalProgram(ExternalProgram kind, const QString& configured) {
    const QString wanted = configured.trimmed();
    // A non-blank setting is looked up alone. When it is not found the result is empty and the
    // defaults are not tried.
    if (!wanted.isEmpty())
        return QStandardPaths::findExecutable(wanted);
    for (const QString& name : defaultPrograms(kind)) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty())
            return path;
    }
    return QString();
}

bool startExternalProgram(ExternalProgram kind, const QString& configured) {
    const QString program = findExternalProgram(kind, configured);
    // The empty check keeps startDetached from being called without a program.
    return !program.isEmpty() && QProcess::startDetached(program, {});
}

} // namespace zl
