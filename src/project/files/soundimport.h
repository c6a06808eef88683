#pragma once

#include <QString>

namespace zl {

// The project's sound files: the working directory's `Sounds` folder.
QString soundsFolder(const QString& workingDirectory);

// A sound file taken into the project's `Sounds` folder: the name the "Play"
// action stores, or why it could not be taken.
struct SoundImport {
    QString name;
    QString error;

    bool ok() const { return error.isEmpty(); }
};

// Takes the chosen file into `soundsFolder` without ever replacing a sound
// that another action plays: a file already in the folder is used as it is;
// a file there of the same name and the same bytes is reused; one with other
// bytes leaves the new file to be copied as "name (2).ext" (or the next free
// number). A name that the page files' code page cannot hold gets "_" for
// each such character. The copy lands under a temporary name first, so a
// failed copy leaves no half file behind.
SoundImport importSound(const QString& sourcePath, const QString& soundsFolder);

// The path of the sound an action names, looked up in `soundsFolder` without
// regard to case (names written elsewhere may differ in case from the file);
// empty when there is none. Only files of the folder itself can match.
QString findSound(const QString& soundsFolder, const QString& name);

} // namespace zl
