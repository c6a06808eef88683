/*
 * Builds the picture component on a picture part that holds the picture's bytes and extension and
 * draws it. Autosize lives on the component and transparency on the part. The page file stores
 * both, plus the picture as a payload named by its extension. LoadPicture and loadPictureData
 * change nothing on failure, while readStoredPicture keeps even a picture it cannot show, so the
 * bytes are written back.
 */
#include "components/media/imagelabel.h"

#include "components/parts/picturepart.h"

namespace zl {

TImageLabel::TImageLabel(EditorState* editor)
    : Component(ComponentType::ImageLabel, editor), m_picture(new PicturePart) {
    addContentPart(m_picture);
    Paint();
}

void TImageLabel::setAutoSize(bool autoSize) {
    m_autoSize = autoSize;
    // Off makes the picture stretch to the box. On lets layoutParts resize the box to the
    // picture's natural size.
    m_picture->setStretch(!autoSize);
    Paint();
}

bool TImageLabel::transparent() const {
    return m_picture->transparent();
}

void TImageLabel::setTransparent(bool transparent) {
    m_picture->setTransparent(transparent);
    noteEdited();
}

QString TImageLabel::pictureExtension() const {
    return m_picture->extension();
}

bool TImageLabel::LoadPicture(const QString& fileName) {
    const QByteArray bytes = readPictureFile(fileName);
    // An empty read counts as failure before the part is asked to load anything.
    return !bytes.isEmpty() && loadPictureData(fileName, bytes);
}

bool TImageLabel::loadPictureData(const QString& fileName, const QByteArray& bytes) {
    if (!m_picture->load(fileName, bytes))
        return false;
    Paint();
    return true;
}

bool TImageLabel::readStoredPicture(const QString& fileName, const QByteArray& bytes) {
    const bool shown = m_picture->keep(fileName, bytes);
    Paint();
    return shown;
}

QByteArray TImageLabel::pictureData() const {
    return m_picture->bytes();
}

void TImageLabel::applyDefaults(bool autoSize, bool transparent, const QString& samplePicture) {
    const UpdateGuard guard(*this);
    setAutoSize(autoSize);
    setTransparent(transparent);
    if (!samplePicture.isEmpty())
        LoadPicture(samplePicture);
}

void TImageLabel::layoutParts() {
    // With no valid natural size, for example before any picture is loaded, the box keeps its size
    // even with autosize on.
    if (m_autoSize && m_picture->naturalSize().isValid())
        resizeBounds(m_picture->naturalSize());
    m_picture->setGeometry(geometry());
}

const PropertyList& TImageLabel::declaration() {
    static const PropertyList keys = stored::join({
        boundsKeys(),
        {
            stored::boolean<TImageLabel>(QStringLiteral("Transparent"), false,
                                         &TImageLabel::transparent, &TImageLabel::setTransparent)
                .absentFromSetting(QStringLiteral("ImageLabelTransparent")),
            stored::boolean<TImageLabel>(QStringLiteral("Autosize"), false, &TImageLabel::autoSize,
                                         &TImageLabel::setAutoSize)
                .absentFromSetting(QStringLiteral("ImageLabelAutoSize")),
            stored::payload<TImageLabel>(QStringLiteral("Image"), &TImageLabel::pictureExtension,
                                         &TImageLabel::pictureData,
                                         &TImageLabel::readStoredPicture),
        },
    });
    return keys;
}

} // namespace zl
