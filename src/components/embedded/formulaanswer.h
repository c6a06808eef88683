#pragma once

#include "components/answers/choiceanswer.h"
#include "components/embedded/formulaholder.h"

namespace zl {

// An answer that shows a formula: the snapshot lies 1 pixel inside the
// bounds, under the points and mark labels and the raised bevel.
class TFormulaAnswer : public FormulaHolder, public ChoiceAnswer {
    Q_OBJECT
public:
    explicit TFormulaAnswer(EditorState* editor);

    // The formula-answer sample's autosize and transparency, black on the
    // sample's background, the formula a new answer starts with, the page's
    // answer kind, the default points and the default action list.
    void applyDefaults(bool autoSize, bool transparent, int background,
                       const EquationDocument& document, const NewAnswerKind& kind, int balls,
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
