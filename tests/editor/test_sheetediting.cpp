/*
 * Tests how the editor handles embedded spreadsheet components (TExcel) with and without an
 * installed sheet server. The cases cover keeping stored sheets byte for byte, building them
 * without drawing, placing one from the template, loading a workbook through the Load command,
 * taking back a workbook edited on the desktop, and reporting failures. Helpers in the anonymous
 * namespace write page 1 the way an earlier session would, store and reopen it, and catch desktop
 * open requests. initTestCase draws and converts the template once, and tests that need the server
 * skip through REQUIRE_SERVER.
 */
#include "editor/editorfixture.h"
#include "editor/pagefixture.h"
#include "sheetprogram.h"

#include "components/embedded/sheet.h"
#include "components/parts/picturepart.h"
#include "editor/canvas/editorcommands.h"
#include "editor/pages/keptsnapshots.h"
#include "editor/pages/pagestore.h"
#include "editor/sheets/sheetcommand.h"
#include "platform/sheetserver.h"
#include "project/files/olestream.h"
#include "project/files/pagedocument.h"
#include "project/files/sheetdocument.h"
#include "testfiles.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <memory>

using namespace zl;
using namespace zl::test;

namespace {

const QString kNoServer =
    QStringLiteral("Сервер листов zelanto-sheet не установлен: лист нельзя изменить.");
const QString kForeign =
    QStringLiteral("Этот лист создан другой программой и не может быть изменен здесь. "
                   "Загрузите в него книгу командой «Загрузить».");

// The editor's program folder with the sheet server and the template in it.
void withSheetServer(const QDir& home) {
    // The server is linked rather than copied, so the test runs the installed one; the template is
    // copied into a Samples folder the same way it sits in the build's program folder.
    QFile::link(installedSheetServer(), home.filePath("zelanto-sheet"));
    home.mkpath("Samples");
    QFile::copy(QStringLiteral(ZL_PROGRAM_DIR "/Samples/Excel.xlsx"),
                home.filePath("Samples/Excel.xlsx"));
}

// Expands to a bare if statement whose QSKIP returns from the test function, so it must be used as
// a statement before any fixture is built.
#define REQUIRE_SERVER()                                                                           \
    if (installedSheetServer().isEmpty())                                                          \
        QSKIP("zelanto-sheet is not installed here (LibreOffice or python3-uno missing)");

// Catches what the editor hands the desktop to open, so that no program
// starts.
class DesktopOpener : public QObject {
    Q_OBJECT
public:
    // While this object lives, every request to open a local file through QDesktopServices reaches
    // open() instead of a program; the destructor removes the handler so later tests start without
    // it.
    DesktopOpener() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~DesktopOpener() override { QDesktopServices::unsetUrlHandler("file"); }
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

// Encodes a solid-colour image as BMP bytes; loading uses such a snapshot's pixel size as the
// sheet's natural size, for example 64x48 for sheet 0 below.
QByteArray bitmapOf(const QSize& size, const QColor& color) {
    QImage image(size, QImage::Format_RGB888);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

TExcel* addSheet(PageFixture& page, const QRect& bounds) {
    return static_cast<TExcel*>(page.add(ComponentType::Excel, bounds));
}

// Deselecting everything first leaves this component as the only selected one, so the editor
// commands in the tests apply to it alone.
void makeCurrent(PageFixture& page, Component* component) {
    page.editor().deselectAll();
    component->setSelect(true);
}

// Page 1 as another session left it: one sheet of ours and one of an older
// program, each with its snapshot.
QMap<QString, QByteArray> writeStoredSheets(PageFixture& page) {
    // The structure ini lists two TExcel components, each 100x40 at left 30. Section 0 sits at top
    // 20 and section 1 at top 120 (20 + 100 * 1), and each names its own .bmp and .ole payload.
    PageDocument document;
    IniFile& ini = document.structIni;
    ini.writeString("Info", "Version", "2.0");
    ini.writeInteger("Info", "AllComponents", 2);
    // Sheet 1's stream holds a fixed leading byte sequence and 300 bytes of 0x05 instead of a
    // document from writeSheetDocument, so the editor cannot treat it as one of its own sheets.
    QByteArray foreign = QByteArray::fromHex("d0cf11e0a1b11ae1");
    foreign.append(300, '\x05');
    const QMap<QString, QByteArray> payloads{
        {"0.bmp", bitmapOf({64, 48}, Qt::green)},
        {"0.ole", writeOleStream({OleStream::kContentAspect, writeSheetDocument("PK-ours")})},
        {"1.bmp", bitmapOf({30, 20}, Qt::blue)},
        {"1.ole", writeOleStream({OleStream::kContentAspect, foreign})},
    };
    for (int i : {0, 1}) {
        const QString section = QString::number(i);
        ini.writeString(section, "Type", "TExcel");
        ini.writeInteger(section, "Top", 20 + 100 * i);
        ini.writeInteger(section, "Left", 30);
        ini.writeInteger(section, "Width", 100);
        ini.writeInteger(section, "Height", 40);
        ini.writeString(section, "Image", section + ".bmp");
        ini.writeString(section, "Ole", section + ".ole");
    }
    document.payloads = payloads;
    const QString folder = page.form->pageStore().folderOf(1);
    // writeFolder reports failure with a non-empty text; the helper then returns an empty map,
    // which callers test with isEmpty.
    if (!document.writeFolder(folder).isEmpty())
        return {};
    // Clearing and loading page 1 builds the components from the files just written, so each test
    // starts from stored state alone.
    page.form->pageStore().clearCanvas();
    page.form->pageStore().LoadPage(1);
    // The returned map holds the exact bytes a later save must write back.
    return payloads;
}

QByteArray storedFile(PageFixture& page, const QString& name) {
    return readFile(QDir(page.form->pageStore().folderOf(1)).filePath(name));
}

void storeAndReopen(PageFixture& page) {
    // Saving, clearing and loading again means the reopened components come only from what was
    // stored, not from the objects in memory.
    QVERIFY(page.form->pageStore().SavePage(1));
    page.form->pageStore().clearCanvas();
    page.form->pageStore().LoadPage(1);
}

QList<TExcel*> sheetsOnPage(PageFixture& page) {
    QList<TExcel*> sheets;
    // Keeps the editor's component order, so index 0 is the sheet from section 0 when the page is
    // freshly loaded.
    for (Component* component : page.editor().components()) {
        if (auto* sheet = qobject_cast<TExcel*>(component))
            sheets.append(sheet);
    }
    return sheets;
}

} // namespace

class TestSheetEditing : public QObject {
    Q_OBJECT

    // The template drawn by the server, and the template as .ods.
    QSize m_templateSize;
    // Both members stay empty when no server is installed, because initTestCase returns early;
    // every test that reads them first skips through REQUIRE_SERVER.
    QByteArray m_templateOds;

private slots:
    void initTestCase() {
        // Returning without failing keeps the server-free test running on machines without the
        // server.
        if (installedSheetServer().isEmpty())
            return;
        SheetServer server(installedSheetServer());
        const SheetReply drawn = server.render(templateWorkbook());
        const SheetReply ods = server.convert(templateWorkbook(), "template.xlsx", "ods");
        QVERIFY2(drawn.ok && ods.ok, qPrintable(drawn.error + ods.error));
        // The drawn size is the natural size expected of any sheet made from the template or
        // converted from it.
        m_templateSize = drawn.size;
        m_templateOds = ods.workbook;
    }

    // Without the server nothing is dropped: the sheets are shown by their
    // snapshots and go back to the file byte for byte.
    void withoutServerSheetsKept() {
        // A fixture with no setup function has no server in its program folder.
        PageFixture page;
        const MainActions& actions = page.form->actions();
        QVERIFY(!actions.paletteTools.value("TExcel")->isEnabled());
        QVERIFY(!actions.componentMenuEntries.value("TExcel")->isEnabled());
        const QMap<QString, QByteArray> stored = writeStoredSheets(page);
        QVERIFY(!stored.isEmpty());
        // With no server, no TExcel component is built; the two stored sheets are kept only as
        // snapshot pictures.
        QVERIFY(sheetsOnPage(page).isEmpty());
        QCOMPARE(page.form->pageStore().keptSnapshots().pictures().size(), 2);
        QVERIFY(page.form->pageStore().SavePage(1));
        // Every payload, including the foreign stream, must come back unchanged.
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            QCOMPARE(storedFile(page, it.key()), it.value());
    }

    // With the server the sheets are built; loading them asks no server,
    // and what they hold goes back to the file as it came.
    void withServerSheetsBuiltWithoutDrawing() {
        REQUIRE_SERVER();
        PageFixture page(withSheetServer);
        QVERIFY(page.form->actions().paletteTools.value("TExcel")->isEnabled());
        const QMap<QString, QByteArray> stored = writeStoredSheets(page);
        const QList<TExcel*> sheets = sheetsOnPage(page);
        QCOMPARE(sheets.size(), 2);
        QVERIFY(sheets[0]->isOurs());
        QCOMPARE(sheets[0]->workbook(), QByteArray("PK-ours"));
        // The 64x48 size comes from the stored bitmap, which shows that no server drew the sheet.
        QCOMPARE(sheets[0]->naturalSize(), QSize(64, 48));
        QVERIFY(!sheets[1]->isOurs() && sheets[1]->hasObject());
        QCOMPARE(sheets[1]->naturalSize(), QSize(30, 20));
        auto* command = page.form->findChild<SheetCommand*>();
        QVERIFY(command);
        // Either no server object was made or it is not running, so loading used only the stored
        // snapshot and stream.
        QVERIFY(!command->server() || !command->server()->isRunning());
        QVERIFY(page.form->pageStore().SavePage(1));
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            QCOMPARE(storedFile(page, it.key()), it.value());
    }

    void placedSheetStartsFromTemplate() {
        REQUIRE_SERVER();
        PageFixture page(withSheetServer);
        auto* sheet = qobject_cast<TExcel*>(
            page.place(ComponentType::Excel, QPoint(40, 40), QPoint(140, 90)));
        QVERIFY(sheet);
        // The snapshot is drawn by the server after placing, so the test polls for it up to the
        // server timeout.
        QTRY_VERIFY_WITH_TIMEOUT(!sheet->snapshot()->isEmpty(), SheetServer::kTimeoutMs);
        QCOMPARE(sheet->workbook(), templateWorkbook());
        QCOMPARE(sheet->naturalSize(), m_templateSize);
    }

    // An .ods loaded into a sheet is kept as .xlsx and drawn at the
    // workbook's own size, whatever the component's size; the page keeps
    // both through a store and a reopen.
    void loadedOdsSurvivesReopening_data() {
        QTest::addColumn<QRect>("bounds");
        // Both rows differ from the template's drawn size, so a natural size that still equals it
        // proves the size does not follow the bounds.
        QTest::newRow("smaller than the sheet") << QRect(30, 30, 40, 20);
        QTest::newRow("larger than the sheet") << QRect(30, 30, 500, 300);
    }
    void loadedOdsSurvivesReopening() {
        QFETCH(QRect, bounds);
        REQUIRE_SERVER();
        EditorHome home;
        PageFixture page(withSheetServer);
        TExcel* sheet = addSheet(page, bounds);
        makeCurrent(page, sheet);
        // The file name is not ASCII, so the load path must carry non-ASCII characters through to
        // the server.
        const QString ods = QDir(home.files()).filePath("Оценки.ods");
        QVERIFY(writeFile(ods, m_templateOds));
        page.dialogs().fileAnswers.enqueue(ods);
        QVERIFY(page.editor().commands().run(EditorCommand::Load));
        QVERIFY2(page.dialogs().messages.isEmpty(), qPrintable(page.dialogs().texts().join('\n')));
        QCOMPARE(page.dialogs().fileDialogs.last().filter, SheetCommand::workbookFilter());
        QVERIFY(sheet->isOurs());
        // An .xlsx is a zip container, which starts with PK, so the .ods bytes were converted
        // rather than stored as they came.
        QVERIFY(sheet->workbook().startsWith("PK"));
        QCOMPARE(sheet->naturalSize(), m_templateSize);
        const QByteArray workbook = sheet->workbook();

        storeAndReopen(page);
        const QList<TExcel*> reopened = sheetsOnPage(page);
        QCOMPARE(reopened.size(), 1);
        QCOMPARE(reopened[0]->geometry(), bounds);
        QCOMPARE(reopened[0]->workbook(), workbook);
        QCOMPARE(reopened[0]->naturalSize(), m_templateSize);
        // After reopening, the snapshot takes the component's bounds while the natural size stays
        // the workbook's own.
        QCOMPARE(reopened[0]->snapshot()->geometry(), bounds);
        // The snapshot the player shows is a bitmap beside the page.
        QCOMPARE(QImage::fromData(storedFile(page, "0.bmp")).size(), m_templateSize);
    }

    void unreadableFileReported() {
        REQUIRE_SERVER();
        EditorHome home;
        PageFixture page(withSheetServer);
        TExcel* sheet = addSheet(page, {30, 30, 100, 50});
        makeCurrent(page, sheet);
        const QString text = QDir(home.files()).filePath("заметки.xls");
        // The extension says spreadsheet but the content is plain text, so the failure must come
        // from reading the file, not from the name.
        QVERIFY(writeFile(text, "не таблица\n"));
        page.dialogs().fileAnswers.enqueue(text);
        page.editor().commands().run(EditorCommand::Load);
        QCOMPARE(page.dialogs().texts(),
                 QStringList{QStringLiteral("Не удалось загрузить лист из файла %1: Файл не "
                                            "является книгой электронной таблицы.")
                                 .arg(text)});
        // The failed load leaves the sheet without an object rather than with a partial one.
        QVERIFY(!sheet->hasObject());
    }

    // The desktop's spreadsheet program saves the workbook, in place or by
    // renaming a new file over it: the sheet takes it back and is drawn
    // again.
    void editedWorkbookTakenBack_data() {
        QTest::addColumn<bool>("byRename");
        QTest::newRow("written in place") << false;
        QTest::newRow("replaced by rename") << true;
    }
    void editedWorkbookTakenBack() {
        QFETCH(bool, byRename);
        REQUIRE_SERVER();
        PageFixture page(withSheetServer);
        TExcel* sheet = addSheet(page, {30, 30, 100, 50});
        // A 10x10 red snapshot differs from the template's drawn size, so a redraw shows up as a
        // change of natural size.
        sheet->setWorkbook(templateWorkbook(), bitmapOf({10, 10}, Qt::red));
        makeCurrent(page, sheet);
        DesktopOpener desktop;
        QVERIFY(page.editor().commands().run(EditorCommand::Text));
        QCOMPARE(desktop.opened.size(), 1);
        const QString file = desktop.opened.first().toLocalFile();
        auto* command = page.form->findChild<SheetCommand*>();
        QCOMPARE(command->editedFile(sheet), file);
        QCOMPARE(readFile(file), templateWorkbook());
        // The folder holding the edited copy gives no read permission to group or others.
        QCOMPARE(QFileInfo(QFileInfo(file).path()).permissions() &
                     (QFile::ReadOther | QFile::ReadGroup),
                 QFile::Permissions());
        QVERIFY(sheet->isBeingEdited());

        // Converting the .ods back through a separate server gives workbook bytes that differ from
        // the template but draw at the same size. When no .ods is stored, edited stays empty and
        // the check below fails.
        const QByteArray edited = m_templateOds.isEmpty() ? QByteArray() : [&] {
            SheetServer server(installedSheetServer());
            return server.convert(m_templateOds, "book.ods").workbook;
        }();
        QVERIFY(edited.startsWith("PK") && edited != templateWorkbook());
        // Removing the file and renaming a new one into place replaces the file at that path
        // instead of rewriting it, as some spreadsheet programs do on save.
        if (byRename) {
            const QString next = file + ".new";
            QVERIFY(writeFile(next, edited));
            QVERIFY(QFile::remove(file));
            QVERIFY(QFile::rename(next, file));
        } else {
            QVERIFY(writeFile(file, edited));
        }
        QTRY_COMPARE_WITH_TIMEOUT(sheet->workbook(), edited, SheetServer::kTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(sheet->naturalSize(), m_templateSize, SheetServer::kTimeoutMs);
        // Once the workbook is taken back, the sheet no longer reports being edited.
        QVERIFY(!sheet->isBeingEdited());
        // A second save is taken back as well.
        QTest::qWait(500);
        // Writing the template back must replace the workbook again, even though isBeingEdited is
        // now false.
        QVERIFY(writeFile(file, templateWorkbook()));
        QTRY_COMPARE_WITH_TIMEOUT(sheet->workbook(), templateWorkbook(), SheetServer::kTimeoutMs);
    }

    void foreignSheetNotEdited() {
        REQUIRE_SERVER();
        PageFixture page(withSheetServer);
        writeStoredSheets(page);
        const QList<TExcel*> sheets = sheetsOnPage(page);
        QCOMPARE(sheets.size(), 2);
        // sheets[1] is the sheet with the foreign stream written by writeStoredSheets.
        makeCurrent(page, sheets[1]);
        DesktopOpener desktop;
        page.editor().commands().run(EditorCommand::Text);
        QCOMPARE(page.dialogs().texts(), QStringList{kForeign});
        // The foreign sheet is never handed to the desktop, and its edit state stays off.
        QVERIFY(desktop.opened.isEmpty());
        QVERIFY(!sheets[1]->isBeingEdited());
    }

    // A server that cannot start leaves the sheet as it is and says why.
    void brokenServerLeavesSheet() {
        REQUIRE_SERVER();
        EditorHome home;
        PageFixture page([](const QDir& folder) {
            // This script stands where the server should be: it prints a JSON object with a
            // "fatal" text and exits with 1, and only the owner may run it.
            writeFile(folder.filePath("zelanto-sheet"),
                      "#!/bin/sh\necho '{\"fatal\":\"soffice not found\"}'\nexit 1\n");
            QFile::setPermissions(folder.filePath("zelanto-sheet"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        TExcel* sheet = addSheet(page, {30, 30, 100, 50});
        makeCurrent(page, sheet);
        const QString ods = QDir(home.files()).filePath("book.ods");
        QVERIFY(writeFile(ods, m_templateOds));
        page.dialogs().fileAnswers.enqueue(ods);
        page.editor().commands().run(EditorCommand::Load);
        QCOMPARE(page.dialogs().texts(),
                 QStringList{QStringLiteral("Не удалось загрузить лист из файла %1: Сервер листов "
                                            "не запускается: soffice not found")
                                 .arg(ods)});
        QVERIFY(!sheet->hasObject());
        // After the server fails to start, placing new sheets from the palette is disabled.
        QVERIFY(!page.form->actions().paletteTools.value("TExcel")->isEnabled());
    }
};

// Creates the application and runs every private slot in order; the moc include is needed because
// this .cpp declares Q_OBJECT classes.
QTEST_MAIN(TestSheetEditing)
#include "test_sheetediting.moc"
