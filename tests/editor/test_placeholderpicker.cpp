/*
 * Tests PlaceholderPicker, the dialog that lists scripts: a no-script item first, then the
 * built-in table from builtInScripts, then one item per input placeholder in the project. Built
 * directly, it is inspected through scriptList, okButton and cancelButton; through the static
 * pick, run under answerDialog from the page fixture, it returns an optional string that has no
 * value after a cancel. The text passed in, the one being edited, decides which item is selected
 * at the start.
 */
#include "editor/pagefixture.h"

#include "components/roles/inputplaceholders.h"
#include "editor/dialogs/placeholderpicker.h"
#include "project/model/project.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

using namespace zl;
using namespace zl::test;

namespace {

// Collects the combo box's item texts in list order, for comparison by index.
QStringList listed(const PlaceholderPicker& picker) {
    QStringList items;
    for (int i = 0; i < picker.scriptList()->count(); ++i)
        items << picker.scriptList()->itemText(i);
    return items;
}

// A new test with one respondent field, "Фамилия", at entry 23.
Project projectWithSurname() {
    Project project;
    // The field's item is expected after all the built-in ones, as the last entry.
    addInputPlaceholder(project, "Фамилия");
    return project;
}

} // namespace

class TestPlaceholderPicker : public QObject {
    Q_OBJECT

private slots:
    void aNewTestListsNoScriptAndTheBuiltInDescriptions() {
        const Project project;
        const PlaceholderPicker picker(project, QString());
        QCOMPARE(picker.windowTitle(), "Добавление скрипта");
        QCOMPARE(picker.findChild<QGroupBox*>()->title(), "Выберите необходимый скрипт: ");
        QVERIFY(picker.okButton()->isDefault());
        QCOMPARE(picker.okButton()->text(), "OK");
        QCOMPARE(picker.cancelButton()->text(), "Отмена");

        const QStringList items = listed(picker);
        // The no-script item takes index 0, so built-in script n sits at combo index n.
        QCOMPARE(items.size(), 1 + kBuiltInScriptCount);
        QCOMPARE(items.first(), "Нет скрипта");
        QCOMPARE(items[1], "Полный формат текущей даты: \"22.01.2003\"");
        QCOMPARE(items[9], "Номер текущего вопроса");
        QCOMPARE(items[17], "Название теста");
        QCOMPARE(items.last(), "Комментарий к тесту");
        const PlaceholderTable builtIn = builtInScripts();
        // The table is read from index 1, which keeps table entry n and combo index n in step.
        for (int n = 1; n <= kBuiltInScriptCount; ++n)
            QCOMPARE(items[n], builtIn[n].Caption);
    }

    void userEntriesFollowTheBuiltInOnes() {
        const Project project = projectWithSurname();
        const PlaceholderPicker picker(project, QString());
        // Two more than the built-in count: the no-script item plus the one input field.
        QCOMPARE(listed(picker).size(), 2 + kBuiltInScriptCount);
        QCOMPARE(listed(picker).last(), "Поле ввода: Фамилия");
    }

    void theListStartsAtTheTextsEntry_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // Only a whole "#name#" token naming a known script or input field selects that item; text
        // that merely starts with #, plain text and an empty string all leave the no-script item
        // selected.
        QTest::newRow("built in") << "#TestName#"
                                  << "Название теста";
        QTest::newRow("input field") << "#Фамилия#"
                                     << "Поле ввода: Фамилия";
        QTest::newRow("starts with #") << "#1 в рейтинге"
                                       << "Нет скрипта";
        QTest::newRow("plain text") << "Пример"
                                    << "Нет скрипта";
        QTest::newRow("empty") << ""
                               << "Нет скрипта";
    }
    void theListStartsAtTheTextsEntry() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        const Project project = projectWithSurname();
        const PlaceholderPicker picker(project, text);
        QCOMPARE(picker.scriptList()->currentText(), shown);
    }

    void pickingReturnsTheChoice_data() {
        QTest::addColumn<QString>("chosen"); // a list item; empty: "Отмена"
        QTest::addColumn<QString>("result"); // empty: nothing returned
        QTest::newRow("built in") << "Набранное кол-во баллов"
                                  << "#NowBalls#";
        QTest::newRow("input field") << "Поле ввода: Фамилия"
                                     << "#Фамилия#";
        // Picking the no-script item still returns a value, its caption, so only a cancel gives no
        // result.
        QTest::newRow("no script") << "Нет скрипта"
                                   << "Нет скрипта";
        QTest::newRow("cancel") << ""
                                << "";
    }
    void pickingReturnsTheChoice() {
        QFETCH(QString, chosen);
        QFETCH(QString, result);
        const Project project = projectWithSurname();
        std::optional<QString> picked;
        // answerDialog runs the pick call, hands the opened dialog to the second lambda to answer,
        // and reports that dialog by its class name.
        const QString shown =
            answerDialog([&] { picked = PlaceholderPicker::pick(project, "#TestName#"); },
                         [&](QDialog& dialog) {
                             auto& picker = static_cast<PlaceholderPicker&>(dialog);
                             if (chosen.isEmpty())
                                 return picker.cancelButton()->click();
                             picker.scriptList()->setCurrentText(chosen);
                             // setCurrentText on this list only moves to an item that exists, so
                             // this check catches a row naming a missing item.
                             QCOMPARE(picker.scriptList()->currentText(), chosen);
                             picker.okButton()->click();
                         });
        QCOMPARE(shown, "zl::PlaceholderPicker");
        // picked has a value exactly when the row expects a result, which is every row except the
        // cancel.
        QCOMPARE(picked.has_value(), !result.isEmpty());
        if (picked)
            QCOMPARE(*picked, result);
    }
};

QTEST_MAIN(TestPlaceholderPicker)
#include "test_placeholderpicker.moc"
