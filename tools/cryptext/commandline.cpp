#include "cryptext/commandline.h"

#include "cryptext/archiveerror.h"

namespace zl {

namespace {

[[noreturn]] void usageError(const QString& why) {
    throw ArchiveError(ArchiveError::Usage, why);
}

// "-m0" to "-m5"; tested by hand, since a regular expression is compiled on
// its first use, at a cost the archiver pays on every start.
bool isMethodSwitch(const QString& option) {
    return option.size() == 3 && option.startsWith(QLatin1String("-m")) && option.at(2) >= u'0' &&
           option.at(2) <= u'5';
}

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments) {
    if (arguments.isEmpty())
        usageError(QStringLiteral("Не задана команда"));
    CommandLine line;
    const QString& command = arguments.first();
    if (command == QLatin1String("a"))
        line.command = Add;
    else if (command == QLatin1String("x"))
        line.command = Extract;
    else if (command == QLatin1String("k"))
        line.command = Lock;
    else
        usageError(QStringLiteral("Неизвестная команда: ") + command);

    QStringList operands;
    bool switchesEnded = false;
    for (const QString& argument : arguments.mid(1)) {
        if (switchesEnded || !argument.startsWith(u'-'))
            operands << argument;
        else if (argument == QLatin1String("--"))
            switchesEnded = true;
        else
            line.takeSwitch(argument);
    }
    line.takeOperands(operands);
    return line;
}

void CommandLine::takeSwitch(const QString& option) {
    // Switches that change nothing here: names are always relative to the
    // packed folder, nothing is ever asked, there are no comments to show,
    // and stored entries gain nothing from a solid archive or a level.
    static const QStringList accepted = {QStringLiteral("-ep1"), QStringLiteral("-y"),
                                         QStringLiteral("-c"), QStringLiteral("-s")};
    if (option == QLatin1String("-r"))
        recursive = true;
    else if (option == QLatin1String("-o+"))
        addToExisting = true;
    else if (option == QLatin1String("-p"))
        passwordSource = PasswordFromInput;
    else if (option.startsWith(QLatin1String("-p"))) {
        passwordSource = PasswordGiven;
        password = option.mid(2);
    } else if (!accepted.contains(option) && !isMethodSwitch(option))
        usageError(QStringLiteral("Неизвестный ключ: ") + option);
}

void CommandLine::takeOperands(const QStringList& operands) {
    if (operands.isEmpty())
        usageError(QStringLiteral("Не задан архив"));
    archive = operands.first();
    const QStringList rest = operands.mid(1);
    switch (command) {
    case Add:
        files = rest;
        break;
    case Extract:
        if (rest.size() > 1)
            usageError(QStringLiteral("Лишний аргумент: ") + rest.at(1));
        destination = rest.value(0);
        break;
    case Lock:
        if (!rest.isEmpty())
            usageError(QStringLiteral("Лишний аргумент: ") + rest.first());
        break;
    }
}

QString CommandLine::usage() {
    return QStringLiteral(
        "Использование:\n"
        "  Cryptext a [-ep1] [-y] [-c] [-r] [-s] [-o+] [-m<0..5>] [-p[<пароль>]] <архив> "
        "[<файлы>...]\n"
        "  Cryptext x [-y] [-o+] [-p[<пароль>]] <архив> [<папка>]\n"
        "  Cryptext k <архив>\n"
        "Ключ -p без пароля читает пароль одной строкой со стандартного ввода.\n");
}

} // namespace zl
