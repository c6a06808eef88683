#pragma once

#include "platform/gui/dialogservice.h"

#include <optional>

namespace zl {

// Messages for a run nobody watches (a supervisor's script, a check after
// packaging): every text goes to standard error, information is taken as
// read, every question is answered No and every file dialog cancelled, so
// the player never waits for a click that cannot come.
class UnattendedDialogService final : public DialogService {
public:
    void beep() override {}
    Answer message(QWidget* parent, MessageIcon icon, const QString& text,
                   MessageButtons buttons) override;
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString folderName(QWidget*, const QString&, const QString&) override { return {}; }
    std::optional<QFont> font(QWidget*, const QFont&) override { return std::nullopt; }
    std::optional<QColor> color(QWidget*, const QColor&) override { return std::nullopt; }
    std::optional<QString> inputText(QWidget*, const QString&, const QString&,
                                     const QString&) override {
        return std::nullopt;
    }

    // Set in the environment to run unattended.
    static constexpr char kVariable[] = "ZELANTO_PLAYER_UNATTENDED";
};

// The test password of a run nobody watches: the prompt goes to standard
// error and one line of standard input is one try; the end of the input
// cancels, so a script that gives none gets the refusal instead of a prompt
// waiting for a window nobody sees.
std::optional<QString> readUnattendedPassword();

} // namespace zl
