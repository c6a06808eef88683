#pragma once

#include "platform/equationserver.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <optional>

namespace zl {

// Our equation document, the storage inside a formula's `.ole` file: a first
// line that names it and its version, then the TeX source, the options and
// the SVG the server last made of them, so that the formula can be drawn
// again (in another colour, at another size) without the server.
struct EquationDocument {
    QString tex;
    EquationOptions options;
    QByteArray svg; // drawn in currentColor
    QSizeF size;    // the SVG's natural size in pixels

    bool operator==(const EquationDocument&) const = default;
};

// True when the storage starts with our document's first line; any other
// storage (an older program's equation) is kept as it is.
bool isEquationDocument(const QByteArray& storage);
// Nothing when the storage is not our document or is damaged.
std::optional<EquationDocument> readEquationDocument(const QByteArray& storage);
QByteArray writeEquationDocument(const EquationDocument& document);

} // namespace zl
