#pragma once

#include "output/exportoptions.h"
#include "project/model/pagegeometry.h"

#include <QString>

class QPainter;
class QWidget;

namespace zl {

// The strip under each drawn page that names the test and the page.
constexpr int kPdfFooterHeight = 20;

// What a drawn page shows besides its own components.
struct PdfLayout {
    PageGeometry geometry;
    QString bandFolder; // the header and footer band's folder
    QString testName;
};

// The footer of page `page` of `count`.
QString pdfFooterText(const QString& testName, int page, int count);

// Draws every page of the test into a PDF for printing, each as the player
// shows it: the band over the page, the components the respondent sees
// (answers without the respondent's marks, or with the answer key the
// options ask for), one PDF page per test page in the page's proportions,
// and a footer naming the test, the page and the page count.
class PdfExport {
public:
    PdfExport(const ExportOptions& options, const PdfLayout& layout);

    // An empty text on success, otherwise why the file was not written.
    QString write(const QString& fileName, const QList<ExportPage>& pages) const;

private:
    void drawPage(QPainter& painter, const ExportPage& page, int count) const;
    // The form as the player would show it: the band, then the page.
    LoadedPage fillCanvas(QWidget* canvas, const QString& folder, int page) const;

    ExportOptions m_options;
    PdfLayout m_layout;
};

} // namespace zl
