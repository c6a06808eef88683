#pragma once

#include "components/core/textcomponent.h"
#include "components/labels/labelsamples.h"
#include "components/storage/scorecondition.h"

namespace zl {

// A static label; on the final page it can show depending on the score.
class TTextLabel : public TextComponent {
    Q_OBJECT
public:
    explicit TTextLabel(EditorState* editor);

    // The label is a grade.
    bool ocenka() const { return m_ocenka; }
    void setOcenka(bool ocenka) { assign(m_ocenka, ocenka); }
    const ScoreCondition& scoreCondition() const { return m_condition; }
    void setScoreCondition(const ScoreCondition& condition) { assign(m_condition, condition); }

    // The look of the label sample and the placement's score condition.
    void applyDefaults(const LabelSample& sample);

    static const PropertyList& declaration();
    const PropertyList& storedProperties() const override { return declaration(); }

private:
    bool m_ocenka = false;
    ScoreCondition m_condition;
};

// The text a label sample shows.
LabelText labelTextOf(const LabelSample& sample);

} // namespace zl
