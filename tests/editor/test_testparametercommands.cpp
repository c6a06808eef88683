/*
 * Drives the test settings command through the main window: helpers build question pages, a final
 * page with grade labels and page conditions, then answer the settings dialog, the condition
 * dialogs and the password prompts through scripted callbacks. The round-trip test saves the
 * project, starts a new test and reopens the file with a stubbed password prompt, checking that
 * parameters, page conditions and grade conditions come back as entered. Password answers are
 * queued in order, so the prompt callback is installed before the settings dialog opens, and each
 * queued entry is used once.
 */
#include "pagefixture.h"

#include "components/answers/textanswer.h"
#include "components/dialogs/anchordialog.h"
#include "components/labels/textlabel.h"
#include "components/roles/anchor.h"
#include "editor/commands/testparametercommands.h"
#include "editor/pages/pagemanager.h"
#include "editor/pages/projectfilecommands.h"
#include "editor/window/mainactions.h"
#include "editor/window/maintoolbars.h"
#include "editor/window/pagetabs.h"
#include "project/model/project.h"
#include "testlogic/displayconditiondialog.h"
#include "testlogic/pageconditiondialog.h"
#include "testlogic/testparametersdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolBar>

using namespace zl;
using namespace zl::test;

namespace {

using T = ComponentType;

// Shared by the settings prompts and the reopening prompt; the wrong-password test opens with a
// different string.
const QString kPassword = QStringLiteral("Секрет-2");

// Places a component of `type` by dragging from (20, top) to (200, top + 30), a 180 x 30
// rectangle; the cast is unchecked, so C must match the type placed.
template <class C> C* placed(const PageFixture& page, T type, int top) {
    return static_cast<C*>(page.place(type, {20, top}, {200, top + 30}));
}

// Collects the components of class C on the page now on the canvas, in the order the editor lists
// them; the grade check compares them with kGrades by index, so it relies on that order following
// placement.
template <class C> QList<C*> onPage(const PageFixture& page) {
    QList<C*> found;
    for (Component* component : page.editor().components()) {
        if (auto* wanted = qobject_cast<C*>(component))
            found << wanted;
    }
    return found;
}

// Clicks the condition button of the editing toolbar; as the callers show, a selected component
// gets the display condition dialog and a click on the empty canvas gets the page condition
// dialog.
void runCondition(const PageFixture& page, const DialogAnswer& answer) {
    QAction* button =
        page.form->toolBars().redakt->findChild<QAction*>(QStringLiteral("ToolButtonCondition"));
    answerDialog([&] { button->trigger(); }, answer);
}

// Page numbers start at 1 while tab indices start at 0; the comparison checks that switching tabs
// also moved the project's current page.
void showPage(const PageFixture& page, int number) {
    page.form->pageTabs()->setCurrentIndex(number - 1);
    QCOMPARE(page.form->project().CurrentPage, number);
}

// A question page worth `points`.
void buildQuestion(const PageFixture& page, int points) {
    // The label and the answer below are placed after the page is added, on the page then being
    // edited.
    page.form->pageManager().addPage();
    placed<TTextLabel>(page, T::TextLabel, 20)->setCaption("Вопрос");
    // The points set here feed the maximum the settings dialog computes.
    placed<TTextAnswer>(page, T::TextAnswer, 60)->setBalls(points);
}

// A grade band in percent; the three bands 0–49, 50–79 and 80–100 adjoin without a gap, so each
// percent falls into one band.
struct Grade {
    QString caption;
    int from;
    int to;
};
const QList<Grade> kGrades{{"Плохо", 0, 49}, {"Хорошо", 50, 79}, {"Отлично", 80, 100}};

// The final page: three grade labels by percent.
void buildFinalPage(const PageFixture& page) {
    page.form->pageManager().addPage();
    auto* anchor = placed<TAnchor>(page, T::Anchor, 20);
    // Double-clicking the anchor opens its dialog, where choosing the final entry marks this page
    // as the final one.
    answerDialog([&] { page.doubleClick(anchor->bounds().topLeft() + QPoint(4, 4)); },
                 [](QDialog& dialog) {
                     static_cast<AnchorDialog&>(dialog).choiceList()->setCurrentText(
                         AnchorDialog::finalEntry());
                     dialog.accept();
                 });
    // Each label is clicked before the condition button, so the display condition goes to that
    // label and not to the page.
    for (int i = 0; i < kGrades.size(); ++i) {
        auto* label = placed<TTextLabel>(page, T::TextLabel, 60 + 40 * i);
        label->setCaption(kGrades[i].caption);
        page.click(label->bounds().topLeft() + QPoint(4, 4));
        const Grade grade = kGrades[i];
        // The callback captures a copy of the band, not the loop index.
        runCondition(page, [grade](QDialog& dialog) {
            auto& form = static_cast<DisplayConditionDialog&>(dialog);
            form.upperBox()->setValue(grade.to);
            form.lowerBox()->setValue(grade.from);
            // The grade check ties the condition to the percent grade; after reopening, ocenka()
            // on each label must report it.
            form.gradeCheck()->setChecked(true);
            form.okButton()->click();
        });
    }
}

// The test settings dialog, answered by `answer`; the author's password
// prompts get `typed`.
void runSettings(const PageFixture& page, QList<std::optional<QString>> typed,
                 const std::function<void(TestParametersDialog&)>& answer) {
    // The prompt captures `typed` by reference, so it is only valid while runSettings runs; each
    // call takes the next queued answer, and an empty queue answers std::nullopt. Callers that set
    // a password queue it twice.
    page.form->findChild<TestParameterCommands*>()->setPasswordPrompt(
        [&typed](QWidget*, PasswordDialog::Mode) -> std::optional<QString> {
            return typed.isEmpty() ? std::nullopt : typed.takeFirst();
        });
    // answerDialog runs the trigger, hands the dialog to the callback and returns the name of the
    // dialog class it saw; checking that name makes a missing dialog fail the test.
    const QString shown =
        answerDialog([&] { page.form->actions().testSettings->trigger(); },
                     [&](QDialog& dialog) { answer(static_cast<TestParametersDialog&>(dialog)); });
    QCOMPARE(shown, QStringLiteral("zl::TestParametersDialog"));
}

} // namespace

class TestTestParameterCommands : public QObject {
    Q_OBJECT

private slots:
    // Escape still keeps the name and the full-screen option entered before it: the dialog writes
    // its fields into the project even when it is not confirmed with OK.
    void escapeKeepsTheSettings() {
        PageFixture page;
        QVERIFY(page.form->actions().testSettings->isEnabled());
        runSettings(page, {}, [](TestParametersDialog& form) {
            form.nameEdit()->setText(QStringLiteral("Диктант"));
            form.fullScreenCheck()->setChecked(true);
            QTest::keyClick(&form, Qt::Key_Escape);
        });
        QCOMPARE(page.form->project().Parameters.NameOfTest, QStringLiteral("Диктант"));
        QVERIFY(page.form->project().Parameters.TestFullScreen);
    }

    // The maximum reads the page files, the page being edited included.
    void theMaximumCountsThePageOnTheCanvas() {
        PageFixture page;
        placed<TTextAnswer>(page, T::TextAnswer, 60)->setBalls(7);
        QString maximum;
        // No page was added, so the answer of 7 points sits on the single page being edited.
        runSettings(page, {}, [&](TestParametersDialog& form) {
            form.calculateButton()->click();
            maximum = form.maximumPanel()->text();
            form.accept();
        });
        QCOMPARE(maximum, QStringLiteral("7"));
    }

    void aTestComesBackAfterSavingAndReopening() {
        PageFixture page;
        MainWindow& form = *page.form;
        // SaveProject and OpenProject below use the archiver from the program folder.
        form.fileCommands().setArchiverFolder(ZL_PROGRAM_DIR);
        placed<TAnchor>(page, T::Anchor, 20); // the start page
        buildQuestion(page, 10);
        // Clicking the empty canvas clears the selection, so the condition button opens the page
        // condition for page 2.
        page.clickEmptyCanvas();
        // Active, "greater" chosen, threshold 5 and replacement 15; after reopening these come
        // back as PanelIf, Big, Value and Value2, with MyElse false.
        runCondition(page, [](QDialog& dialog) {
            auto& condition = static_cast<PageConditionDialog&>(dialog);
            condition.activeCheck()->setChecked(true);
            condition.greaterButton()->setChecked(true);
            condition.thresholdBox()->setValue(5);
            condition.replacementBox()->setValue(15);
            condition.okButton()->click();
        });
        buildQuestion(page, 20);
        buildFinalPage(page);
        // Four pages: start, two questions and the final page; Last is the highest page number.
        QCOMPARE(form.project().Questions.Last, 4);

        QString maximum;
        QString questions;
        // Both queued copies of the password go to the prompts raised by the password button.
        runSettings(page, {kPassword, kPassword}, [&](TestParametersDialog& settings) {
            settings.nameEdit()->setText(QStringLiteral("Итоговый тест"));
            settings.commentEdit()->setPlainText(QStringLiteral("Две строки\nкомментария"));
            settings.timeCheck()->setChecked(true);
            settings.minutesBox()->setValue(10);
            settings.calculateButton()->click();
            maximum = settings.maximumPanel()->text();
            questions = settings.questionsPanel()->text();
            settings.limitCheck()->setChecked(true);
            settings.limitBox()->setValue(1);
            settings.randomCheck()->setChecked(true);
            settings.passwordButton()->click();
            settings.editProtection()->setChecked(true);
            settings.okButton()->click();
        });
        // 35 rather than 10 + 20 = 30 shows that the page condition's values take part in the
        // count.
        QCOMPARE(maximum, QStringLiteral("35"));
        // The start page and the final page are not counted as questions.
        QCOMPARE(questions, QStringLiteral("2"));
        // Setting the password reports a single message, recorded by the scripted dialog service.
        QCOMPARE(page.dialogs().texts(), QStringList{"Пароль установлен!"});
        // A copy is kept so the reopened project can be compared with what was entered.
        const TestParameters entered = form.project().Parameters;
        QCOMPARE(entered.PasswordOfTest, kPassword);

        QTemporaryDir folder;
        const QString file = folder.filePath("Итоговый тест.zlt");
        QVERIFY(form.fileCommands().SaveProject(file, true));
        // newTest asks whether to save the current project; the queued No discards it without
        // saving.
        page.dialogs().answers.enqueue(Answer::No); // "Сохранить текущий проект?"
        form.newTest();
        // newTest resets the parameters to their defaults, so the comparison after reopening
        // cannot pass on leftover state.
        QCOMPARE(form.project().Parameters, TestParameters());

        QList<int> modes;
        // The prompt records each mode it is asked in; opening must ask exactly once, for the test
        // password.
        form.fileCommands().setPasswordPrompt([&](QWidget*, PasswordDialog::Mode mode) {
            modes << mode;
            return std::optional<QString>(kPassword);
        });
        QVERIFY(form.fileCommands().OpenProject(file));
        QCOMPARE(modes, QList<int>{PasswordDialog::TestPassword});
        const Project& project = form.project();
        QCOMPARE(project.Parameters, entered);
        // The line break entered as \n is stored and read back as \r\n.
        QCOMPARE(project.Parameters.CommentOfTest, QStringLiteral("Две строки\r\nкомментария"));
        QVERIFY(project.Parameters.TestTimeCheck && project.Parameters.LimitQCheck);
        QCOMPARE(project.Parameters.TestTimeMin, 10);
        QCOMPARE(project.Parameters.LimitQ, 1);
        // Index 2 holds the page conditioned above, the first question page.
        const PageRecord& conditioned = project.Questions.Pages[2];
        QVERIFY(conditioned.PanelIf && conditioned.Big && !conditioned.MyElse);
        QCOMPARE(conditioned.Value, 5);
        QCOMPARE(conditioned.Value2, 15);
        QCOMPARE(project.Questions.Last, 4);

        // The grade labels are only on the canvas once page 4 is shown.
        showPage(page, 4);
        const QList<TTextLabel*> labels = onPage<TTextLabel>(page);
        QCOMPARE(labels.size(), kGrades.size());
        for (int i = 0; i < kGrades.size(); ++i) {
            QCOMPARE(labels[i]->caption(), kGrades[i].caption);
            // Each label must carry a between condition over its own band, with the grade flag
            // set.
            QCOMPARE(
                labels[i]->scoreCondition(),
                (ScoreCondition{ScoreCondition::kBetween, kGrades[i].from, kGrades[i].to, true}));
            QVERIFY(labels[i]->ocenka());
        }

        // The settings dialog shows them again as they were stored.
        runSettings(page, {}, [](TestParametersDialog& settings) {
            // A stored password changes the button's caption to "Сменить пароль".
            QCOMPARE(settings.passwordButton()->text(), QStringLiteral("Сменить пароль"));
            QVERIFY(settings.editProtection()->isChecked());
            QCOMPARE(settings.minutesBox()->value(), 10);
            QVERIFY(settings.limitCheck()->isChecked());
            settings.accept();
        });
    }

    // A wrong password makes OpenProject fail, report one message and leave the empty test newTest
    // created: one page and default parameters.
    void aWrongPasswordOnOpeningLeavesAnEmptyTest() {
        PageFixture page;
        MainWindow& form = *page.form;
        form.fileCommands().setArchiverFolder(ZL_PROGRAM_DIR);
        buildQuestion(page, 3);
        // The dialog is closed with accept() rather than the OK button; the password still reaches
        // the saved file, since opening asks for it.
        runSettings(page, {kPassword, kPassword}, [](TestParametersDialog& settings) {
            settings.passwordButton()->click();
            settings.editProtection()->setChecked(true);
            settings.accept();
        });
        QTemporaryDir folder;
        const QString file = folder.filePath("закрытый.zlt");
        QVERIFY(form.fileCommands().SaveProject(file, true));
        page.dialogs().answers.enqueue(Answer::No); // "Сохранить текущий проект?"
        form.newTest();
        // Messages from saving and from the new test are cleared, so the comparison below sees
        // only what opening reports.
        page.dialogs().messages.clear();
        form.fileCommands().setPasswordPrompt(
            [](QWidget*, PasswordDialog::Mode) { return std::optional<QString>("секрет-2"); });
        QVERIFY(!form.fileCommands().OpenProject(file));
        QCOMPARE(page.dialogs().texts(), QStringList{"Пароль неверен!"});
        // A count of 1 is the single page of the empty test kept after the failed open.
        QCOMPARE(form.project().Questions.Count, 1);
        QCOMPARE(form.project().Parameters, TestParameters());
    }
};

QTEST_MAIN(TestTestParameterCommands)
#include "test_testparametercommands.moc"
