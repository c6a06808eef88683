#pragma once

#include <QString>
#include <QUrl>

namespace zl {

// What the desktop's opener is given for a "Run_" command whose first word
// names neither a file nor a program on the search path: a file of the
// project folder (named relative to it, perhaps in quotes and with Windows
// separators, as the test's author wrote it), a text with its own scheme,
// or a host name. Invalid for a Windows path to a file that is not here:
// guessing a web address from it would open a browser on nonsense.
QUrl desktopUrlOf(const QString& command, const QString& folder);

} // namespace zl
