#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QWidget>

namespace zl {

// The picture of a picture answer: the file as the author loaded it, kept
// byte for byte so that it is saved in its own format, and shown stretched
// to the part unless the component sizes itself to it.
class PicturePart : public QWidget {
    Q_OBJECT
public:
    explicit PicturePart(QWidget* parent = nullptr);

    // Takes a picture file's bytes; false (and the picture unchanged) when
    // they are not a picture. Empty bytes clear the picture.
    bool setPicture(const QByteArray& bytes);
    const QByteArray& bytes() const { return m_bytes; }
    bool isEmpty() const { return m_image.isNull(); }
    QSize naturalSize() const { return m_image.size(); }

    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch);
    // The colour of the bottom left pixel is see-through.
    bool transparent() const { return m_transparent; }
    void setTransparent(bool transparent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage shownImage() const;

    QByteArray m_bytes;
    QImage m_image;
    bool m_stretch = true;
    bool m_transparent = false;
};

} // namespace zl
