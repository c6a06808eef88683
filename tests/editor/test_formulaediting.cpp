#include "editor/editorfixture.h"
#include "editor/pagefixture.h"

#include "components/embedded/defaultequation.h"
#include "components/embedded/formula.h"
#include "components/embedded/formulaanswer.h"
#include "components/embedded/formularender.h"
#include "components/parts/picturepart.h"
#include "components/storage/pagecomponents.h"
#include "editor/canvas/editorcommands.h"
#include "editor/formulas/formulacommand.h"
#include "editor/formulas/formulapalette.h"
#include "editor/formulas/formulawindow.h"
#include "platform/equationserver.h"
#include "project/files/cipher.h"
#include "project/files/olestream.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <csignal>

using namespace zl;
using namespace zl::test;

namespace {

// The exact texts expected in the dialog service's messages.
const QString kNoServer =
    QStringLiteral("Сервер формул zelanto-equation не установлен: формулу нельзя изменить.");
const QString kReplaceOlder =
    QStringLiteral("Эта формула создана другой программой и не может быть изменена здесь. "
                   "Заменить ее новой формулой?");

// Returns the server's path only when an executable exists there under ZL_PROGRAM_DIR, and an
// empty string otherwise; callers skip on empty.
QString installedServer() {
    const QString path = QStringLiteral(ZL_PROGRAM_DIR "/zelanto-equation");
    return QFileInfo(path).isExecutable() ? path : QString();
}

// A folder put first on PATH for the life of the object, holding the
// equation server: the real one, or a stand-in script.
class ServerOnPath {
public:
    // PATH is saved in the initializer list, before the constructor body changes it. With no
    // script the folder gets a link to the installed server; with a script the file gets the
    // script and owner read, write and execute rights.
    explicit ServerOnPath(const QByteArray& script = {}) : m_oldPath(qgetenv("PATH")) {
        const QString target = m_dir.filePath("zelanto-equation");
        if (script.isEmpty()) {
            QFile::link(installedServer(), target);
        } else {
            QFile file(target);
            file.open(QIODevice::WriteOnly);
            file.write(script);
            file.close();
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // Prepended with ':' so the folder is searched before any other copy of zelanto-equation.
        qputenv("PATH", m_dir.path().toUtf8() + ":" + m_oldPath);
    }
    // PATH goes back to its old value here, and the temporary folder is removed when m_dir is
    // destroyed after this body runs.
    ~ServerOnPath() { qputenv("PATH", m_oldPath); }

    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
};

// The shell lines of a stand-in server that answer the request just read
// with a small square.
#define ANSWER_WITH_A_SQUARE                                                                       \
    "id=$(echo \"$line\" | sed 's/.*\"id\":\\([0-9]*\\).*/\\1/')\n"                                \
    "printf '{\"id\":%s,\"svg\":\"<svg xmlns=\\\\\"http://www.w3.org/2000/svg\\\\\" "              \
    "width=\\\\\"10px\\\\\" height=\\\\\"10px\\\\\" viewBox=\\\\\"0 0 10 10\\\\\"><rect "          \
    "width=\\\\\"10\\\\\" height=\\\\\"10\\\\\" fill=\\\\\"currentColor\\\\\"/></svg>\","          \
    "\"width\":10,\"height\":10}\\n' \"$id\"\n"

// A stand-in server that draws the first request as a small square and then
// ends without answering the second.
const QByteArray kDiesOnSecondRequest = "#!/bin/sh\n"
                                        "read line\n" ANSWER_WITH_A_SQUARE "read line\n"
                                        "exit 1\n";

// A stand-in server that cannot load MathJax until a file "ready" stands
// in its folder, and then draws every request as a small square.
const QByteArray kStartsOnceReady =
    "#!/bin/sh\n"
    "if [ ! -f ready ]; then echo '{\"fatal\":\"MathJax not found\"}'; exit 1; fi\n"
    "while read line; do\n" ANSWER_WITH_A_SQUARE "done\n";

// Unlike the formatting tests, the real encipherText and decipherText are used, so the page
// written by hand reads back as a stored page would.
SectionContext cipherContext() {
    SectionContext context;
    context.encipher = encipherText;
    context.decipher = decipherText;
    context.setting = [](const QString&) { return QVariant(); };
    return context;
}

// A fixed hex prefix followed by 200 filler bytes, wrapped by writeOleStream under kContentAspect;
// the tests expect these bytes not to count as this program's own formula.
QByteArray foreignOle() {
    QByteArray storage = QByteArray::fromHex("d0cf11e0a1b11ae1");
    storage.append(200, '\x03');
    return writeOleStream({OleStream::kContentAspect, storage});
}

// A solid-coloured image in the form bitmapBytes gives, standing in for a stored snapshot.
QByteArray bitmapOf(const QSize& size, const QColor& color) {
    QImage image(size, QImage::Format_RGB888);
    image.fill(color);
    return bitmapBytes(image);
}

// Page 1 as another session left it: our formula, an older program's
// formula answer and a sheet, whose server is not here.
void writeStoredPage(PageFixture& page) {
    // The formula is written by pageSectionWriters as section 0, which the later readInteger("0",
    // "Left") relies on. Sections "1" and "2" are then added by hand, and AllComponents is raised
    // to 3 to cover them.
    EditorState state;
    TFormula formula(&state);
    formula.setBounds({10, 10, 60, 80});
    formula.setBgColor(0xFFFFFF);
    formula.setEquation(defaultEquation());
    PageDocument document = writePage(1, {}, pageSectionWriters({&formula}, {}, cipherContext()));
    IniFile& ini = document.structIni;
    ini.writeInteger("Info", "AllComponents", 3);
    for (const auto& [key, value] : {std::pair{"Type", "TFormulaAnswer"},
                                     {"Top", "100"},
                                     {"Left", "10"},
                                     {"Width", "50"},
                                     {"Height", "30"},
                                     {"Image", "1.bmp"},
                                     {"Ole", "1.ole"},
                                     {"Balls", "4"}})
        ini.writeString("1", key, value);
    // The formula answer's snapshot is 48 by 28, smaller than its stored 50 by 30 bounds.
    document.payloads.insert("1.bmp", bitmapOf({48, 28}, Qt::gray));
    document.payloads.insert("1.ole", foreignOle());
    for (const auto& [key, value] : {std::pair{"Type", "TExcel"},
                                     {"Top", "150"},
                                     {"Left", "200"},
                                     {"Width", "100"},
                                     {"Height", "20"},
                                     {"Image", "2.bmp"},
                                     {"Ole", "2.ole"}})
        ini.writeString("2", key, value);
    document.payloads.insert("2.bmp", bitmapOf({64, 48}, Qt::green));
    document.payloads.insert("2.ole", foreignOle() + "sheet");
    // writeFolder returns an empty string on success; a failure makes QVERIFY return from this
    // helper.
    QVERIFY(document.writeFolder(page.form->pageStore().folderOf(1)).isEmpty());
    // Clearing the canvas before LoadPage means every component comes from the files just written.
    page.form->pageStore().clearCanvas();
    page.form->pageStore().LoadPage(1);
}

// A formula at 20, 20, 60 by 80 with the default equation on a white background, so it has a
// snapshot before any editing.
TFormula* placeFormula(PageFixture& page) {
    auto* formula = static_cast<TFormula*>(page.add(ComponentType::Formula, {20, 20, 60, 80}));
    formula->setBgColor(0xFFFFFF);
    formula->setEquation(defaultEquation());
    return formula;
}

// Only the given component is selected, so Text acts on it alone. The name of the dialog shown is
// passed back through shown when asked for; it stays empty when no dialog opened.
void runText(PageFixture& page, Component* component, const DialogAnswer& answer,
             QString* shown = nullptr) {
    page.editor().deselectAll();
    component->setSelect(true);
    const QString dialog =
        answerDialog([&] { page.editor().commands().run(EditorCommand::Text); }, answer);
    if (shown)
        *shown = dialog;
}

// Palette buttons carry their TeX as a tooltip; nullptr comes back when no button has that text.
QAbstractButton* paletteButton(FormulaWindow& window, const QString& tex) {
    for (QAbstractButton* button : window.paletteButtons()) {
        if (button->toolTip() == tex)
            return button;
    }
    return nullptr;
}

} // namespace

class TestFormulaEditing : public QObject {
    Q_OBJECT

private slots:
    // No ServerOnPath is set up here, so the palette tools and menu entries of all three types
    // must be disabled.
    void commandsDisabledWithoutServer() {
        PageFixture page;
        const MainActions& actions = page.form->actions();
        for (const char* type : {"TFormula", "TFormulaAnswer", "TExcel"}) {
            QVERIFY(!actions.paletteTools.value(type)->isEnabled());
            QVERIFY(!actions.componentMenuEntries.value(type)->isEnabled());
        }
    }

    void commandsEnabledWithServer() {
        if (installedServer().isEmpty())
            QSKIP("zelanto-equation is not installed here");
        const ServerOnPath server;
        PageFixture page;
        const MainActions& actions = page.form->actions();
        QVERIFY(actions.paletteTools.value("TFormula")->isEnabled());
        QVERIFY(actions.paletteTools.value("TFormulaAnswer")->isEnabled());
        // The sheet server is neither in this program folder nor on PATH.
        QVERIFY(!actions.paletteTools.value("TExcel")->isEnabled());
    }

    // Without servers nothing is dropped: formulas stand on the page with
    // their snapshots, the sheet is shown by its snapshot and goes back to
    // the file unchanged, and "Текст" says why it cannot help.
    void componentsKeptWithoutServers() {
        PageFixture page;
        writeStoredPage(page);
        const QList<Component*> components = page.editor().components();
        // Only two components are loaded: the TExcel section is kept apart as a kept section with
        // a snapshot picture.
        QCOMPARE(components.size(), 2);
        QCOMPARE(components[0]->typeName(), "TFormula");
        QCOMPARE(components[1]->typeName(), "TFormulaAnswer");
        QCOMPARE(page.form->pageStore().keptSections().size(), 1);
        const QList<PicturePart*> shown = page.form->pageStore().keptSnapshots().pictures();
        QCOMPARE(shown.size(), 1);
        // The picture stands at the stored Left 200 and Top 150 with size 100 by 20, while its
        // natural size is the 64 by 48 bitmap.
        QCOMPARE(shown[0]->geometry(), QRect(200, 150, 100, 20));
        QCOMPARE(shown[0]->naturalSize(), QSize(64, 48));
        QVERIFY(shown[0]->isVisible());

        const QString folder = page.form->pageStore().folderOf(1);
        const QByteArray answerOle = fileBytes(folder + "/1.ole");
        const QByteArray sheetOle = fileBytes(folder + "/2.ole");
        const QByteArray sheetBmp = fileBytes(folder + "/2.bmp");
        // Moving the formula changes its section when the page is saved, while the kept payload
        // files must come out byte for byte as they were.
        components[0]->setLeft(30);
        QVERIFY(page.form->pageStore().SavePage(1));
        QCOMPARE(fileBytes(folder + "/1.ole"), answerOle);
        QCOMPARE(fileBytes(folder + "/2.ole"), sheetOle);
        QCOMPARE(fileBytes(folder + "/2.bmp"), sheetBmp);
        IniFile ini(folder + "/struct.ini");
        QCOMPARE(ini.readString("2", "Type"), "TExcel");
        QCOMPARE(ini.readInteger("0", "Left", 0), 30);

        // With no server, Text shows only the kNoServer message; the handler rejects any dialog
        // that opens.
        runText(page, components[0], [](QDialog& dialog) { dialog.reject(); });
        QCOMPARE(page.dialogs().texts(), QStringList{kNoServer});
    }

    // The author types a fraction with a root through the palette; the
    // preview follows and OK takes the formula.
    void formulaTypedWithThePalette() {
        if (installedServer().isEmpty())
            QSKIP("zelanto-equation is not installed here");
        const ServerOnPath server;
        PageFixture page;
        TFormula* formula = placeFormula(page);
        const QByteArray before = formula->formula().snapshotData();
        bool previewShown = false;
        runText(page, formula, [&](QDialog& dialog) {
            auto& window = static_cast<FormulaWindow&>(dialog);
            window.source()->clear();
            // Each template puts the caret into its first braces, so the root lands in the
            // fraction's numerator and "x" inside the root, giving \frac{\sqrt{x}}{}.
            paletteButton(window, "\\frac{}{}")->click();
            paletteButton(window, "\\sqrt{}")->click();
            QTest::keyClicks(window.source(), "x");
            // Rendering goes through the server, so the test waits up to 20 seconds for the window
            // to settle with OK enabled.
            QTRY_VERIFY_WITH_TIMEOUT(window.isSettled() && window.okButton()->isEnabled(), 20000);
            previewShown = !window.previewPicture().isNull() && window.errorText().isEmpty();
            window.okButton()->click();
        });
        QVERIFY(previewShown);
        QCOMPARE(formula->formula().document()->tex, "\\frac{\\sqrt{x}}{}");
        QVERIFY(formula->formula().snapshotData() != before);
        // The new snapshot must be an image of exactly the formula's size.
        QCOMPARE(QImage::fromData(formula->formula().snapshotData()).size(), formula->size());
    }

    void texErrorShownInPlace() {
        if (installedServer().isEmpty())
            QSKIP("zelanto-equation is not installed here");
        const ServerOnPath server;
        PageFixture page;
        TFormula* formula = placeFormula(page);
        const QByteArray ole = formula->formula().oleData();
        QString error;
        bool okAvailable = true;
        runText(page, formula, [&](QDialog& dialog) {
            auto& window = static_cast<FormulaWindow&>(dialog);
            // An unclosed brace must produce the server's error with the "Ошибка: " prefix and
            // leave OK disabled.
            window.source()->setPlainText("\\frac{a");
            QTRY_VERIFY_WITH_TIMEOUT(window.isSettled(), 20000);
            error = window.errorText();
            okAvailable = window.okButton()->isEnabled();
            // OK is clicked anyway to show that it takes nothing; a window still open afterwards
            // is rejected so that runText can return.
            window.okButton()->click();
            if (window.isVisible())
                window.reject();
        });
        QCOMPARE(error, "Ошибка: Missing close brace");
        QVERIFY(!okAvailable);
        QCOMPARE(formula->formula().oleData(), ole);
    }

    // A server that dies while the formula is edited leaves the formula and
    // its snapshot as they were, and nothing half made reaches them.
    void serverDeathLeavesTheFormula() {
        const ServerOnPath server(kDiesOnSecondRequest);
        PageFixture page;
        TFormula* formula = placeFormula(page);
        const QByteArray ole = formula->formula().oleData();
        const QByteArray snapshot = formula->formula().snapshotData();
        QVERIFY(!snapshot.isEmpty());
        QString error;
        bool okAfterDeath = true;
        bool firstDrawn = false;
        runText(page, formula, [&](QDialog& dialog) {
            auto& window = static_cast<FormulaWindow&>(dialog);
            window.source()->setPlainText("a");
            QTRY_VERIFY_WITH_TIMEOUT(window.isSettled(), 10000);
            firstDrawn = window.okButton()->isEnabled();
            // The snapshot is not emptied while the window is open.
            QCOMPARE(formula->formula().snapshotData(), snapshot);
            window.source()->setPlainText("b");
            QTRY_VERIFY_WITH_TIMEOUT(window.isSettled(), 10000);
            error = window.errorText();
            okAfterDeath = window.okButton()->isEnabled();
            window.okButton()->click();
            if (window.isVisible())
                window.reject();
        });
        QVERIFY(firstDrawn);
        QCOMPARE(error, "Ошибка: Сервер формул завершил работу.");
        QVERIFY(!okAfterDeath);
        QCOMPARE(formula->formula().oleData(), ole);
        // After the failure neither the stored OLE data nor the snapshot may differ from what the
        // formula had before the window opened.
        QCOMPARE(formula->formula().snapshotData(), snapshot);
    }

    // A server that could not start takes the formula tools away; typing
    // on does not start it again at each keystroke, and the next "Текст"
    // tries once more: started, it gives the tools back.
    void serverStartedByALaterText() {
        const ServerOnPath server(kStartsOnceReady);
        PageFixture page;
        TFormula* formula = placeFormula(page);
        const QAction* tool = page.form->actions().paletteTools.value("TFormula");
        const QAction* entry = page.form->actions().componentMenuEntries.value("TFormulaAnswer");
        QVERIFY(tool->isEnabled());
        QString error;
        runText(page, formula, [&](QDialog& dialog) {
            auto& window = static_cast<FormulaWindow&>(dialog);
            window.source()->setPlainText("a");
            QTRY_VERIFY_WITH_TIMEOUT(window.isSettled(), 10000);
            // A second edit after the failure must not start the server again, which the start
            // count of 1 checks below.
            window.source()->setPlainText("b");
            QTRY_VERIFY_WITH_TIMEOUT(window.isSettled(), 10000);
            error = window.errorText();
            window.reject();
        });
        QCOMPARE(error, "Ошибка: Сервер формул не запускается: MathJax not found");
        QVERIFY(!tool->isEnabled() && !entry->isEnabled());
        EquationServer* equations = page.form->findChild<FormulaCommand*>()->server();
        QCOMPARE(equations->startCount(), 1);

        // Opening for writing creates the empty "ready" file; the temporary QFile closes it
        // straight away.
        QVERIFY(QFile(QDir(server.folder()).filePath("ready")).open(QIODevice::WriteOnly));
        bool drawn = false;
        runText(page, formula, [&](QDialog& dialog) {
            auto& window = static_cast<FormulaWindow&>(dialog);
            window.source()->setPlainText("c");
            QTRY_VERIFY_WITH_TIMEOUT(window.isSettled(), 10000);
            drawn = window.okButton()->isEnabled();
            window.reject();
        });
        QVERIFY(drawn);
        // The next Text starts the server once more, and its success enables the formula tools
        // again without any message.
        QCOMPARE(equations->startCount(), 2);
        QVERIFY(tool->isEnabled() && entry->isEnabled());
        QVERIFY(page.dialogs().texts().isEmpty());
    }

    // The window starts the server as it opens, before the author types, so
    // that MathJax is loaded by the first preview.
    void serverStartedAsTheWindowOpens() {
        const ServerOnPath server(kDiesOnSecondRequest);
        PageFixture page;
        TFormula* formula = placeFormula(page);
        const EquationServer* equations = page.form->findChild<FormulaCommand*>()->server();
        // Placing a formula does not start the server; only opening the window does.
        QCOMPARE(equations->startCount(), 0);
        bool runningBeforeTyping = false;
        runText(page, formula, [&](QDialog& dialog) {
            // Checked inside the handler, while the window is open and before any typing.
            runningBeforeTyping = equations->isRunning();
            dialog.reject();
        });
        QVERIFY(runningBeforeTyping);
        QCOMPARE(equations->startCount(), 1);
    }

    void olderFormulaAsksToBeReplaced_data() {
        QTest::addColumn<bool>("replace");
        QTest::newRow("kept") << false;
        QTest::newRow("replaced") << true;
    }
    void olderFormulaAsksToBeReplaced() {
        QFETCH(bool, replace);
        const ServerOnPath server(kDiesOnSecondRequest);
        PageFixture page;
        writeStoredPage(page);
        auto* answer = static_cast<TFormulaAnswer*>(page.editor().components().at(1));
        QVERIFY(!answer->formula().isOurs());
        const QByteArray ole = answer->formula().oleData();
        // The answer is queued before runText because the replace question comes before any
        // window.
        page.dialogs().answers.enqueue(replace ? Answer::Yes : Answer::No);
        QString shown;
        runText(
            page, answer,
            [](QDialog& dialog) {
                auto& window = static_cast<FormulaWindow&>(dialog);
                window.source()->setPlainText("y");
                QTRY_VERIFY_WITH_TIMEOUT(window.isSettled() && window.okButton()->isEnabled(),
                                         10000);
                window.okButton()->click();
            },
            &shown);
        QCOMPARE(page.dialogs().texts(), QStringList{kReplaceOlder});
        // With No, no window opens and shown stays empty; with Yes, the FormulaWindow opens and
        // its formula replaces the older one.
        QCOMPARE(shown.isEmpty(), !replace);
        QCOMPARE(answer->formula().isOurs(), replace);
        if (replace)
            QCOMPARE(answer->formula().document()->tex, "y");
        else
            QCOMPARE(answer->formula().oleData(), ole);
    }

    // Every template of the palette is TeX the server draws, alone and with
    // a letter put in its first braces.
    void paletteTemplatesAreDrawn() {
        if (installedServer().isEmpty())
            QSKIP("zelanto-equation is not installed here");
        // The server is run directly from the program folder, without PATH.
        EquationServer server(installedServer());
        for (const FormulaTemplateGroup& group : formulaPalette()) {
            for (const FormulaTemplate& entry : group.templates) {
                // Each template is tried as it stands and in the text insertTemplate makes from it
                // with "x".
                for (const QString& tex : {entry.tex, insertTemplate("x", 0, 1, entry.tex).text}) {
                    const EquationReply reply = server.render(tex);
                    QVERIFY2(reply.ok, qPrintable(tex + ": " + reply.error));
                }
            }
        }
    }

    // Formulas, recoloured, go through saving and opening the project: the
    // page looks the same, and the page folder holds the bitmaps the player
    // shows.
    void formulasThroughSaveAndOpen() {
        EditorHome home;
        // EditorHome and the dialog scope stay alive for the whole test, across both forms.
        ScriptedDialogService::Scope dialogs;
        const QString file = QDir(home.files()).filePath("формулы.zlt");
        QByteArray formulaBitmap;
        QByteArray answerBitmap;
        {
            FormPtr form = makeForm();
            PageEditor& editor = form->pageEditor();
            auto* formula = static_cast<TFormula*>(
                editor.addComponent(createComponent(ComponentType::Formula, &form->editorState())));
            formula->setBounds({10, 10, 70, 90});
            formula->setEquation(defaultEquation());
            formula->setFontColor(0xFF0000);
            formula->setBgColor(0xFFFFFF);
            auto* answer = static_cast<TFormulaAnswer*>(editor.addComponent(
                createComponent(ComponentType::FormulaAnswer, &form->editorState())));
            answer->setBounds({100, 10, 40, 60});
            answer->setEquation(defaultEquation());
            answer->setAutoSize(true);
            formulaBitmap = formula->formula().snapshotData();
            answerBitmap = answer->formula().snapshotData();
            QVERIFY(form->fileCommands().SaveProject(file, false));
        }
        FormPtr reopened = makeForm();
        QVERIFY(reopened->fileCommands().OpenProject(file));
        const QList<Component*> components = reopened->pageEditor().components();
        QCOMPARE(components.size(), 2);
        const auto* formula = qobject_cast<TFormula*>(components[0]);
        const auto* answer = qobject_cast<TFormulaAnswer*>(components[1]);
        QVERIFY(formula && answer);
        QCOMPARE(formula->geometry(), QRect(10, 10, 70, 90));
        QCOMPARE(formula->fontColor(), 0xFF0000);
        QCOMPARE(formula->formula().document()->tex, defaultEquation().tex);
        QCOMPARE(formula->formula().snapshotData(), formulaBitmap);
        // Autosize on the answer gives 20 by 33 after reopening in place of the 40 by 60 it was
        // given.
        QCOMPARE(answer->size(), QSize(20, 33));
        QVERIFY(answer->autoSize());
        QCOMPARE(answer->formula().snapshotData(), answerBitmap);
        const QString folder = reopened->pageStore().folderOf(1);
        // Bitmap files are named after the section index, 0 for the formula and 1 for the answer,
        // and must match the snapshots taken before saving.
        QCOMPARE(fileBytes(folder + "/0.bmp"), formulaBitmap);
        QCOMPARE(fileBytes(folder + "/1.bmp"), answerBitmap);
        QVERIFY(readOleStream(fileBytes(folder + "/0.ole")));
    }
};

QTEST_MAIN(TestFormulaEditing)
#include "test_formulaediting.moc"
