#include "components/labels/textlabel.h"
#include "editor/editorfixture.h"
#include "editor/pagefixture.h"
#include "editor/pages/pagemanager.h"
#include "editor/pages/pagestore.h"
#include "editor/undo/edithistory.h"
#include "editor/window/pagetabs.h"
#include "project/files/projectsettings.h"

#include <QLineEdit>
#include <QRandomGenerator>
#include <QtTest>

using namespace zl;
using namespace zl::test;

namespace {

using T = ComponentType;

// What the page and the project files would hold: the page as written, the
// project's settings and the page shown.
QByteArray projectState(PageFixture& page) {
    MainWindow& form = *page.form;
    const int shown = form.project().CurrentPage;
    const PageDocument document = form.pageStore().pageDocument(shown);
    IniFile config;
    WriteProjectSettings(form.project(), config);
    QByteArray state = QByteArray::number(shown) + '\n' + document.structIni.toBytes() +
                       document.soundsIni.toBytes() + config.toBytes();
    for (auto payload = document.payloads.cbegin(); payload != document.payloads.cend(); ++payload)
        state += payload.key().toUtf8() + payload.value();
    return state;
}

void undo(PageFixture& page) {
    page.form->actions().editUndo->trigger();
}

void redo(PageFixture& page) {
    page.form->actions().editRedo->trigger();
}

void key(PageFixture& page, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(page.editor().keyField(), key, modifiers);
}

using Change = std::function<void(PageFixture&)>;

} // namespace

Q_DECLARE_METATYPE(Change)

class EditHistoryTest : public QObject {
    Q_OBJECT

private slots:
    // Each kind of change is one step: undone, the page and the project are
    // as they were before it, redone as they were after it.
    void eachChangeIsOneStep_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("undoText");
        QTest::newRow("placing") << Change([](PageFixture& p) {
            p.place(T::TextAnswer, {200, 150}, {300, 190});
        }) << "Отменить: изменение";
        QTest::newRow("moving by the mouse")
            << Change([](PageFixture& p) { p.drag({25, 25}, {125, 85}); })
            << "Отменить: изменение";
        QTest::newRow("moving by keys") << Change([](PageFixture& p) {
            p.click({25, 25});
            for (int i = 0; i < 5; ++i)
                key(p, Qt::Key_Right);
            p.form->editHistory()->commit(); // the keys have rested
        }) << "Отменить: изменение";
        QTest::newRow("deleting") << Change([](PageFixture& p) {
            p.click({25, 25});
            p.editor().commands().run(EditorCommand::Delete);
        }) << "Отменить: удаление";
        QTest::newRow("font") << Change([](PageFixture& p) {
            p.click({25, 25});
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
            p.editor().commands().run(EditorCommand::Paste);
        }) << "Отменить: вставка";
        QTest::newRow("stacking") << Change([](PageFixture& p) {
            p.click({25, 25});
            p.editor().commands().run(EditorCommand::BringForward);
        }) << "Отменить: порядок";
        QTest::newRow("page added") << Change([](PageFixture& p) {
            p.form->pageManager().addPage();
        }) << "Отменить: добавление страницы";
        QTest::newRow("test parameters") << Change([](PageFixture& p) {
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
        page.clickEmptyCanvas();
        const QByteArray before = projectState(page);
        const int steps = page.form->editHistory()->stack().count();

        change(page);
        const QByteArray after = projectState(page);
        QVERIFY(after != before);
        QCOMPARE(page.form->editHistory()->stack().count(), steps + 1);
        QCOMPARE(page.form->actions().editUndo->text(), undoText);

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
        page.form->pageTabs()->setCurrentIndex(0);
        QCOMPARE(page.form->project().CurrentPage, 1);
        undo(page); // the label of page 2
        QCOMPARE(page.form->project().CurrentPage, 2);
        QCOMPARE(page.form->pageTabs()->currentIndex(), 1);
        QCOMPARE(page.editor().components().size(), 0);
        undo(page); // page 2 added
        QCOMPARE(page.form->project().Questions.Count, 1);
        QCOMPARE(page.form->project().CurrentPage, 1);
        QCOMPARE(page.editor().components().size(), 1);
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
        QRandomGenerator random(20261217);
        const QByteArray start = projectState(page);
        for (int i = 0; i < 40; ++i) {
            const QPoint at(10 + random.bounded(300), 10 + random.bounded(150));
            switch (random.bounded(4)) {
            case 0:
                page.place(T::TextLabel, at, at + QPoint(90, 30));
                break;
            case 1:
                if (!page.editor().components().isEmpty()) {
                    page.editor().selectAll();
                    key(page, Qt::Key_Down);
                    page.form->editHistory()->commit();
                }
                break;
            case 2:
                if (!page.editor().components().isEmpty()) {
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
        QVERIFY(page.form->askToSaveChanges()); // nothing to ask
        QVERIFY(page.dialogs().messages.isEmpty());

        page.place(T::TextLabel, {10, 10}, {120, 50});
        QVERIFY(page.form->windowTitle().endsWith(" *"));
        const QString file = QDir(page.form->folders().temporary).filePath("undo-test.zlt");
        QVERIFY(page.form->fileCommands().SaveProject(file, false));
        QVERIFY(!page.form->windowTitle().endsWith(" *"));
        QVERIFY(page.form->askToSaveChanges());
        QVERIFY(page.dialogs().messages.isEmpty());

        // Undone past the save, the project differs from its file again.
        undo(page);
        QVERIFY(page.form->windowTitle().endsWith(" *"));
        page.dialogs().answers.enqueue(Answer::Cancel);
        QVERIFY(!page.form->askToSaveChanges());
        QCOMPARE(page.dialogs().texts(), QStringList{"Сохранить текущий проект?"});
        QFile::remove(file);
    }

    // Saving and switching pages are no steps and keep the history.
    void savingAndSwitchingPagesMakeNoStep() {
        PageFixture page;
        page.form->fileCommands().setArchiverFolder(ZL_PROGRAM_DIR);
        page.place(T::TextLabel, {10, 10}, {120, 50});
        page.form->pageManager().addPage();
        const int steps = page.form->editHistory()->stack().count();
        page.form->pageTabs()->setCurrentIndex(0);
        page.form->pageTabs()->setCurrentIndex(1);
        const QString file = QDir(page.form->folders().temporary).filePath("steps.zlt");
        QVERIFY(page.form->fileCommands().SaveProject(file, false));
        QCOMPARE(page.form->editHistory()->stack().count(), steps);
        QVERIFY(page.form->actions().editUndo->isEnabled());
        QFile::remove(file);
    }

    // A page deleted cannot be put back by the steps yet: none goes back past
    // it, and the project still counts as changed.
    void aDeletedPageEndsTheSteps() {
        PageFixture page;
        page.place(T::TextLabel, {10, 10}, {120, 50});
        page.form->pageManager().addPage();
        page.dialogs().answers.enqueue(Answer::Yes);
        page.form->pageManager().deletePage();
        QCOMPARE(page.form->project().Questions.Count, 1);
        QVERIFY(!page.form->actions().editUndo->isEnabled());
        QVERIFY(page.form->windowTitle().endsWith(" *"));
        QVERIFY(page.form->editHistory()->hasChanges());
    }

    // "Создать" starts without steps.
    void aNewTestStartsWithoutSteps() {
        PageFixture page;
        page.place(T::TextLabel, {10, 10}, {120, 50});
        page.dialogs().answers.enqueue(Answer::No);
        page.form->newTest();
        QVERIFY(!page.form->actions().editUndo->isEnabled());
        QVERIFY(!page.form->editHistory()->hasChanges());
        QCOMPARE(page.form->actions().editUndo->text(), QStringLiteral("Отменить"));
    }
};

QTEST_MAIN(EditHistoryTest)
#include "test_edithistory.moc"
