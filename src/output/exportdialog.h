#pragma once

#include "output/exportoptions.h"

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <functional>

class QCheckBox;

namespace zl {

class OutputHost;

// Where the pages go: a workbook with a sheet per page, or a PDF to print.
enum class ExportTarget { Workbook, Pdf };

// Opens a written file in the desktop's program for it; false when none
// could be started.
using FileOpener = std::function<bool(const QString& fileName)>;

// "Параметры экспорта": the look of the exported pages, and the export
// itself on "Экспорт".
class ExportDialog : public QDialog {
    Q_OBJECT
public:
    ExportDialog(OutputHost& host, ExportTarget target, FileOpener opener);

    ExportTarget target() const { return m_target; }
    ExportOptions options() const;
    void setOptions(const ExportOptions& options);

    // "Экспорт": stores the current page, asks for the file, writes it and
    // opens it; the dialog closes unless the author cancelled the file.
    void runExport();

private:
    // An empty text on success, otherwise why the file was not written.
    QString writeWorkbook(const QString& fileName, const QList<ExportPage>& pages);
    QString writePdf(const QString& fileName, const QList<ExportPage>& pages);

    OutputHost& m_host;
    ExportTarget m_target;
    FileOpener m_opener;
    QCheckBox* m_outlines;
    QCheckBox* m_answerPoints;
    QCheckBox* m_answerOrder;
    QCheckBox* m_answerSelection;
    QCheckBox* m_pageColor;
};

// "Экспорт страниц в Excel" and "Экспорт в PDF...": one export dialog at a
// time.
class ExportCommand : public QObject {
    Q_OBJECT
public:
    explicit ExportCommand(OutputHost& host);

    // The desktop's program by default.
    void setOpener(FileOpener opener) { m_opener = std::move(opener); }

    // Shows the dialog for the target, in place of one open for the other.
    ExportDialog* showDialog(ExportTarget target);
    ExportDialog* dialog() const { return m_dialog; }

private:
    OutputHost& m_host;
    FileOpener m_opener;
    QPointer<ExportDialog> m_dialog;
};

} // namespace zl
