/*
 * Tests the editor's undo history: each kind of edit must be one step, and undo and redo must
 * bring the page and the project back to byte-identical states. States are compared as bytes:
 * projectState joins the shown page's number, its page document and the project settings, while
 * wholeProjectState first saves the page on the canvas, then reads every page folder back from
 * disk, so renumbered files of other pages are compared too. Changes travel through QTest data
 * columns as std::function values and drive the editor by clicks, drags, keys, actions and queued
 * dialog answers. Where an edit only ends after the keys rest or a dialog closes, the test calls
 * commit on the history itself.
 */
#include "components/dialogs/anchordialog.h"
#include "components/labels/textlabel.h"
#include "components/roles/anchor.h"
#include "editor/canvas/pagecanvas.h"
#include "editor/commands/groupcommands.h"
#include "editor/editorfixture.h"
#include "editor/pagefixture.h"
#include "editor/pages/pagemanager.h"
#include "editor/pages/pagestore.h"
#include "editor/undo/edithistory.h"
#include "editor/window/pagetabs.h"
#include "project/files/pagefolders.h"
#include "project/files/projectsettings.h"
#include "project/model/questiongroups.h"
#include "testlogic/questiongroupsdialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>

using namespace zl;
using namespace zl::test;

namespace {

using T = ComponentType;

// Joins the struct and sounds INI texts and each payload's name and bytes, so two documents give
// equal bytes only when every part matches.
QByteArray documentBytes(const PageDocument& document) {
    QByteArray bytes = document.structIni.toBytes() + document.soundsIni.toBytes();
    for (auto payload = document.payloads.cbegin(); payload != document.payloads.cend(); ++payload)
        bytes += payload.key().toUtf8() + payload.value();
    return bytes;
}

QByteArray settingsBytes(MainWindow& form) {
    IniFile config;
    // A copy, so setting the width below leaves the form's own project alone.
    Project project = form.project();
    project.Geometry.Width = form.canvas()->width(); // the canvas keeps it until saved
    WriteProjectSettings(project, config);
    return config.toBytes();
}

// What the page and the project files would hold: the page as written, the
// project's settings and the page shown.
QByteArray projectState(PageFixture& page) {
    MainWindow& form = *page.form;
    // The shown page's number leads the bytes, so a change of the page on show alone makes the
    // state differ.
    const int shown = form.project().CurrentPage;
    return QByteArray::number(shown) + '\n' + documentBytes(form.pageStore().pageDocument(shown)) +
           settingsBytes(form);
}

// The same for every page: the files of each page folder, the band's
// included, with the page on the canvas written first.
QByteArray wholeProjectState(PageFixture& page) {
    MainWindow& form = *page.form;
    const Project& project = form.project();
    // Saving first puts the canvas's current edits into its folder before the folders are read
    // back.
    form.pageStore().SavePage(project.CurrentPage);
    const PageFolders folders(form.workingDirectory());
    QByteArray state = QByteArray::number(project.CurrentPage) + '\n';
    // Runs from 0 to Count + 1, so with four pages folders 0 to 5 are read; a folder that cannot
    // be read adds "none", so a folder made or removed by a change shows in the state.
    for (int p = 0; p <= project.Questions.Count + 1; ++p) {
        PageDocument document;
        state += document.readFolder(folders.folderOf(p)) ? documentBytes(document) : "none\n";
    }
    return state + settingsBytes(form);
}

TTextLabel* labelled(PageFixture& page, const QString& caption, const QPoint& at = {20, 20}) {
    // The cast relies on place returning a text label for T::TextLabel; the label spans 100 by 30
    // from at.
    auto* label = static_cast<TTextLabel*>(page.place(T::TextLabel, at, at + QPoint(100, 30)));
    label->setCaption(caption);
    return label;
}

// Pages 1 to 4, each with a label naming it; page 1 jumps to page 3 and
// page 4 to page 2, so that renumbering pages changes other pages' files;
// pages 2 and 3 make a question group.
void buildFourPages(PageFixture& page) {
    MainWindow& form = *page.form;
    labelled(page, "первая");
    // pageActions acts on the page on the canvas, here page 1, giving it a jump to page 3.
    form.pageStore().pageActions() = {{"Gotoвопросу №3"}, 3};
    for (const QString caption : {"вторая", "третья", "четвёртая"}) {
        // Each added page becomes current, so each label lands on its own page.
        form.pageManager().addPage();
        labelled(page, caption);
    }
    // After the loop page 4 is on the canvas, so this gives page 4 its jump to page 2.
    form.pageStore().pageActions() = {{"Gotoвопросу №2"}, 2};
    Project& project = form.project();
    addPagesToGroup(project, addGroup(project, "Группа 1", 0), {2, 3});
    // Tab index is the page number minus one, so page 2 is shown at the start.
    form.pageTabs()->setCurrentIndex(1);
}

void undo(PageFixture& page) {
    page.form->actions().editUndo->trigger();
}

void redo(PageFixture& page) {
    page.form->actions().editRedo->trigger();
}

void key(PageFixture& page, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    // Keys go to the editor's key field, where arrow keys move the selection.
    QTest::keyClick(page.editor().keyField(), key, modifiers);
}

using Change = std::function<void(PageFixture&)>;

} // namespace

// Registers Change with QMetaType so it can be a QTest data column.
Q_DECLARE_METATYPE(Change)

class EditHistoryTest : public QObject {
    Q_OBJECT

private slots:
    // Each kind of change is one step: undone, the page and the project are
    // as they were before it, redone as they were after it.
    void eachChangeIsOneStep_data() {
        // Each row gives one change, made on a page holding two labels with nothing selected, and
        // the undo action's text expected after it.
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("undoText");
        QTest::newRow("placing") << Change([](PageFixture& p) {
            p.place(T::TextAnswer, {200, 150}, {300, 190});
        }) << "Отменить: изменение";
        QTest::newRow("moving by the mouse") << Change([](PageFixture& p) {
            // Grabs the first label near its top-left corner and drops it 100 right and 60 down.
            p.drag({25, 25}, {125, 85});
        }) << "Отменить: изменение";
        QTest::newRow("moving by keys") << Change([](PageFixture& p) {
            p.click({25, 25});
            for (int i = 0; i < 5; ++i)
                key(p, Qt::Key_Right);
            p.form->editHistory()->commit(); // the keys have rested
        }) << "Отменить: изменение";
        QTest::newRow("deleting") << Change([](PageFixture& p) {
            p.click({25, 25});
            // Clicking at (25, 25) selects the first label, placed from (10, 10).
            p.editor().commands().run(EditorCommand::Delete);
        }) << "Отменить: удаление";
        QTest::newRow("font") << Change([](PageFixture& p) {
            p.click({25, 25});
            // The answer is queued before the command so the font dialog returns it at once.
            p.dialogs().fontAnswers.enqueue(QFont("Liberation Serif", 21));
            p.editor().commands().run(EditorCommand::Font);
        }) << "Отменить: шрифт";
        QTest::newRow("fill colour") << Change([](PageFixture& p) {
            p.click({25, 25});
            p.dialogs().colorAnswers.enqueue(QColor(Qt::yellow));
            p.editor().commands().run(EditorCommand::FillColor);
        }) << "Отменить: цвет заливки";
        QTest::newRow("copy and paste") << Change([](PageFixture& p) {
            p.click({25, 25});
            p.editor().commands().run(EditorCommand::Copy);
            // Copying alone adds no step; the paste of the copy is the one step.
            p.editor().commands().run(EditorCommand::Paste);
        }) << "Отменить: вставка";
        QTest::newRow("stacking") << Change([](PageFixture& p) {
            p.click({25, 25});
            p.editor().commands().run(EditorCommand::BringForward);
        }) << "Отменить: порядок";
        QTest::newRow("page added")
            << Change([](PageFixture& p) { p.form->pageManager().addPage(); })
            << "Отменить: добавление страницы";
        QTest::newRow("test parameters") << Change([](PageFixture& p) {
            // Setting the field directly makes no step by itself; the commit records it as one.
            p.form->project().Parameters.NameOfTest = QStringLiteral("Проба");
            p.form->editHistory()->commit(); // the dialog has closed
        }) << "Отменить: изменение";
    }
    void eachChangeIsOneStep() {
        QFETCH(Change, change);
        QFETCH(QString, undoText);
        PageFixture page;
        page.place(T::TextLabel, {10, 10}, {120, 50});
        page.place(T::TextLabel, {200, 20}, {300, 60});
        // Clears the selection, so the state before each change is taken with nothing selected.
        page.clickEmptyCanvas();
        const QByteArray before = projectState(page);
        const int steps = page.form->editHistory()->stack().count();

        change(page);
        const QByteArray after = projectState(page);
        QVERIFY(after != before);
        // Exactly one step added, whatever the change.
        QCOMPARE(page.form->editHistory()->stack().count(), steps + 1);
        QCOMPARE(page.form->actions().editUndo->text(), undoText);

        // Undo, redo, then undo again: the step must also undo cleanly after being redone.
        undo(page);
        QCOMPARE(projectState(page), before);
        redo(page);
        QCOMPARE(projectState(page), after);
        undo(page);
        QCOMPARE(projectState(page), before);
    }

    // Undoing a step of another page shows that page first.
    void undoShowsThePageOfTheStep() {
        PageFixture page;
        page.place(T::TextLabel, {10, 10}, {120, 50});
        page.form->pageManager().addPage();
        page.place(T::TextLabel, {50, 50}, {150, 90});
        // Page 1 is shown while the newest step belongs to page 2.
        page.form->pageTabs()->setCurrentIndex(0);
        QCOMPARE(page.form->project().CurrentPage, 1);
        // The newest step, page 2's label, is undone on page 2, which is shown first.
        undo(page); // the label of page 2
        QCOMPARE(page.form->project().CurrentPage, 2);
        QCOMPARE(page.form->pageTabs()->currentIndex(), 1);
        QCOMPARE(page.editor().components().size(), 0);
        // Undoing the page's addition leaves one page and shows page 1, whose label stays.
        undo(page); // page 2 added
        QCOMPARE(page.form->project().Questions.Count, 1);
        QCOMPARE(page.form->project().CurrentPage, 1);
        QCOMPARE(page.editor().components().size(), 1);
        // Redoing both brings back page 2 with its label, and page 2 is shown.
        redo(page);
        redo(page);
        QCOMPARE(page.form->project().Questions.Count, 2);
        QCOMPARE(page.form->project().CurrentPage, 2);
        QCOMPARE(page.editor().components().size(), 1);
    }

    // Many random edits undone to the start give the start, redone to the
    // end give the end.
    void randomEditsGoBackAndForth() {
        PageFixture page;
        // A fixed seed gives the same 40 edits on every run, so a failure can be repeated.
        QRandomGenerator random(20261217);
        const QByteArray start = projectState(page);
        for (int i = 0; i < 40; ++i) {
            const QPoint at(10 + random.bounded(300), 10 + random.bounded(150));
            // bounded(4) picks one of four edits; 3 falls to the default branch, which places a
            // text answer.
            switch (random.bounded(4)) {
            case 0:
                page.place(T::TextLabel, at, at + QPoint(90, 30));
                break;
            case 1:
                // Moving and deleting need a component, so on an empty page the pass adds no step.
                if (!page.editor().components().isEmpty()) {
                    page.editor().selectAll();
                    key(page, Qt::Key_Down);
                    // The key's move becomes a step only on commit, as in the "moving by keys"
                    // row.
                    page.form->editHistory()->commit();
                }
                break;
            case 2:
                if (!page.editor().components().isEmpty()) {
                    // Chooses the first component by its display name, so Delete removes exactly
                    // that one.
                    page.editor().chooseObject(page.editor().components().first()->displayName());
                    page.editor().commands().run(EditorCommand::Delete);
                }
                break;
            default:
                page.place(T::TextAnswer, at, at + QPoint(100, 30));
                break;
            }
        }
        const QByteArray end = projectState(page);
        QUndoStack& stack = page.form->editHistory()->stack();
        // Undoes until nothing is left to undo, back to the empty page the fixture started with.
        while (stack.canUndo())
            undo(page);
        QCOMPARE(projectState(page), start);
        while (stack.canRedo())
            redo(page);
        QCOMPARE(projectState(page), end);
    }

    // The window's title carries "*" while there are changes since the last
    // save, and only then does closing ask to save.
    void theTitleAndTheQuestionFollowTheSavedState() {
        PageFixture page;
        page.form->fileCommands().setArchiverFolder(ZL_PROGRAM_DIR);
        QVERIFY(!page.form->windowTitle().endsWith(" *"));
        // With no changes there is nothing to ask, so it returns true without a message.
        QVERIFY(page.form->askToSaveChanges()); // nothing to ask
        QVERIFY(page.dialogs().messages.isEmpty());

        page.place(T::TextLabel, {10, 10}, {120, 50});
        QVERIFY(page.form->windowTitle().endsWith(" *"));
        const QString file = QDir(page.form->folders().temporary).filePath("undo-test.zlt");
        QVERIFY(page.form->fileCommands().SaveProject(file, false));
        // Right after the save the title loses "*", and closing would ask nothing.
        QVERIFY(!page.form->windowTitle().endsWith(" *"));
        QVERIFY(page.form->askToSaveChanges());
        QVERIFY(page.dialogs().messages.isEmpty());

        // Undone past the save, the project differs from its file again.
        undo(page);
        QVERIFY(page.form->windowTitle().endsWith(" *"));
        // Cancel makes askToSaveChanges return false, the answer that keeps the project open.
        page.dialogs().answers.enqueue(Answer::Cancel);
        QVERIFY(!page.form->askToSaveChanges());
        QCOMPARE(page.dialogs().texts(), QStringList{"Сохранить текущий проект?"});
        // The saved file is removed so it is not left in the temporary folder.
        QFile::remove(file);
    }

    // Saving and switching pages are no steps and keep the history.
    void savingAndSwitchingPagesMakeNoStep() {
        PageFixture page;
        page.form->fileCommands().setArchiverFolder(ZL_PROGRAM_DIR);
        page.place(T::TextLabel, {10, 10}, {120, 50});
        page.form->pageManager().addPage();
        // Counted after the last edit, so any step added by switching or saving would show.
        const int steps = page.form->editHistory()->stack().count();
        // Showing page 1 and then page 2 again writes pages but must add no step.
        page.form->pageTabs()->setCurrentIndex(0);
        page.form->pageTabs()->setCurrentIndex(1);
        const QString file = QDir(page.form->folders().temporary).filePath("steps.zlt");
        QVERIFY(page.form->fileCommands().SaveProject(file, false));
        QCOMPARE(page.form->editHistory()->stack().count(), steps);
        // Saving does not clear the history; undo is still there.
        QVERIFY(page.form->actions().editUndo->isEnabled());
        QFile::remove(file);
    }

    // Adding, deleting and moving pages renumber page folders and the jump
    // targets in other pages' files: undone, every page file and the page
    // table are as before, redone as after.
    void pageOrderChangesAreSteps_data() {
        // prepare brings the four pages to a starting point without being measured; only change is
        // measured and undone.
        QTest::addColumn<Change>("prepare");
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("undoText");
        // show(n) selects tab n - 1, that is page n.
        const auto show = [](int page) {
            return Change(
                [page](PageFixture& p) { p.form->pageTabs()->setCurrentIndex(page - 1); });
        };
        const auto deletePage = Change([](PageFixture& p) {
            // Yes confirms the deletion question.
            p.dialogs().answers.enqueue(Answer::Yes);
            p.form->pageManager().deletePage();
        });
        const auto dropOn = [](int target) {
            return Change([target](PageFixture& p) {
                p.dialogs().answers.enqueue(Answer::Yes);
                // Yes confirms the move; the page moved is the one prepare showed.
                p.form->pageManager().dropPage(target);
            });
        };
        // Page 4 gets an anchor whose dialog choice is the final entry, then page 1 is shown, so
        // the page added next must go in before page 4.
        const auto makeFinal = Change([](PageFixture& p) {
            p.form->pageTabs()->setCurrentIndex(3);
            auto* anchor = static_cast<TAnchor*>(p.place(T::Anchor, {200, 100}, {240, 140}));
            answerDialog([&] { p.doubleClick(anchor->bounds().center()); },
                         [](QDialog& dialog) {
                             static_cast<AnchorDialog&>(dialog).choiceList()->setCurrentText(
                                 AnchorDialog::finalEntry());
                             dialog.accept();
                         });
            p.form->pageTabs()->setCurrentIndex(0);
        });
        const QString deleted = "Отменить: удаление страницы";
        const QString moved = "Отменить: перемещение страницы";
        // Deleting page 2 turns pages 3 and 4 into 2 and 3, so page 1's jump to page 3 changes and
        // its file must be restored on undo too.
        QTest::newRow("page deleted") << show(2) << deletePage << deleted;
        QTest::newRow("last page deleted") << show(4) << deletePage << deleted;
        QTest::newRow("page moved forward") << show(2) << dropOn(4) << moved;
        QTest::newRow("page moved back") << show(4) << dropOn(1) << moved;
        QTest::newRow("question group renamed") << show(1) << Change([](PageFixture& p) {
            // The rename takes its text from the queued answer; OK is clicked from the event loop
            // once this callback has returned.
            editQuestionGroups(*p.form, [&p](QuestionGroupsDialog& groups) {
                p.dialogs().textAnswers.enqueue(QStringLiteral("Опрос"));
                groups.selectGroup(0);
                groups.renameGroup();
                QTimer::singleShot(0, &groups, [&groups] { groups.okButton()->click(); });
            });
        }) << "Отменить: группы вопросов";
        QTest::newRow("page added before the final page")
            << makeFinal << Change([](PageFixture& p) { p.form->pageManager().addPage(); })
            << "Отменить: добавление страницы";
    }
    void pageOrderChangesAreSteps() {
        QFETCH(Change, prepare);
        QFETCH(Change, change);
        QFETCH(QString, undoText);
        PageFixture page;
        // Every row starts from the same four pages, page 2 shown.
        buildFourPages(page);
        prepare(page);
        const QByteArray before = wholeProjectState(page);
        change(page);
        const QByteArray after = wholeProjectState(page);
        QVERIFY(after != before);
        QCOMPARE(page.form->actions().editUndo->text(), undoText);

        undo(page);
        QCOMPARE(wholeProjectState(page), before);
        redo(page);
        QCOMPARE(wholeProjectState(page), after);
        undo(page);
        QCOMPARE(wholeProjectState(page), before);
    }

    // A page made the final page moves to the end: the role and the move are
    // two steps, and undoing both puts the page back where it was.
    void theFinalRoleAndItsMoveAreUndone() {
        PageFixture page;
        buildFourPages(page);
        auto* anchor = static_cast<TAnchor*>(page.place(T::Anchor, {200, 100}, {240, 140}));
        // Committed here, so the anchor's placement is outside the steps counted below.
        page.form->editHistory()->commit();
        const QByteArray before = wholeProjectState(page);
        const int steps = page.form->editHistory()->stack().count();
        // Choosing the final entry in the anchor's dialog is expected to make two steps: the role
        // itself and the page's move to the end.
        answerDialog([&] { page.doubleClick(anchor->bounds().center()); },
                     [](QDialog& dialog) {
                         static_cast<AnchorDialog&>(dialog).choiceList()->setCurrentText(
                             AnchorDialog::finalEntry());
                         dialog.accept();
                     });
        page.form->editHistory()->commit();
        // Last is 4, the number of pages, once page 2 has moved to the end.
        QCOMPARE(page.form->project().Questions.Last, 4);
        const QByteArray after = wholeProjectState(page);
        QCOMPARE(page.form->editHistory()->stack().count(), steps + 2);
        // The move is undone first, then the role, which puts the page back at 2.
        undo(page);
        undo(page);
        QCOMPARE(wholeProjectState(page), before);
        redo(page);
        redo(page);
        QCOMPARE(wholeProjectState(page), after);
    }

    // The page's size and colour, and the band's contents, are steps too;
    // undoing a page's step from the band leaves the band.
    void pageLookAndBandAreSteps() {
        PageFixture page;
        labelled(page, "страница");
        // The band's folder is written on the first visit, which is no step.
        page.form->actions().bandEdit->trigger();
        page.form->actions().bandEdit->trigger();
        const QByteArray start = wholeProjectState(page);
        const QSize startSize = page.canvas()->size();
        // The size change is a step once committed, named "оформление страницы".
        page.editor().setCanvasSize(QSize(500, 300));
        page.form->editHistory()->commit();
        QCOMPARE(page.form->actions().editUndo->text(), "Отменить: оформление страницы");
        // Makes the page, not a component, the target of the fill colour command.
        page.editor().makeCanvasCurrent();
        page.dialogs().colorAnswers.enqueue(QColor(Qt::cyan));
        page.editor().commands().run(EditorCommand::FillColor);
        const QByteArray looked = wholeProjectState(page);

        // Band editing works on the same history as the pages.
        page.form->actions().bandEdit->trigger();
        QVERIFY(page.form->bandEditing());
        page.place(T::TextLabel, {5, 5}, {100, 30});
        const QByteArray banded = wholeProjectState(page);
        QVERIFY(banded != looked);

        undo(page); // the band's label
        QVERIFY(page.form->bandEditing());
        QVERIFY(page.editor().components().isEmpty());
        // Undoing a page's step leaves the band and shows page 1, the page of that step.
        undo(page); // the colour: back on the page
        QVERIFY(!page.form->bandEditing());
        QCOMPARE(page.form->project().CurrentPage, 1);
        undo(page);
        // The third undo restores the canvas size, and the whole project is back at its start.
        QCOMPARE(page.canvas()->size(), startSize);
        QCOMPARE(wholeProjectState(page), start);
        redo(page);
        redo(page);
        QCOMPARE(wholeProjectState(page), looked);
        redo(page);
        QVERIFY(page.form->bandEditing());
        QCOMPARE(wholeProjectState(page), banded);
    }

    // Steps over the memory budget go from the far end, but never below the
    // steps always kept; a save among them can no longer be reached.
    void stepsOverTheBudgetGoFromTheFarEnd() {
        PageFixture page;
        EditHistory& history = *page.form->editHistory();
        // A budget of 1 is below what the steps take, so only the steps always kept can stay, as
        // the check below expects.
        history.setMemoryBudget(1);
        const int placed = EditHistory::kStepsAlwaysKept + 5;
        QByteArray afterFifth;
        for (int i = 0; i < placed; ++i) {
            // Forty labels to a row, 5 apart, rows 40 apart: i = 41 is placed at (15, 50).
            const QPoint at(10 + i % 40 * 5, 10 + i / 40 * 40);
            page.place(T::TextLabel, at, at + QPoint(50, 30));
            if (i == 4)
                afterFifth = projectState(page);
        }
        // kStepsAlwaysKept + 5 placements leave kStepsAlwaysKept steps: the oldest 5 are gone.
        QCOMPARE(history.stack().count(), EditHistory::kStepsAlwaysKept);
        while (history.stack().canUndo())
            undo(page);
        // So undoing everything stops at the state after the fifth placement, i == 4.
        QCOMPARE(projectState(page), afterFifth);
        // The unchanged state was the empty page, whose step is gone, so even the oldest reachable
        // state has changes.
        QVERIFY(history.hasChanges()); // the empty page it started from is out of reach
    }

    // "Создать" starts without steps.
    void aNewTestStartsWithoutSteps() {
        PageFixture page;
        page.place(T::TextLabel, {10, 10}, {120, 50});
        // No declines saving the placed label.
        page.dialogs().answers.enqueue(Answer::No);
        page.form->newTest();
        QVERIFY(!page.form->actions().editUndo->isEnabled());
        QVERIFY(!page.form->editHistory()->hasChanges());
        // The undo text without a step name: there is no step to undo.
        QCOMPARE(page.form->actions().editUndo->text(), QStringLiteral("Отменить"));
    }
};

// Builds main, which creates the application and runs each private slot.
QTEST_MAIN(EditHistoryTest)
#include "test_edithistory.moc"
