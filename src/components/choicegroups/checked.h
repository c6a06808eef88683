#pragma once

#include "components/choicegroups/choicegroup.h"

namespace zl {

// The selective group: the page's answers become check-box answers.
class TChecked : public ChoiceGroup {
    Q_OBJECT
public:
    explicit TChecked(EditorState* editor);

    AnswerType answerType() const override { return AnswerType::taChecked; }

    static const PropertyList& declaration();
    const PropertyList& storedProperties() const override { return declaration(); }
};

} // namespace zl
