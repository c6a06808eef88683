/*
 * Produces the manual's pictures from one editor window. takeAll runs each group of shots in a
 * fixed order. Each group builds a dialog or window on the stack, fills it with example data and
 * passes it to shoot. shoot shows the widget, lets pending events run, grabs what it draws and
 * saves it as name.png in the images folder. A name is added to m_failures when its picture cannot
 * be saved or its window cannot be built, and takeAll reports success only when that list stays
 * empty.
 */
#include "shotsession.h"

#include "components/answers/editanswer.h"
#include "components/choicegroups/checked.h"
#include "components/dialogs/anchordialog.h"
#include "components/dialogs/choicegroupdialog.h"
#include "components/dialogs/inputfielddialog.h"
#include "components/dialogs/typedanswerdialog.h"
#include "components/roles/input.h"
#include "components/roles/universalbutton.h"
#include "editor/commands/actioncommands.h"
#include "editor/dialogs/textinputdialog.h"
#include "editor/inspector/objectinspector.h"
#include "editor/window/maintoolbars.h"
#include "editor/window/mainwindow.h"
#include "editor/window/mainwindowoutputhost.h"
#include "output/compiledialog.h"
#include "player/attempt/playerclock.h"
#include "player/run/projectsource.h"
#include "player/window/playerwindow.h"
#include "project/model/questiongroups.h"
#include "sampleproject.h"
#include "testlogic/actionlistdialog.h"
#include "testlogic/actionpickerdialog.h"
#include "testlogic/displayconditiondialog.h"
#include "testlogic/pageconditiondialog.h"
#include "testlogic/questiongroupsdialog.h"
#include "testlogic/testparametersdialog.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QToolBar>

namespace zl {
namespace {

// The dialogs' jump targets, sounds and clipboard are the editor's; the
// picture shows every kind of action offered, sounds included.
ActionContext shownActionContext(MainWindow& form) {
    ActionContext context = actionContextOf(form);
    // Forced on whatever the editor reports, so the dialogs list sound actions too.
    context.soundDevice = true;
    return context;
}

// A test of six pages: two groups of questions around four free pages.
Project groupedProject() {
    Project project;
    project.Questions.Count = 6;
    // fitPages sizes Pages to Count. The loop runs from 1 to Count, so pages are numbered from 1
    // and each page's Index is its own number.
    project.Questions.fitPages();
    for (int p = 1; p <= project.Questions.Count; ++p)
        project.Questions.Pages[p].Index = p;
    project.CurrentPage = 2;
    // Pages 2, 3 and 4 form the first group and page 5 the second; pages 1 and 6 stay outside any
    // group.
    addPagesToGroup(project, addGroup(project, QStringLiteral("Столицы Европы"), 0x80C0FF),
                    {2, 3, 4});
    addPagesToGroup(project, addGroup(project, QStringLiteral("Столицы Азии"), 0x80FF80), {5});
    // Called after both groups are filled, so the labels are computed from the final grouping.
    project.RefreshPageLabels();
    return project;
}

} // namespace

ShotSession::ShotSession(const QString& imagesFolder) : m_folder(imagesFolder) {}

bool ShotSession::takeAll(MainWindow& form, const SampleQuestion& sample) {
    shootEditor(form);
    shootToolBars(form);
    shootTestDialogs(form);
    shootActionDialogs(form, sample);
    shootComponentDialogs(form);
    shootConditionDialogs(form);
    shootCompileDialog(form);
    shootPlayer(form);
    return m_failures.isEmpty();
}

void ShotSession::shoot(QWidget& window, const QString& name) {
    window.show();
    // Lets the newly shown window lay itself out and paint before grab reads its pixels.
    QApplication::processEvents();
    // A failed save only records the name; the session goes on with the next picture.
    if (!window.grab().save(m_folder.filePath(name + QStringLiteral(".png"))))
        m_failures << name;
}

void ShotSession::shootEditor(MainWindow& form) {
    shoot(form, QStringLiteral("main-window"));
    ObjectInspector& inspector = form.inspector();
    inspector.refresh();
    shoot(inspector, QStringLiteral("inspector"));
    // Hidden again once its picture is taken.
    inspector.hide();
}

// Each toolbar by itself, named after it: "ToolBarComp" is toolbar-comp.
void ShotSession::shootToolBars(MainWindow& form) {
    for (QToolBar* toolbar : form.toolBars().inSettingsOrder()) {
        toolbar->show();
        QApplication::processEvents();
        // mid drops as many leading characters as "ToolBar" has, seven, before lowercasing.
        const QString name = toolbar->objectName().mid(QStringLiteral("ToolBar").size()).toLower();
        if (!toolbar->grab().save(m_folder.filePath(QStringLiteral("toolbar-%1.png").arg(name))))
            m_failures << toolbar->objectName();
    }
}

void ShotSession::shootTestDialogs(MainWindow& form) {
    ParametrContext context;
    context.questions = 1;
    context.pageCount = form.project().Questions.Count;
    // Uses the editor's own test parameters, with a page count taken from the live project.
    TestParametersDialog parameters(form.project().Parameters, context);
    shoot(parameters, QStringLiteral("test-parameters"));

    // A separate project built here, so the editor's project is never changed. It is declared
    // before the dialog, so it outlives it.
    Project grouped = groupedProject();
    QuestionGroupsDialog groups(grouped);
    shoot(groups, QStringLiteral("question-groups"));
}

void ShotSession::shootActionDialogs(MainWindow& form, const SampleQuestion& sample) {
    const ActionContext context = shownActionContext(form);
    ActionSubject button;
    // Without a hint button the list starts empty, and only the appended Next action shows.
    if (sample.hintButton)
        button.list = sample.hintButton->actionList();
    // Appended only to the dialog's subject, so the listing shows at least two entries.
    button.list.actions.append(QStringLiteral("Next"));
    ActionListDialog list(context, button);
    shoot(list, QStringLiteral("actions"));

    // Opened on the same Show action that the sample's hint button carries.
    ActionPickerDialog picker(context, QStringLiteral("ShowЭтот город стоит на Москве-реке."),
                              true);
    shoot(picker, QStringLiteral("action-picker"));
}

void ShotSession::shootComponentDialogs(MainWindow& form) {
    // Made with a null parent, outside any page, only to feed the dialog.
    TChecked group(nullptr);
    group.setAllRight(10);
    ChoiceGroupDialog choice(group);
    shoot(choice, QStringLiteral("choice-group"));

    TEditAnswer typed(nullptr);
    // Row 1 gets 5 points and two accepted spellings, so the dialog shows filled-in rows.
    typed.setRowBalls(1, 5);
    typed.setVariant(1, 1, QStringLiteral("МОСКВА"));
    typed.setVariant(1, 2, QStringLiteral("Г. МОСКВА"));
    TypedAnswerDialog typedDialog(typed);
    shoot(typedDialog, QStringLiteral("typed-answer"));

    TInput input(nullptr);
    input.setCaption(QStringLiteral("Фамилия"));
    input.setStop(true);
    InputFieldDialog inputDialog(input, &form.project());
    shoot(inputDialog, QStringLiteral("input-field"));

    AnchorDialog anchor(form.project(), 1, 1);
    shoot(anchor, QStringLiteral("anchor"));

    TextInputSubject text;
    text.text = QStringLiteral("Какой город является столицей России?");
    TextInputDialog textDialog(text, form.project(), form.settings().textDialog);
    shoot(textDialog, QStringLiteral("text"));
}

void ShotSession::shootConditionDialogs(MainWindow& form) {
    // A copy of page 1's record, so the condition set below never reaches the project.
    PageRecord page = form.project().Questions.Pages[1];
    page.PanelIf = true;
    page.Value = 5;
    page.Value2 = -2;
    PageConditionDialog pageCondition(page);
    shoot(pageCondition, QStringLiteral("page-condition"));

    // A score range from 80 to 100.
    DisplayConditionDialog display({ScoreCondition::kBetween, 80, 100, true}, true);
    shoot(display, QStringLiteral("display-condition"));
}

void ShotSession::shootCompileDialog(MainWindow& form) {
    // Searches the window's child objects for the compile command. When none exists, the picture
    // is recorded as a failure.
    if (auto* compile = form.findChild<CompileCommand*>())
        shoot(*compile->showDialog(), QStringLiteral("compile"));
    else
        m_failures << QStringLiteral("compile");
}

// The sample question as a respondent sees it, from the working directory
// the preview would run.
void ShotSession::shootPlayer(MainWindow& form) {
    MainWindowOutputHost host(form);
    ProjectSource source;
    // Results go to a temporary folder, which is deleted when this function returns.
    QTemporaryDir results;
    // The current page and the settings file are written before the folder is opened, so the
    // player reads what the editor holds. The short-circuiting || skips every later step after the
    // first failure.
    if (!host.saveCurrentPage() || !host.writeProjectSettingsFile() ||
        !source.openFolder(form.workingDirectory())) {
        m_failures << QStringLiteral("player");
        return;
    }
    // The player gets a clock that is set by hand, not the real one.
    ManualClock clock;
    PlayerOptions options;
    options.clock = &clock;
    options.resultsFolder = results.path();
    // Sounds, programs and links become no-ops that report failure, so taking the shot plays and
    // launches nothing.
    options.play = [](const QString&) {};
    options.startProgram = [](const QString&, const QStringList&, const QString&) { return false; };
    options.openUrl = [](const QUrl&) { return false; };
    PlayerWindow player(source, options);
    player.start();
    shoot(player, QStringLiteral("player"));
}

} // namespace zl
