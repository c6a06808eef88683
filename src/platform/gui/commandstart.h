#pragma once

#include <QString>

namespace zl {

// Carries out a "Run_" command line: first as a program with its arguments
// (split as a shell would split words, but never run through a shell),
// started detached in `folder`; failing that, hands it to the desktop's
// opener: a file (a path relative to `folder` counts) or a URL. False when
// neither could start it. The player runs commands through this too.
bool startCommand(const QString& commandLine, const QString& folder);

} // namespace zl
