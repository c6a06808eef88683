#pragma once

#include "components/choicegroups/choicegroup.h"

namespace zl {

// The numbered choice: the test taker puts the page's answers in order.
class TNumber : public ChoiceGroup {
    Q_OBJECT
public:
    explicit TNumber(EditorState* editor);

    TAnswerType answerType() const override { return TAnswerType::taNumber; }

    static const PropertyList& declaration();
    const PropertyList& storedProperties() const override { return declaration(); }
};

} // namespace zl
