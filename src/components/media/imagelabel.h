#pragma once

#include "components/core/component.h"

namespace zl {

class PicturePart;

// A picture on the page, in the format of the file the author loaded.
class TImageLabel : public Component {
    Q_OBJECT
public:
    explicit TImageLabel(EditorState* editor);

    bool autoSize() const { return m_autoSize; }
    // On: the component takes the picture's own size; off: the picture is
    // stretched to the component.
    void setAutoSize(bool autoSize);
    bool transparent() const;
    void setTransparent(bool transparent);
    bool sizesItself() const override { return m_autoSize; }

    // The extension of the picture's file as its name spelt it, ".bmp"
    // until a file is loaded.
    QString pictureExtension() const;
    // Loads a picture file; false (and nothing changed) when it cannot be
    // read or is no picture.
    bool LoadPicture(const QString& fileName);
    // The same from a file's bytes and name.
    bool loadPictureData(const QString& fileName, const QByteArray& bytes);
    // A picture as the page file holds it: one that cannot be shown is kept
    // all the same and false returned.
    bool readStoredPicture(const QString& fileName, const QByteArray& bytes);
    QByteArray pictureData() const;
    PicturePart* picture() const { return m_picture; }

    // The picture sample's autosize and transparency, and the sample
    // picture when one is found.
    void applyDefaults(bool autoSize, bool transparent, const QString& samplePicture);

    static const PropertyList& declaration();
    const PropertyList& storedProperties() const override { return declaration(); }

protected:
    void layoutParts() override;

private:
    PicturePart* m_picture;
    bool m_autoSize = false;
};

} // namespace zl
