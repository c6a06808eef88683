#pragma once

#include <QString>

class QTextStream;

namespace zl {

// Exit codes of `Editor --check FILE.zlt`.
enum CheckExit { kCheckClean = 0, kCheckErrors = 1, kCheckUnreadable = 2 };

// Checks a project file as "Проверить тест" does and prints the findings,
// one a line, to `out`; why the file cannot be read goes to `err`.
int checkProjectFile(const QString& file, QTextStream& out, QTextStream& err);

} // namespace zl
