#pragma once

namespace zl {

class MainWindow;
class TUniversalButton;

// The test the manual's pictures show, made as an author makes it: on the
// first page a question label, three answers and a hint button, the second
// answer the current object; on the second page the score.
struct SampleQuestion {
    TUniversalButton* hintButton = nullptr;
};

SampleQuestion placeSampleQuestion(MainWindow& form);

} // namespace zl
