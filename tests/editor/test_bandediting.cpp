/*
 * Drives the editor's main window through a PageFixture to check band editing: entering and
 * leaving the band, which tools and page commands it enables, where its components are stored, and
 * how the canvas menu and opening a project behave while it is active. The band is shown as page
 * 0, with its own height, caption and header mode, and the page tabs are hidden. Each slot builds
 * its own fixture. toggleBand is the only way in and out, so a test enters and leaves with two
 * calls. availability takes a snapshot of the enabled states as a map, so the states before,
 * inside and after the band can be compared key by key.
 */
#include "pagefixture.h"

#include "components/labels/textlabel.h"
#include "components/placement/placementrules.h"
#include "editor/canvas/commandmenu.h"
#include "editor/pages/pagemanager.h"
#include "editor/pages/projectfilecommands.h"
#include "editor/window/componentpalette.h"
#include "editor/window/maintoolbars.h"
#include "editor/window/pagetabs.h"
#include "platform/inifile.h"

#include <QComboBox>
#include <QToolBar>
#include <QMenuBar>
#include <QtTest>

using namespace zl;
using zl::test::PageFixture;

namespace {

// Triggers the action rather than calling a window method, so the checked state of bandEdit flips
// as it would for a user; the same call both enters and leaves the band.
void toggleBand(MainWindow& form) {
    form.actions().bandEdit->trigger();
}

// Matches menu texts: the top-level "Компоненты" menu first, then its "Ответы" entry. Returns null
// when either is absent, and availability uses the result without a check, so both titles must
// exist.
QMenu* answersMenu(MainWindow& form) {
    for (QAction* top : form.menuBar()->actions()) {
        if (top->text() != QStringLiteral("Компоненты"))
            continue;
        for (QAction* entry : top->menu()->actions()) {
            if (entry->text() == QStringLiteral("Ответы"))
                return entry->menu();
        }
    }
    return nullptr;
}

// Each tool's enabled state (its palette button and menu entry agreeing),
// with the page commands the band takes away.
QMap<QString, bool> availability(MainWindow& form) {
    QMap<QString, bool> enabled;
    for (const PaletteTool& tool : kPaletteTools) {
        const QString type = QString::fromLatin1(tool.typeName);
        const bool button = form.actions().paletteTools.value(type)->isEnabled();
        const bool entry = form.actions().componentMenuEntries.value(type)->isEnabled();
        enabled.insert(type, button && entry);
        // The " agree" key is kept apart from the combined value, because a false combined value
        // cannot tell "both off" from "only one off".
        enabled.insert(type + " agree", button == entry);
    }
    // These entries use fixed keys that the band tests look up by name; "ComboBoxQ" is the
    // toolbar's page list.
    enabled.insert("ComboBoxQ", form.toolBars().pageList->isEnabled());
    enabled.insert("addPage", form.actions().addPage->isEnabled());
    enabled.insert("deletePage", form.actions().deletePage->isEnabled());
    enabled.insert("Ответы", answersMenu(form)->isEnabled());
    return enabled;
}

// Only text labels contribute, so an empty list means no labels on the canvas, not an empty
// canvas.
QStringList captionsOnCanvas(const PageFixture& page) {
    QStringList captions;
    for (const Component* component : page.editor().components()) {
        if (const auto* label = qobject_cast<const TTextLabel*>(component))
            captions.append(label->caption());
    }
    return captions;
}

} // namespace

class TestBandEditing : public QObject {
    Q_OBJECT
private slots:
    // Entered on page 3 and left again: the band has its own height and
    // caption and hides the tabs; leaving brings page 3 back at the page
    // height, whatever height the band was given.
    void leavingTheBandReturnsToThePageBefore() {
        PageFixture page;
        MainWindow& form = *page.form;
        form.actions().addPage->trigger();
        form.actions().addPage->trigger();
        // Two added pages plus the first make three. Tab index 2 is the third tab, and CurrentPage
        // reads 3 because page numbers start at 1; 0 is the band.
        form.pageTabs()->setCurrentIndex(2);
        QCOMPARE(form.project().CurrentPage, 3);
        // Taken before entering the band, so that the height after leaving and the height saved in
        // the settings file can both be checked against it.
        const int pageHeight = page.canvas()->height();

        toggleBand(form);
        QVERIFY(form.bandEditing());
        QVERIFY(form.actions().bandEdit->isChecked());
        QCOMPARE(form.project().CurrentPage, 0);
        QCOMPARE(page.canvas()->height(), 50);
        QCOMPARE(page.canvas()->caption(), QStringLiteral("Колонтитул"));
        QVERIFY(page.canvas()->headerMode());
        QVERIFY(form.pageTabs()->isHidden());
        QAction* pageActions =
            form.toolBars().redakt->findChild<QAction*>(QStringLiteral("ToolButtonActions"));
        QVERIFY(!pageActions->isEnabled());
        // Asking for 250 checks the clamp: the canvas keeps 200.
        page.canvas()->setCanvasSize(QSize(page.canvas()->width(), 250));
        QCOMPARE(page.canvas()->height(), 200); // the band is at most 200 high
        // The band gets 120 in both the project geometry and the canvas, so the test can check
        // that this height survives leaving while the page still comes back at pageHeight.
        form.project().Geometry.HeaderHeight = 120;
        page.canvas()->setCanvasSize(QSize(page.canvas()->width(), 120));

        toggleBand(form);
        QVERIFY(!form.bandEditing());
        QVERIFY(!form.actions().bandEdit->isChecked());
        QCOMPARE(form.project().CurrentPage, 3);
        QCOMPARE(form.pageTabs()->currentIndex(), 2);
        QCOMPARE(page.canvas()->height(), pageHeight);
        QVERIFY(page.canvas()->caption().isEmpty());
        QVERIFY(!page.canvas()->headerMode());
        QVERIFY(form.pageTabs()->isVisible());
        QVERIFY(pageActions->isEnabled());
        QCOMPARE(form.project().Geometry.HeaderHeight, 120);
        // Read back after leaving: MyPanelHeight must hold the page height and ColontHeight the
        // band height, so both sizes are written when the band is left.
        const IniFile settings(form.settingsFilePath());
        QCOMPARE(settings.readInteger("General", "MyPanelHeight", 0), pageHeight);
        QCOMPARE(settings.readInteger("General", "ColontHeight", 0), 120);
    }

    // The band offers the labels, pictures, formulas, timer, button, sheet,
    // frame and Flash tools; leaving it gives back what was available
    // before, not everything.
    void theBandOffersOnlyItsTools() {
        PageFixture page;
        MainWindow& form = *page.form;
        // With the equation server absent the formula tools start disabled, and they must still be
        // off after leaving: leaving restores the earlier state, not every tool.
        form.setEquationServerPresent(false);
        const QMap<QString, bool> before = availability(form);
        QVERIFY(before.value("ComboBoxQ"));

        toggleBand(form);
        const QMap<QString, bool> inBand = availability(form);
        // A tool in the band is expected on only if it was on before and placeableOnBand accepts
        // its type, so the expectation follows the placement rules rather than a fixed list.
        for (const PaletteTool& tool : kPaletteTools) {
            const QString type = QString::fromLatin1(tool.typeName);
            const bool onBand = placeableOnBand(*componentTypeNamed(type));
            QCOMPARE(inBand.value(type), before.value(type) && onBand);
        }
        for (const PaletteTool& tool : kPaletteTools)
            QVERIFY(inBand.value(QString::fromLatin1(tool.typeName) + " agree"));
        for (const char* pageOnly : {"ComboBoxQ", "addPage", "deletePage", "Ответы"})
            QVERIFY2(!inBand.value(pageOnly), pageOnly);
        QVERIFY(inBand.value("TQTimer"));
        QVERIFY(!inBand.value("TMyPointer"));

        toggleBand(form);
        const QMap<QString, bool> after = availability(form);
        QCOMPARE(after.value("TFormula"), false);
        QCOMPARE(after.value("TFormulaAnswer"), false);
        QCOMPARE(after.value("ComboBoxQ"), true);
        QCOMPARE(after.value("Ответы"), true);
    }

    // What is put on the band lives in page 0: not on the pages, back on
    // the band, and back after the project is saved and opened again.
    void bandComponentsLiveOnPageZero() {
        PageFixture page;
        MainWindow& form = *page.form;
        // Points the file commands at the program folder before the save and open below.
        form.fileCommands().setArchiverFolder(ZL_PROGRAM_DIR);
        toggleBand(form);
        Component* header = page.place(ComponentType::TextLabel, {10, 5}, {200, 30});
        QVERIFY(header);
        qobject_cast<TTextLabel*>(header)->setCaption(QStringLiteral("#TestName#"));
        // A timer goes on the band of a test without a final page.
        QVERIFY(page.place(ComponentType::QTimer, {300, 5}, {330, 30}));
        toggleBand(form);
        // After leaving, the page shows none of the band's labels.
        QVERIFY(captionsOnCanvas(page).isEmpty());
        // The band's components are written to question/0/struct.ini in sections numbered from 0
        // in placement order, and no Page/ActionCount key is written there.
        const IniFile band(form.workingDirectory() + "/question/0/struct.ini");
        QCOMPARE(band.readString("0", "Type"), QStringLiteral("TTextLabel"));
        QCOMPARE(band.readString("1", "Type"), QStringLiteral("TQTimer"));
        QVERIFY(!band.valueExists("Page", "ActionCount"));

        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("С колонтитулом.zlt"));
        QVERIFY(form.fileCommands().SaveProject(file, false));
        QVERIFY(form.fileCommands().OpenProject(file));
        // After reopening, the band is entered again to check its content: the one label and the
        // timer, with no message shown.
        toggleBand(form);
        QCOMPARE(captionsOnCanvas(page), QStringList{QStringLiteral("#TestName#")});
        QCOMPARE(page.editor().components().size(), 2);
        QVERIFY(page.dialogs().messages.isEmpty());
    }

    // The canvas menu of the band has no "Действия": the band has no
    // actions of its own.
    void theBandMenuOffersNoActions() {
        PageFixture page;
        MainWindow& form = *page.form;
        QAction* actions = page.editor().canvasMenu().entry(QStringLiteral("Действия"));
        // The first pass enters the band and the second leaves it, since each toggleBand flips the
        // state; band names the state after the toggle.
        for (const bool band : {true, false}) {
            toggleBand(form);
            page.press(QPoint(250, 20), Qt::RightButton);
            page.release(QPoint(250, 20), Qt::RightButton);
            QCOMPARE(actions->isVisible(), !band);
            // The menu is closed so that the next right-click opens it afresh.
            page.editor().canvasMenu().menu()->close();
        }
    }

    // A project opened while the band is edited opens on its first page.
    void openingAProjectLeavesTheBand() {
        PageFixture page;
        MainWindow& form = *page.form;
        form.fileCommands().setArchiverFolder(ZL_PROGRAM_DIR);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("Тест.zlt"));
        // Saved before the band is entered, so the file holds a plain project.
        QVERIFY(form.fileCommands().SaveProject(file, false));
        const int pageHeight = page.canvas()->height();
        toggleBand(form);
        QVERIFY(form.fileCommands().OpenProject(file));
        QVERIFY(!form.bandEditing());
        QVERIFY(!form.actions().bandEdit->isChecked());
        // The reopened project is on page 1, neither on the band's page 0 nor on a page from
        // before.
        QCOMPARE(form.project().CurrentPage, 1);
        QCOMPARE(page.canvas()->height(), pageHeight);
        QVERIFY(form.pageTabs()->isVisible());
        QVERIFY(form.actions().addPage->isEnabled());
    }
};

QTEST_MAIN(TestBandEditing)
#include "test_bandediting.moc"
