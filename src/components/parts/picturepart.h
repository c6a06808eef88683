#pragma once

#include "components/parts/picturedata.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QWidget>

namespace zl {

// The picture of a picture or a picture answer: the file as the author
// loaded it, kept byte for byte so that it is saved in its own format, and
// shown stretched to the part unless the component sizes itself to it. A
// metafile, which nothing here can draw, is kept all the same and shown as a
// framed placeholder with its file name.
class PicturePart : public QWidget {
    Q_OBJECT
public:
    explicit PicturePart(QWidget* parent = nullptr);

    // Takes a picture file's bytes and the name they came under; false (and
    // the picture unchanged) when they are not a picture. Empty bytes clear
    // the picture.
    bool load(const QString& fileName, const QByteArray& bytes);
    // The same for a picture a page file holds, which is never dropped: a
    // file that cannot be read (damaged, or of a format not read here) is
    // kept byte for byte, shown as a framed placeholder, and false returned.
    bool keep(const QString& fileName, const QByteArray& bytes);
    const QByteArray& bytes() const { return m_bytes; }
    PictureKind kind() const { return m_kind; }
    bool isEmpty() const { return m_kind == PictureKind::None; }
    // The extension of the file the picture came from, as its name spelt it;
    // ".bmp" until a file is loaded.
    QString extension() const { return m_extension; }
    // The name of that file without its folder.
    QString fileName() const { return m_fileName; }
    // The picture's own size; invalid for a metafile whose header gives none.
    QSize naturalSize() const { return m_naturalSize; }

    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch);
    // A bitmap shows the colour of its bottom left pixel see-through; other
    // formats carry their own transparency and show it either way.
    bool transparent() const { return m_transparent; }
    void setTransparent(bool transparent);

    // What the part shows at its size, as the page draws it.
    QImage shownImage() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void take(const QString& fileName, const QByteArray& bytes, PictureKind kind,
              const QImage& image, const QSize& naturalSize);
    void draw(QPainter& painter) const;
    void drawImage(QPainter& painter, const QImage& image) const;
    QImage keyedImage() const;
    QImage scalableAt(const QSize& size) const;

    QByteArray m_bytes;
    QImage m_image;
    mutable QImage m_scaled; // the drawing as last rendered for its size
    PictureKind m_kind = PictureKind::None;
    QSize m_naturalSize;
    QString m_extension = QStringLiteral(".bmp");
    QString m_fileName;
    bool m_stretch = true;
    bool m_transparent = false;
};

} // namespace zl
