#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace zl {

// What a "Run_" command line names, decided before anything is started: a
// document for the desktop's opener, a program that waits for the
// respondent's leave, or nothing that could be opened.
struct RunTarget {
    enum class Kind { Nothing, Document, Program };
    Kind kind = Kind::Nothing;
    // A document: what the opener is given. A program that is a file: the
    // same file, for the opener to start once the program may run.
    QUrl url;
    QString program;    // as the author wrote it, the name the respondent is asked about
    QString executable; // what is started: a file's full path, or a name on the search path
    QStringList arguments;
};

// The first word names a file (relative to the project folder, perhaps in
// quotes and with Windows separators), else a program on the search path;
// anything else goes to the opener as `desktopUrlOf` makes it out.
RunTarget runTargetOf(const QString& commandLine, const QString& folder);

// Whether the file is one the system or the desktop's opener could run: a
// program, a script, a launcher, a Windows program; also any file of a kind
// that is not known as a document, picture, sound, video or web page.
// Folders are not.
bool isProgramFile(const QString& path);

} // namespace zl
