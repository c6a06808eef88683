#pragma once

#include <QString>
#include <QStringList>

namespace zl {

// The three desktop programs the editor offers on its "Программы" toolbar.
enum class ExternalProgram { Paint, Calculator, TextEditor };

// The programs tried, in order, when no program is set for the kind.
QStringList defaultPrograms(ExternalProgram kind);

// The program to start: the configured one (a name found on PATH or a path)
// when it is not empty, otherwise the first installed default. Empty when
// nothing is found; a configured program that is missing is not replaced by
// a default, so the user learns that the setting is wrong.
QString findExternalProgram(ExternalProgram kind, const QString& configured);

// Starts the program detached, without arguments. False when none is found
// or it could not be started.
bool startExternalProgram(ExternalProgram kind, const QString& configured);

} // namespace zl
