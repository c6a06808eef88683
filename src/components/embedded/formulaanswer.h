#pragma once

#include "components/answers/choiceanswer.h"
#include "components/core/component.h"
#include "components/embedded/formulaholder.h"

namespace zl {

class PicturePart;

// An answer that shows a formula: the snapshot lies 1 pixel inside the
// bounds, under the points and mark labels and the raised bevel.
class TFormulaAnswer : public TComponent, public ChoiceAnswer, public FormulaHolder {
    Q_OBJECT
public:
    explicit TFormulaAnswer(EditorState* editor);

    bool autoSize() const override { return m_autoSize; }
    void setAutoSize(bool autoSize) override;
    bool transparent() const override;
    void setTransparent(bool transparent) override;
    int fontColor() const override { return m_content.fontColor(); }
    void setFontColor(int color) override;
    int bgColor() const override { return m_content.bgColor(); }
    void setBgColor(int color) override;
    bool sizesItself() const override { return m_autoSize && m_content.isOurs(); }

    const FormulaContent& formula() const override { return m_content; }
    void setEquation(const EquationDocument& document) override;
    PicturePart* snapshot() const { return m_snapshot; }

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

private:
    QByteArray oleData() const { return m_content.oleData(); }
    bool loadOleData(const QString& fileName, const QByteArray& bytes);
    QByteArray snapshotData() const { return m_content.snapshotData(); }
    bool loadSnapshotData(const QString& fileName, const QByteArray& bytes);
    void fitToFormula();

    PicturePart* m_snapshot;
    FormulaContent m_content;
    bool m_autoSize = false;
};

} // namespace zl
