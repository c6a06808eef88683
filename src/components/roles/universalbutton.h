#pragma once

#include "components/core/textcomponent.h"
#include "components/labels/labelsamples.h"
#include "components/storage/actionlist.h"
#include "components/storage/scorecondition.h"

namespace zl {

class BevelPart;

// A button with an action list; on the final page it can show depending on
// the score.
class TUniversalButton : public TextComponent {
    Q_OBJECT
public:
    explicit TUniversalButton(EditorState* editor);

    const ActionList& actionList() const { return m_actions; }
    void setActionList(const ActionList& actions) { assign(m_actions, actions); }
    const ScoreCondition& scoreCondition() const { return m_condition; }
    void setScoreCondition(const ScoreCondition& condition) { assign(m_condition, condition); }

    BevelPart* bevel() const { return m_bevel; }

    // The button sample's look, the placement's score condition and the
    // default action list.
    void applyDefaults(const LabelSample& sample, const QStringList& actions);

    static const PropertyList& declaration();
    const PropertyList& storedProperties() const override { return declaration(); }

protected:
    void layoutParts() override;
    int contourOutset() const override { return 1; }

private:
    ActionList m_actions;
    ScoreCondition m_condition;
    BevelPart* m_bevel;
};

} // namespace zl
