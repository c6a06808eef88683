#pragma once

#include "platform/gui/dialogservice.h"

#include <QString>

namespace zl {

// The window an attempt runs in, as the attempt's parts see it: messages
// to the respondent, each with the beep the test's sounds allow, and the
// end of the run.
class AttemptWindow {
public:
    virtual ~AttemptWindow() = default;
    virtual void beep() = 0;
    virtual void tell(const QString& text, MessageIcon icon = MessageIcon::Information) = 0;
    // A Yes/No question; true for Yes.
    virtual bool ask(const QString& question) = 0;
    // Ends the run with the program's exit code.
    virtual void finish(int exitCode) = 0;
};

} // namespace zl
