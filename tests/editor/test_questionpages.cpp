/*
 * Builds a six-page test through the editor's own mouse, dialog and model calls, saves it to an
 * archive in a temporary folder, starts a new test, reopens the file and checks every page read
 * back. The anonymous-namespace helpers place components with a fixed left edge, collect the
 * current page's components by class and switch pages by tab. Page 1 is built on the page the
 * fixture starts with. Each later builder runs right after `newPage`, so the build order fixes the
 * page numbers that the checks later use.
 */
#include "pagefixture.h"

#include "components/answers/editanswer.h"
#include "components/answers/mypointer.h"
#include "components/answers/textanswer.h"
#include "components/choicegroups/checked.h"
#include "components/choicegroups/number.h"
#include "components/dialogs/anchordialog.h"
#include "components/dialogs/inputfielddialog.h"
#include "components/labels/textlabel.h"
#include "components/roles/anchor.h"
#include "components/roles/input.h"
#include "components/roles/inputplaceholders.h"
#include "editor/pages/pagemanager.h"
#include "editor/pages/projectfilecommands.h"
#include "editor/window/pagetabs.h"
#include "project/model/project.h"

#include <QComboBox>
#include <QLineEdit>

using namespace zl;
using namespace zl::test;

namespace {

using T = ComponentType;

// Offsets 4 pixels right and down from the top-left corner, so a double-click lands on the
// component itself rather than exactly on its corner pixel.
QPoint inside(const Component* component) {
    return component->bounds().topLeft() + QPoint(4, 4);
}

// Places a component from (20, top) to (200, top + 30), a 180 x 30 box, so top 60 spans 20,60 to
// 200,90. The caller must name the class that matches `type`, because `static_cast` does not check
// it.
template <class C> C* placed(const PageFixture& page, T type, int top) {
    return static_cast<C*>(page.place(type, {20, top}, {200, top + 30}));
}

// Keeps only components of class C, in the order the editor lists them, and returns an empty list
// when there are none. Callers that use `first()` rely on at least one match.
template <class C> QList<C*> onPage(const PageFixture& page) {
    QList<C*> found;
    for (Component* component : page.editor().components()) {
        if (auto* wanted = qobject_cast<C*>(component))
            found << wanted;
    }
    return found;
}

// Page numbers start at 1 and tab indices at 0. The comparison confirms the project's
// `CurrentPage` followed the tab, so later lookups read the intended page.
void showPage(const PageFixture& page, int number) {
    page.form->pageTabs()->setCurrentIndex(number - 1);
    QCOMPARE(page.form->project().CurrentPage, number);
}

void newPage(const PageFixture& page) {
    page.form->pageManager().addPage();
}

// Page 1: the start page with an input field for the surname.
void buildStartPage(const PageFixture& page) {
    placed<TAnchor>(page, T::Anchor, 20);
    auto* input = placed<TInput>(page, T::Input, 60);
    // `answerDialog` runs the first callable, which opens the input field's dialog with a
    // double-click, and hands the dialog to the second. The second names the field and accepts.
    // After reopening, the project must hold an input placeholder with that name.
    answerDialog([&] { page.doubleClick(inside(input)); },
                 [](QDialog& dialog) {
                     static_cast<InputFieldDialog&>(dialog).nameBox()->setText("Фамилия");
                     dialog.accept();
                 });
}

// Page 2: pick the right answers.
void buildMultipleChoicePage(const PageFixture& page) {
    placed<TTextLabel>(page, T::TextLabel, 20)->setCaption("Какие числа чётные?");
    const QStringList captions{"2", "3", "4"};
    for (int i = 0; i < captions.size(); ++i) {
        auto* answer = placed<TTextAnswer>(page, T::TextAnswer, 60 + 40 * i);
        answer->setCaption(captions[i]);
        // Only the middle answer (index 1, caption "3") scores 0, and the other two score 1. After
        // reopening, `choices[0]` must give 1 and `choices[1]` must give 0.
        answer->setBalls(i == 1 ? 0 : 1);
    }
    // The group goes below the three answers (60, 100 and 140). After reopening, every answer on
    // the page must report `taChecked`.
    placed<TChecked>(page, T::Checked, 200);
}

// Page 3: put the answers in order.
void buildOrderingPage(const PageFixture& page) {
    const QStringList captions{"май", "январь", "март"};
    for (int i = 0; i < captions.size(); ++i)
        placed<TTextAnswer>(page, T::TextAnswer, 20 + 40 * i)->setCaption(captions[i]);
    placed<TNumber>(page, T::Number, 200);
    // Sequences are given by list index, so 3, 1, 2 land on the answers in the editor's order. The
    // later check that the first answer is "май" with sequence 3 relies on that order matching
    // placement.
    const QList<TTextAnswer*> answers = onPage<TTextAnswer>(page);
    for (int i = 0; i < answers.size(); ++i)
        answers[i]->setSequence(QList<int>{3, 1, 2}[i]);
}

// Page 4: type the answer.
void buildTypedAnswerPage(const PageFixture& page) {
    auto* typed = placed<TEditAnswer>(page, T::EditAnswer, 60);
    // Two variants for row 1. After reopening, the second of them is read back.
    typed->setVariant(1, 1, "МОСКВА");
    typed->setVariant(1, 2, "МОСКВЕ");
    typed->setRowBalls(1, 4);
    typed->setBalls(4);
}

// Page 5: point at the place.
void buildPointerPage(const PageFixture& page) {
    placed<TMyPointer>(page, T::MyPointer, 60)->setBalls(6);
}

// Page 6: the final page.
void buildFinalPage(const PageFixture& page) {
    placed<TTextLabel>(page, T::TextLabel, 20)->setCaption("Спасибо!");
    auto* anchor = placed<TAnchor>(page, T::Anchor, 60);
    answerDialog([&] { page.doubleClick(inside(anchor)); },
                 [](QDialog& dialog) {
                     // Picking the dialog's final entry makes this anchor the closing one. After
                     // reopening, page 6 must report `kFinal` and its tab must show as anchored.
                     static_cast<AnchorDialog&>(dialog).choiceList()->setCurrentText(
                         AnchorDialog::finalEntry());
                     dialog.accept();
                 });
}

// Keeps list order, so comparing with {3, 1, 2} checks both the values and which answer holds
// each.
QList<int> sequences(const QList<TTextAnswer*>& answers) {
    QList<int> numbers;
    for (const TTextAnswer* answer : answers)
        numbers << answer->sequence();
    return numbers;
}

} // namespace

class TestQuestionPages : public QObject {
    Q_OBJECT

private slots:
    void questionPagesSurviveSaveAndReopen() {
        PageFixture page;
        MainWindow& form = *page.form;
        // Points file commands at the program folder before saving, because the save goes through
        // the archiver.
        form.fileCommands().setArchiverFolder(ZL_PROGRAM_DIR);
        buildStartPage(page);
        // Each builder runs after a fresh page is added, so this loop fills pages 2 to 6 in this
        // order.
        for (auto build : {buildMultipleChoicePage, buildOrderingPage, buildTypedAnswerPage,
                           buildPointerPage, buildFinalPage}) {
            newPage(page);
            build(page);
        }
        // The dialog fixture records any message box. An empty list means no builder triggered
        // one.
        QVERIFY(page.dialogs().messages.isEmpty());
        // The temporary folder and the saved file are removed when `folder` leaves scope at the
        // end of the test.
        QTemporaryDir folder;
        const QString file = folder.filePath("Мой тест.zlt");
        QVERIFY(form.fileCommands().SaveProject(file, true));
        // Replaces the built test with a new one, so everything checked after `OpenProject` comes
        // from the file.
        form.newTest();
        QVERIFY(form.fileCommands().OpenProject(file));

        const Project& project = form.project();
        QCOMPARE(project.Questions.Count, 6);
        QCOMPARE(project.Questions.Last, 6);
        // `Pages` is indexed by page number here, as `CurrentPage` is, so `[1]` is the start
        // page's record.
        QCOMPARE(project.Questions.Pages[1].Anchor, 1);
        QVERIFY(findInputPlaceholder(project, "Фамилия") > 0);

        showPage(page, 1);
        QCOMPARE(onPage<TAnchor>(page).first()->anchor(), TAnchor::kStart);
        QCOMPARE(onPage<TInput>(page).first()->caption(), "Фамилия");

        showPage(page, 2);
        const QList<TTextAnswer*> choices = onPage<TTextAnswer>(page);
        QCOMPARE(choices.size(), 3);
        QCOMPARE(onPage<TChecked>(page).size(), 1);
        for (const TTextAnswer* answer : choices)
            QCOMPARE(answer->answerType(), AnswerType::taChecked);
        QCOMPARE(choices[0]->balls(), 1);
        QCOMPARE(choices[1]->balls(), 0);

        showPage(page, 3);
        const QList<TTextAnswer*> ordered = onPage<TTextAnswer>(page);
        QCOMPARE(sequences(ordered), (QList<int>{3, 1, 2}));
        QCOMPARE(ordered.first()->answerType(), AnswerType::taNumber);
        QCOMPARE(ordered.first()->caption(), "май");

        showPage(page, 4);
        const TEditAnswer* typed = onPage<TEditAnswer>(page).first();
        QCOMPARE(typed->variant(1, 2), "МОСКВЕ");
        QCOMPARE(typed->balls(), 4);

        showPage(page, 5);
        QCOMPARE(onPage<TMyPointer>(page).first()->balls(), 6);

        showPage(page, 6);
        QCOMPARE(onPage<TAnchor>(page).first()->anchor(), TAnchor::kFinal);
        QCOMPARE(onPage<TTextLabel>(page).first()->caption(), "Спасибо!");
        // `looks()` is indexed from 0, so entry 5 belongs to page 6.
        QVERIFY(form.pageTabs()->looks().at(5).anchored);
    }
};

QTEST_MAIN(TestQuestionPages)
#include "test_questionpages.moc"
