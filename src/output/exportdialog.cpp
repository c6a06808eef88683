/*
 * Offers the look options for exporting the project's pages to an Excel workbook or to PDF, and
 * runs the export. ExportCommand ties both menu actions to one dialog, and replaces that dialog
 * when the other target is asked for. runExport saves the current page, asks for a file name
 * carrying the target's suffix, collects the pages and writes them through WorkbookExport or
 * PdfExport. It then opens the result with the opener it was given.
 */
#include "output/exportdialog.h"

#include "output/outputhost.h"
#include "output/pdfexport.h"
#include "output/workbookexport.h"
#include "output/workbookpackage.h"
#include "platform/gui/dialogservice.h"
#include "platform/gui/guiconvert.h"
#include "project/files/pagefolders.h"
#include "project/model/project.h"

#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace zl {
namespace {

struct TargetFile {
    QString caption;
    QString filter;
    QString suffix;
};

// Any target other than Workbook gets the PDF caption, filter and suffix.
TargetFile targetFile(ExportTarget target) {
    if (target == ExportTarget::Workbook)
        return {QStringLiteral("Экспорт страниц в Excel"), QStringLiteral("Книга Excel (*.xlsx)"),
                QStringLiteral("xlsx")};
    return {QStringLiteral("Экспорт в PDF"), QStringLiteral("Документ PDF (*.pdf)"),
            QStringLiteral("pdf")};
}

// The parent must already have a layout, because the box is added to it.
QCheckBox* checkBox(const QString& text, const char* name, QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    parent->layout()->addWidget(box);
    return box;
}

// This is the default opener: it hands the file to the desktop's associated application.
bool openInDesktop(const QString& fileName) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
}

} // namespace

ExportDialog::ExportDialog(OutputHost& host, ExportTarget target, FileOpener opener)
    : QDialog(&host.window()), m_host(host), m_target(target), m_opener(std::move(opener)) {
    setObjectName(QStringLiteral("ExportForm"));
    setWindowTitle(QStringLiteral("Параметры экспорта"));
    // Closing deletes the dialog, and each new dialog starts from ExportOptions' defaults.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* look = new QGroupBox(QStringLiteral(" Внешний вид: "), this);
    new QVBoxLayout(look);
    m_outlines = checkBox(QStringLiteral("Показывать рамки объектов"), "CheckBox1", look);
    m_answerPoints =
        checkBox(QStringLiteral("Показывать кол-во баллов у ответов"), "CheckBox2", look);
    m_answerOrder = checkBox(QStringLiteral("Показывать порядок ответов"), "CheckBox3", look);
    m_answerSelection =
        checkBox(QStringLiteral("Показывать выборочность ответов"), "CheckBox4", look);
    m_pageColor = checkBox(QStringLiteral("Устанавливать текущий цвет фона"), "CheckBox5", look);
    // A printed page is drawn as the player shows it: in its colour and
    // without outlines.
    m_outlines->setEnabled(target == ExportTarget::Workbook);
    m_pageColor->setEnabled(target == ExportTarget::Workbook);
    setOptions(ExportOptions());

    auto* run = new QPushButton(QStringLiteral("Экспорт"), this);
    run->setObjectName(QStringLiteral("Button1"));
    run->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("Button2"));
    connect(run, &QPushButton::clicked, this, &ExportDialog::runExport);
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(run);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(look);
    layout->addLayout(buttons);
}

ExportOptions ExportDialog::options() const {
    ExportOptions options;
    options.outlines = m_outlines->isChecked();
    options.answerPoints = m_answerPoints->isChecked();
    options.answerOrder = m_answerOrder->isChecked();
    options.answerSelection = m_answerSelection->isChecked();
    options.pageColor = m_pageColor->isChecked();
    return options;
}

void ExportDialog::setOptions(const ExportOptions& options) {
    m_outlines->setChecked(options.outlines);
    m_answerPoints->setChecked(options.answerPoints);
    m_answerOrder->setChecked(options.answerOrder);
    m_answerSelection->setChecked(options.answerSelection);
    m_pageColor->setChecked(options.pageColor);
}

void ExportDialog::runExport() {
    // The current page is saved first, and a failed save stops the export before any file name is
    // asked for.
    if (!m_host.saveCurrentPage())
        return;
    DialogService& dialogs = DialogService::instance();
    const TargetFile kind = targetFile(m_target);
    QString fileName = dialogs.saveFile(this, kind.caption, kind.filter, m_host.project().FileName);
    if (fileName.isEmpty())
        return;
    // The target's suffix is added unless it is already there in any case. For example, "report"
    // becomes "report.pdf", "Report.PDF" stays as it is, and "book.xls" for a workbook becomes
    // "book.xls.xlsx".
    if (QFileInfo(fileName).suffix().compare(kind.suffix, Qt::CaseInsensitive) != 0)
        fileName += QLatin1Char('.') + kind.suffix;
    // The pages are collected after the save above, from the project and its working directory.
    const QList<ExportPage> pages = exportPagesOf(m_host.project(), m_host.workingDirectory());
    const QString error = m_target == ExportTarget::Workbook ? writeWorkbook(fileName, pages)
                                                             : writePdf(fileName, pages);
    // The dialog closes whether or not writing succeeded, so errors are shown over the host window
    // instead.
    close();
    if (!error.isEmpty()) {
        dialogs.error(&m_host.window(), error);
        return;
    }
    // An empty error means the file was written. Only then is the file opened, and a failed open
    // is reported on its own.
    if (!m_opener(fileName))
        dialogs.error(&m_host.window(), QStringLiteral("Не удалось открыть файл %1").arg(fileName));
}

// A stop is told, and the sheets of the pages before it are still written.
QString ExportDialog::writeWorkbook(const QString& fileName, const QList<ExportPage>& pages) {
    // The package gathers the sheets that the build makes and reaches disk only in the final save.
    WorkbookPackage package;
    // The defaults come from the program settings, and the page colour is the project's, converted
    // to a QColor.
    const WorkbookExport exporter(options(), workbookDefaultsOf(m_host.settings()),
                                  toQColor(m_host.project().Geometry.Color));
    const WorkbookOutcome outcome = exporter.build(pages, package);
    DialogService& dialogs = DialogService::instance();
    if (!outcome.stopMessage.isEmpty())
        dialogs.error(&m_host.window(), outcome.stopMessage);
    // All skipped pictures go into one message, separated by semicolons.
    if (!outcome.skipped.isEmpty())
        dialogs.information(
            &m_host.window(),
            QStringLiteral("Не удалось вывести рисунки: %1. Их файлы не найдены или "
                           "не являются рисунками.")
                .arg(outcome.skipped.join(QStringLiteral("; "))));
    // The save's error text, empty on success, becomes the error that runExport checks.
    return package.save(fileName);
}

QString ExportDialog::writePdf(const QString& fileName, const QList<ExportPage>& pages) {
    const Project& project = m_host.project();
    // The PDF layout takes the project's page geometry, the folder of page 0 and the test's name.
    const PdfLayout layout{project.Geometry, PageFolders(m_host.workingDirectory()).folderOf(0),
                           project.Parameters.NameOfTest};
    return PdfExport(options(), layout).write(fileName, pages);
}

ExportCommand::ExportCommand(OutputHost& host)
    : QObject(&host.window()), m_host(host), m_opener(openInDesktop) {
    const std::pair<QAction*, ExportTarget> commands[] = {
        {host.exportWorkbookAction(), ExportTarget::Workbook},
        {host.exportPdfAction(), ExportTarget::Pdf}};
    for (const auto& [action, target] : commands) {
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, [this, target] { showDialog(target); });
    }
}

ExportDialog* ExportCommand::showDialog(ExportTarget target) {
    // A dialog open for the other target is closed and replaced, because the outline and page
    // colour boxes are enabled only for a workbook.
    if (m_dialog && m_dialog->target() != target) {
        m_dialog->close();
        m_dialog = nullptr;
    }
    if (!m_dialog) {
        // The dialog is built with the current opener, then sized to its contents.
        m_dialog = new ExportDialog(m_host, target, m_opener);
        m_dialog->adjustSize();
    }
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
    return m_dialog;
}

} // namespace zl
