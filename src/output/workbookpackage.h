#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>
#include <optional>

namespace zl {

// Positions and sizes on a sheet are given in points; the drawing parts
// store English metric units.
constexpr qint64 kEmuPerPoint = 12700;

struct TextBoxFont {
    QString name;
    double size = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QColor color = Qt::black;
};

enum class BoxAlignment { Near, Center, Far };

// A rectangle with text on a sheet.
struct TextBox {
    QRectF bounds; // points
    QString text;  // paragraphs separated by "\n"
    TextBoxFont font;
    std::optional<QColor> fill; // none: transparent
    std::optional<QColor> outline;
    BoxAlignment horizontal = BoxAlignment::Near;
    BoxAlignment vertical = BoxAlignment::Near;
};

// An inserted picture on a sheet, stretched to its bounds.
struct SheetPicture {
    QRectF bounds;  // points
    QByteArray png; // the picture as a PNG file
    QString name;   // the file it came from, kept as the picture's description
    std::optional<QColor> transparentColor;
};

// A file of the workbook's zip archive.
struct WorkbookPart {
    QString name;
    QByteArray bytes;
};

// An .xlsx workbook of sheets that hold drawings only: text boxes and
// pictures placed at absolute positions, the cells optionally coloured.
// Everything is held in memory until save().
class WorkbookPackage {
public:
    // Returns the new sheet's index. The name must already be valid.
    int addSheet(const QString& name, const std::optional<QColor>& cellColor = std::nullopt);
    void addTextBox(int sheet, const TextBox& box);
    void addPicture(int sheet, const SheetPicture& picture);

    int sheetCount() const { return int(m_sheets.size()); }

    // Writes the workbook; an empty text on success, otherwise why it failed.
    QString save(const QString& fileName) const;

private:
    struct Sheet {
        QString name;
        std::optional<QColor> cellColor;
        QList<TextBox> boxes;
        QList<SheetPicture> pictures;
    };
    QList<WorkbookPart> parts() const;
    QByteArray contentTypes() const;
    QByteArray workbook() const;
    QByteArray workbookRelations() const;
    QByteArray styles() const;
    QByteArray worksheet(int sheet) const;
    QByteArray drawing(int sheet) const;
    QByteArray drawingRelations(int sheet, int firstPicture) const;
    // The cell style (index into the style sheet's cell formats) of a sheet.
    int cellStyleOf(int sheet) const;
    bool hasDrawing(int sheet) const;

    QList<Sheet> m_sheets;
};

// The name of sheet `page` of `pageCount`: the page tab's caption followed
// by " (page)", made valid for a sheet. Characters a sheet name cannot hold
// become "_", and the caption is shortened so that the name fits 31
// characters with its page number kept, which also keeps the names unique.
QString sheetNameFor(const QString& tabCaption, int page);

} // namespace zl
