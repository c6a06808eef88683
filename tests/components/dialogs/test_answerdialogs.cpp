/*
 * Widget tests for the answer and field dialogs. Each dialog is built from a component, driven or
 * read through its widget accessors, and applyTo writes the choices back to the component, and for
 * the input field to the project's placeholder table. Typed answers use a 10 by 12 grid, choice
 * groups switch between scoring each answer and the whole group, the sequence dialog swaps numbers
 * among answers, and the anchor dialog lists pages with an optional final-page choice. Refusals go
 * through ScriptedDialogService, which records messages and beeps.
 */
#include "components/answers/editanswer.h"
#include "components/answers/textanswer.h"
#include "components/choicegroups/checked.h"
#include "components/choicegroups/number.h"
#include "components/core/editorstate.h"
#include "components/dialogs/anchordialog.h"
#include "components/dialogs/answersettingsdialog.h"
#include "components/dialogs/choicegroupdialog.h"
#include "components/dialogs/inputfielddialog.h"
#include "components/dialogs/typedanswerdialog.h"
#include "components/roles/input.h"
#include "components/roles/inputplaceholders.h"
#include "platform/gui/scripteddialogservice.h"
#include "project/model/project.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

using namespace zl;

namespace {

// Opens the cell's editor as a double click would and types into it.
QLineEdit* typeIntoCell(TypedAnswerDialog& dialog, int row, int column, const QString& text) {
    QTableWidget* grid = dialog.grid();
    grid->setCurrentCell(row, column);
    // editItem opens the delegate's editor on the current index, which is then found as that
    // index's widget.
    grid->editItem(grid->item(row, column));
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
    // If no line edit opened, nothing is typed and null is returned, so callers check the result.
    if (editor)
        QTest::keyClicks(editor, text);
    return editor;
}

} // namespace

class AnswerDialogs : public QObject {
    Q_OBJECT
private slots:
    void theTypedAnswerDialogShowsTheRows() {
        EditorState state;
        TEditAnswer answer(&state);
        // Rows are 1-based here: answer row 1 is grid row 0 and answer row 4 is grid row 3.
        answer.setRowBalls(1, 3);
        answer.setRowBalls(4, 2);
        answer.setVariant(4, 10, "ДА");
        answer.setSeparator(";");
        TypedAnswerDialog dialog(answer);
        QCOMPARE(dialog.windowTitle(), "Настройка редактируемого ответа");
        QTableWidget* grid = dialog.grid();
        // Ten rows and twelve columns: number, points, then ten variant columns, so variant 10
        // sits in column 11.
        QCOMPARE(grid->rowCount(), 10);
        QCOMPARE(grid->columnCount(), 12);
        QCOMPARE(grid->horizontalHeaderItem(0)->text(), "№");
        QCOMPARE(grid->horizontalHeaderItem(1)->text(), "Баллы");
        QCOMPARE(grid->horizontalHeaderItem(11)->text(), "Вариант10");
        QCOMPARE(grid->item(9, 0)->text(), "10");
        QCOMPARE(grid->item(3, 11)->text(), "ДА");
        // The points column cannot be typed into; points change through ballsBox.
        QVERIFY(!(grid->item(0, 1)->flags() & Qt::ItemIsEditable));
        QVERIFY(grid->item(0, 2)->flags() & Qt::ItemIsEditable);
        // The sum of row points: 3 + 2 = 5.
        QCOMPARE(dialog.sumLabel()->text(), "5");
        // The box shows row 1's 3 points, the row the dialog opens on.
        QCOMPARE(dialog.ballsBox()->value(), 3);
        QCOMPARE(dialog.separatorBox()->text(), ";");
        QCOMPARE(dialog.separatorBox()->maxLength(), 3);
    }

    void theSumFollowsTheNumberBox() {
        EditorState state;
        TEditAnswer answer(&state);
        answer.setRowBalls(1, 3);
        TypedAnswerDialog dialog(answer);
        // Grid row 2 is answer row 3, which has no points yet.
        dialog.grid()->setCurrentCell(2, 5);
        QCOMPARE(dialog.ballsBox()->value(), 0);
        // Setting the box writes the current row's points cell and updates the sum to 3 + 7 = 10.
        dialog.ballsBox()->setValue(7);
        QCOMPARE(dialog.grid()->item(2, 1)->text(), "7");
        QCOMPARE(dialog.sumLabel()->text(), "10");
        // Moving back to grid row 0 makes the box show that row's 3.
        dialog.grid()->setCurrentCell(0, 2);
        QCOMPARE(dialog.ballsBox()->value(), 3);

        // Text set straight on the item in lower case comes back upper-cased through applyTo.
        dialog.grid()->item(2, 2)->setText("minsk");
        // The separator is upper-cased as it is typed.
        QTest::keyClicks(dialog.separatorBox(), "x;");
        QCOMPARE(dialog.separatorBox()->text(), "X;");
        dialog.applyTo(answer);
        QCOMPARE(answer.rowBalls(3), 7);
        // Grid cell (2, 2) is answer row 3, variant 1.
        QCOMPARE(answer.variant(3, 1), "MINSK");
        QCOMPARE(answer.balls(), 10);
        QCOMPARE(answer.separator(), "X;");
    }

    void theFixedColumnsLookReadOnly() {
        EditorState state;
        TEditAnswer answer(&state);
        TypedAnswerDialog dialog(answer);
        QTableWidget* grid = dialog.grid();
        // Editable cells show the palette base, so fixed cells must carry a brush of another
        // colour.
        const QColor typedInto = grid->palette().base().color();
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int column : {0, 1}) {
                const QTableWidgetItem* fixed = grid->item(row, column);
                QVERIFY(!(fixed->flags() & Qt::ItemIsEditable));
                QVERIFY(fixed->background().style() != Qt::NoBrush);
                QVERIFY(fixed->background().color() != typedInto);
            }
            // Variant cells set no brush and so show the palette base.
            QCOMPARE(grid->item(row, 2)->background().style(), Qt::NoBrush);
        }
    }

    void enterInTheGridKeepsTheCellAndMovesOn_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("nextRow");
        QTest::addColumn<int>("nextColumn");
        // Enter moves down a column, wraps from the last row to the top of the next column, and
        // stays put on the last cell, row 9 column 11.
        QTest::newRow("down the column") << 0 << 2 << 1 << 2;
        QTest::newRow("from the last row to the next column") << 9 << 2 << 0 << 3;
        QTest::newRow("the last cell stays") << 9 << 11 << 9 << 11;
    }

    void enterInTheGridKeepsTheCellAndMovesOn() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, nextRow);
        QFETCH(int, nextColumn);
        EditorState state;
        TEditAnswer answer(&state);
        TypedAnswerDialog dialog(answer);
        // The dialog must be shown and active for the editor to take focus and key events.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTableWidget* grid = dialog.grid();
        QLineEdit* editor = typeIntoCell(dialog, row, column, "minsk");
        QVERIFY(editor);
        QVERIFY(editor->hasFocus());
        // Return is handled by the grid: the edit is committed and the dialog stays open.
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(grid->item(row, column)->text(), "minsk");
        QCOMPARE(grid->currentRow(), nextRow);
        QCOMPARE(grid->currentColumn(), nextColumn);
        QVERIFY(!grid->indexWidget(grid->currentIndex())); // no cell open

        QTest::keyClick(grid, Qt::Key_Enter, Qt::KeypadModifier); // nothing open: moves on alone
        QVERIFY(dialog.isVisible());
        QCOMPARE(grid->item(row, column)->text(), "minsk");
        dialog.applyTo(answer);
        // Grid row r and column c are answer row r + 1 and variant c - 1, read back upper-cased.
        QCOMPARE(answer.variant(row + 1, column - 1), "MINSK");
    }

    void okKeepsACellStillBeingEdited() {
        EditorState state;
        TEditAnswer answer(&state);
        TypedAnswerDialog dialog(answer);
        QVERIFY(typeIntoCell(dialog, 1, 3, "da"));
        // OK is clicked while the editor for cell (1, 3) is still open; the typed text must still
        // be committed.
        dialog.findChild<QPushButton*>("ok")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        dialog.applyTo(answer);
        // Cell (1, 3) is answer row 2, variant 2.
        QCOMPARE(answer.variant(2, 2), "DA");
    }

    void theGroupDialogOffersTheScoring_data() {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("caption");
        QTest::newRow("selective") << true << "Настройка выборочного ответа";
        QTest::newRow("numbered") << false << "Настройка нумеровочного ответа";
    }
    void theGroupDialogOffersTheScoring() {
        QFETCH(bool, checked);
        QFETCH(QString, caption);
        EditorState state;
        std::unique_ptr<ChoiceGroup> group;
        if (checked)
            group = std::make_unique<TChecked>(&state);
        else
            group = std::make_unique<TNumber>(&state);
        group->setAllRight(8);
        group->setWrong(-2);
        group->setMarkVisible(true);
        ChoiceGroupDialog dialog(*group);
        QCOMPARE(dialog.windowTitle(), caption);
        // With marks visible, the dialog opens in each-answer mode, where the right-answer box is
        // disabled.
        QVERIFY(dialog.eachAnswerOption()->isChecked());
        QVERIFY(!dialog.rightBox()->isEnabled());
        QCOMPARE(dialog.rightBox()->value(), 8);
        QCOMPARE(dialog.wrongBox()->value(), -2);
        QCOMPARE(dialog.rightActionsButton()->toolTip(), "Настройка действий за верный ответ");
        QCOMPARE(dialog.wrongActionsButton()->toolTip(), "Настройка действий за неверный ответ");
        // Whole-group mode enables both boxes.
        dialog.wholeGroupOption()->setChecked(true);
        QVERIFY(dialog.rightBox()->isEnabled() && dialog.wrongBox()->isEnabled());
    }

    void confirmingTheGroupDialogAppliesItsMode_data() {
        QTest::addColumn<bool>("eachAnswer");
        QTest::addColumn<QList<int>>("points");
        QTest::addColumn<int>("allRight");
        QTest::newRow("each answer") << true << QList<int>{5, 0, -3} << 10;
        QTest::newRow("whole group") << false << QList<int>{1, 0, 0} << 4;
    }
    void confirmingTheGroupDialogAppliesItsMode() {
        QFETCH(bool, eachAnswer);
        QFETCH(QList<int>, points);
        QFETCH(int, allRight);
        EditorState state;
        TTextAnswer a(&state), b(&state), c(&state);
        a.setBalls(5);
        c.setBalls(-3);
        TChecked group(&state);
        group.setAllRight(10);
        ChoiceGroupDialog dialog(group);
        (eachAnswer ? dialog.eachAnswerOption() : dialog.wholeGroupOption())->setChecked(true);
        // The box is set to 4; whole-group mode takes it as allRight, while each-answer mode keeps
        // the 10 already set.
        dialog.rightBox()->setValue(4);
        dialog.applyTo(group, {&a, &b, &group, &c});
        QCOMPARE(group.markVisible(), eachAnswer);
        QCOMPARE(group.allRight(), allRight);
        // Worked example: in whole-group mode, a's 5 becomes 1 and c's -3 becomes 0; in
        // each-answer mode, 5, 0 and -3 stay.
        QCOMPARE((QList<int>{a.balls(), b.balls(), c.balls()}), points);
        // The answers also take the group's answer type and its mark visibility.
        QCOMPARE(c.answerType(), AnswerType::taChecked);
        QCOMPARE(c.markVisible(), eachAnswer);
    }

    void theSequenceDialogSwapsNumbers() {
        EditorState state;
        TTextAnswer one(&state), two(&state), three(&state);
        two.setSequence(2);
        three.setSequence(3);
        const QList<Component*> page{&one, &two, &three};
        // The dialog edits three's number against the answers on the page.
        AnswerSettingsDialog dialog(three, page);
        QCOMPARE(dialog.windowTitle(), "Настройка последовательного ответа");
        QCOMPARE(dialog.numberBox()->value(), 3);
        // The maximum equals the three answers on the page.
        QCOMPARE(dialog.numberBox()->maximum(), 3);
        QVERIFY(dialog.numberBox()->isEnabled());
        dialog.numberBox()->setValue(1);
        dialog.applyTo(three, page);
        QCOMPARE(three.sequence(), 1);
        // The answer that held 1 takes three's old 3, so the numbers are swapped, not duplicated.
        QCOMPARE(one.sequence(), 3);

        AnswerSettingsDialog single(one, {&one});
        // With a single answer there is nothing to swap, so the box is disabled.
        QVERIFY(!single.numberBox()->isEnabled());
    }

    void theAnchorDialogOffersTheFinalPageWhenFree_data() {
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("finalShown");
        // last is the project's final page (0 for none) and kind the dialog's current choice; page
        // 2 is offered as final only when no other page is final.
        QTest::newRow("no final page") << 0 << 0 << QStringList{"2", "Финальным"} << "2" << false;
        QTest::newRow("this final page")
            << 2 << -1 << QStringList{"2", "Финальным"} << "Финальным" << true;
        QTest::newRow("another final page") << 3 << 2 << QStringList{"2"} << "2" << true;
    }
    void theAnchorDialogOffersTheFinalPageWhenFree() {
        QFETCH(int, last);
        QFETCH(int, kind);
        QFETCH(QStringList, items);
        QFETCH(QString, shown);
        QFETCH(bool, finalShown);
        Project project;
        project.Questions.Count = 3;
        // Three question pages, fitted, with Last marking the final page.
        project.Questions.fitPages();
        project.Questions.Last = last;
        // The dialog is for page 2; kind -1 selects the final-page item and kind 2 selects page 2.
        AnchorDialog dialog(project, 2, kind);
        QCOMPARE(dialog.windowTitle(), "Дополнительная настройка");
        QStringList listed;
        for (int i = 0; i < dialog.choiceList()->count(); ++i)
            listed << dialog.choiceList()->itemText(i);
        QCOMPARE(listed, items);
        QCOMPARE(dialog.choiceList()->currentText(), shown);
        QCOMPARE(dialog.finalChosen(), shown == "Финальным");
        QCOMPARE(!dialog.finalCaption()->isHidden(), finalShown);
        QCOMPARE(dialog.finalCaption()->text(), "Финальная страница №");
        if (finalShown)
            QCOMPARE(dialog.finalNumber()->text(), QString::number(last));
    }

    void theInputDialogShowsTheField() {
        EditorState state;
        TInput input(&state);
        input.setCaption("Класс");
        // The template kind opens the dialog with the template box enabled.
        input.setTypeInput(TInput::kTemplate);
        input.setExample("9А");
        input.setStop(true);
        InputFieldDialog dialog(input);
        QCOMPARE(dialog.windowTitle(), "Настройка компонента \"Поле ввода\"");
        QCOMPARE(dialog.nameBox()->text(), "Класс");
        QVERIFY(dialog.kindButton(TInput::kTemplate)->isChecked());
        QCOMPARE(dialog.kindButton(TInput::kDigits)->text(), "Только цифры (0-9)");
        QVERIFY(dialog.templateBox()->isEnabled());
        QCOMPARE(dialog.templateBox()->text(), "9А");
        QVERIFY(dialog.requiredBox()->isChecked());
        QCOMPARE(dialog.requiredBox()->toolTip(),
                 "Ввод в это поле обязателен (иначе тест не продолжится)");
        // Switching to the anything kind disables the template box.
        dialog.kindButton(TInput::kAnything)->setChecked(true);
        QVERIFY(!dialog.templateBox()->isEnabled());
    }

    void confirmingTheInputDialogRenamesThePlaceholder() {
        Project project;
        EditorState state;
        TInput input(&state);
        input.setCaption(TInput::newFieldName());
        // The placeholder is first registered under the default field name, so applyTo has one to
        // rename.
        addInputPlaceholder(project, input.caption());
        InputFieldDialog dialog(input);
        dialog.nameBox()->setText("Фамилия");
        dialog.kindButton(TInput::kDigits)->setChecked(true);
        dialog.templateBox()->setText("kept");
        dialog.requiredBox()->setChecked(true);
        // applyTo renames the field's placeholder in the project as well.
        dialog.applyTo(input, &project);
        QCOMPARE(input.caption(), "Фамилия");
        QCOMPARE(input.typeInput(), int(TInput::kDigits));
        QCOMPARE(input.example(), "kept");
        QVERIFY(input.stop());
        // Worked example: the count stays 23 and entry 23 becomes #Фамилия#, with a description
        // and Number kind for a digits field.
        QCOMPARE(project.ScriptCount, 23);
        QCOMPARE(project.Scripts[23],
                 (Placeholder{"#Фамилия#", "Поле ввода: Фамилия", ScriptKind::Number}));
    }

    void theInputDialogRefusesNamesThatCannotNameAPlaceholder_data() {
        QTest::addColumn<QString>("oldName");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("refusal");
        const QString empty = "Название поля не может быть пустым!";
        const QString hash = "Название поля не может содержать символ \"#\"!";
        const QString taken = "Поле с таким названием уже существует!";
        // Refused: empty or blank names, any #, a built-in placeholder name or another field's
        // name. Accepted: the field's own name, a free name and a name differing only in letter
        // case.
        QTest::newRow("empty") << "Неопределен"
                               << "" << empty;
        QTest::newRow("blanks only") << "Неопределен"
                                     << "   " << empty;
        QTest::newRow("hash inside") << "Неопределен"
                                     << "Класс #2" << hash;
        QTest::newRow("a placeholder typed in") << "Неопределен"
                                                << "#Класс#" << hash;
        QTest::newRow("built in") << "Неопределен"
                                  << "TestName" << taken;
        QTest::newRow("another field") << "Неопределен"
                                       << "Класс" << taken;
        QTest::newRow("the same name") << "Неопределен"
                                       << "Неопределен"
                                       << "";
        QTest::newRow("a free name") << "Неопределен"
                                     << "Фамилия"
                                     << "";
        QTest::newRow("letter case differs") << "Неопределен"
                                             << "класс"
                                             << "";
        QTest::newRow("a field kept under its own name") << "Класс"
                                                         << "Класс"
                                                         << "";
    }
    void theInputDialogRefusesNamesThatCannotNameAPlaceholder() {
        QFETCH(QString, oldName);
        QFETCH(QString, newName);
        QFETCH(QString, refusal);
        // For this test's scope, the scripted service records messages and beeps instead of
        // showing them.
        ScriptedDialogService::Scope dialogs;
        Project project;
        addInputPlaceholder(project, "Неопределен");
        addInputPlaceholder(project, "Класс");
        // A snapshot that proves a refused name leaves the placeholder table untouched.
        const PlaceholderTable before = project.Scripts;
        EditorState state;
        TInput input(&state);
        input.setCaption(oldName);
        InputFieldDialog dialog(input, &project);
        dialog.show();
        dialog.nameBox()->setText(newName);
        dialog.findChild<QPushButton*>("ok")->click();
        // An accepted name closes the dialog without any message.
        if (refusal.isEmpty()) {
            QVERIFY(dialogs->messages.isEmpty());
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QVERIFY(!dialog.isVisible());
            return;
        }
        QCOMPARE(dialogs->texts(), QStringList{refusal});
        QCOMPARE(dialogs->messages[0].icon, MessageIcon::Information);
        // A refusal shows one information message with one beep and keeps the dialog open with the
        // typed text.
        QCOMPARE(dialogs->beeps, 1);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.nameBox()->text(), newName);
        QCOMPARE(project.Scripts, before);
        // A good name then closes the dialog.
        dialog.nameBox()->setText("Группа");
        dialog.findChild<QPushButton*>("ok")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Still one message: the second click raised none.
        QCOMPARE(dialogs->messages.size(), 1);
    }

    void theTemplateIsOfferedAgainAfterAnotherKind() {
        Project project;
        EditorState state;
        TInput input(&state);
        input.setCaption("Класс");
        input.setTypeInput(TInput::kTemplate);
        input.setExample("99А");
        addInputPlaceholder(project, "Класс");
        InputFieldDialog digits(input, &project);
        digits.kindButton(TInput::kDigits)->setChecked(true);
        // The digits kind disables the template box but keeps its text.
        QVERIFY(!digits.templateBox()->isEnabled());
        digits.applyTo(input, &project);
        QCOMPARE(input.typeInput(), int(TInput::kDigits));
        // The example survives a kind that has no template.
        QCOMPARE(input.example(), "99А");

        InputFieldDialog again(input, &project);
        QVERIFY(again.kindButton(TInput::kDigits)->isChecked());
        QVERIFY(!again.templateBox()->isEnabled());
        QCOMPARE(again.templateBox()->text(), "99А");
        again.kindButton(TInput::kTemplate)->setChecked(true);
        QVERIFY(again.templateBox()->isEnabled());
        again.kindButton(TInput::kAnything)->setChecked(true);
        again.applyTo(input, &project);
        // The anything kind stores the placeholder as Text, where digits had stored it as Number.
        QCOMPARE(project.Scripts[23].Kind, ScriptKind::Text);
        QCOMPARE(input.example(), "99А");
    }
};

QTEST_MAIN(AnswerDialogs)
#include "test_answerdialogs.moc"
