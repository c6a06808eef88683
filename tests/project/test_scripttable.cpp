/*
 * Checks the two lookups on a placeholder table, findScript and isPlaceholderText, against the
 * built-in entries plus one user entry at index 23. Each test builds its table afresh through
 * tableWithSurname and passes 23 as the count, the highest index searched, so the user entry is
 * visible unless a test passes a smaller count.
 */
#include "project/model/placeholders.h"

#include <QtTest>

using namespace zl;

namespace {

// The built-in entries and one user entry, "#Фамилия#", at 23.
PlaceholderTable tableWithSurname() {
    PlaceholderTable table = builtInScripts();
    // Resizing leaves spare slots with empty names past the built-ins; the entry written next must
    // lie among them, at an index below kBuiltInScriptCount + 3.
    table.resize(kBuiltInScriptCount + 3);
    table[23] = {"#Фамилия#", "Поле ввода: Фамилия", ScriptKind::Text};
    return table;
}

} // namespace

class TestScriptTable : public QObject {
    Q_OBJECT

private slots:
    // "from" is the first index searched and "found" the index expected back, 0 meaning no match;
    // starting at 23 skips the built-in "#TestName#" at 17.
    void findsEntriesByName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("found");
        QTest::newRow("built in") << "#TestName#" << 1 << 17;
        QTest::newRow("first") << "#RealDateDDMMYYYY#" << 1 << 1;
        QTest::newRow("user") << "#Фамилия#" << 1 << 23;
        QTest::newRow("user among user entries") << "#Фамилия#" << 23 << 23;
        QTest::newRow("built in skipped") << "#TestName#" << 23 << 0;
        QTest::newRow("case matters") << "#testname#" << 1 << 0;
        QTest::newRow("unknown") << "#Класс#" << 1 << 0;
        // An empty name must not match the empty names of the spare slots.
        QTest::newRow("spare slot") << "" << 1 << 0;
    }
    void findsEntriesByName() {
        QFETCH(QString, name);
        QFETCH(int, from);
        QFETCH(int, found);
        QCOMPARE(findScript(tableWithSurname(), 23, name, from), found);
    }

    void entriesPastTheCountAreNotFound() {
        // The user entry is still in the list but no longer counted.
        QCOMPARE(findScript(tableWithSurname(), kBuiltInScriptCount, "#Фамилия#"), 0);
        // A count beyond the list does not read past it.
        QCOMPARE(findScript(builtInScripts(), 40, "#Фамилия#"), 0);
    }

    void placeholderTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("placeholder");
        QTest::newRow("built in") << "#TestName#" << true;
        QTest::newRow("input field") << "#Фамилия#" << true;
        QTest::newRow("starts with #") << "#1 в рейтинге" << false;
        QTest::newRow("between # but unknown") << "#Класс#" << false;
        // Only a text that is a whole name counts: a name inside a longer text, or followed by a
        // blank, leaves it plain text.
        QTest::newRow("name inside a text") << "Тест: #TestName#" << false;
        QTest::newRow("trailing blank") << "#TestName# " << false;
        QTest::newRow("lone #") << "#" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("plain") << "Пример" << false;
    }
    void placeholderTexts() {
        QFETCH(QString, text);
        QFETCH(bool, placeholder);
        QCOMPARE(isPlaceholderText(tableWithSurname(), 23, text), placeholder);
    }

    void anEntryWithoutANameMakesNoPlaceholderOfAnEmptyText() {
        PlaceholderTable table = tableWithSurname();
        table[23].Name.clear();
        QVERIFY(!isPlaceholderText(table, 23, QString()));
    }
};

// QTEST_APPLESS_MAIN runs without an application object, which these table lookups do not use.
QTEST_APPLESS_MAIN(TestScriptTable)
#include "test_scripttable.moc"
