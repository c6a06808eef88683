#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

namespace zl {

// What a picture file holds, as far as drawing it is concerned.
enum class PictureKind {
    None,     // no picture at all
    Bitmap,   // a Windows bitmap: see-through only by its key colour
    Raster,   // any other raster format Qt reads, with its own alpha
    Scalable, // SVG, drawn anew at the size it is shown at
    Metafile, // EMF or WMF: nothing here draws it, so it is kept unread
    // A page's picture that cannot be read (damaged, or of a format not read
    // here), kept so that saving the page does not lose it.
    Unreadable,
};

// The kind of the bytes, by their content and never by a file name, so a
// renamed file is still shown for what it is.
PictureKind pictureKindOf(const QByteArray& bytes);

// The size an enhanced metafile or a placeable Windows metafile states in
// its header, in screen pixels at 96 dpi; invalid when the header gives none.
QSize metafileSize(const QByteArray& bytes);

// The bytes of a picture file; empty when it cannot be read, which no
// picture is.
QByteArray readPictureFile(const QString& path);

// ".JPG" from "3.JPG" or "/home/author/cat.JPG", spelt as the name spells
// it; ".bmp" for a name without one.
QString pictureExtensionOf(const QString& fileName);

} // namespace zl
