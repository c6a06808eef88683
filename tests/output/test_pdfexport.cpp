/*
 * Checks exporting a test from the editor to a PDF or a workbook, from the options dialog down to
 * the written file. Each test builds a form, swaps the command's file opener for a recorder and
 * queues answers in the scripted dialog service before it clicks export. The PDFs are read back
 * through the pdfinfo and pdftotext programs, and the workbooks through ReadWorkbook. m_opened is
 * shared by all tests and emptied before each one.
 */
#include "editor/editorfixture.h"

#include "output/workbookreader.h"

#include "editor/pages/pagemanager.h"
#include "editor/window/mainactions.h"
#include "editor/window/pagetabs.h"
#include "output/exportdialog.h"
#include "output/pdfexport.h"
#include "platform/gui/scripteddialogservice.h"
#include "platform/inifile.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace zl;
using namespace zl::test;

namespace {

// Runs an external program and returns its standard output. The exit code and standard error are
// not checked.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // After 60 seconds without finishing, an empty string is returned. The parsers below then read
    // it as zero pages and a 0 x 0 size.
    if (!process.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// What pdfinfo tells of a PDF: its page count and page size in points.
struct PdfInfo {
    int pages = 0;
    QSizeF size;
};

PdfInfo pdfInfo(const QString& file) {
    const QString info = run("pdfinfo", {file});
    PdfInfo result;
    // A missing "Pages:" line leaves the capture empty, and toInt turns that into 0.
    result.pages = QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1).toInt();
    const QRegularExpressionMatch size =
        QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+) pts").match(info);
    // If the size line does not match, both captures are empty and the size is 0 x 0.
    result.size = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    return result;
}

QString pageText(const QString& file, int page) {
    // "-f" and "-l" both take the same page, so only that page is extracted. "-layout" keeps the
    // visual lines, and "-" sends the text to standard output.
    return run("pdftotext",
               {"-layout", "-f", QString::number(page), "-l", QString::number(page), file, "-"});
}

// A test of two pages with labels, and a band with a label of its own.
void fillTwoPages(MainWindow& form) {
    // The test name is used again in the PDF footer.
    form.project().Parameters.NameOfTest = "Контрольная";
    form.project().Geometry.HeaderHeight = 40;
    placeLabel(form, "Вопрос первый", {10, 10, 200, 30});
    placeLabel(form, "Пояснение", {10, 60, 200, 30});
    // addPage makes the new page current, so the next label lands on page 2.
    form.pageManager().addPage();
    placeLabel(form, "Вопрос второй", {20, 20, 200, 30});
}

} // namespace

class TestPdfExport : public QObject {
    Q_OBJECT

private:
    // One home for the whole test object. Each test writes its output into its files() folder.
    EditorHome m_home;
    QStringList m_opened;

    // The written file is noted instead of opened.
    ExportDialog* openDialog(MainWindow& form, QAction* action) {
        // The opener must be replaced before the action is triggered, because the dialog runs the
        // export and opens the result. Returning true tells the command that the file was opened.
        auto* command = form.findChild<ExportCommand*>();
        command->setOpener([this](const QString& file) {
            m_opened << file;
            return true;
        });
        action->trigger();
        return command->dialog();
    }

    static void clickExport(ExportDialog* dialog) {
        // "Button1" is the dialog's export button, and "Button2" is cancel.
        dialog->findChild<QPushButton*>("Button1")->click();
    }

private slots:
    // QtTest calls init before every test function, so m_opened holds only the files that the
    // current test opened.
    void init() { m_opened.clear(); }

    void theDialogOffersTheOptions() {
        ScriptedDialogService::Scope dialogs;
        FormPtr form = makeForm();
        QVERIFY(form->actions().exportExcel->isEnabled());
        form->actions().exportExcel->trigger();
        auto* dialog = form->findChild<ExportDialog*>();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), "Параметры экспорта");
        QCOMPARE(dialog->findChild<QGroupBox*>()->title(), " Внешний вид: ");
        QStringList boxes;
        QList<bool> checked;
        for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
            boxes << box->text();
            checked << box->isChecked();
        }
        QCOMPARE(boxes,
                 QStringList({"Показывать рамки объектов", "Показывать кол-во баллов у ответов",
                              "Показывать порядок ответов", "Показывать выборочность ответов",
                              "Устанавливать текущий цвет фона"}));
        // Only the first box, object outlines, starts checked.
        QCOMPARE(checked, QList<bool>({true, false, false, false, false}));
        QCOMPARE(dialog->findChild<QPushButton*>("Button2")->text(), "Отмена");
        QCOMPARE(form->menuBar()->actions().first()->menu()->actions().contains(
                     form->actions().fileExportPdf),
                 true);
    }

    // The current page is stored first, so what is on the canvas goes in.
    void theWorkbookTakesTheCanvasAndOpens() {
        ScriptedDialogService::Scope dialogs;
        FormPtr form = makeForm();
        fillTwoPages(*form);
        ExportDialog* dialog = openDialog(*form, form->actions().exportExcel);
        // The name has no extension, so the export has to append ".xlsx"; the expected opened path
        // shows this.
        const QString file = QDir(m_home.files()).filePath("pages");
        dialogs->fileAnswers.enqueue(file);
        clickExport(dialog);
        QCOMPARE(dialogs->fileDialogs.value(0).filter, "Книга Excel (*.xlsx)");
        QCOMPARE(m_opened, QStringList({file + ".xlsx"}));
        const ReadWorkbook book(file + ".xlsx");
        // Each sheet is named from the tab caption with the page number in brackets.
        QCOMPARE(book.sheetNames, QStringList({"1 (1)", "2 (2)"}));
        QCOMPARE(book.drawings(1).value(1).text, "Пояснение");
        QCOMPARE(book.drawings(2).value(0).text, "Вопрос второй");
        // A successful export shows no message box.
        QVERIFY(dialogs->messages.isEmpty());
    }

    // Not silence, which would read as success.
    void aStoppedExportIsReported() {
        ScriptedDialogService::Scope dialogs;
        FormPtr form = makeForm();
        fillTwoPages(*form);
        // Page 1 is made current, so storing the current page before export leaves the edited
        // page-2 file as it is.
        form->pageTabs()->setCurrentIndex(0);
        IniFile second(QDir(form->workingDirectory()).filePath("question/2/struct.ini"));
        // A different version in page 2's struct.ini makes the export stop on that page.
        second.writeString("Info", "Version", "3.0");
        QVERIFY(second.save());
        ExportDialog* dialog = openDialog(*form, form->actions().exportExcel);
        dialogs->fileAnswers.enqueue(QDir(m_home.files()).filePath("pages.xlsx"));
        clickExport(dialog);
        QCOMPARE(dialogs->texts(),
                 QStringList({"Страница 2 записана другой версией программы, экспорт остановлен "
                              "на ней."}));
        QCOMPARE(dialogs->messages.value(0).icon, MessageIcon::Error);
    }

    void aCancelledFileWritesNothing() {
        ScriptedDialogService::Scope dialogs;
        FormPtr form = makeForm();
        ExportDialog* dialog = openDialog(*form, form->actions().fileExportPdf);
        // An empty file answer stands for a cancelled save dialog. Nothing is opened and the
        // options dialog stays open.
        dialogs->fileAnswers.enqueue(QString());
        clickExport(dialog);
        QVERIFY(m_opened.isEmpty());
        QVERIFY(dialog->isVisible());
    }

    void aFileThatCannotBeWrittenIsReported() {
        ScriptedDialogService::Scope dialogs;
        FormPtr form = makeForm();
        ExportDialog* dialog = openDialog(*form, form->actions().fileExportPdf);
        // The folder does not exist, so the write fails. The error names the full path and nothing
        // is opened.
        const QString file = QDir(m_home.files()).filePath("no-folder/pages.pdf");
        dialogs->fileAnswers.enqueue(file);
        clickExport(dialog);
        QCOMPARE(dialogs->texts(), QStringList({"Не удалось записать файл " + file}));
        QVERIFY(m_opened.isEmpty());
    }

    void thePdfHasAPagePerTestPage() {
        ScriptedDialogService::Scope dialogs;
        FormPtr form = makeForm();
        fillTwoPages(*form);
        // The geometry is copied before export, so the expected size comes from the same values
        // the export used.
        const PageGeometry geometry = form->project().Geometry;
        ExportDialog* dialog = openDialog(*form, form->actions().fileExportPdf);
        const QString file = QDir(m_home.files()).filePath("pages.pdf");
        dialogs->fileAnswers.enqueue(file);
        clickExport(dialog);
        QCOMPARE(dialogs->fileDialogs.value(0).filter, "Документ PDF (*.pdf)");
        QCOMPARE(m_opened, QStringList({file}));
        const PdfInfo info = pdfInfo(file);
        QCOMPARE(info.pages, 2);
        // Each PDF page holds the header, the page and the footer stacked. The pixel total is
        // multiplied by 0.75 to get points; for example, 640 pixels gives 480 pt.
        const QSizeF points =
            QSizeF(geometry.Width, geometry.HeaderHeight + geometry.Height + kPdfFooterHeight) *
            0.75;
        // A tolerance of 1 pt covers rounding in the written page size.
        QVERIFY2(qAbs(info.size.width() - points.width()) < 1 &&
                     qAbs(info.size.height() - points.height()) < 1,
                 qPrintable(QString("%1 x %2").arg(info.size.width()).arg(info.size.height())));

        const QString first = pageText(file, 1);
        QVERIFY2(first.contains("Вопрос первый") && first.contains("Пояснение"), qPrintable(first));
        QVERIFY(!first.contains("Вопрос второй"));
        // The footer reads "<test name> — Страница <n> из <total>".
        QVERIFY2(first.contains("Контрольная — Страница 1 из 2"), qPrintable(first));
        const QString second = pageText(file, 2);
        QVERIFY2(second.contains("Вопрос второй"), qPrintable(second));
        QVERIFY(!second.contains("Пояснение"));
        QVERIFY(second.contains("Страница 2 из 2"));
    }

    void footerText_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("footer");
        QTest::newRow("named") << "Тест"
                               << "Тест — Страница 3 из 7";
        // A name that is only blanks is dropped, so the footer starts directly with the page
        // count.
        QTest::newRow("unnamed") << "  "
                                 << "Страница 3 из 7";
    }
    void footerText() {
        QFETCH(QString, name);
        QTEST(pdfFooterText(name, 3, 7), "footer");
    }
};

QTEST_MAIN(TestPdfExport)
#include "test_pdfexport.moc"
