#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace zl {

class IniFile;

// The Flash movies of a project live in its working directory's `Flash`
// folder, one file `<name>.swf` per component, the name being the
// component's `RandomName`: a decimal number below 99999999.

QString movieFolder(const QString& workingDirectory);

// Only 1 to 8 decimal digits name a movie file; any other stored name (a
// path, a name climbing out of the folder) names none, and no file is read,
// written or deleted for it.
bool isMovieName(const QString& name);

// Draws a number from 0 to 99999998.
using NameDraw = std::function<quint32()>;
// The system's random source.
quint32 drawFromSystem();

// A fresh name, drawn again while a movie of that name exists, so a new
// movie never replaces another.
QString drawMovieName(const QString& workingDirectory, const NameDraw& draw = drawFromSystem);

// The movie's bytes; empty when the name names no movie or it is missing.
QByteArray readMovie(const QString& workingDirectory, const QString& name);

// Writes the movie under its name, replacing the component's own earlier
// movie; empty on success, otherwise why it failed.
QString writeMovie(const QString& workingDirectory, const QString& name, const QByteArray& bytes);

// A copied Flash component takes its movie along: the movie is written
// into `folder` (the clipboard's exchange folder) under its own name,
// replacing an earlier copy. Empty on success, otherwise why it failed.
QString copyMovieOut(const QString& workingDirectory, const QString& name, const QString& folder);

// A pasted Flash component gets a movie of its own: the movie `name` of
// `folder` is written into the project under a fresh name, which is
// returned; empty when the name names no movie or the movie is missing.
QString pasteMovieIn(const QString& folder, const QString& name, const QString& workingDirectory,
                     const NameDraw& draw = drawFromSystem);

// The movie names that the Flash components of pages 0 to `pageCount` hold,
// as their page files store them; the file of `skippedPage` is not read.
QStringList namedMovies(const QString& workingDirectory, int pageCount, int skippedPage = -1);

// The movie names that the Flash sections of a page file or a clipboard
// buffer hold, as stored.
QStringList namedMoviesOf(const IniFile& page);

// Deletes the movie of that name; nothing for a name that names no movie.
void removeMovie(const QString& workingDirectory, const QString& name);

} // namespace zl
