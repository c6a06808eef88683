/*
 * Checks the table that builtInScripts returns. A few entries are pinned by slot with their name,
 * caption and kind. The shape of the whole table is also checked: slot 0 and the slot after the
 * last are empty, and every slot between holds a distinct #name# placeholder with a caption.
 */
#include "project/model/placeholders.h"

#include <QSet>
#include <QtTest>

using namespace zl;

class TestBuiltInScripts : public QObject {
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
    void everyEntryIsAPlaceholder();
};

void TestBuiltInScripts::entries_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // The kind is carried as an int so the enum fits a plain test column, and it is cast to int on
    // both sides of the comparison.
    QTest::addColumn<int>("kind");
    QTest::newRow("first") << 1 << "#RealDateDDMMYYYY#"
                           << "Полный формат текущей даты: \"22.01.2003\"" << int(ScriptKind::Date);
    QTest::newRow("time") << 8 << "#RealTimeHHMM#"
                          << "Полный формат текущего времени без секунд: \"12:33\""
                          << int(ScriptKind::Time);
    QTest::newRow("test name") << 17 << "#TestName#"
                               << "Название теста" << int(ScriptKind::Text);
    QTest::newRow("number") << 19 << "#TimeToQuestionSDown#"
                            << "Уже затраченное кол-во секунд на вопрос" << int(ScriptKind::Number);
    QTest::newRow("last") << 22 << "#TestComment#"
                          << "Комментарий к тесту" << int(ScriptKind::Text);
}

void TestBuiltInScripts::entries() {
    QFETCH(int, slot);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(int, kind);
    const PlaceholderTable table = builtInScripts();
    QCOMPARE(table[slot].Name, name);
    QCOMPARE(table[slot].Caption, caption);
    QCOMPARE(int(table[slot].Kind), kind);
}

void TestBuiltInScripts::everyEntryIsAPlaceholder() {
    const PlaceholderTable table = builtInScripts();
    // The 24 slots hold the empty slot 0, the kBuiltInScriptCount entries and the empty slot after
    // them, so the count can be at most 22.
    QCOMPARE(table.size(), 24);
    QVERIFY(table[0].Name.isEmpty());
    QSet<QString> names;
    for (int n = 1; n <= kBuiltInScriptCount; ++n) {
        const QString& name = table[n].Name;
        // The size check rejects a bare "#" or "##", which would pass both the start and end
        // tests. The name is printed on failure.
        QVERIFY2(name.size() > 2 && name.startsWith('#') && name.endsWith('#'), qPrintable(name));
        QVERIFY(!table[n].Caption.isEmpty());
        names.insert(name);
    }
    // The set collapses duplicates, so equal sizes mean every name is distinct.
    QCOMPARE(names.size(), kBuiltInScriptCount);
    QVERIFY(table[kBuiltInScriptCount + 1].Name.isEmpty());
}

QTEST_APPLESS_MAIN(TestBuiltInScripts)
#include "test_builtinscripts.moc"
