#pragma once

#include <QString>

namespace zl {

// The embedded objects that need a helper program of their own: formulas,
// spreadsheets and Flash animations.
enum class ObjectServer { Equation, Sheet, Flash };

// Which helper programs are installed, found once at start. Without one the
// commands that make its kind of object stay disabled.
struct ObjectServers {
    bool equation = false;
    bool sheet = false;
    bool flash = false;
};

// The program's file name: "zelanto-equation", "zelanto-sheet", "zelanto-flash".
QString objectServerName(ObjectServer server);

// The helper program in the program directory, else on PATH; empty when it
// is in neither.
QString findObjectServer(ObjectServer server, const QString& programDirectory);

ObjectServers findObjectServers(const QString& programDirectory);
ObjectServers findObjectServers();

} // namespace zl
