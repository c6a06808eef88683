#pragma once

#include "testfiles.h"

#include <QFileInfo>
#include <QString>

namespace zl::test {

// The sheet server the build put beside the editor; it is there where the
// install script installed LibreOffice and python3-uno. Empty elsewhere.
inline QString installedSheetServer() {
    const QString path = QStringLiteral(ZL_PROGRAM_DIR "/zelanto-sheet");
    return QFileInfo(path).isExecutable() ? path : QString();
}

// The template workbook the build made, which a new sheet starts from.
inline QByteArray templateWorkbook() {
    return readFile(QStringLiteral(ZL_PROGRAM_DIR "/Samples/Excel.xlsx"));
}

} // namespace zl::test
