#pragma once

#include "components/core/component.h"
#include "components/embedded/formulaholder.h"

namespace zl {

class PicturePart;

// A formula: an equation shown by its snapshot picture, which lies on the
// bounds.
class TFormula : public TComponent, public FormulaHolder {
    Q_OBJECT
public:
    explicit TFormula(EditorState* editor);

    bool autoSize() const override { return m_autoSize; }
    // On: the component takes the formula's size, a tenth wider.
    void setAutoSize(bool autoSize) override;
    bool transparent() const override;
    void setTransparent(bool transparent) override;
    // The colour of the strokes and of the background, Windows colour values.
    int fontColor() const override { return m_content.fontColor(); }
    void setFontColor(int color) override;
    int bgColor() const override { return m_content.bgColor(); }
    void setBgColor(int color) override;
    bool sizesItself() const override { return m_autoSize && m_content.isOurs(); }

    const FormulaContent& formula() const override { return m_content; }
    void setEquation(const EquationDocument& document) override;
    PicturePart* snapshot() const { return m_snapshot; }

    // The formula sample's autosize and transparency, black on the sample's
    // background, and the formula a new component starts with.
    void applyDefaults(bool autoSize, bool transparent, int background,
                       const EquationDocument& document);

    static const PropertyList& declaration();
    const PropertyList& storedProperties() const override { return declaration(); }

protected:
    void layoutParts() override;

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
