#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <functional>

namespace zl {

// A folder the editor works in, or, when it could not be had, why not, in
// words the caller can show to the user.
struct FolderResult {
    QString path;
    QString error;

    bool ok() const { return error.isEmpty(); }
};

// The folder the editor's data and settings belong to: $ZELANTO_HOME when it
// is set and not empty, otherwise the folder of the running program.
QString programDirectory();

// `Config` in the program directory when it exists or can be made and can be
// written (a portable install, the build tree); otherwise the user's own
// `$XDG_CONFIG_HOME/zelanto/Config`. Created when missing.
FolderResult configFolder();

// Where sample pictures are looked for, each holding a `Samples` folder: the
// settings folder, where the author's own samples go, then the program
// directory with the shipped ones.
QStringList samplePictureRoots();

// A temporary folder only this user can enter: $XDG_RUNTIME_DIR when it is
// set and private, otherwise `<system temporary folder>/zelanto-<uid>`, made
// with mode 0700. A folder of that name that belongs to another user, or is
// not a folder, is refused rather than used.
FolderResult temporaryFolder();

// Draws a number in 0..9999998 for a working directory name.
using WorkingDirectoryDraw = std::function<int()>;

// A fresh generator seeded from the clock.
WorkingDirectoryDraw clockSeededDraw();

// Makes `~NNNNNNN` (exactly seven digits, a name not yet taken) in the
// temporary folder, with its `question`, `Sounds` and `Flash` subfolders.
FolderResult CreateWorkingDirectory(const QString& temporaryFolder,
                                    const WorkingDirectoryDraw& draw = clockSeededDraw());
// The names CreateWorkingDirectory gives.
QRegularExpression workingDirectoryName();

// `toCopyZel` in the temporary folder, the exchange folder of the clipboard
// and the preview; created when missing, kept with its contents when present.
FolderResult exchangeFolder(const QString& temporaryFolder);

// Deletes every entry of the folder, and the folder itself when asked to.
// False for an empty name or a missing folder, and false when anything in the
// tree could not be deleted; a failure never stops the deletion of the rest.
// Symbolic links are deleted as entries, never followed.
bool DeleteTree(const QString& folder, bool removeFolder);

} // namespace zl
