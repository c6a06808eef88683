#pragma once

#include <QString>

namespace zl {

class Project;

// Where the action dialogs work: the project whose pages are jump targets,
// the page being edited (0 while the header and footer are edited: every
// page is then a target), the folders sounds and the clipboard buffer live
// in, and whether the system can play sound.
struct ActionContext {
    const Project* project = nullptr;
    int editedPage = 0;
    QString workingDirectory;
    QString exchangeFolder;
    bool soundDevice = false;

    QString soundsFolder() const;
};

} // namespace zl
