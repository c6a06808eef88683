#pragma once

#include "testfiles.h"

#include <QByteArray>
#include <QMap>
#include <QString>

// A compiled test made as the compile step makes one: a staging folder
// packed with Cryptext onto a copy of the built module, then locked.
namespace CompiledTest {

QString moduleProgram();
QString cryptextProgram();

using zl::test::writeFile;

// A player stand-in for the staging folder: it writes what it was started
// with (key=value lines: program, test, arguments, home, libraries, plugins,
// preload,
// mode of the package folder, pid, where the module's Qt core library was
// loaded from, the files it has open) to the file named by $FAKE_PLAYER_LOG,
// then waits when the test's project says "wait", else ends with code 3.
QByteArray fakePlayerScript();

// Copies the module to `target` and appends the staging folder to it with
// the compile step's two archiver commands. Empty when it worked, else why not.
QString build(const QString& staging, const QString& target);

// The key=value lines of a file.
QMap<QString, QString> readLog(const QString& path);

} // namespace CompiledTest
