/*
 * Builds the picture answer: a PicturePart inset one pixel inside the frame, followed by the
 * shared answer parts, with the mark and points labels hidden. LoadPicture reads a file and passes
 * it to loadPictureData, which repaints only when the picture loads. readStoredPicture keeps
 * page-file data even when it cannot be shown. With autosize on, layout sizes the bounds from the
 * picture's natural size. The declared key list fixes the order of the section's keys.
 */
#include "components/answers/imageanswer.h"

#include "components/parts/markpart.h"
#include "components/parts/picturepart.h"

namespace zl {

TImageAnswer::TImageAnswer(EditorState* editor)
    : Component(ComponentType::ImageAnswer, editor), m_picture(new PicturePart) {
    // The picture is added before the answer parts.
    addContentPart(m_picture);
    for (QWidget* part : answerParts())
        addContentPart(part);
    setPartShown(markLabel(), false);
    setPartShown(pointsLabel(), false);
    Paint();
}

void TImageAnswer::setAutoSize(bool autoSize) {
    m_autoSize = autoSize;
    // Without autosize the picture stretches to the bounds; with it, the bounds follow the picture
    // instead.
    m_picture->setStretch(!autoSize);
    Paint();
}

bool TImageAnswer::transparent() const {
    return m_picture->transparent();
}

void TImageAnswer::setTransparent(bool transparent) {
    m_picture->setTransparent(transparent);
    noteEdited();
}

bool TImageAnswer::LoadPicture(const QString& fileName) {
    const QByteArray bytes = readPictureFile(fileName);
    // An empty read short-circuits, so loadPictureData is never called with no bytes.
    return !bytes.isEmpty() && loadPictureData(fileName, bytes);
}

bool TImageAnswer::loadPictureData(const QString& fileName, const QByteArray& bytes) {
    // On failure the method returns before Paint, so nothing is redrawn.
    if (!m_picture->load(fileName, bytes))
        return false;
    Paint();
    return true;
}

QString TImageAnswer::pictureExtension() const {
    return m_picture->extension();
}

bool TImageAnswer::readStoredPicture(const QString& fileName, const QByteArray& bytes) {
    // Paint runs even when the picture cannot be shown, because the data is kept either way.
    const bool shown = m_picture->keep(fileName, bytes);
    Paint();
    return shown;
}

QByteArray TImageAnswer::pictureData() const {
    return m_picture->bytes();
}

void TImageAnswer::SetNormal() {
    Component::SetNormal();
    // The base call runs first, then the points label is hidden again.
    setPartShown(pointsLabel(), false);
}

void TImageAnswer::applyDefaults(bool autoSize, bool transparent, const QString& samplePicture,
                                 const NewAnswerKind& kind, int balls, const QStringList& actions) {
    const UpdateGuard guard(*this);
    setAutoSize(autoSize);
    setTransparent(transparent);
    // An empty sample name skips loading. A failed load is ignored and leaves the earlier picture
    // in place.
    if (!samplePicture.isEmpty())
        LoadPicture(samplePicture);
    takeNewAnswerDefaults(kind, balls, actions);
}

void TImageAnswer::layoutParts() {
    // A natural size of 100x80 gives bounds of 102x82, one pixel of frame on each side. An invalid
    // size, as when there is no picture, leaves the bounds as they are.
    if (m_autoSize && m_picture->naturalSize().isValid())
        resizeBounds(m_picture->naturalSize() + QSize(2, 2));
    const QRect inner = geometry().adjusted(1, 1, -1, -1);
    m_picture->setGeometry(inner);
    layoutAnswerParts(inner, inner, size());
}

const PropertyList& TImageAnswer::declaration() {
    // This runs on every call, but only the first call's value feeds the static list.
    const auto actionKeys = ChoiceAnswer::actionKeys<TImageAnswer>();
    // When Transparent or Autosize is missing from a section, the reader takes the named program
    // setting if it is valid, and otherwise false.
    static const PropertyList keys = stored::join({
        boundsKeys(),
        {
            stored::boolean<TImageAnswer>(QStringLiteral("Transparent"), false,
                                          &TImageAnswer::transparent, &TImageAnswer::setTransparent)
                .absentFromSetting(QStringLiteral("ImageLabelTransparent")),
            stored::boolean<TImageAnswer>(QStringLiteral("Autosize"), false,
                                          &TImageAnswer::autoSize, &TImageAnswer::setAutoSize)
                .absentFromSetting(QStringLiteral("ImageLabelAutoSize")),
            stored::payload<TImageAnswer>(QStringLiteral("Image"), &TImageAnswer::pictureExtension,
                                          &TImageAnswer::pictureData,
                                          &TImageAnswer::readStoredPicture),
            ballsKey<TImageAnswer>(),
            actionKeys.tag(QStringLiteral("Tag")),
            answerTypeKey<TImageAnswer>(),
            markVisibleKey<TImageAnswer>(),
            sequenceKey<TImageAnswer>(),
            actionKeys.count(QStringLiteral("ActionCount")),
            actionKeys.backLimit(QStringLiteral("BackLimit")),
            actionKeys.actions(QStringLiteral("Action")),
        },
    });
    return keys;
}

} // namespace zl
