#pragma once

#include <QString>

namespace zl::compil {

// The file of the running program: the module with the package appended.
QString runningProgramFile();

// Unpacks the package appended to the module file into the folder and checks
// that it holds a player to start. Throws ModuleError, saying whether the
// file is damaged or the folder could not take the package.
void unpackPackage(const QString& moduleFile, const QString& folder);

} // namespace zl::compil
