#include "testlogic/actioncontext.h"

#include <QDir>

namespace zl {

QString ActionContext::soundsFolder() const {
    return QDir(workingDirectory).filePath(QStringLiteral("Sounds"));
}

} // namespace zl
