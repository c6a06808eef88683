/*
 * Stores an equation as a fixed first line naming the kind and version, followed by compact JSON
 * holding the TeX source, the display options, the rendered SVG and the size. readEquationDocument
 * checks that line, parses the rest and fills absent fields with defaults; writeEquationDocument
 * writes the same layout back.
 */
#include "project/files/equationdocument.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace zl {
namespace {

// Names the document's kind and version on a line of its own, so that a
// reader can tell it from another program's storage without parsing it.
const QByteArray kFirstLine = QByteArrayLiteral("ZELANTO-EQUATION 1\n");

} // namespace

// The whole line, newline included, must match, so a different version number is rejected.
bool isEquationDocument(const QByteArray& storage) {
    return storage.startsWith(kFirstLine);
}

std::optional<EquationDocument> readEquationDocument(const QByteArray& storage) {
    if (!isEquationDocument(storage))
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(storage.mid(kFirstLine.size()), &error);
    // A parse error, or a root that is not an object, such as an array, gives nothing.
    if (error.error != QJsonParseError::NoError || !json.isObject())
        return std::nullopt;
    const QJsonObject object = json.object();
    EquationDocument document;
    document.tex = object.value(QLatin1String("tex")).toString();
    const QJsonObject options = object.value(QLatin1String("options")).toObject();
    // When a key is absent or of another JSON type, display falls back to true and em to 16.
    document.options.display = options.value(QLatin1String("display")).toBool(true);
    document.options.em = options.value(QLatin1String("em")).toInt(16);
    document.svg = object.value(QLatin1String("svg")).toString().toUtf8();
    // An absent width or height reads as 0.
    document.size = {object.value(QLatin1String("width")).toDouble(),
                     object.value(QLatin1String("height")).toDouble()};
    return document;
}

QByteArray writeEquationDocument(const EquationDocument& document) {
    const QJsonObject options{{QLatin1String("display"), document.options.display},
                              {QLatin1String("em"), document.options.em}};
    const QJsonObject object{{QLatin1String("tex"), document.tex},
                             {QLatin1String("options"), options},
                             {QLatin1String("svg"), QString::fromUtf8(document.svg)},
                             {QLatin1String("width"), document.size.width()},
                             {QLatin1String("height"), document.size.height()}};
    // Compact output keeps the whole JSON body on the line after the header.
    return kFirstLine + QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace zl
