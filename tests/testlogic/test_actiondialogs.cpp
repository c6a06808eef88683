/*
 * Drives the two dialogs that edit action lists. ActionListDialog shows action strings such as
 * Show text, Play file, Goto label, Run_ command, Back and Next as a numbered grid, with commands
 * to add, edit, move, delete, cut, copy, paste and test. ActionPickerDialog chooses or edits a
 * single action. Fixture builds a small project and the folders the dialogs use, and ActionSubject
 * carries the list, its jump target in tag and its flags into the dialog. Tests plug a
 * ScriptedChooser in place of the picker and use ScriptedDialogService::Scope to queue answers and
 * record messages and file dialogs.
 */
#include "platform/gui/scripteddialogservice.h"
#include "platform/inifile.h"
#include "project/model/actionbuffer.h"
#include "project/model/project.h"
#include "testlogic/actionlistdialog.h"
#include "testlogic/actionpickerdialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace zl;

namespace {

using C = ActionListDialog::Command;

// A project of `count` ungrouped question pages and the folders the dialogs
// work in.
struct Fixture {
    // Holds the work, exchange and sounds folders, which vanish with the fixture.
    QTemporaryDir root;
    Project project;
    ActionContext context;

    // Pages are numbered 1 to count. Labels are refreshed only after the pages are set, so Goto
    // descriptions can name them; page 3, for example, reads 'вопросу №3'. Page 1 is the edited
    // one, so choosers offer the pages after it.
    explicit Fixture(int count = 5) {
        project.Questions.Count = count;
        project.Questions.fitPages();
        for (int p = 1; p <= count; ++p) {
            project.Questions.Pages[p] = PageRecord{};
            project.Questions.Pages[p].Index = p;
        }
        project.RefreshPageLabels();
        context.project = &project;
        context.editedPage = 1;
        context.workingDirectory = root.filePath("work");
        context.exchangeFolder = root.filePath("toCopyZel");
        // Made up front, so a copied sound can land there and the folder can be checked empty
        // before a chooser accepts.
        QDir().mkpath(context.soundsFolder());
    }

    // tag is the page the list's Goto actions jump to; 0 means none.
    ActionSubject subject(const QStringList& actions, int tag = 0) const {
        ActionSubject subject;
        subject.list.actions = actions;
        subject.list.tag = tag;
        return subject;
    }
};

// A chooser that answers with `action` (and `target` for a jump) and counts
// how often it was opened.
struct ScriptedChooser {
    // target is the page reported along with a Goto answer; 0 for other actions.
    explicit ScriptedChooser(const QString& answer, int page = 0) : action(answer), target(page) {}

    QString action;
    int target = 0;
    int opened = 0;
    // Each action string the dialog handed over for editing, in call order.
    QStringList inputs;

    // The lambda captures this, so the ScriptedChooser must outlive every use by the dialog it is
    // set on. Every call returns the same choice.
    ActionListDialog::Chooser function() {
        return [this](const QString& input) {
            ++opened;
            inputs << input;
            return ActionListDialog::Choice{true, action, target};
        };
    }
};

// Builds count copies, for example eight Backs to bring a list one short of its limit.
QStringList repeated(const QString& action, int count) {
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << action;
    return list;
}

} // namespace

// Registered so that Command can be a data column in buttonHints_data; editing_data stores
// commands as int instead.
Q_DECLARE_METATYPE(zl::ActionListDialog::Command)

class TestActionDialogs : public QObject {
    Q_OBJECT

private slots:
    // Three actions give four rows, the last left empty for adding. Hidden column 2 keeps the raw
    // action string beside its description, and the no-return box mirrors backLimit.
    void opensWithDescriptionsAndFlag() {
        Fixture f;
        ActionSubject subject = f.subject({"Back", "ShowВерно!", "Playa.wav"});
        subject.list.backLimit = false;
        ActionListDialog dialog(f.context, subject);
        QCOMPARE(dialog.windowTitle(), QString("Настройка действий"));
        QCOMPARE(dialog.descriptions(),
                 QStringList({"Перейти к предыдущему вопросу", "Показать сообщение: Верно!",
                              "Проиграть файл мультимедиа: a.wav"}));
        QCOMPARE(dialog.grid()->rowCount(), 4); // one empty row after the actions
        QVERIFY(dialog.grid()->isColumnHidden(2));
        QCOMPARE(dialog.grid()->item(1, 2)->text(), QString("ShowВерно!"));
        QVERIFY(!dialog.noReturnBox()->isChecked());
        QVERIFY(dialog.noReturnBox()->isEnabled());
    }

    // Each toolbar button's tooltip names its command.
    void buttonHints_data() {
        QTest::addColumn<C>("command");
        QTest::addColumn<QString>("hint");
        QTest::newRow("add") << C::Add << "Добавить новое действие";
        QTest::newRow("cut") << C::Cut << "Вырезать все действия";
        QTest::newRow("copy") << C::Copy << "Копировать все действия";
        QTest::newRow("paste") << C::Paste << "Вставить все действия";
    }
    void buttonHints() {
        QFETCH(C, command);
        QFETCH(QString, hint);
        Fixture f;
        ActionListDialog dialog(f.context, f.subject({}));
        QCOMPARE(dialog.button(command)->toolTip(), hint);
    }

    // When the subject has no back limit, the box is disabled, and unchecking it still leaves
    // list().backLimit as it was, true.
    void pageAndSamplesHaveNoFlag() {
        Fixture f;
        ActionSubject subject = f.subject({"Next"});
        subject.hasBackLimit = false;
        subject.list.backLimit = true;
        ActionListDialog dialog(f.context, subject);
        QVERIFY(!dialog.noReturnBox()->isEnabled());
        dialog.noReturnBox()->setChecked(false);
        QVERIFY(dialog.list().backLimit);
    }

    // Eight actions plus one added reach the limit of nine, so the Add button and the first grid
    // menu entry turn off. A further Add does not even open the chooser, and deleting one row
    // turns both back on.
    void nineActionsAtMost() {
        Fixture f;
        ScriptedChooser chooser{"Next"};
        ActionListDialog dialog(f.context, f.subject(repeated("Back", 8)));
        dialog.setChooser(chooser.function());
        QVERIFY(dialog.button(C::Add)->isEnabled());
        dialog.run(C::Add);
        QCOMPARE(dialog.actions().size(), 9);
        QCOMPARE(dialog.actions().last(), QString("Next"));
        QVERIFY(!dialog.button(C::Add)->isEnabled());
        // entries keeps the menu's QAction pointers, which are checked again after the delete.
        const QList<QAction*> entries = dialog.gridMenu()->actions();
        QCOMPARE(entries.first()->text(), QString("Добавить"));
        QVERIFY(!entries.first()->isEnabled());
        dialog.run(C::Add);
        QCOMPARE(chooser.opened, 1);
        QCOMPARE(dialog.actions().size(), 9);
        dialog.selectRow(0);
        dialog.run(C::Delete);
        QCOMPARE(dialog.actions().size(), 8);
        QVERIFY(dialog.button(C::Add)->isEnabled());
        QVERIFY(entries.first()->isEnabled());
    }

    // A freshly added Back is described as going to the previous page, while the same string read
    // back from a list is described as going to the previous question.
    void addedBackReadsPage() {
        Fixture f;
        ScriptedChooser chooser{"Back"};
        ActionListDialog dialog(f.context, f.subject({}));
        dialog.setChooser(chooser.function());
        dialog.run(C::Add);
        QCOMPARE(dialog.descriptions(), QStringList{"Перейти к предыдущей странице"});
        ActionListDialog reopened(f.context, f.subject(dialog.list().actions));
        QCOMPARE(reopened.descriptions(), QStringList{"Перейти к предыдущему вопросу"});
    }

    // Rows 0 to 2 hold ShowA, ShowB and ShowC, and row 3 is the empty row. selectedAfter is the
    // current row after the command; Up from row 1, for example, swaps A and B and the selection
    // follows to row 0.
    void editing_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("command");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("selectedAfter");
        const QStringList abc{"ShowA", "ShowB", "ShowC"};
        QTest::newRow("up") << 1 << int(C::Up) << QStringList{"ShowB", "ShowA", "ShowC"} << 0;
        QTest::newRow("up from the first") << 0 << int(C::Up) << abc << 0;
        QTest::newRow("down") << 1 << int(C::Down) << QStringList{"ShowA", "ShowC", "ShowB"} << 2;
        QTest::newRow("down from the last") << 2 << int(C::Down) << abc << 2;
        QTest::newRow("down from the empty row") << 3 << int(C::Down) << abc << 3;
        QTest::newRow("delete") << 0 << int(C::Delete) << QStringList{"ShowB", "ShowC"} << 0;
        // After deleting row 2, two actions remain, so row 2 is now the empty row and stays
        // selected.
        QTest::newRow("delete the last")
            << 2 << int(C::Delete) << QStringList{"ShowA", "ShowB"} << 2;
        QTest::newRow("delete the empty row") << 3 << int(C::Delete) << abc << 3;
        QTest::newRow("edit") << 1 << int(C::Edit) << QStringList{"ShowA", "Next", "ShowC"} << 1;
        // Commands on the empty row change nothing.
        QTest::newRow("edit the empty row") << 3 << int(C::Edit) << abc << 3;
    }
    void editing() {
        QFETCH(int, row);
        QFETCH(int, command);
        QFETCH(QStringList, after);
        QFETCH(int, selectedAfter);
        Fixture f;
        ScriptedChooser chooser{"Next"};
        ActionListDialog dialog(f.context, f.subject({"ShowA", "ShowB", "ShowC"}));
        dialog.setChooser(chooser.function());
        dialog.selectRow(row);
        dialog.run(C(command));
        QCOMPARE(dialog.actions(), after);
        QCOMPARE(dialog.grid()->currentRow(), selectedAfter);
        // Row numbers in column 0 are rewritten after every command, and one empty row always
        // follows the actions.
        for (int r = 0; r < after.size(); ++r)
            QCOMPARE(dialog.grid()->item(r, 0)->text(), QString::number(r + 1));
        QCOMPARE(dialog.grid()->rowCount(), after.size() + 1);
    }

    // However narrow the author makes the dialog, the grid never scrolls
    // sideways, which would hide the row numbers.
    void rowNumbersStayInView() {
        // The grid's minimum width leaves room for the number and description columns, both frame
        // edges and a vertical scroll bar, so a vertical bar appearing cannot push column 0 out of
        // view.
        Fixture f;
        ActionListDialog dialog(f.context, f.subject({"ShowA", "Next"}));
        const QTableWidget& grid = *dialog.grid();
        QVERIFY(grid.minimumWidth() >= grid.columnWidth(0) + grid.columnWidth(1) +
                                           2 * grid.frameWidth() +
                                           grid.verticalScrollBar()->sizeHint().width());
        // Shown for real so that selecting a row could scroll; the horizontal bar must still stay
        // at 0.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.selectRow(1);
        QCOMPARE(grid.horizontalScrollBar()->value(), 0);
    }

    // A double click on a row sends that row's action to the chooser and puts the chooser's answer
    // in its place.
    void doubleClickEdits() {
        Fixture f;
        ScriptedChooser chooser{"ShowX"};
        ActionListDialog dialog(f.context, f.subject({"ShowA"}));
        dialog.setChooser(chooser.function());
        emit dialog.grid()->cellDoubleClicked(0, 1);
        QCOMPARE(chooser.inputs, QStringList{"ShowA"});
        QCOMPARE(dialog.actions(), QStringList{"ShowX"});
    }

    // Every Goto in the list is rewritten to the current label of the tag page, whatever label it
    // stored. With page 5 in group A, both 'вопросу №5' and 'старое' become 'группе 'A''.
    void gotoLabelsFollowTheTarget() {
        // Page 5 has become the second page of group A.
        Fixture f(5);
        f.project.Groups.resize(1);
        f.project.GroupCount = 1;
        f.project.Groups[0].Name = "A";
        f.project.Questions.Pages[4].Group = 0;
        f.project.Questions.Pages[5].Group = 0;
        f.project.RefreshPageLabels();
        ActionListDialog dialog(f.context, f.subject({"Gotoвопросу №5", "Next", "Gotoстарое"}, 5));
        const QString label = "группе 'A'";
        QCOMPARE(dialog.descriptions(),
                 QStringList(
                     {"Перейти к " + label, "Перейти к следующему вопросу", "Перейти к " + label}));
        QCOMPARE(dialog.actions(), QStringList({"Goto" + label, "Next", "Goto" + label}));
    }

    // A jump chosen in the chooser reaches the list only through the
    // dialog's result; the other jumps of the list name the new target.
    void chosenTargetWaitsForTheDialog() {
        // The added Goto to page 4 also relabels the existing Goto. The dialog's list takes tag 4
        // while the caller's subject keeps 2, so the dialog works on its own copy.
        Fixture f;
        ScriptedChooser chooser{"Gotoвопросу №4", 4};
        ActionSubject subject = f.subject({"Gotoвопросу №2"}, 2);
        ActionListDialog dialog(f.context, subject);
        dialog.setChooser(chooser.function());
        dialog.run(C::Add);
        QCOMPARE(dialog.actions(), QStringList({"Gotoвопросу №4", "Gotoвопросу №4"}));
        QCOMPARE(dialog.list().tag, 4);
        QCOMPARE(subject.list.tag, 2);
    }

    // accept() refuses a list holding a Goto unless tag names one of the five pages, so 0 and 6
    // both fail. A subject that does not keep a target is refused whatever its tag, with its own
    // message, and every refusal uses the Information icon.
    void jumpWithoutTargetRefused_data() {
        QTest::addColumn<int>("tag");
        QTest::addColumn<bool>("keepsTarget");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message");
        const QString pick = "В списке есть действие \"Перейти к \", но страница перехода не "
                             "выбрана. Выберите её, отредактировав это действие.";
        QTest::newRow("no target") << 0 << true << false << pick;
        QTest::newRow("past the last page") << 6 << true << false << pick;
        QTest::newRow("a page") << 5 << true << true << "";
        QTest::newRow("default list")
            << 0 << false << false
            << "Список действий по умолчанию не хранит страницу перехода: удалите действие "
               "\"Перейти к \".";
    }
    void jumpWithoutTargetRefused() {
        QFETCH(int, tag);
        QFETCH(bool, keepsTarget);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        Fixture f(5);
        ScriptedDialogService::Scope dialogs;
        ActionSubject subject = f.subject({"Next", "Gotoвопросу №9"}, tag);
        subject.keepsTarget = keepsTarget;
        ActionListDialog dialog(f.context, subject);
        dialog.accept();
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        QCOMPARE(dialogs->texts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!accepted)
            QVERIFY(dialogs->messages.first().icon == MessageIcon::Information);
    }

    // Copy writes the list to Buffer.ini under Info, with AllActions as the count and keys 1, 2
    // and on for the actions, and puts the marker text on the clipboard. Pasting into a list with
    // tag 4 renames the Goto for that list's own target and keeps tag 4.
    void copyAndPasteKeepEachOwnersTarget() {
        Fixture f;
        ScriptedDialogService::Scope dialogs;
        ActionListDialog first(f.context, f.subject({"ShowA", "Gotoвопросу №3"}, 3));
        first.run(C::Copy);
        QCOMPARE(QApplication::clipboard()->text(), QString("#ActionsInBufferZelanto"));
        const IniFile buffer(f.context.exchangeFolder + "/Buffer.ini");
        QCOMPARE(buffer.readInteger("Info", "AllActions", 0), 2);
        QCOMPARE(buffer.readString("Info", "2"), QString("Gotoвопросу №3"));

        ActionListDialog second(f.context, f.subject({"Next"}, 4));
        second.run(C::Paste);
        QCOMPARE(second.actions(), QStringList({"ShowA", "Gotoвопросу №4"}));
        QCOMPARE(second.list().tag, 4);
        QVERIFY(dialogs->texts().isEmpty());
    }

    // With the clipboard no longer holding the marker, paste ignores Buffer.ini and leaves the
    // list alone.
    void pasteNeedsTheMarker() {
        Fixture f;
        ActionListDialog first(f.context, f.subject({"ShowA"}));
        first.run(C::Copy);
        QApplication::clipboard()->setText("ShowA");
        ActionListDialog second(f.context, f.subject({"Next"}));
        second.run(C::Paste);
        QCOMPARE(second.actions(), QStringList{"Next"});
    }

    // Cut leaves only the empty row, and the buffer holds the cut actions in their order.
    void cutEmptiesTheList() {
        Fixture f;
        ActionListDialog first(f.context, f.subject({"ShowA", "Back"}));
        first.run(C::Cut);
        QVERIFY(first.actions().isEmpty());
        QCOMPARE(first.grid()->rowCount(), 1);
        QCOMPARE(readActionBuffer(f.context.exchangeFolder), QStringList({"ShowA", "Back"}));
    }

    // The marker is only set when the buffer file has been written.
    void copyFailureLeavesTheClipboard() {
        // A plain file placed where the exchange folder should be keeps Buffer.ini from being
        // written. Cut then leaves both the clipboard and the list untouched and shows one error.
        Fixture f;
        ScriptedDialogService::Scope dialogs;
        QFile blocker(f.context.exchangeFolder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QApplication::clipboard()->setText("before");
        ActionListDialog dialog(f.context, f.subject({"ShowA"}));
        dialog.run(C::Cut);
        QCOMPARE(QApplication::clipboard()->text(), QString("before"));
        QCOMPARE(dialog.actions(), QStringList{"ShowA"});
        QCOMPARE(dialogs->messages.size(), 1);
        QVERIFY(dialogs->messages.first().icon == MessageIcon::Error);
    }

    // Test runs the actions in order and stops at the first Back, Next or Goto, showing where it
    // would go, so ShowБ after Next never appears. Show displays its text, Run asks before
    // running, and Play of a missing file shows nothing.
    void testAll_data() {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("messages");
        const QString ask = "Выполнить команду из теста?\n";
        QTest::newRow("stops at next")
            << QStringList{"ShowА", "Run_no-such-program-zl", "Next", "ShowБ"}
            << QStringList{"А", ask + "no-such-program-zl",
                           "Далее будет осуществлен переход к следующему вопросу!"};
        QTest::newRow("back") << QStringList{"Back", "ShowБ"}
                              << QStringList{
                                     "Далее будет осуществлен переход на предыдущий вопрос!"};
        QTest::newRow("goto") << QStringList{"Playнет.wav", "Gotoвопросу №2"}
                              << QStringList{"Далее будет осуществлен переход к вопросу №2"};
        QTest::newRow("no navigation") << QStringList{"ShowА", "ShowБ"} << QStringList{"А", "Б"};
    }
    void testAll() {
        QFETCH(QStringList, actions);
        QFETCH(QStringList, messages);
        Fixture f;
        ScriptedDialogService::Scope dialogs;
        // The only question any row raises is the one before Run, and No declines it.
        dialogs->answers.enqueue(Answer::No);
        ActionListDialog dialog(f.context, f.subject(actions, 2));
        dialog.run(C::Test);
        QCOMPARE(dialogs->texts(), messages);
    }

    // The picker splits the input into its prefix, which selects the option, and the rest, which
    // fills that option's field; an empty input starts on Back. The Run_ prefix includes the
    // underscore, so 'Run_ls -l' gives 'ls -l'.
    void chooserOpensOnTheAction_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("field");
        QTest::newRow("new") << "" << int(ActionKind::Back) << "";
        QTest::newRow("next") << "Next" << int(ActionKind::Next) << "";
        QTest::newRow("goto") << "Gotoвопросу №3" << int(ActionKind::Goto) << "вопросу №3";
        QTest::newRow("play") << "Playзвук.wav" << int(ActionKind::Play) << "звук.wav";
        QTest::newRow("run") << "Run_ls -l" << int(ActionKind::Run) << "ls -l";
        QTest::newRow("show") << "ShowПривет" << int(ActionKind::Show) << "Привет";
    }
    void chooserOpensOnTheAction() {
        QFETCH(QString, input);
        QFETCH(int, kind);
        QFETCH(QString, field);
        Fixture f;
        ActionPickerDialog chooser(f.context, input, true);
        QCOMPARE(chooser.windowTitle(), QString("Выбор действия"));
        QVERIFY(chooser.option(ActionKind(kind))->isChecked());
        const QMap<int, QString> fields{
            {int(ActionKind::Goto), chooser.targetList()->currentText()},
            {int(ActionKind::Play), chooser.soundField()->text()},
            {int(ActionKind::Run), chooser.commandField()->text()},
            {int(ActionKind::Show), chooser.messageField()->text()}};
        QCOMPARE(fields.value(kind), field);
        // Only the checked option's field is open.
        QCOMPARE(chooser.targetList()->isEnabled(), kind == int(ActionKind::Goto));
        QCOMPARE(chooser.commandField()->isEnabled(), kind == int(ActionKind::Run));
        QCOMPARE(chooser.messageField()->isEnabled(), kind == int(ActionKind::Show));
        QCOMPARE(chooser.commandField()->maxLength(), 255);
        QVERIFY(chooser.openingLabel()->isHidden());
    }

    // Page 1 is edited, so target entry 1 is page 3 and a Goto yields 'Gotoвопросу №3' with target
    // 3. Show with no text gives a bare 'Show', and Play with no new file keeps the starting
    // 'Next'.
    void chooserResults_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("target");
        QTest::newRow("back") << int(ActionKind::Back) << ""
                              << "Back" << 0;
        QTest::newRow("next") << int(ActionKind::Next) << ""
                              << "Next" << 0;
        QTest::newRow("goto the second entry") << int(ActionKind::Goto) << ""
                                               << "Gotoвопросу №3" << 3;
        QTest::newRow("run") << int(ActionKind::Run) << "gimp a.png"
                             << "Run_gimp a.png" << 0;
        QTest::newRow("show empty") << int(ActionKind::Show) << ""
                                    << "Show" << 0;
        QTest::newRow("play without a new file") << int(ActionKind::Play) << ""
                                                 << "Next" << 0;
    }
    void chooserResults() {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QString, result);
        QFETCH(int, target);
        Fixture f;
        // soundDevice is set so that the Play option is on offer.
        f.context.soundDevice = true;
        ActionPickerDialog chooser(f.context, "Next", true);
        chooser.option(ActionKind(kind))->setChecked(true);
        chooser.targetList()->setCurrentIndex(1); // page 1 is edited: 2, 3, ...
        chooser.commandField()->setText(text);
        chooser.messageField()->setText(text);
        chooser.accept();
        QCOMPARE(chooser.result(), result);
        QCOMPARE(chooser.chosenTarget(), target);
    }

    // The picked file shows by its name only and is copied into the sounds folder only on accept;
    // until then the folder stays empty. The file dialog's filter includes *.mid.
    void soundIsCopiedAndStoredByName() {
        Fixture f;
        f.context.soundDevice = true;
        ScriptedDialogService::Scope dialogs;
        const QString music = f.root.filePath("Музыка");
        QDir().mkpath(music);
        QFile file(music + "/гимн.mp3");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("ID3");
        file.close();
        // The scripted file dialog returns this path when the sound button is clicked.
        dialogs->fileAnswers.enqueue(music + "/гимн.mp3");
        ActionPickerDialog chooser(f.context, QString(), true);
        chooser.option(ActionKind::Play)->setChecked(true);
        QVERIFY(chooser.soundButton()->isEnabled());
        chooser.soundButton()->click();
        QCOMPARE(chooser.soundField()->text(), QString("гимн.mp3"));
        QVERIFY(QDir(f.context.soundsFolder()).entryList(QDir::Files).isEmpty());
        chooser.accept();
        QCOMPARE(chooser.result(), QString("Playгимн.mp3"));
        QVERIFY(QFileInfo::exists(f.context.soundsFolder() + "/гимн.mp3"));
        QCOMPARE(dialogs->fileDialogs.first().filter.contains("*.mid"), true);
        // A project without a file: the chooser starts at home.
        QCOMPARE(dialogs->fileDialogs.first().folder, QDir::homePath());
    }

    // Goto is offered only when targets are allowed and some page other than the edited one
    // exists. Play and its sound button need allowed targets and a sound device, so a default
    // list, with targetsAndSounds false, offers neither.
    void chooserOffers_data() {
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("targetsAndSounds");
        QTest::addColumn<bool>("soundDevice");
        QTest::addColumn<bool>("gotoOffered");
        QTest::addColumn<bool>("playOffered");
        QTest::newRow("everything") << 3 << true << true << true << true;
        QTest::newRow("one page") << 1 << true << true << false << true;
        QTest::newRow("no sound device") << 3 << true << false << true << false;
        QTest::newRow("default list") << 3 << false << true << false << false;
    }
    void chooserOffers() {
        QFETCH(int, pages);
        QFETCH(bool, targetsAndSounds);
        QFETCH(bool, soundDevice);
        QFETCH(bool, gotoOffered);
        QFETCH(bool, playOffered);
        Fixture f(pages);
        f.context.soundDevice = soundDevice;
        // Starting on a Play action does not enable an option that is not on offer.
        ActionPickerDialog chooser(f.context, "Playa.wav", targetsAndSounds);
        QCOMPARE(chooser.option(ActionKind::Goto)->isEnabled(), gotoOffered);
        QCOMPARE(chooser.option(ActionKind::Play)->isEnabled(), playOffered);
        QCOMPARE(chooser.soundButton()->isEnabled(), playOffered);
    }

    // A jump whose label names no page on offer is not confirmed blindly.
    void chooserNeedsAChosenTarget() {
        // A label that matches no offered page leaves the target list at -1. Accepting then shows
        // a prompt and keeps the input with target 0, while picking entry 0 yields page 2.
        Fixture f;
        ScriptedDialogService::Scope dialogs;
        ActionPickerDialog chooser(f.context, "Gotoнет такой страницы", true);
        QCOMPARE(chooser.targetList()->currentIndex(), -1);
        chooser.accept();
        QCOMPARE(chooser.result(), QString("Gotoнет такой страницы"));
        QCOMPARE(chooser.chosenTarget(), 0);
        QCOMPARE(dialogs->texts(), QStringList{"Выберите страницу, к которой нужно перейти."});
        chooser.targetList()->setCurrentIndex(0);
        chooser.accept();
        QCOMPARE(chooser.result(), QString("Gotoвопросу №2"));
        QCOMPARE(chooser.chosenTarget(), 2);
    }

    // The targets skip the edited page. With page 2 of three edited, pages 1 and 3 remain and
    // entry 1 is page 3; with editedPage 0, all three are offered.
    void chooserTargetsFollowTheEditedPage() {
        Fixture f(3);
        f.context.editedPage = 2;
        ActionPickerDialog onPage(f.context, QString(), true);
        QCOMPARE(onPage.targetList()->count(), 2);
        QCOMPARE(onPage.targetList()->itemText(1), QString("вопросу №3"));
        f.context.editedPage = 0;
        ActionPickerDialog inHeader(f.context, QString(), true);
        QCOMPARE(inHeader.targetList()->count(), 3);
    }

    // The test button asks first. No stops there, while Yes tries to run the command and reports
    // that the missing program could not start; the question is Yes/No and the opening label stays
    // hidden.
    void commandTestAsksFirst_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("messages");
        const QString question = "Выполнить команду из теста?\nno-such-program-zl --x";
        QTest::newRow("declined") << int(Answer::No) << QStringList{question};
        QTest::newRow("cannot start")
            << int(Answer::Yes) << QStringList{question, "Невозможно выполнить данную команду!"};
    }
    void commandTestAsksFirst() {
        QFETCH(int, answer);
        QFETCH(QStringList, messages);
        Fixture f;
        ScriptedDialogService::Scope dialogs;
        dialogs->answers.enqueue(Answer(answer));
        ActionPickerDialog chooser(f.context, "Run_no-such-program-zl --x", true);
        chooser.testButton()->click();
        QCOMPARE(dialogs->texts(), messages);
        QVERIFY(dialogs->messages.first().buttons == MessageButtons::YesNo);
        QVERIFY(chooser.openingLabel()->isHidden());
    }

    // For a Show action the test button just displays the message text.
    void messageTestShowsTheText() {
        Fixture f;
        ScriptedDialogService::Scope dialogs;
        ActionPickerDialog chooser(f.context, "ShowВерно!", true);
        chooser.testButton()->click();
        QCOMPARE(dialogs->texts(), QStringList{"Верно!"});
    }
};

// Compiles this file's moc output for the Q_OBJECT test class.
QTEST_MAIN(TestActionDialogs)
#include "test_actiondialogs.moc"
