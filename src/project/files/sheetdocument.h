#pragma once

#include <QByteArray>
#include <optional>

namespace zl {

// Our sheet document, the storage inside a sheet's `.ole` file: a first line
// that names it and its version, then the workbook's .xlsx bytes as they
// are.

// True when the storage starts with our document's first line; any other
// storage (an older program's sheet) is kept as it is.
bool isSheetDocument(const QByteArray& storage);
// The workbook; nothing when the storage is not our document.
std::optional<QByteArray> readSheetDocument(const QByteArray& storage);
QByteArray writeSheetDocument(const QByteArray& xlsx);

} // namespace zl
