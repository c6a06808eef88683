#pragma once

#include "project/model/testparameters.h"

namespace zl {

class Project;

// The bounds of the test settings as the settings dialog edits them.
inline constexpr int kMaxTestNameLength = 2000;
inline constexpr int kMaxTestCommentLength = 10000;
inline constexpr int kMaxTestMinutes = 3600;
inline constexpr int kMaxTestSeconds = 59;

// The settings as they may be stored. A time limit without a final page would
// send the test taker to a page that does not exist, so it is off; a question
// limit shows at least one question, and a test without questions has none.
TestParameters storableTestParameters(TestParameters parameters, bool finalPage, int questions);

// The same for the project as it stands.
TestParameters storableTestParameters(const Project& project);

} // namespace zl
