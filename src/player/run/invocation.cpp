/*
 * Parses the player's command line in one pass: options and their values are taken wherever they
 * stand, other words are collected as positional, and the first usage error ends parsing with its
 * message in error. The positional words then choose the mode.
 */
#include "player/run/invocation.h"

namespace zl {

QString usageText() {
    return QStringLiteral("Использование: Simulator [--seed N] [--results КАТАЛОГ] "
                          "[Test [ФАЙЛ_ПЕРЕДАЧИ] | ФАЙЛ.zlt]");
}

Invocation parseInvocation(const QStringList& arguments) {
    Invocation invocation;
    QStringList positional;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // The word after the option is its value even when it begins with --: --results --seed
        // sets the folder to --seed.
        if (argument == u"--seed" || argument == u"--results") {
            if (i + 1 >= arguments.size()) {
                invocation.error = QStringLiteral("Не указано значение ключа %1").arg(argument);
                return invocation;
            }
            const QString value = arguments.at(++i);
            if (argument == u"--results") {
                invocation.resultsFolder = value;
                continue;
            }
            bool ok = false;
            const qulonglong seed = value.toULongLong(&ok, 10);
            // Signs are refused explicitly, so +5 and -1 are errors, not seeds.
            if (!ok || value.startsWith(QLatin1Char('+')) || value.startsWith(QLatin1Char('-'))) {
                invocation.error = QStringLiteral("Неверное число: %1").arg(value);
                return invocation;
            }
            invocation.seed = seed;
        } else if (argument.startsWith(QStringLiteral("--"))) {
            invocation.error = QStringLiteral("Неизвестный ключ: %1").arg(argument);
            return invocation;
        } else {
            positional.append(argument);
        }
    }
    if (positional.isEmpty())
        return invocation;
    // Test with one more word takes it as the hand-over file; with two or more it falls through to
    // the extra-argument error.
    if (positional.first() == u"Test" && positional.size() <= 2) {
        invocation.mode = Invocation::Mode::Preview;
        invocation.path = positional.value(1);
        return invocation;
    }
    if (positional.size() > 1) {
        invocation.error = QStringLiteral("Лишний аргумент: %1").arg(positional.at(1));
        return invocation;
    }
    invocation.mode = Invocation::Mode::ProjectFile;
    invocation.path = positional.first();
    return invocation;
}

} // namespace zl
