#include "compil/compiledtest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace CompiledTest {

QString moduleProgram() {
    return QStringLiteral(ZL_PROGRAM_DIR "/Compil/Compil.dll");
}

QString cryptextProgram() {
    return QStringLiteral(ZL_PROGRAM_DIR "/Cryptext");
}

// The log goes to a ".part" file first and is then renamed, so a test polling for the log's
// existence never reads it half written. The first four bytes of the test file choose between
// sleeping for a minute and ending with code 3.
QByteArray fakePlayerScript() {
    return "#!/bin/sh\n"
           "log=\"$FAKE_PLAYER_LOG\"\n"
           "{\n"
           "  echo \"program=$0\"\n"
           "  echo \"test=$1\"\n"
           "  echo \"arguments=$#\"\n"
           "  echo \"home=$ZELANTO_HOME\"\n"
           "  echo \"libraries=$LD_LIBRARY_PATH\"\n"
           "  echo \"plugins=$QT_PLUGIN_PATH\"\n"
           "  echo \"preload=$LD_PRELOAD\"\n"
           "  echo \"mode=$(stat -c %a \"$ZELANTO_HOME\")\"\n"
           "  echo \"pid=$$\"\n"
           "  echo \"module-qtcore=$(grep -m1 libQt6Core /proc/$PPID/maps | awk '{print $6}')\"\n"
           "  echo \"open-files=$(ls -l /proc/$$/fd/ | awk '{print $NF}' | tr '\\n' ' ')\"\n"
           "} > \"$log.part\" && mv \"$log.part\" \"$log\"\n"
           "case \"$(head -c 4 \"$1\")\" in\n"
           "  wait) exec sleep 60 ;;\n"
           "esac\n"
           "exit 3\n";
}

namespace {

QString runCryptext(const QStringList& arguments, const QString& folder) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(cryptextProgram(), arguments);
    // A false waitForFinished covers both a program that never started and one still running after
    // a minute; either case is reported like a failed run.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QStringLiteral("Cryptext %1: %2")
            .arg(arguments.join(u' '), QString::fromUtf8(process.readAllStandardError()));
    return {};
}

} // namespace

QString build(const QString& staging, const QString& target) {
    // QFile::copy refuses to overwrite an existing file, so the target from an earlier build is
    // removed first.
    QFile::remove(target);
    if (!QFile::copy(moduleProgram(), target))
        return QStringLiteral("cannot copy the module to ") + target;
    QString failure = runCryptext({"a", "-o+", "-r", "-m0", target}, staging);
    // The second command runs only when the first reported no failure, so the message returned is
    // always the first one met.
    if (failure.isEmpty())
        failure = runCryptext({"k", target}, staging);
    return failure;
}

QMap<QString, QString> readLog(const QString& path) {
    QMap<QString, QString> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return values;
    // Lines without '=' or starting with it are skipped, and only the first '=' splits, so "a=b=c"
    // gives key "a" and value "b=c". A repeated key keeps its last value.
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            values.insert(QString::fromUtf8(line.left(equals)),
                          QString::fromUtf8(line.mid(equals + 1)));
    }
    return values;
}

} // namespace CompiledTest
