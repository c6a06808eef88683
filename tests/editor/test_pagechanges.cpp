/*
 * Checks that the editor writes a page's struct.ini back only when the author has changed
 * something on that page, and that a change survives a round trip through the file. Each test
 * builds the same two pages through PageFixture. It compares pageOnCanvas, the bytes the canvas
 * would write now, with the bytes on disk for page 1. It switches tabs with showPage, and the
 * tests expect a page's file to be written or kept on leaving it. One data-driven test applies a
 * single edit per row; the others alter the file outside the editor and expect its bytes to
 * survive viewing and saving.
 */
#include "editorfixture.h"
#include "pagefixture.h"

#include "components/dialogs/inputfielddialog.h"
#include "editor/canvas/componentmenu.h"
#include "editor/pages/pagemanager.h"
#include "editor/pages/pagestore.h"
#include "editor/window/maintoolbars.h"
#include "editor/window/pagetabs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>

using namespace zl;
using namespace zl::test;

using Edit = std::function<void(const PageFixture&)>;
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(zl::EditorCommand)

namespace {

using T = ComponentType;

// Four pixels right of and below the top-left corner, so a click or drag starts within the
// component's bounds rather than exactly on its corner.
QPoint inside(const Component* component) {
    return component->bounds().topLeft() + QPoint(4, 4);
}

// Returns the first matching component in the editor's list order, or nullptr when there is none;
// callers pass the result straight to inside, so they rely on buildPages having placed that type.
Component* componentOf(const PageFixture& page, T type) {
    for (Component* component : page.editor().components()) {
        if (component->type() == type)
            return component;
    }
    return nullptr;
}

// Page numbers are 1-based and tab indexes 0-based, hence the minus one. A failing QCOMPARE
// returns only from this helper, but QtTest still marks the test failed.
void showPage(const PageFixture& page, int number) {
    page.form->pageTabs()->setCurrentIndex(number - 1);
    QCOMPARE(page.form->project().CurrentPage, number);
}

// The folder comes from the page store for that page number, so the path follows any renumbering
// the store does.
QString structIniOf(const PageFixture& page, int number) {
    return page.form->pageStore().folderOf(number) + QStringLiteral("/struct.ini");
}

// The page file the canvas would write now.
QByteArray pageOnCanvas(const PageFixture& page) {
    // The document is built for the current page only, so call showPage first when another page is
    // meant.
    return page.form->pageStore()
        .pageDocument(page.form->project().CurrentPage)
        .structIni.toBytes();
}

// Keys go to the editor's key field, which is where these tests send canvas shortcuts such as
// Delete and Return.
void pressKey(const PageFixture& page, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(page.editor().keyField(), key, modifiers);
}

// Page 1 is a start page with an input field and a label, written to its
// folder; page 2 is empty; page 1 is shown again, read back from its file.
void buildPages(const PageFixture& page) {
    page.place(T::Anchor, {20, 20}, {200, 40});
    page.place(T::Input, {20, 60}, {200, 90});
    page.place(T::TextLabel, {20, 120}, {200, 150});
    // Leaving page 1 for the added page writes page 1's file, which showPage below then reads
    // back.
    page.form->pageManager().addPage();
    showPage(page, 1);
    // Leaves nothing selected, so each edit starts from the page itself being current.
    page.clickEmptyCanvas();
}

} // namespace

class TestPageChanges : public QObject {
    Q_OBJECT

private slots:
    // A command may change what no component reports (what a dialog keeps,
    // the page order), so it is taken for a change, before it runs and
    // again after, in case it saved the page half way.
    void aCommandIsTakenForAChangeUnlessItOnlyReads_data() {
        QTest::addColumn<EditorCommand>("command");
        QTest::addColumn<QStringList>("heard");
        // An editing command is heard as a change both before and after its handler runs.
        const QStringList edit{"change", "run", "change"};
        QTest::newRow("delete") << EditorCommand::Delete << edit;
        QTest::newRow("settings") << EditorCommand::Settings << edit;
        QTest::newRow("bring forward") << EditorCommand::BringForward << edit;
        // Copy and SelectAll only read, so the edit listener stays silent and only the handler is
        // heard.
        QTest::newRow("copy") << EditorCommand::Copy << QStringList{"run"};
        QTest::newRow("select all") << EditorCommand::SelectAll << QStringList{"run"};
    }
    void aCommandIsTakenForAChangeUnlessItOnlyReads() {
        QFETCH(EditorCommand, command);
        QFETCH(QStringList, heard);
        EditorCommands commands;
        QStringList events;
        commands.setEditListener([&] { events << "change"; });
        commands.add(command, [&] { events << "run"; });
        // run returns true here because a handler was added for this command.
        QVERIFY(commands.run(command));
        QCOMPARE(events, heard);
    }

    void whatTheAuthorChangedComesBack_data() {
        QTest::addColumn<Edit>("edit");
        QTest::newRow("moved with the mouse") << Edit([](const PageFixture& page) {
            const Component* label = componentOf(page, T::TextLabel);
            // Moves the label 40 pixels right and 24 down by dragging from a point inside it.
            page.drag(inside(label), inside(label) + QPoint(40, 24));
        });
        QTest::newRow("widened with the keys") << Edit([](const PageFixture& page) {
            page.click(inside(componentOf(page, T::Input)));
            // Two Shift+Right presses on the selected input field; the row expects its size to
            // change.
            pressKey(page, Qt::Key_Right, Qt::ShiftModifier);
            pressKey(page, Qt::Key_Right, Qt::ShiftModifier);
        });
        QTest::newRow("font enlarged with the keys") << Edit([](const PageFixture& page) {
            page.click(inside(componentOf(page, T::TextLabel)));
            page.form->toolBars().fontSizes->setEditText(QStringLiteral("10"));
            // The size box is set to 10 first, then Ctrl with keypad plus acts on the selected
            // label's font.
            pressKey(page, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
        });
        QTest::newRow("deleted with the Delete key") << Edit([](const PageFixture& page) {
            page.click(inside(componentOf(page, T::TextLabel)));
            pressKey(page, Qt::Key_Delete);
        });
        QTest::newRow("placed from the palette") << Edit([](const PageFixture& page) {
            QVERIFY(page.place(T::TextLabel, {220, 120}, {400, 150}));
        });
        QTest::newRow("brought forward from the menu") << Edit([](const PageFixture& page) {
            page.press(inside(componentOf(page, T::Anchor)), Qt::RightButton);
            page.release(inside(componentOf(page, T::Anchor)), Qt::RightButton);
            // The popup is closed so it does not stay open, and the entry is triggered directly as
            // a click on it would.
            page.editor().componentMenu().menu()->close();
            page.editor().componentMenu().entry(QStringLiteral("Переместить вперед"))->trigger();
        });
        QTest::newRow("settings dialog") << Edit([](const PageFixture& page) {
            // answerDialog runs the first lambda, answers the dialog that opens with the second,
            // and returns the dialog's class name.
            const QString shown =
                answerDialog([&] { page.doubleClick(inside(componentOf(page, T::Input))); },
                             [](QDialog& dialog) {
                                 QCheckBox* required =
                                     static_cast<InputFieldDialog&>(dialog).requiredBox();
                                 // Flipping the box makes a difference whatever its initial state.
                                 required->setChecked(!required->isChecked());
                                 dialog.accept();
                             });
            QCOMPARE(shown, QStringLiteral("zl::InputFieldDialog"));
        });
        QTest::newRow("page actions")
            << Edit([](const PageFixture& page) { page.form->pageStore().pageActions().tag = 7; });
    }
    void whatTheAuthorChangedComesBack() {
        QFETCH(Edit, edit);
        PageFixture page;
        buildPages(page);
        const QByteArray read = pageOnCanvas(page);
        // The canvas must first match the file exactly, so any later difference is due to the edit
        // alone.
        QCOMPARE(read, fileBytes(structIniOf(page, 1)));

        edit(page);
        const QByteArray changed = pageOnCanvas(page);
        // The edit must show in the document before the page is left.
        QVERIFY(changed != read);
        showPage(page, 2);
        // Leaving the page must have written the changed bytes.
        QCOMPARE(fileBytes(structIniOf(page, 1)), changed);
        showPage(page, 1);
        // Returning reads the file back into the same document.
        QCOMPARE(pageOnCanvas(page), changed);
    }

    // Written again, the file would lose the line the editor does not
    // write; selecting, the menus and showing the window change nothing.
    void anUntouchedPageKeepsItsFile() {
        PageFixture page;
        buildPages(page);
        showPage(page, 2);
        QFile file(structIniOf(page, 1));
        // A comment line appended while page 1 is not shown; only a file the editor leaves alone
        // keeps it.
        QVERIFY(file.open(QIODevice::Append));
        file.write("; kept as it is\r\n");
        file.close();
        const QByteArray kept = fileBytes(structIniOf(page, 1));

        showPage(page, 1);
        page.click(inside(componentOf(page, T::TextLabel)));
        // A plain click then a Shift click select the label and the input together.
        page.click(inside(componentOf(page, T::Input)), Qt::ShiftModifier);
        page.press(inside(componentOf(page, T::Anchor)), Qt::RightButton);
        page.release(inside(componentOf(page, T::Anchor)), Qt::RightButton);
        page.editor().componentMenu().menu()->close();
        page.clickEmptyCanvas();
        page.form->hide();
        // Hiding and showing the window must not count as a change either.
        page.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.form.get()));
        showPage(page, 2);
        QCOMPARE(fileBytes(structIniOf(page, 1)), kept);
        showPage(page, 1);
        // Even an explicit save succeeds without dropping the appended line, since the page was
        // never changed.
        QVERIFY(page.form->pageStore().SavePage(1));
        QCOMPARE(fileBytes(structIniOf(page, 1)), kept);
    }

    // Such a page shows empty; leaving it must not put an empty page in
    // place of its file.
    void aPageOfAnotherVersionKeepsItsFile() {
        PageFixture page;
        buildPages(page);
        showPage(page, 2);
        IniFile ini(structIniOf(page, 1));
        // Writes version 3.0 into the Info section of page 1's file while another page is shown.
        ini.writeString(QStringLiteral("Info"), QStringLiteral("Version"), QStringLiteral("3.0"));
        QVERIFY(ini.save());
        const QByteArray kept = fileBytes(structIniOf(page, 1));

        showPage(page, 1);
        // The page with the changed version opens with no components.
        QVERIFY(page.editor().components().isEmpty());
        showPage(page, 2);
        QCOMPARE(fileBytes(structIniOf(page, 1)), kept);
    }
};

QTEST_MAIN(TestPageChanges)
#include "test_pagechanges.moc"
