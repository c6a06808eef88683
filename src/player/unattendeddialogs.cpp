/*
 * Follows the same message rule as the run folder's service: the text goes to standard error, and
 * the answer depends only on the buttons offered, with nothing read from input.
 */
#include "player/unattendeddialogs.h"

#include <cstdio>

namespace zl {

Answer UnattendedDialogService::message(QWidget*, MessageIcon, const QString& text,
                                        MessageButtons buttons) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
    switch (buttons) {
    case MessageButtons::Ok:
        return Answer::Ok;
    case MessageButtons::OkCancel:
        return Answer::Cancel;
    default:
        return Answer::No;
    }
}

} // namespace zl
