#pragma once

#include <QString>

namespace zl {

// The settings of the whole test. A default record is a test without any.
struct TestParameters {
    QString NameOfTest;
    QString CommentOfTest;
    QString PasswordOfTest; // empty when the test has no password
    bool RunTest = false;   // the player asks for the password
    bool EditTest = false;  // the editor asks for the password before opening
    bool TestTimeCheck = false;
    int TestTimeMin = 0;
    int TestTimeSec = 0;
    bool LimitQCheck = false;
    int LimitQ = 0;
    bool TestRandom = false;
    bool DescriptionCheck = false;
    bool TestFullScreen = false;
    bool BlockSystemKeyboard = false;

    bool operator==(const TestParameters&) const = default;
};

} // namespace zl
