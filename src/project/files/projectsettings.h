#pragma once

#include "project/model/passwordsettings.h"

namespace zl {

class IniFile;
class Project;

// Replaces the whole document with the project: Info > Version, the test
// settings, the user placeholders, the pages and the groups. Keys of removed
// pages, groups or placeholders therefore never survive a save. The page,
// group and placeholder tables must hold at least their counts.
void WriteProjectSettings(const Project& project, IniFile& ini);

// Reads the model from a project's config.ini and makes page 1 current. The
// built-in placeholders are rebuilt, the page geometry is taken from the file.
// Returns false and leaves the project as it was when the document cannot be
// a project: no pages, a negative count, more groups than pages, or tables
// too large to be real.
bool ReadProjectSettings(Project& project, const IniFile& ini);

// The settings the open operation checks before ReadProjectSettings.
PasswordSettings readPasswordSettings(const IniFile& ini);

} // namespace zl
