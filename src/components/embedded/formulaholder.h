#pragma once

#include "components/core/component.h"
#include "components/embedded/formulacontent.h"

namespace zl {

class PicturePart;

// A component that shows a formula (the formula and the formula answer): its
// snapshot picture, the object behind it, the colours and the autosize, and
// what the editor's formula commands need of it.
class FormulaHolder : public Component {
    Q_OBJECT
public:
    bool autoSize() const { return m_autoSize; }
    // On: the component takes the formula's size, a tenth wider.
    void setAutoSize(bool autoSize);
    bool transparent() const;
    void setTransparent(bool transparent);
    // The colour of the strokes and of the background, Windows colour values.
    int fontColor() const { return m_content.fontColor(); }
    void setFontColor(int color);
    int bgColor() const { return m_content.bgColor(); }
    void setBgColor(int color);
    bool sizesItself() const override { return m_autoSize && m_content.isOurs(); }

    const FormulaContent& formula() const { return m_content; }
    // Takes the author's new formula: drawn anew, and sized to it when the
    // component sizes itself.
    void setEquation(const EquationDocument& document);
    PicturePart* snapshot() const { return m_snapshot; }

protected:
    // The snapshot is the first content part: the class stacks its own
    // parts above it.
    FormulaHolder(ComponentType type, EditorState* editor);

    // The sample's autosize and transparency, black on the sample's
    // background, and the formula a new component starts with. The caller
    // holds the layout back.
    void takeFormulaDefaults(bool autoSize, bool transparent, int background,
                             const EquationDocument& document);
    // Draws the snapshot at the size of `box` and lays it there.
    void layoutSnapshot(const QRect& box);

    // The keys of the look (Transparent, Autosize, FontColor, BGColor) and
    // of the object (Image, Ole), in page-file order.
    static PropertyList lookKeys();
    static PropertyList objectKeys();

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
