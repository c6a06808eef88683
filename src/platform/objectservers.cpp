/*
 * Maps each kind of embedded object to its helper program's file name and looks that program up,
 * first in a given program directory, then on PATH; findObjectServers() records which of the three
 * exist.
 */
#include "platform/objectservers.h"

#include "platform/folders.h"

#include <QStandardPaths>

namespace zl {

QString objectServerName(ObjectServer server) {
    switch (server) {
    case ObjectServer::Equation:
        return QStringLiteral("zelanto-equation");
    case ObjectServer::Sheet:
        return QStringLiteral("zelanto-sheet");
    case ObjectServer::Flash:
        return QStringLiteral("zelanto-flash");
    }
    // Reached only for a value outside the enum, giving an empty name.
    return QString();
}

QString findObjectServer(ObjectServer server, const QString& programDirectory) {
    const QString name = objectServerName(server);
    // An empty directory skips the first search and goes straight to PATH.
    const QString beside = programDirectory.isEmpty()
                               ? QString()
                               : QStandardPaths::findExecutable(name, {programDirectory});
    return beside.isEmpty() ? QStandardPaths::findExecutable(name) : beside;
}

ObjectServers findObjectServers(const QString& programDirectory) {
    const auto found = [&](ObjectServer server) {
        return !findObjectServer(server, programDirectory).isEmpty();
    };
    return {found(ObjectServer::Equation), found(ObjectServer::Sheet), found(ObjectServer::Flash)};
}

ObjectServers findObjectServers() {
    // Same search with programDirectory() as the first place to look.
    return findObjectServers(programDirectory());
}

} // namespace zl
