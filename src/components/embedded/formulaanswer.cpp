#include "components/embedded/formulaanswer.h"

#include "components/parts/markpart.h"
#include "components/parts/picturepart.h"

namespace zl {

TFormulaAnswer::TFormulaAnswer(EditorState* editor)
    : TComponent(ComponentType::FormulaAnswer, editor), m_snapshot(new PicturePart),
      m_content(m_snapshot) {
    addContentPart(m_snapshot);
    for (QWidget* part : answerParts())
        addContentPart(part);
    setPartShown(markLabel(), false);
    Paint();
}

void TFormulaAnswer::setAutoSize(bool autoSize) {
    m_autoSize = autoSize;
    fitToFormula();
    Paint();
}

bool TFormulaAnswer::transparent() const {
    return m_snapshot->transparent();
}

void TFormulaAnswer::setTransparent(bool transparent) {
    m_snapshot->setTransparent(transparent);
    noteEdited();
}

void TFormulaAnswer::setFontColor(int color) {
    if (m_content.setFontColor(color))
        Paint();
}

void TFormulaAnswer::setBgColor(int color) {
    if (m_content.setBgColor(color))
        Paint();
}

void TFormulaAnswer::setEquation(const EquationDocument& document) {
    m_content.setDocument(document);
    fitToFormula();
    Paint();
}

// As for the formula: the size follows the formula, never itself.
void TFormulaAnswer::fitToFormula() {
    if (sizesItself())
        setBounds(QRect(pos(), m_content.autoSize()));
}

void TFormulaAnswer::applyDefaults(bool autoSize, bool transparent, int background,
                                   const EquationDocument& document, const NewAnswerKind& kind,
                                   int balls, const QStringList& actions) {
    const UpdateGuard guard(*this);
    setTransparent(transparent);
    setFontColor(0);
    setBgColor(background);
    m_content.setDocument(document);
    setAutoSize(autoSize);
    takeNewAnswerDefaults(kind, balls, actions);
}

bool TFormulaAnswer::loadOleData(const QString&, const QByteArray& bytes) {
    const bool read = m_content.loadOleData(bytes);
    fitToFormula();
    Paint();
    return read;
}

bool TFormulaAnswer::loadSnapshotData(const QString&, const QByteArray& bytes) {
    if (!m_content.loadSnapshotData(bytes))
        return false;
    noteEdited();
    return true;
}

void TFormulaAnswer::layoutParts() {
    const QRect inner = geometry().adjusted(1, 1, -1, -1);
    m_content.refresh(inner.size());
    m_snapshot->setGeometry(inner);
    layoutAnswerParts(inner, inner, size());
}

const PropertyList& TFormulaAnswer::declaration() {
    using C = TFormulaAnswer;
    const auto actionKeys = ChoiceAnswer::actionKeys<C>();
    const auto bmp = [](const C&) { return QStringLiteral(".bmp"); };
    const auto ole = [](const C&) { return QStringLiteral(".ole"); };
    static const PropertyList keys = stored::join({
        boundsKeys(),
        {
            stored::boolean<C>(QStringLiteral("Transparent"), false, &C::transparent,
                               &C::setTransparent)
                .absentFromSetting(QStringLiteral("ImageLabelTransparent")),
            stored::boolean<C>(QStringLiteral("Autosize"), false, &C::autoSize, &C::setAutoSize)
                .absentFromSetting(QStringLiteral("ImageLabelAutoSize")),
            stored::color<C>(QStringLiteral("FontColor"), 0, &C::fontColor, &C::setFontColor),
            stored::color<C>(QStringLiteral("BGColor"), 0, &C::bgColor, &C::setBgColor),
            actionKeys.tag(QStringLiteral("Tag")),
            stored::payload<C>(QStringLiteral("Image"), bmp, &C::snapshotData,
                               &C::loadSnapshotData),
            stored::payload<C>(QStringLiteral("Ole"), ole, &C::oleData, &C::loadOleData),
            ballsKey<C>(),
            answerTypeKey<C>(),
            markVisibleKey<C>(),
            sequenceKey<C>(),
            actionKeys.count(QStringLiteral("ActionCount")),
            actionKeys.backLimit(QStringLiteral("BackLimit")),
            actionKeys.actions(QStringLiteral("Action")),
        },
    });
    return keys;
}

} // namespace zl
