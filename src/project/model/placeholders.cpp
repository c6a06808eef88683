/*
 * Builds the built-in placeholder table and looks up names in any table laid out like it: slot 0
 * empty, entries from 1, and spare slots past the counted ones. findScript walks only the counted
 * slots, and isPlaceholderText uses it to tell a placeholder from ordinary text.
 */
#include "project/model/placeholders.h"

namespace zl {

PlaceholderTable builtInScripts() {
    using K = ScriptKind;
    PlaceholderTable table = {
        {},
        {"#RealDateDDMMYYYY#", "Полный формат текущей даты: \"22.01.2003\"", K::Date},
        {"#RealDateDDMMYY#", "Краткий формат текущей даты: \"22.01.03\"", K::Date},
        {"#RealDateDD#", "Только день текущей даты: \"22\"", K::Number},
        {"#RealDateMM#", "Только месяц текущей даты: \"01\"", K::Number},
        {"#RealDateYY#", "Только год, кратко текущей даты: \"03\"", K::Number},
        {"#RealDateYYYY#", "Только год текущей даты: \"2003\"", K::Number},
        {"#RealTimeHHMMSS#", "Полный формат текущего времени: \"12:33:12\"", K::Time},
        {"#RealTimeHHMM#", "Полный формат текущего времени без секунд: \"12:33\"", K::Time},
        {"#NumberOfQuestion#", "Номер текущего вопроса", K::Number},
        {"#CountAllQuestions#", "Количество всех вопросов", K::Number},
        {"#MaxBalls#", "Максимальное кол-во баллов в тесте", K::Number},
        {"#NowBalls#", "Набранное кол-во баллов", K::Number},
        {"#TimeToTest#", "Времени на тест в формате \"12:33:12\"", K::Time},
        {"#TimeToQuestion#", "Времени на вопрос в формате \"12:33:12\"", K::Time},
        {"#TimeToTestDown#", "Уже затраченное время на тест в формате \"12:33:12\"", K::Time},
        {"#TimeToQuestionDown#", "Уже затраченное время на вопрос в формате \"12:33:12\"", K::Time},
        {"#TestName#", "Название теста", K::Text},
        {"#TimeToQuestionS#", "Кол-во секунд на вопрос", K::Number},
        {"#TimeToQuestionSDown#", "Уже затраченное кол-во секунд на вопрос", K::Number},
        {"#TimeToTestS#", "Кол-во секунд на весь тест", K::Number},
        {"#TimeToTestSDown#", "Уже затраченное кол-во секунд на весь тест", K::Number},
        {"#TestComment#", "Комментарий к тесту", K::Text},
    };
    // Pads with default entries to 24 slots: slot 0, built-ins 1..22, then an empty slot 23.
    table.resize(kBuiltInScriptCount + 2);
    return table;
}

int findScript(const PlaceholderTable& table, int count, const QString& name, int from) {
    // Clamping to the table's last slot stops a count larger than the table from reading past it:
    // count 25 with 24 slots stops at 23.
    const int last = qMin(count, int(table.size()) - 1);
    // Starting at 1 keeps slot 0 from ever matching. The first match at or after `from` wins, so
    // passing the last match plus one finds the next duplicate.
    for (int n = qMax(from, 1); n <= last; ++n) {
        if (table[n].Name == name)
            return n;
    }
    // 0 means "not found", since no entry lives in slot 0.
    return 0;
}

bool isPlaceholderText(const PlaceholderTable& table, int count, const QString& text) {
    // An entry read from a damaged file may have lost its name; an empty
    // text is still no placeholder.
    return !text.isEmpty() && findScript(table, count, text) > 0;
}

} // namespace zl
