#pragma once

namespace zl {

// How an answer takes part in its page's question: on its own, as a
// check-box answer of a selective group, or as a numbered answer.
enum class AnswerType { taNormal, taChecked, taNumber };

} // namespace zl
