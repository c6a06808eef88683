#pragma once

namespace zl {

// When a label or button shows on the final page, by the test taker's score.
struct ScoreCondition {
    static constexpr int kEquals = 0;  // "равняется"
    static constexpr int kBetween = 1; // "между"

    int typeCondition = kEquals;
    int condition1 = 0;
    int condition2 = 0;
    bool percents = true;

    // What a newly placed component shows by: a score between 0 and 100 %.
    static ScoreCondition placed() { return {kBetween, 0, 100, true}; }

    bool operator==(const ScoreCondition&) const = default;
};

} // namespace zl
