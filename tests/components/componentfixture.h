#pragma once

#include "project/model/project.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

namespace zl::test {

// A project of `pages` pages whose current page is `current`.
inline Project projectOf(int pages, int current) {
    Project project;
    project.Questions.Count = pages;
    project.Questions.fitPages();
    for (int p = 1; p <= pages; ++p)
        project.Questions.Pages[p].Index = p;
    project.CurrentPage = current;
    return project;
}

// A one-colour picture as the bytes of a file in the format.
inline QByteArray pictureOf(const QSize& size, const QColor& color, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

inline QByteArray pngOf(const QSize& size, const QColor& color = Qt::blue) {
    return pictureOf(size, color, "PNG");
}

} // namespace zl::test
