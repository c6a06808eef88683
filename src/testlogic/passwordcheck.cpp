/*
 * Checks and changes a project's password. Prompts come through a `PasswordPrompt` function, so
 * the same steps run with the real dialog or with one a test supplies, and outcomes are told
 * through `DialogService`'s information box. `changePassword` chains the steps: check the old
 * password when there is one, ask for the new one, make sure the code page can hold it, then ask
 * for the confirmation.
 */
#include "testlogic/passwordcheck.h"

#include "platform/codepage.h"
#include "platform/gui/dialogservice.h"

namespace zl {
namespace {

const QString kWrongPassword = QStringLiteral("Пароль неверен!");
const QString kPasswordRemoved = QStringLiteral("Пароль снят!");
const QString kPasswordNotSet = QStringLiteral("Пароль не установлен!");
const QString kPasswordsDiffer = QStringLiteral("Введенные пароли не совпадают!");
const QString kPasswordSet = QStringLiteral("Пароль установлен!");
const QString kPasswordNotStorable =
    QStringLiteral("В пароле есть знаки, которые нельзя сохранить в тесте! Используйте русские "
                   "и латинские буквы, цифры и обычные знаки.");

void tell(QWidget* parent, const QString& text) {
    DialogService::instance().information(parent, text);
}

} // namespace

PasswordPrompt passwordFormPrompt() {
    // The returned function forwards the parent and mode unchanged to `PasswordDialog::ask`.
    return [](QWidget* parent, PasswordDialog::Mode mode) {
        return PasswordDialog::ask(parent, mode);
    };
}

PasswordAnswer checkPassword(const PasswordPrompt& prompt, QWidget* parent,
                             PasswordDialog::Mode mode, const QString& password) {
    const std::optional<QString> typed = prompt(parent, mode);
    if (!typed)
        return PasswordAnswer::Cancelled;
    if (*typed != password) {
        tell(parent, kWrongPassword);
        return PasswordAnswer::Wrong;
    }
    return PasswordAnswer::Right;
}

bool isStorablePassword(const QString& password) {
    // Only the flag reported by `toCp1251` is used; the converted text is thrown away.
    bool lossy = false;
    toCp1251(password, &lossy);
    return !lossy;
}

std::optional<QString> changePassword(const PasswordPrompt& prompt, QWidget* parent,
                                      const QString& current) {
    // With no current password the old-password step is skipped. A wrong or cancelled answer ends
    // the change with nothing; a wrong one has already been told by `checkPassword`.
    if (!current.isEmpty() && checkPassword(prompt, parent, PasswordDialog::OldPassword, current) !=
                                  PasswordAnswer::Right)
        return std::nullopt;
    const std::optional<QString> typed = prompt(parent, PasswordDialog::NewPassword);
    if (!typed)
        return std::nullopt;
    // An empty new password removes the protection at once, with no confirmation and no code page
    // check.
    if (typed->isEmpty()) {
        tell(parent, kPasswordRemoved);
        return QString();
    }
    if (!isStorablePassword(*typed)) {
        tell(parent, kPasswordNotStorable);
        return std::nullopt;
    }
    // Cancelling here is told as "not set", unlike cancelling the earlier prompts, which ends
    // silently.
    const std::optional<QString> confirmed = prompt(parent, PasswordDialog::Confirm);
    if (!confirmed) {
        tell(parent, kPasswordNotSet);
        return std::nullopt;
    }
    if (*confirmed != *typed) {
        tell(parent, kPasswordsDiffer);
        return std::nullopt;
    }
    tell(parent, kPasswordSet);
    return typed;
}

} // namespace zl
