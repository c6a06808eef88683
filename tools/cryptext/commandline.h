#pragma once

#include <QString>
#include <QStringList>

namespace zl {

// The console syntax of the archiver, the subset of the RAR console commands
// that the editor sends:
//   a [-ep1] [-y] [-c] [-r] [-s] [-o+] [-m<0..5>] [-p[<password>]] <archive> [<files>...]
//   x [-y] [-o+] [-p[<password>]] <archive> [<folder>]
//   k <archive>
// "-p" alone means the password comes as one line on standard input, so that
// it stays off the process list; an empty line means no password.
class CommandLine {
public:
    enum Command { Add, Extract, Lock };
    enum PasswordSource { NoPassword, PasswordGiven, PasswordFromInput };

    // Throws ArchiveError::Usage for an unknown command or switch, or a
    // wrong number of arguments.
    static CommandLine parse(const QStringList& arguments);
    static QString usage();

    Command command = Add;
    QString archive;
    // For "a": the files and folder masks to pack, none for the current folder.
    QStringList files;
    // For "x": where to extract, the current folder when empty.
    QString destination;
    bool recursive = false;
    // "a -o+" adds to an existing archive; plain "a" writes a new one.
    bool addToExisting = false;
    PasswordSource passwordSource = NoPassword;
    QString password;

private:
    void takeSwitch(const QString& option);
    void takeOperands(const QStringList& operands);
};

} // namespace zl
