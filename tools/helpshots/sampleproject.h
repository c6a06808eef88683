#pragma once

namespace zl {

class MainWindow;
class TUniversalButton;

// The question the manual's pictures show, put on the editor's first page as
// an author places it: a question label, three answers and a hint button;
// the second answer is the current object.
struct SampleQuestion {
    TUniversalButton* hintButton = nullptr;
};

SampleQuestion placeSampleQuestion(MainWindow& form);

} // namespace zl
