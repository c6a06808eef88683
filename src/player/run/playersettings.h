#pragma once

#include <QString>

namespace zl {

// The settings a player reads and never writes: the installed editor's
// own, or in a compiled test the file the compile dialog wrote.
struct PlayerSettings {
    // Whether a test may start a program: once the respondent allows it, or
    // never, as an exam room may decide.
    enum class RunPrograms { Ask, Never };

    QString compName;    // for telling the results of classroom computers apart
    QString dataBaseDir; // where results go; empty: the user's data folder
    bool soundLimit = false;
    bool menuFile = true;
    bool saveIni = true;
    bool showWait = false;
    RunPrograms runPrograms = RunPrograms::Ask;

    // `Config/Config.INI` of the program directory, else the user's
    // settings file; a missing file gives the defaults.
    static PlayerSettings read(const QString& programDirectory);
    static PlayerSettings readFile(const QString& path);
};

} // namespace zl
