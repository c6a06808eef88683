#pragma once

#include <QString>

namespace zl {

// What the editor needs to know before it reads a project any further.
struct PasswordSettings {
    QString Password; // deciphered; empty when the test has none
    bool RunTest = false;
    bool EditTest = false;

    // The editor asks for the password only when it protects editing.
    bool protectsEditing() const { return EditTest && !Password.isEmpty(); }
};

} // namespace zl
