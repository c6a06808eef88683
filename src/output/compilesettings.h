#pragma once

#include <QString>

namespace zl {

class IniFile;

// The player settings the compile dialog collects: they go into the
// package's settings file and back into the editor's own.
struct CompileSettings {
    QString computerName = QStringLiteral("COMP"); // as the author reads it
    QString resultsFolder;
    bool soundsOff = false;
    bool showLoading = false;

    bool operator==(const CompileSettings&) const = default;
};

// The longest computer name the player's results take.
inline constexpr int kComputerNameLength = 40;

// A computer name as it is stored: upper case, at most 40 characters.
QString storedComputerName(const QString& typed);

// From the editor's settings file. A missing computer name is the plain
// "COMP": only a stored name is deciphered.
CompileSettings readCompileSettings(const IniFile& ini);

// Into the editor's settings file, so the next compile starts from them.
void writeCompileSettings(IniFile& ini, const CompileSettings& settings);

// The package's player settings file, with the menu and the results record
// always on.
void writePlayerSettings(IniFile& ini, const CompileSettings& settings);

} // namespace zl
