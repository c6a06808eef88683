// Cryptext: the project archiver. See commandline.h for the syntax and
// archiveerror.h for the exit codes.

#include "cryptext/archiveerror.h"
#include "cryptext/archiver.h"
#include "cryptext/commandline.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

using namespace zl;

QString passwordOf(const CommandLine& line) {
    if (line.passwordSource != CommandLine::PasswordFromInput)
        return line.password;
    std::string text;
    std::getline(std::cin, text);
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    return QString::fromStdString(text);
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

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    try {
        run(CommandLine::parse(app.arguments().mid(1)));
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
