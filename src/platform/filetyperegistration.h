#pragma once

#include <QString>

namespace zl {

// What the editor tells the user when the project file type could not be
// registered; start-up goes on.
inline const QString kFileTypeRegistrationFailed =
    QStringLiteral("Невозможно ассоциировать расширение \"zlt\", возможно отсутствуют права на "
                   "редактирование реестра!");

inline const QString kProjectMimeType = QStringLiteral("application/x-zelanto-project");

// Makes the desktop know `*.zlt` files as projects that the editor in the
// program directory opens: a shared-mime-info package and a desktop entry
// under `dataHome` (normally ~/.local/share). Each file is written only when
// it differs from what is there, and the desktop's caches are refreshed for
// what was written. False when a file could not be written.
bool registerProjectFileType(const QString& programDirectory, const QString& dataHome);

// The same for the running editor and the user's own data folder.
bool registerProjectFileType();

} // namespace zl
