/*
 * Tests the page-level operations of PageManager in a full MainWindow: adding, deleting and moving
 * pages by drop or by dragging a tab, and how the tabs, the page list, anchors and page files
 * follow. Each test opens an EditorHome and a ScriptedDialogService::Scope. The scope's queued
 * answers reply to confirmation questions, and its messages record what was shown. Pages are told
 * apart by one label per page captioned with the number it was created with. pageContents reads
 * those captions back in tab order, so an expected list like 1, 3, 2 states the new page order
 * directly.
 */
#include "editorfixture.h"

#include "components/roles/anchor.h"
#include "editor/pages/pagemanager.h"
#include "editor/window/mainactions.h"
#include "editor/window/maintoolbars.h"
#include "editor/window/pagetabs.h"
#include "platform/gui/scripteddialogservice.h"
#include "project/files/pagefolders.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>

using namespace zl;
using namespace zl::test;

namespace {

// A project of `count` pages, each holding one label captioned with the
// number the page was made with; page `current` is shown.
void buildPages(MainWindow& form, int count, int current = 1) {
    // The form starts with page 1, so it gets its label before the loop adds pages 2 to count;
    // with count 3 the captions are 1, 2 and 3.
    placeLabel(form, "1", {10, 10, 60, 20});
    for (int p = 2; p <= count; ++p) {
        form.pageManager().addPage();
        placeLabel(form, QString::number(p), {10, 10, 60, 20});
    }
    // current is 1-based while the tab index is 0-based.
    form.pageTabs()->setCurrentIndex(current - 1);
}

// The label caption of every page, visiting them in order, then back to
// the page that was shown.
QStringList pageContents(MainWindow& form) {
    // Visiting pages changes CurrentPage, so the shown page is saved and restored at the end.
    const int shown = form.project().CurrentPage;
    QStringList contents;
    for (int p = 1; p <= form.project().Questions.Count; ++p) {
        form.pageTabs()->setCurrentIndex(p - 1);
        // Several labels on a page are joined with "+", and an empty page gives an empty string.
        contents << captionsOnCanvas(form).join("+");
    }
    form.pageTabs()->setCurrentIndex(shown - 1);
    return contents;
}

// Puts an anchor of the kind on the current page, as its dialog would.
void anchorCurrentPage(MainWindow& form, int kind) {
    // The anchor is added directly, without its dialog, and then given the kind.
    auto* anchor = static_cast<TAnchor*>(form.pageEditor().addComponent(
        createComponent(ComponentType::Anchor, &form.editorState())));
    anchor->setAnchor(kind);
    // The project names its final page separately from the page's anchor, so both are set.
    if (kind == TAnchor::kFinal)
        form.project().Questions.Last = form.project().CurrentPage;
}

void mouse(QWidget* widget, QEvent::Type type, const QPoint& at, Qt::MouseButtons held) {
    // The event's own button is always the left one, while held gives the buttons down during the
    // event; sendEvent delivers it at once.
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestPageManager : public QObject {
    Q_OBJECT

private slots:
    void changingPageKeepsEachPage() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        buildPages(*form, 3, 2);
        QCOMPARE(form->project().CurrentPage, 2);
        QCOMPARE(captionsOnCanvas(*form), QStringList({"2"}));
        // The object list holds the background entry and the one label of page 2.
        QCOMPARE(form->editorState().objectListEntries(), QStringList({"Фон", "Надпись 1"}));
        // Through the page list.
        QComboBox* pageList = form->toolBars().pageList;
        QCOMPARE(pageList->count(), 3);
        QCOMPARE(pageList->itemText(2), QStringLiteral("Страница №3"));
        pageList->setCurrentIndex(2);
        // setCurrentIndex alone does not emit activated, a signal Qt sends only for user choices,
        // so the test emits it to drive the page switch.
        emit pageList->activated(2);
        QCOMPARE(form->pageTabs()->currentIndex(), 2);
        QCOMPARE(captionsOnCanvas(*form), QStringList({"3"}));
        QCOMPARE(pageContents(*form), QStringList({"1", "2", "3"}));
        // Switching pages asks nothing and shows no message.
        QCOMPARE(dialogs->messages.size(), 0);
    }

    void addingBeforeTheFinalPage() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        buildPages(*form, 3, 1);
        // Page 3 becomes the final page both through its anchor value of -1 and through Last.
        form->project().Questions.Pages[3].Anchor = -1;
        form->project().Questions.Last = 3;
        QVERIFY(form->actions().addPage->isEnabled());
        form->actions().addPage->trigger();
        QCOMPARE(form->project().Questions.Count, 4);
        QCOMPARE(form->project().Questions.Last, 4);
        // The new page takes position 3 and is shown, pushing the final page to 4; the contents
        // read 1, 2, then empty, then 3.
        QCOMPARE(form->project().CurrentPage, 3);
        QCOMPARE(form->pageTabs()->currentIndex(), 2);
        QCOMPARE(form->toolBars().pageList->count(), 4);
        QCOMPARE(pageContents(*form), QStringList({"1", "2", "", "3"}));
    }

    void deletingThePage_data() {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QStringList>("contents");
        // Yes removes page 2, so the captions close up to 1, 3, 4; No leaves all four.
        QTest::newRow("yes") << Answer::Yes << QStringList({"1", "3", "4"});
        QTest::newRow("no") << Answer::No << QStringList({"1", "2", "3", "4"});
    }
    void deletingThePage() {
        QFETCH(Answer, answer);
        QFETCH(QStringList, contents);
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        buildPages(*form, 4, 2);
        dialogs->answers.enqueue(answer);
        form->actions().deletePage->trigger();
        QCOMPARE(dialogs->texts(), QStringList({QStringLiteral("Удалить страницу №2?")}));
        QCOMPARE(form->pageTabs()->count(), contents.size());
        QCOMPARE(form->toolBars().pageList->count(), contents.size());
        // Page 2 is current either way, since after a deletion the old page 3 takes number 2.
        QCOMPARE(form->project().CurrentPage, 2);
        QCOMPARE(pageContents(*form), contents);
    }

    void deletingTheLastOfSeveralShowsThePageBefore() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        buildPages(*form, 3, 3);
        dialogs->answers.enqueue(Answer::Yes);
        form->pageManager().deletePage();
        QCOMPARE(form->project().CurrentPage, 2);
        // With no page after it, deleting page 3 of 3 shows page 2.
        QCOMPARE(captionsOnCanvas(*form), QStringList({"2"}));
    }

    void theOnlyPageStays() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        placeLabel(*form, "один", {0, 0, 50, 20});
        form->pageManager().deletePage();
        QCOMPARE(dialogs->texts(),
                 QStringList({QStringLiteral("Должна остаться как минимум одна страница!")}));
        // Deleting the only page is refused with an information message, and its label stays.
        QCOMPARE(dialogs->messages.first().icon, MessageIcon::Information);
        QCOMPARE(captionsOnCanvas(*form), QStringList({"один"}));
    }

    // A project of more pages could not be opened again, so none is added.
    void noPageBeyondTenThousand() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        // The count alone is raised to the limit; no pages are made.
        form->project().Questions.Count = 10000;
        form->pageManager().addPage();
        QCOMPARE(form->project().Questions.Count, 10000);
        QCOMPARE(dialogs->texts(),
                 QStringList({QStringLiteral("В тесте не может быть больше 10000 страниц!")}));
        // Puts the count back to the one page that exists.
        form->project().Questions.Count = 1;
    }

    void draggingPage2Onto4Of5() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        buildPages(*form, 5, 2);
        // Settings given to page 2 before the move; PanelIf is checked afterwards at position 4.
        form->project().Questions.Pages[2].Group = -1;
        form->project().Questions.Pages[2].PanelIf = true;
        dialogs->answers.enqueue(Answer::Yes);
        // Drops the current page 2 onto position 4 after one confirmation.
        form->pageManager().dropPage(4);
        QCOMPARE(dialogs->texts(),
                 QStringList({QStringLiteral("Вы действительно хотите переместить страницу с "
                                             "позиции 2 на позицию 4?")}));
        QCOMPARE(form->project().CurrentPage, 4);
        QCOMPARE(captionsOnCanvas(*form), QStringList({"2"}));
        QVERIFY(form->project().Questions.Pages[4].PanelIf);
        // Each page's Index is renumbered to match its new position.
        for (int p = 1; p <= 5; ++p)
            QCOMPARE(form->project().Questions.Pages[p].Index, p);
        // Pages 3 and 4 each move up one place, and page 2 lands fourth.
        QCOMPARE(pageContents(*form), QStringList({"1", "3", "4", "2", "5"}));
    }

    void refusedMoves_data() {
        QTest::addColumn<int>("page");
        // Anchor 1 marks the start page and -1 the final page; page 2 is the one moved and page 4
        // the target.
        QTest::addColumn<int>("anchor");
        QTest::addColumn<QString>("message");
        QTest::newRow("start page")
            << 2 << 1
            << "Перемещение данной страницы невозможно, т.к. она имеет компонент \"Якорь\" с "
               "параметрами \"быть первой\"!";
        QTest::newRow("onto the start page")
            << 4 << 1
            << "Перемещение данной страницы на позицию 4 невозможно, так там находится страница "
               "с компонентом \"Якорь\" и параметрами \"быть первой\"!";
        QTest::newRow("final page")
            << 2 << -1
            << "Перемещение данной страницы невозможно, т.к. она имеет компонент \"Якорь\" с "
               "параметрами \"Финальный\"!";
        QTest::newRow("onto the final page")
            << 4 << -1
            << "Перемещение данной страницы на позицию 4 невозможно, так там находится страница "
               "с компонентом \"Якорь\" и параметрами \"Финальный\"!";
    }
    void refusedMoves() {
        QFETCH(int, page);
        QFETCH(int, anchor);
        QFETCH(QString, message);
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        buildPages(*form, 4, 2);
        form->project().Questions.Pages[page].Anchor = anchor;
        // The project names its final page as well.
        if (anchor == -1)
            form->project().Questions.Last = page;
        form->pageManager().dropPage(4);
        QCOMPARE(dialogs->texts(), QStringList({message}));
        QCOMPARE(dialogs->messages.first().icon, MessageIcon::Information);
        // A refused move keeps page 2 current and the order unchanged.
        QCOMPARE(form->project().CurrentPage, 2);
        QCOMPARE(pageContents(*form), QStringList({"1", "2", "3", "4"}));
    }

    // Page 3 is always shown third, page 4 is the final page; page 2 is
    // current when the operation starts. Right after it, before any page is
    // saved again, every page file names its own page.
    void renumberedPageFilesNameTheirPage_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("contents");
        QTest::newRow("move 2 onto 3") << "move" << QStringList({"1", "3", "2", "4"});
        QTest::newRow("add before the final page")
            << "add" << QStringList({"1", "2", "3", "", "4"});
        QTest::newRow("delete 2") << "delete" << QStringList({"1", "3", "4"});
    }
    void renumberedPageFilesNameTheirPage() {
        QFETCH(QString, operation);
        QFETCH(QStringList, contents);
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        buildPages(*form, 4, 3);
        // Page 3 gets an anchor whose kind is 3, its own number; page 4 then becomes the final
        // page.
        anchorCurrentPage(*form, 3);
        form->pageTabs()->setCurrentIndex(3);
        anchorCurrentPage(*form, TAnchor::kFinal);
        form->pageTabs()->setCurrentIndex(1);
        if (operation != "add")
            dialogs->answers.enqueue(Answer::Yes);
        if (operation == "move")
            form->pageManager().dropPage(3);
        else if (operation == "add")
            form->pageManager().addPage();
        else
            form->pageManager().deletePage();

        const PageTable& questions = form->project().Questions;
        QCOMPARE(questions.Count, contents.size());
        // The files are read straight from the working directory, not through the editor.
        const PageFolders folders(form->workingDirectory());
        int anchors = 0;
        for (int n = 1; n <= questions.Count; ++n) {
            const IniFile page(folders.folderOf(n) + "/struct.ini");
            QCOMPARE(page.readInteger("Info", "NowQuestion", 0), n);
            for (const QString& section : page.sections()) {
                if (page.readString(section, "Type") != "TAnchor")
                    continue;
                ++anchors;
                // An anchor's value must equal its current page number, or -1 on the final page;
                // after deleting page 2 the old page 3 must read 2.
                QCOMPARE(page.readInteger(section, "Anchor", 0), n == questions.Last ? -1 : n);
                QCOMPARE(questions.Pages[n].Anchor, n == questions.Last ? -1 : n);
            }
        }
        // Both anchors survive every operation.
        QCOMPARE(anchors, 2);
        QCOMPARE(pageContents(*form), contents);
    }

    void draggingATabWithTheMouse() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        // The window is shown and exposed so the tab rectangles have real positions.
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        buildPages(*form, 3, 1);
        PageTabs* tabs = form->pageTabs();
        const QPoint first = tabs->tabRect(0).center();
        const QPoint third = tabs->tabRect(2).center();
        mouse(tabs, QEvent::MouseMove, first, Qt::LeftButton);
        // Moving over the dragged tab itself shows no marker.
        QVERIFY(form->pageManager().dragMarker()->isHidden());
        mouse(tabs, QEvent::MouseMove, third, Qt::LeftButton);
        // Reaching another tab with the button held shows the marker.
        QVERIFY(!form->pageManager().dragMarker()->isHidden());
        dialogs->answers.enqueue(Answer::Yes);
        // Release over the third tab asks one question, hides the marker, and moves page 1 to the
        // end.
        mouse(tabs, QEvent::MouseButtonRelease, third, Qt::NoButton);
        QVERIFY(form->pageManager().dragMarker()->isHidden());
        QCOMPARE(dialogs->messages.size(), 1);
        QCOMPARE(pageContents(*form), QStringList({"2", "3", "1"}));
        form->project().Questions.Count = 1;
        form->pageStore().clearCanvas();
    }
};

QTEST_MAIN(TestPageManager)
#include "test_pagemanager.moc"
