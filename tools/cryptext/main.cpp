// Cryptext: the project archiver. See commandline.h for the syntax and
// archiveerror.h for the exit codes.

#include "cryptext/archiveerror.h"
#include "cryptext/archiver.h"
#include "cryptext/commandline.h"

#include <QDir>
#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace zl;

QString passwordOf(const CommandLine& line) {
    if (line.passwordSource != CommandLine::PasswordFromInput)
        return line.password;
    char* text = nullptr;
    size_t capacity = 0;
    const ssize_t length = ::getline(&text, &capacity, stdin);
    QByteArray typed(text, qMax<ssize_t>(0, length));
    std::free(text);
    if (typed.endsWith('\n'))
        typed.chop(1);
    if (typed.endsWith('\r'))
        typed.chop(1);
    return QString::fromUtf8(typed);
}

QList<PackItem> itemsOf(const CommandLine& line) {
    const QStringList files =
        line.files.isEmpty() ? QStringList{QDir::currentPath() + QStringLiteral("/*")} : line.files;
    QList<PackItem> items;
    for (const QString& file : files)
        items += PackItem::expand(file, line.recursive);
    return items;
}

void run(const CommandLine& line) {
    Archiver archiver(passwordOf(line));
    switch (line.command) {
    case CommandLine::Add:
        if (line.addToExisting)
            archiver.update(line.archive, itemsOf(line));
        else
            archiver.create(line.archive, itemsOf(line));
        break;
    case CommandLine::Extract:
        archiver.extract(line.archive,
                         line.destination.isEmpty() ? QDir::currentPath() : line.destination);
        break;
    case CommandLine::Lock:
        Archiver::lock(line.archive);
        break;
    }
}

void report(const QString& message) {
    std::fputs(qPrintable(QStringLiteral("Cryptext: ") + message + u'\n'), stderr);
}

} // namespace

// No application object: the archiver has no events to wait for, and setting
// one up costs more than a small archive. The locale is taken from the
// environment all the same, for the system's own messages.
int main(int argc, char* argv[]) {
    std::setlocale(LC_ALL, "");
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    try {
        run(CommandLine::parse(arguments));
        return 0;
    } catch (const ArchiveError& error) {
        report(error.message());
        if (error.kind() == ArchiveError::Usage)
            std::fputs(qPrintable(CommandLine::usage()), stderr);
        return error.exitCode();
    } catch (const std::exception& error) {
        report(QString::fromLocal8Bit(error.what()));
        return ArchiveError::InputOutput;
    }
}
