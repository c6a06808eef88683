#include "project/files/sheetdocument.h"

namespace zl {
namespace {

// Names the document's kind and version on a line of its own, so that a
// reader can tell it from another program's storage.
const QByteArray kFirstLine = QByteArrayLiteral("ZELANTO-SHEET 1\n");

} // namespace

bool isSheetDocument(const QByteArray& storage) {
    return storage.startsWith(kFirstLine);
}

std::optional<QByteArray> readSheetDocument(const QByteArray& storage) {
    if (!isSheetDocument(storage))
        return std::nullopt;
    return storage.mid(kFirstLine.size());
}

QByteArray writeSheetDocument(const QByteArray& xlsx) {
    return kFirstLine + xlsx;
}

} // namespace zl
