#pragma once

#include "components/answers/choiceanswer.h"
#include "components/labels/labelsamples.h"
#include "components/placement/placementrules.h"
#include "components/core/textcomponent.h"

namespace zl {

// An answer that shows a text: the test taker chooses it, ticks it in a
// selective group or puts it in order in a numbered choice.
class TTextAnswer : public TextComponent, public ChoiceAnswer {
    Q_OBJECT
public:
    explicit TTextAnswer(EditorState* editor);

    // Hides the frame and the points and mark labels.
    void SetNormal() override;

    // The answer sample's look, the page's answer kind, the default points
    // and the default action list.
    void applyDefaults(const LabelSample& sample, const NewAnswerKind& kind, int balls,
                       const QStringList& actions);

    static const PropertyList& declaration();
    const PropertyList& storedProperties() const override { return declaration(); }

protected:
    void layoutParts() override;
    int contourOutset() const override { return 1; }
    void showAnswerPart(QWidget* part, bool shown) override { setPartShown(part, shown); }
    void repaintAnswer() override { Paint(); }
    void answerEdited() override { noteEdited(); }
};

} // namespace zl
