#pragma once

#include <QByteArray>
#include <QString>

namespace zl {

// Makes `bytes` the sample picture `baseName` ("Image", "ImageAnswer") in
// the Samples folder under `root`: written under a temporary name first and
// renamed to `baseName` and the extension in lower case, and only then are
// the sample's pictures of other extensions removed, so that a failure
// leaves the old sample as it was. Returns the failure for the author,
// empty when the picture is in place.
QString writeSamplePicture(const QString& root, const QString& baseName, const QByteArray& bytes,
                           const QString& extension);

} // namespace zl
