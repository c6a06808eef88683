/*
 * Gives the formula and the formula answer their shared snapshot part, the FormulaContent that
 * draws it, and the setters and stored keys for look and object. Colour, autosize, equation and
 * loading changes end in Paint. When the component sizes itself, they may first resize the bounds
 * through fitToFormula. Transparency and a loaded snapshot are only noted as edits.
 */
#include "components/embedded/formulaholder.h"

#include "components/parts/picturepart.h"

namespace zl {

FormulaHolder::FormulaHolder(ComponentType type, EditorState* editor)
    : Component(type, editor), m_snapshot(new PicturePart), m_content(m_snapshot) {
    addContentPart(m_snapshot);
}

void FormulaHolder::setAutoSize(bool autoSize) {
    m_autoSize = autoSize;
    fitToFormula();
    Paint();
}

bool FormulaHolder::transparent() const {
    return m_snapshot->transparent();
}

void FormulaHolder::setTransparent(bool transparent) {
    m_snapshot->setTransparent(transparent);
    // Transparency is kept on the picture part, not in the content, and changing it only notes an
    // edit.
    noteEdited();
}

void FormulaHolder::setFontColor(int color) {
    // Paints only when the colour really changed; for our formula, that change has already marked
    // the snapshot stale.
    if (m_content.setFontColor(color))
        Paint();
}

void FormulaHolder::setBgColor(int color) {
    if (m_content.setBgColor(color))
        Paint();
}

void FormulaHolder::setEquation(const EquationDocument& document) {
    m_content.setDocument(document);
    fitToFormula();
    Paint();
}

// The size follows the formula only when the formula or the setting
// changes: the size is never measured against itself.
void FormulaHolder::fitToFormula() {
    if (sizesItself())
        setBounds(QRect(pos(), m_content.autoSize()));
}

void FormulaHolder::takeFormulaDefaults(bool autoSize, bool transparent, int background,
                                        const EquationDocument& document) {
    setTransparent(transparent);
    // Colour 0 is black as a Windows colour value.
    setFontColor(0);
    setBgColor(background);
    m_content.setDocument(document);
    // Autosize comes last, so that its fit measures the document just taken.
    setAutoSize(autoSize);
}

void FormulaHolder::layoutSnapshot(const QRect& box) {
    m_content.refresh(box.size());
    m_snapshot->setGeometry(box);
}

bool FormulaHolder::loadOleData(const QString&, const QByteArray& bytes) {
    const bool read = m_content.loadOleData(bytes);
    // The bounds follow the loaded formula only when sizesItself holds: autosize is on and the
    // object is ours.
    fitToFormula();
    Paint();
    return read;
}

bool FormulaHolder::loadSnapshotData(const QString&, const QByteArray& bytes) {
    if (!m_content.loadSnapshotData(bytes))
        return false;
    noteEdited();
    return true;
}

PropertyList FormulaHolder::lookKeys() {
    using C = FormulaHolder;
    return {
        stored::boolean<C>(QStringLiteral("Transparent"), false, &C::transparent,
                           &C::setTransparent)
            .absentFromSetting(QStringLiteral("ImageLabelTransparent")),
        stored::boolean<C>(QStringLiteral("Autosize"), false, &C::autoSize, &C::setAutoSize)
            .absentFromSetting(QStringLiteral("ImageLabelAutoSize")),
        stored::color<C>(QStringLiteral("FontColor"), 0, &C::fontColor, &C::setFontColor),
        stored::color<C>(QStringLiteral("BGColor"), 0, &C::bgColor, &C::setBgColor),
    };
}

PropertyList FormulaHolder::objectKeys() {
    using C = FormulaHolder;
    // Both payloads take a fixed file extension, whatever the component.
    const auto bmp = [](const C&) { return QStringLiteral(".bmp"); };
    const auto ole = [](const C&) { return QStringLiteral(".ole"); };
    return {
        stored::payload<C>(QStringLiteral("Image"), bmp, &C::snapshotData, &C::loadSnapshotData),
        stored::payload<C>(QStringLiteral("Ole"), ole, &C::oleData, &C::loadOleData),
    };
}

} // namespace zl
