#pragma once

#include "platform/gui/passworddialog.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace zl {

// Asks for a password in one of the prompt's modes: the typed text, or
// nothing when the author cancels. Tests answer through their own.
using PasswordPrompt =
    std::function<std::optional<QString>(QWidget* parent, PasswordDialog::Mode mode)>;

// The prompt as the author sees it: the "Ввод пароля" dialog.
PasswordPrompt passwordFormPrompt();

enum class PasswordAnswer { Right, Wrong, Cancelled };

// Asks for the password and compares exactly, letter case included. A wrong
// one is told to the author ("Пароль неверен!"); a cancelled prompt is not.
// Opening a protected project and changing the password both check here.
PasswordAnswer checkPassword(const PasswordPrompt& prompt, QWidget* parent,
                             PasswordDialog::Mode mode, const QString& password);

// Whether every character of the password survives the project file's code
// page; one that does not would be stored as "?" and lock the author out.
bool isStorablePassword(const QString& password);

// The password button of the test settings: asks for the old password when
// there is one, then for the new one and its confirmation, and tells the
// author how it ended. Returns the new password (empty: removed), or nothing
// when the password stays as it was.
std::optional<QString> changePassword(const PasswordPrompt& prompt, QWidget* parent,
                                      const QString& current);

} // namespace zl
