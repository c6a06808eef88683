#pragma once

#include "components/choicegroups/choicegroup.h"

namespace zl {

// The numbered choice: the test taker puts the page's answers in order.
class TNumber : public ChoiceGroup {
    Q_OBJECT
public:
    explicit TNumber(EditorState* editor);

    AnswerType answerType() const override { return AnswerType::taNumber; }

    static const PropertyList& declaration();
    const PropertyList& storedProperties() const override { return declaration(); }
};

} // namespace zl
