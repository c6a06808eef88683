#pragma once

#include "project/testparameters.h"

namespace zl {

class Project;

// The bounds of the test settings as the settings dialog edits them.
inline constexpr int kMaxTestNameLength = 2000;
inline constexpr int kMaxTestCommentLength = 10000;
inline constexpr int kMaxTestMinutes = 3600;
inline constexpr int kMaxTestSeconds = 59;

// Whether the test has a final page, where the time limit sends the test taker.
bool hasFinalPage(const Project& project);

// What the question limit counts: the pages that are neither the start page,
// nor the final page, nor a description page; a question group counts once.
int questionCount(const Project& project);

// The settings as they may be stored. A time limit without a final page would
// send the test taker to a page that does not exist, so it is off; a question
// limit shows at least one question, and a test without questions has none.
TestParameters storableTestParameters(TestParameters parameters, bool finalPage, int questions);

// The same for the project as it stands.
TestParameters storableTestParameters(const Project& project);

} // namespace zl
