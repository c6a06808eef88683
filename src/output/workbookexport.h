#pragma once

#include "output/exportoptions.h"

#include <QColor>
#include <QStringList>
#include <optional>

namespace zl {

class ProgramSettings;
class WorkbookPackage;

// Positions and sizes on a page are pixels; on a sheet they are points,
// drawn a little smaller than the page, as the sheets always were.
constexpr double kSheetScale = 0.76;

// The values a page file may leave to the editor's preferences.
struct WorkbookDefaults {
    int flashingColor = 0;
    int flashingBackground = 0xFFFFFF;
    bool pictureTransparent = false;
    int pictureWidth = 100;
    int pictureHeight = 30;
};

WorkbookDefaults workbookDefaultsOf(const ProgramSettings& settings);

// How an export went. A stop leaves the sheets of the pages before it.
struct WorkbookOutcome {
    QString stopMessage; // why the export stopped before the last page
    QStringList skipped; // objects that could not be put on their sheet
};

// Draws every page of the test as a sheet of a workbook: one sheet per page
// in page order, text labels and flashing labels as text boxes, pictures and
// formulas as pictures; with the answer options, the answers too, each with
// its key beside it.
class WorkbookExport {
public:
    WorkbookExport(const ExportOptions& options, const WorkbookDefaults& defaults,
                   const QColor& pageColor);

    WorkbookOutcome build(const QList<ExportPage>& pages, WorkbookPackage& package) const;

private:
    // False when the export stops at this page.
    bool exportPage(const ExportPage& page, int sheet, WorkbookPackage& package,
                    WorkbookOutcome& outcome) const;

    ExportOptions m_options;
    WorkbookDefaults m_defaults;
    QColor m_pageColor;
};

} // namespace zl
