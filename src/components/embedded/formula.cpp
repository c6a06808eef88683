#include "components/embedded/formula.h"

#include "components/parts/picturepart.h"

namespace zl {

TFormula::TFormula(EditorState* editor)
    : TComponent(ComponentType::Formula, editor), m_snapshot(new PicturePart),
      m_content(m_snapshot) {
    addContentPart(m_snapshot);
    Paint();
}

void TFormula::setAutoSize(bool autoSize) {
    m_autoSize = autoSize;
    fitToFormula();
    Paint();
}

bool TFormula::transparent() const {
    return m_snapshot->transparent();
}

void TFormula::setTransparent(bool transparent) {
    m_snapshot->setTransparent(transparent);
    noteEdited();
}

void TFormula::setFontColor(int color) {
    if (m_content.setFontColor(color))
        Paint();
}

void TFormula::setBgColor(int color) {
    if (m_content.setBgColor(color))
        Paint();
}

void TFormula::setEquation(const EquationDocument& document) {
    m_content.setDocument(document);
    fitToFormula();
    Paint();
}

// The size follows the formula only when the formula or the setting
// changes: the size is never measured against itself.
void TFormula::fitToFormula() {
    if (sizesItself())
        setBounds(QRect(pos(), m_content.autoSize()));
}

void TFormula::applyDefaults(bool autoSize, bool transparent, int background,
                             const EquationDocument& document) {
    const UpdateGuard guard(*this);
    setTransparent(transparent);
    setFontColor(0);
    setBgColor(background);
    m_content.setDocument(document);
    setAutoSize(autoSize);
}

bool TFormula::loadOleData(const QString&, const QByteArray& bytes) {
    const bool read = m_content.loadOleData(bytes);
    fitToFormula();
    Paint();
    return read;
}

bool TFormula::loadSnapshotData(const QString&, const QByteArray& bytes) {
    if (!m_content.loadSnapshotData(bytes))
        return false;
    noteEdited();
    return true;
}

void TFormula::layoutParts() {
    m_content.refresh(size());
    m_snapshot->setGeometry(geometry());
}

const PropertyList& TFormula::declaration() {
    const auto bmp = [](const TFormula&) { return QStringLiteral(".bmp"); };
    const auto ole = [](const TFormula&) { return QStringLiteral(".ole"); };
    static const PropertyList keys = stored::join({
        boundsKeys(),
        {
            stored::boolean<TFormula>(QStringLiteral("Transparent"), false,
                                      &TFormula::transparent, &TFormula::setTransparent)
                .absentFromSetting(QStringLiteral("ImageLabelTransparent")),
            stored::boolean<TFormula>(QStringLiteral("Autosize"), false, &TFormula::autoSize,
                                      &TFormula::setAutoSize)
                .absentFromSetting(QStringLiteral("ImageLabelAutoSize")),
            stored::color<TFormula>(QStringLiteral("FontColor"), 0, &TFormula::fontColor,
                                    &TFormula::setFontColor),
            stored::color<TFormula>(QStringLiteral("BGColor"), 0, &TFormula::bgColor,
                                    &TFormula::setBgColor),
            stored::payload<TFormula>(QStringLiteral("Image"), bmp, &TFormula::snapshotData,
                                      &TFormula::loadSnapshotData),
            stored::payload<TFormula>(QStringLiteral("Ole"), ole, &TFormula::oleData,
                                      &TFormula::loadOleData),
        },
    });
    return keys;
}

} // namespace zl
