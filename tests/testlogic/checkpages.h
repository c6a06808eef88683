#pragma once

#include "components/answers/textanswer.h"
#include "editor/pagefixture.h"

namespace zl::test {

// A text answer of that caption and points, 30 pixels high at `top`.
inline TTextAnswer* answer(PageFixture& page, const QString& caption, int balls, int top) {
    auto* placed = static_cast<TTextAnswer*>(
        page.place(ComponentType::TextAnswer, {20, top}, {200, top + 30}));
    placed->setCaption(caption);
    placed->setBalls(balls);
    return placed;
}

} // namespace zl::test
