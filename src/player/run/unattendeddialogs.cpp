#include "player/run/unattendeddialogs.h"

#include "platform/gui/passworddialog.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace zl {

Answer UnattendedDialogService::message(QWidget*, MessageIcon, const QString& text,
                                        MessageButtons buttons) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
    // Ok is answered Ok, a choice that offers Cancel is cancelled, and every other button set gets
    // No.
    switch (buttons) {
    case MessageButtons::Ok:
        return Answer::Ok;
    case MessageButtons::OkCancel:
        return Answer::Cancel;
    default:
        return Answer::No;
    }
}

std::optional<QString> readUnattendedPassword() {
    std::fprintf(stderr, "%s\n", qPrintable(PasswordDialog::prompt(PasswordDialog::TestPassword)));
    std::string line;
    // The end of input gives nothing, which checkPassword treats as a cancel.
    if (!std::getline(std::cin, line))
        return std::nullopt;
    // A trailing carriage return is removed, so input with Windows line endings still matches the
    // password.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromStdString(line);
}

} // namespace zl
