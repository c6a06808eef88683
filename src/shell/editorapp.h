#pragma once

namespace zl {

// Starts the editor: the splash window, the main window, the message loop.
// Returns the program's exit code.
int runEditor(int argc, char** argv);

} // namespace zl
