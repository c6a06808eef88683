/*
 * Collects sheets, text boxes and pictures in memory and writes them as a minimal Office Open XML
 * spreadsheet inside a zip archive. Callers add sheets first, then boxes and pictures by sheet
 * index; nothing is serialised until save, which takes the full part list from parts and hands it
 * to writeZip. Each XML part is produced with PartWriter, and several parts must agree by
 * position. Sheet i is worksheet i+1 and rId i+1 in the workbook, and its drawing relation is
 * always rId1. Pictures are numbered across all sheets in parts but per sheet in drawing, and
 * coloured sheets map to cell formats in sheet order.
 */
#include "output/workbookpackage.h"

#include <QDateTime>
#include <QFile>
#include <QXmlStreamWriter>
#include <cmath>
#include <zip.h>

namespace zl {
namespace {

const QString kMainNs = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
const QString kRelNs =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kPackageRelNs =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
const QString kDrawingNs =
    QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing");
const QString kDrawingMainNs =
    QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");
const QString kTypePrefix = QStringLiteral("application/vnd.openxmlformats-");
const QString kRelTypePrefix =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");

// These are the limits spreadsheet applications enforce: 31 characters for a sheet name and 16384
// columns.
constexpr int kMaxSheetName = 31;
constexpr int kLastColumn = 16384;

// Gives RRGGBB in upper case, without the '#' and without alpha; red gives FF0000.
QString hexOf(const QColor& color) {
    return color.name(QColor::HexRgb).mid(1).toUpper();
}

// Rounds to whole units, because drawing offsets and extents must be integers; kEmuPerPoint
// supplies the units per point.
QString emu(double points) {
    return QString::number(std::llround(points * double(kEmuPerPoint)));
}

// A writer into `bytes` that starts the part with the XML declaration.
class PartWriter : public QXmlStreamWriter {
public:
    // The declaration is written on construction, so every part starts with it. Callers finish
    // with writeEndDocument, which also closes any elements still open.
    explicit PartWriter(QByteArray* bytes) : QXmlStreamWriter(bytes) {
        writeStartDocument(QStringLiteral("1.0"), true);
    }
    // type is only the tail, such as "drawing", and is prefixed with the officeDocument
    // relationship namespace.
    void relationship(const QString& id, const QString& type, const QString& target) {
        writeEmptyElement(QStringLiteral("Relationship"));
        writeAttribute(QStringLiteral("Id"), id);
        writeAttribute(QStringLiteral("Type"), kRelTypePrefix + type);
        writeAttribute(QStringLiteral("Target"), target);
    }
    // Writes a DrawingML solid fill, used for shape fills, line colours and text colours alike.
    void colour(const QColor& color) {
        writeStartElement(QStringLiteral("a:solidFill"));
        writeEmptyElement(QStringLiteral("a:srgbClr"));
        writeAttribute(QStringLiteral("val"), hexOf(color));
        writeEndElement();
    }
    // Repeats the anchor's position and size in the shape properties and makes the shape a plain
    // rectangle.
    void place(const QRectF& bounds) {
        writeStartElement(QStringLiteral("a:xfrm"));
        writeEmptyElement(QStringLiteral("a:off"));
        writeAttribute(QStringLiteral("x"), emu(bounds.x()));
        writeAttribute(QStringLiteral("y"), emu(bounds.y()));
        writeEmptyElement(QStringLiteral("a:ext"));
        writeAttribute(QStringLiteral("cx"), emu(bounds.width()));
        writeAttribute(QStringLiteral("cy"), emu(bounds.height()));
        writeEndElement();
        writeStartElement(QStringLiteral("a:prstGeom"));
        writeAttribute(QStringLiteral("prst"), QStringLiteral("rect"));
        writeEmptyElement(QStringLiteral("a:avLst"));
        writeEndElement();
    }
    // An anchor fixed to the sheet's top left corner, not to cells, so
    // that the drawing keeps its place whatever the cells' sizes.
    void startAnchor(const QRectF& bounds) {
        writeStartElement(QStringLiteral("xdr:absoluteAnchor"));
        writeEmptyElement(QStringLiteral("xdr:pos"));
        writeAttribute(QStringLiteral("x"), emu(bounds.x()));
        writeAttribute(QStringLiteral("y"), emu(bounds.y()));
        writeEmptyElement(QStringLiteral("xdr:ext"));
        writeAttribute(QStringLiteral("cx"), emu(bounds.width()));
        writeAttribute(QStringLiteral("cy"), emu(bounds.height()));
    }
    // clientData must be the anchor's last child. The following end element closes the
    // absoluteAnchor opened by startAnchor, so each startAnchor needs one endAnchor once the shape
    // is closed.
    void endAnchor() {
        writeEmptyElement(QStringLiteral("xdr:clientData"));
        writeEndElement();
    }
};

// Near and Far mean left and right across, top and bottom down. The empty string is returned only
// for a value outside the enum.
QString alignmentCode(BoxAlignment alignment, bool vertical) {
    switch (alignment) {
    case BoxAlignment::Near:
        return vertical ? QStringLiteral("t") : QStringLiteral("l");
    case BoxAlignment::Center:
        return QStringLiteral("ctr");
    case BoxAlignment::Far:
        return vertical ? QStringLiteral("b") : QStringLiteral("r");
    }
    return QString();
}

// Size is written in hundredths of a point, so 8 becomes 800. Underline and strike-out appear only
// when set, and the typeface is given for both Latin and complex scripts.
void writeRunProperties(PartWriter& xml, const TextBoxFont& font) {
    xml.writeStartElement(QStringLiteral("a:rPr"));
    xml.writeAttribute(QStringLiteral("lang"), QStringLiteral("ru-RU"));
    xml.writeAttribute(QStringLiteral("sz"), QString::number(std::lround(font.size * 100)));
    xml.writeAttribute(QStringLiteral("b"), font.bold ? QStringLiteral("1") : QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("i"),
                       font.italic ? QStringLiteral("1") : QStringLiteral("0"));
    if (font.underline)
        xml.writeAttribute(QStringLiteral("u"), QStringLiteral("sng"));
    if (font.strikeOut)
        xml.writeAttribute(QStringLiteral("strike"), QStringLiteral("sngStrike"));
    xml.colour(font.color);
    for (const QString& script : {QStringLiteral("a:latin"), QStringLiteral("a:cs")}) {
        xml.writeEmptyElement(script);
        xml.writeAttribute(QStringLiteral("typeface"), font.name);
    }
    xml.writeEndElement();
}

// Writes one anchored text-box shape; id must be unique within the drawing.
void writeTextBox(PartWriter& xml, const TextBox& box, int id) {
    xml.startAnchor(box.bounds);
    xml.writeStartElement(QStringLiteral("xdr:sp"));
    xml.writeAttribute(QStringLiteral("macro"), QString());
    xml.writeAttribute(QStringLiteral("textlink"), QString());
    xml.writeStartElement(QStringLiteral("xdr:nvSpPr"));
    xml.writeEmptyElement(QStringLiteral("xdr:cNvPr"));
    xml.writeAttribute(QStringLiteral("id"), QString::number(id));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("TextBox %1").arg(id));
    xml.writeEmptyElement(QStringLiteral("xdr:cNvSpPr"));
    xml.writeAttribute(QStringLiteral("txBox"), QStringLiteral("1"));
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("xdr:spPr"));
    xml.place(box.bounds);
    // An empty fill means a transparent box.
    if (box.fill)
        xml.colour(*box.fill);
    else
        xml.writeEmptyElement(QStringLiteral("a:noFill"));
    // The line element is always written. Without an outline it is explicitly unfilled, so readers
    // draw no default border.
    xml.writeStartElement(QStringLiteral("a:ln"));
    if (box.outline) {
        // The outline is a 1-point, long-dashed line in the outline colour.
        xml.writeAttribute(QStringLiteral("w"), emu(1));
        xml.colour(*box.outline);
        xml.writeEmptyElement(QStringLiteral("a:prstDash"));
        xml.writeAttribute(QStringLiteral("val"), QStringLiteral("lgDash"));
    } else {
        xml.writeEmptyElement(QStringLiteral("a:noFill"));
    }
    xml.writeEndElement(); // a:ln
    xml.writeEndElement(); // xdr:spPr

    xml.writeStartElement(QStringLiteral("xdr:txBody"));
    // Zero insets and clipping keep the text inside the stored bounds; the vertical anchor comes
    // from box.vertical.
    xml.writeEmptyElement(QStringLiteral("a:bodyPr"));
    xml.writeAttribute(QStringLiteral("vertOverflow"), QStringLiteral("clip"));
    xml.writeAttribute(QStringLiteral("wrap"), QStringLiteral("square"));
    for (const char* inset : {"lIns", "tIns", "rIns", "bIns"})
        xml.writeAttribute(QLatin1String(inset), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("anchor"), alignmentCode(box.vertical, true));
    xml.writeEmptyElement(QStringLiteral("a:lstStyle"));
    // Each line becomes its own paragraph with one run, all sharing the same alignment and font.
    // An empty text still yields one empty paragraph, because split keeps empty parts.
    for (const QString& paragraph : box.text.split(QLatin1Char('\n'))) {
        xml.writeStartElement(QStringLiteral("a:p"));
        xml.writeEmptyElement(QStringLiteral("a:pPr"));
        xml.writeAttribute(QStringLiteral("algn"), alignmentCode(box.horizontal, false));
        xml.writeStartElement(QStringLiteral("a:r"));
        writeRunProperties(xml, box.font);
        xml.writeTextElement(QStringLiteral("a:t"), paragraph);
        xml.writeEndElement(); // a:r
        xml.writeEndElement(); // a:p
    }
    xml.writeEndElement(); // xdr:txBody
    xml.writeEndElement(); // xdr:sp
    xml.endAnchor();
}

// relation is the picture's rId in this drawing's relations part and must follow drawingRelations'
// numbering.
void writePicture(PartWriter& xml, const SheetPicture& picture, int id, int relation) {
    xml.startAnchor(picture.bounds);
    xml.writeStartElement(QStringLiteral("xdr:pic"));
    xml.writeStartElement(QStringLiteral("xdr:nvPicPr"));
    xml.writeEmptyElement(QStringLiteral("xdr:cNvPr"));
    xml.writeAttribute(QStringLiteral("id"), QString::number(id));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("Picture %1").arg(id));
    xml.writeAttribute(QStringLiteral("descr"), picture.name);
    xml.writeStartElement(QStringLiteral("xdr:cNvPicPr"));
    xml.writeEmptyElement(QStringLiteral("a:picLocks"));
    // The aspect ratio is left unlocked and a:stretch below fills the whole rectangle, so the
    // picture takes the stored size exactly.
    xml.writeAttribute(QStringLiteral("noChangeAspect"), QStringLiteral("0"));
    xml.writeEndElement();
    xml.writeEndElement(); // xdr:nvPicPr

    xml.writeStartElement(QStringLiteral("xdr:blipFill"));
    xml.writeStartElement(QStringLiteral("a:blip"));
    xml.writeAttribute(QStringLiteral("r:embed"), QStringLiteral("rId%1").arg(relation));
    // The chosen colour is changed to the same colour at alpha 0, which makes those pixels fully
    // transparent.
    if (picture.transparentColor) {
        xml.writeStartElement(QStringLiteral("a:clrChange"));
        xml.writeStartElement(QStringLiteral("a:clrFrom"));
        xml.writeEmptyElement(QStringLiteral("a:srgbClr"));
        xml.writeAttribute(QStringLiteral("val"), hexOf(*picture.transparentColor));
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("a:clrTo"));
        xml.writeStartElement(QStringLiteral("a:srgbClr"));
        xml.writeAttribute(QStringLiteral("val"), hexOf(*picture.transparentColor));
        xml.writeEmptyElement(QStringLiteral("a:alpha"));
        xml.writeAttribute(QStringLiteral("val"), QStringLiteral("0"));
        xml.writeEndElement();
        xml.writeEndElement(); // a:clrTo
        xml.writeEndElement(); // a:clrChange
    }
    xml.writeEndElement(); // a:blip
    xml.writeStartElement(QStringLiteral("a:stretch"));
    xml.writeEmptyElement(QStringLiteral("a:fillRect"));
    xml.writeEndElement();
    xml.writeEndElement(); // xdr:blipFill

    xml.writeStartElement(QStringLiteral("xdr:spPr"));
    xml.place(picture.bounds);
    xml.writeEndElement();
    xml.writeEndElement(); // xdr:pic
    xml.endAnchor();
}

// Builds a relationships part with a single entry, always rId1; the worksheet's drawing element
// relies on that id.
QByteArray singleRelation(const QString& type, const QString& target) {
    QByteArray bytes;
    PartWriter xml(&bytes);
    xml.writeStartElement(QStringLiteral("Relationships"));
    xml.writeDefaultNamespace(kPackageRelNs);
    xml.relationship(QStringLiteral("rId1"), type, target);
    xml.writeEndDocument();
    return bytes;
}

// The package root points to the workbook part.
QByteArray packageRelations() {
    return singleRelation(QStringLiteral("officeDocument"), QStringLiteral("xl/workbook.xml"));
}

// The time of writing, for every part: an all-zero stamp names no valid
// date, which stricter readers refuse.
zip_fileinfo stampedNow() {
    const QDateTime now = QDateTime::currentDateTime();
    zip_fileinfo info{};
    info.tmz_date.tm_sec = uInt(now.time().second());
    info.tmz_date.tm_min = uInt(now.time().minute());
    info.tmz_date.tm_hour = uInt(now.time().hour());
    info.tmz_date.tm_mday = uInt(now.date().day());
    // Months are zero-based in this struct, so March is stored as 2, while the year goes in as the
    // full year.
    info.tmz_date.tm_mon = uInt(now.date().month() - 1);
    info.tmz_date.tm_year = uInt(now.date().year());
    return info;
}

// Returns an empty string on success or the failure message otherwise. On failure the archive is
// still closed and the file is removed, so no partial workbook is left behind.
QString writeZip(const QString& fileName, const QList<WorkbookPart>& parts) {
    const QString failed = QStringLiteral("Не удалось записать файл %1").arg(fileName);
    zipFile zip = zipOpen64(QFile::encodeName(fileName).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return failed;
    bool ok = true;
    for (const auto& [name, bytes] : parts) {
        const zip_fileinfo info = stampedNow();
        // Once ok is false, the && chain skips every remaining zip call for this part and all
        // later ones.
        ok = ok &&
             zipOpenNewFileInZip64(zip, name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0,
                                   nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0) == ZIP_OK &&
             zipWriteInFileInZip(zip, bytes.constData(), unsigned(bytes.size())) == ZIP_OK &&
             zipCloseFileInZip(zip) == ZIP_OK;
    }
    // zipClose comes first in the expression, so it always runs, even after an earlier failure.
    ok = zipClose(zip, nullptr) == ZIP_OK && ok;
    if (ok)
        return QString();
    QFile::remove(fileName);
    return failed;
}

} // namespace

// Truncates the caption so that caption plus suffix fits kMaxSheetName. For page 12 the suffix "
// (12)" has 5 characters, leaving 26 for the caption. Forbidden characters become underscores, and
// captions alike still differ whenever their page numbers do.
QString sheetNameFor(const QString& tabCaption, int page) {
    const QString suffix = QStringLiteral(" (%1)").arg(page);
    QString caption = tabCaption.left(std::max(0, kMaxSheetName - int(suffix.size())));
    for (QChar& c : caption) {
        if (QStringLiteral(":\\/?*[]").contains(c))
            c = QLatin1Char('_');
    }
    // A sheet name may not begin with an apostrophe.
    if (caption.startsWith(QLatin1Char('\'')))
        caption[0] = QLatin1Char('_');
    return caption + suffix;
}

// Returns the new sheet's index. addTextBox, addPicture and every other per-sheet method take only
// indices returned here.
int WorkbookPackage::addSheet(const QString& name, const std::optional<QColor>& cellColor) {
    m_sheets.append({name, cellColor, {}, {}});
    return int(m_sheets.size()) - 1;
}

void WorkbookPackage::addTextBox(int sheet, const TextBox& box) {
    m_sheets[sheet].boxes.append(box);
}

void WorkbookPackage::addPicture(int sheet, const SheetPicture& picture) {
    m_sheets[sheet].pictures.append(picture);
}

// A sheet gets drawing parts and a drawing reference only when it holds at least one box or
// picture. parts, contentTypes and worksheet all use this same test, so they stay in agreement.
bool WorkbookPackage::hasDrawing(int sheet) const {
    return !m_sheets[sheet].boxes.isEmpty() || !m_sheets[sheet].pictures.isEmpty();
}

// Counts the coloured sheets up to and including this one, matching styles(), which adds one
// format per coloured sheet after format 0. With sheets coloured, plain, coloured, the third gets
// style 2; an uncoloured sheet gets the default 0.
int WorkbookPackage::cellStyleOf(int sheet) const {
    int style = 0;
    for (int i = 0; i <= sheet; ++i) {
        if (m_sheets[i].cellColor)
            ++style;
    }
    return m_sheets[sheet].cellColor ? style : 0;
}

// Builds every part in memory before writing the file.
QString WorkbookPackage::save(const QString& fileName) const {
    return writeZip(fileName, parts());
}

// Lists the fixed parts first. Then each sheet adds its worksheet and, if it draws anything, its
// relations, drawing, drawing relations and images. picture runs across all sheets, and
// drawingRelations receives it before this sheet's images advance it; two pictures on sheet 1 and
// one on sheet 3 give image1, image2 and image3.
QList<WorkbookPart> WorkbookPackage::parts() const {
    QList<WorkbookPart> parts{
        {QStringLiteral("[Content_Types].xml"), contentTypes()},
        {QStringLiteral("_rels/.rels"), packageRelations()},
        {QStringLiteral("xl/workbook.xml"), workbook()},
        {QStringLiteral("xl/_rels/workbook.xml.rels"), workbookRelations()},
        {QStringLiteral("xl/styles.xml"), styles()},
    };
    int picture = 1;
    for (int sheet = 0; sheet < sheetCount(); ++sheet) {
        const int n = sheet + 1;
        parts.append({QStringLiteral("xl/worksheets/sheet%1.xml").arg(n), worksheet(sheet)});
        if (!hasDrawing(sheet))
            continue;
        parts.append({QStringLiteral("xl/worksheets/_rels/sheet%1.xml.rels").arg(n),
                      singleRelation(QStringLiteral("drawing"),
                                     QStringLiteral("../drawings/drawing%1.xml").arg(n))});
        parts.append({QStringLiteral("xl/drawings/drawing%1.xml").arg(n), drawing(sheet)});
        parts.append({QStringLiteral("xl/drawings/_rels/drawing%1.xml.rels").arg(n),
                      drawingRelations(sheet, picture)});
        for (const SheetPicture& shown : m_sheets[sheet].pictures)
            parts.append({QStringLiteral("xl/media/image%1.png").arg(picture++), shown.png});
    }
    return parts;
}

// png is declared by extension because every picture is stored as PNG. Each worksheet, and each
// drawing that exists, gets an override, using the same hasDrawing test as parts.
QByteArray WorkbookPackage::contentTypes() const {
    QByteArray bytes;
    PartWriter xml(&bytes);
    xml.writeStartElement(QStringLiteral("Types"));
    xml.writeDefaultNamespace(
        QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types"));
    const auto byDefault = [&](const QString& extension, const QString& type) {
        xml.writeEmptyElement(QStringLiteral("Default"));
        xml.writeAttribute(QStringLiteral("Extension"), extension);
        xml.writeAttribute(QStringLiteral("ContentType"), type);
    };
    byDefault(QStringLiteral("rels"), kTypePrefix + QStringLiteral("package.relationships+xml"));
    byDefault(QStringLiteral("xml"), QStringLiteral("application/xml"));
    byDefault(QStringLiteral("png"), QStringLiteral("image/png"));
    const auto override = [&](const QString& part, const QString& type) {
        xml.writeEmptyElement(QStringLiteral("Override"));
        xml.writeAttribute(QStringLiteral("PartName"), part);
        xml.writeAttribute(QStringLiteral("ContentType"), kTypePrefix + type);
    };
    override(QStringLiteral("/xl/workbook.xml"),
             QStringLiteral("officedocument.spreadsheetml.sheet.main+xml"));
    override(QStringLiteral("/xl/styles.xml"),
             QStringLiteral("officedocument.spreadsheetml.styles+xml"));
    for (int sheet = 0; sheet < sheetCount(); ++sheet) {
        override(QStringLiteral("/xl/worksheets/sheet%1.xml").arg(sheet + 1),
                 QStringLiteral("officedocument.spreadsheetml.worksheet+xml"));
        if (hasDrawing(sheet))
            override(QStringLiteral("/xl/drawings/drawing%1.xml").arg(sheet + 1),
                     QStringLiteral("officedocument.drawing+xml"));
    }
    xml.writeEndDocument();
    return bytes;
}

// sheetId and rId follow sheet order and must match workbookRelations. The open elements are
// closed by writeEndDocument.
QByteArray WorkbookPackage::workbook() const {
    QByteArray bytes;
    PartWriter xml(&bytes);
    xml.writeStartElement(QStringLiteral("workbook"));
    xml.writeDefaultNamespace(kMainNs);
    xml.writeNamespace(kRelNs, QStringLiteral("r"));
    xml.writeStartElement(QStringLiteral("sheets"));
    for (int sheet = 0; sheet < sheetCount(); ++sheet) {
        xml.writeEmptyElement(QStringLiteral("sheet"));
        xml.writeAttribute(QStringLiteral("name"), m_sheets[sheet].name);
        xml.writeAttribute(QStringLiteral("sheetId"), QString::number(sheet + 1));
        xml.writeAttribute(kRelNs, QStringLiteral("id"), QStringLiteral("rId%1").arg(sheet + 1));
    }
    xml.writeEndDocument();
    return bytes;
}

// Worksheets take rId1 to rIdN in order, and styles takes the next id, so with 3 sheets it is
// rId4.
QByteArray WorkbookPackage::workbookRelations() const {
    QByteArray bytes;
    PartWriter xml(&bytes);
    xml.writeStartElement(QStringLiteral("Relationships"));
    xml.writeDefaultNamespace(kPackageRelNs);
    for (int sheet = 0; sheet < sheetCount(); ++sheet)
        xml.relationship(QStringLiteral("rId%1").arg(sheet + 1), QStringLiteral("worksheet"),
                         QStringLiteral("worksheets/sheet%1.xml").arg(sheet + 1));
    xml.relationship(QStringLiteral("rId%1").arg(sheetCount() + 1), QStringLiteral("styles"),
                     QStringLiteral("styles.xml"));
    xml.writeEndDocument();
    return bytes;
}

// One cell format per coloured sheet, after the default one, each with a
// solid fill of its own after the two fills every style sheet starts with.
QByteArray WorkbookPackage::styles() const {
    // Colours are collected in sheet order, the same order cellStyleOf counts in.
    QList<QColor> colors;
    for (const Sheet& sheet : m_sheets) {
        if (sheet.cellColor)
            colors.append(*sheet.cellColor);
    }
    QByteArray bytes;
    PartWriter xml(&bytes);
    xml.writeStartElement(QStringLiteral("styleSheet"));
    xml.writeDefaultNamespace(kMainNs);
    xml.writeStartElement(QStringLiteral("fonts"));
    xml.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
    xml.writeStartElement(QStringLiteral("font"));
    xml.writeEmptyElement(QStringLiteral("sz"));
    xml.writeAttribute(QStringLiteral("val"), QStringLiteral("11"));
    xml.writeEmptyElement(QStringLiteral("name"));
    xml.writeAttribute(QStringLiteral("val"), QStringLiteral("Calibri"));
    xml.writeEndElement();
    xml.writeEndElement(); // fonts

    xml.writeStartElement(QStringLiteral("fills"));
    // Two fixed fills come first, so the i-th colour is fill i+2.
    xml.writeAttribute(QStringLiteral("count"), QString::number(colors.size() + 2));
    for (const QString& pattern : {QStringLiteral("none"), QStringLiteral("gray125")}) {
        xml.writeStartElement(QStringLiteral("fill"));
        xml.writeEmptyElement(QStringLiteral("patternFill"));
        xml.writeAttribute(QStringLiteral("patternType"), pattern);
        xml.writeEndElement();
    }
    for (const QColor& color : colors) {
        xml.writeStartElement(QStringLiteral("fill"));
        xml.writeStartElement(QStringLiteral("patternFill"));
        xml.writeAttribute(QStringLiteral("patternType"), QStringLiteral("solid"));
        xml.writeEmptyElement(QStringLiteral("fgColor"));
        // Cell fill colours carry an alpha prefix, FF for opaque, unlike the drawing colours.
        xml.writeAttribute(QStringLiteral("rgb"), QStringLiteral("FF") + hexOf(color));
        xml.writeEmptyElement(QStringLiteral("bgColor"));
        xml.writeAttribute(QStringLiteral("indexed"), QStringLiteral("64"));
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement(); // fills

    xml.writeStartElement(QStringLiteral("borders"));
    xml.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
    xml.writeEmptyElement(QStringLiteral("border"));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("cellStyleXfs"));
    xml.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
    xml.writeEmptyElement(QStringLiteral("xf"));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("cellXfs"));
    // Format 0 is the plain default, and format i+1 applies fill i+2.
    xml.writeAttribute(QStringLiteral("count"), QString::number(colors.size() + 1));
    xml.writeEmptyElement(QStringLiteral("xf"));
    for (int i = 0; i < colors.size(); ++i) {
        xml.writeEmptyElement(QStringLiteral("xf"));
        xml.writeAttribute(QStringLiteral("fillId"), QString::number(i + 2));
        xml.writeAttribute(QStringLiteral("applyFill"), QStringLiteral("1"));
    }
    xml.writeEndDocument();
    return bytes;
}

// sheetData is written empty because the sheet has no cells. The drawing reference follows it and
// always uses rId1 from the sheet's single relation.
QByteArray WorkbookPackage::worksheet(int sheet) const {
    QByteArray bytes;
    PartWriter xml(&bytes);
    xml.writeStartElement(QStringLiteral("worksheet"));
    xml.writeDefaultNamespace(kMainNs);
    xml.writeNamespace(kRelNs, QStringLiteral("r"));
    if (const int style = cellStyleOf(sheet)) {
        // Every column's cells take the colour.
        xml.writeStartElement(QStringLiteral("cols"));
        // Colouring every column at the standard width colours the whole grid without writing a
        // single cell.
        xml.writeEmptyElement(QStringLiteral("col"));
        xml.writeAttribute(QStringLiteral("min"), QStringLiteral("1"));
        xml.writeAttribute(QStringLiteral("max"), QString::number(kLastColumn));
        xml.writeAttribute(QStringLiteral("width"), QStringLiteral("9.140625"));
        xml.writeAttribute(QStringLiteral("style"), QString::number(style));
        xml.writeEndElement();
    }
    xml.writeEmptyElement(QStringLiteral("sheetData"));
    if (hasDrawing(sheet)) {
        xml.writeEmptyElement(QStringLiteral("drawing"));
        xml.writeAttribute(kRelNs, QStringLiteral("id"), QStringLiteral("rId1"));
    }
    xml.writeEndDocument();
    return bytes;
}

// Text boxes first, pictures above them, as the page draws them.
QByteArray WorkbookPackage::drawing(int sheet) const {
    QByteArray bytes;
    PartWriter xml(&bytes);
    xml.writeStartElement(QStringLiteral("xdr:wsDr"));
    xml.writeNamespace(kDrawingNs, QStringLiteral("xdr"));
    xml.writeNamespace(kDrawingMainNs, QStringLiteral("a"));
    xml.writeNamespace(kRelNs, QStringLiteral("r"));
    // Shape ids start at 2 and continue from the boxes into the pictures, so each id in the
    // drawing is unique.
    int id = 2;
    for (const TextBox& box : m_sheets[sheet].boxes)
        writeTextBox(xml, box, id++);
    // Picture relations restart at 1 on each sheet, matching drawingRelations.
    int relation = 1;
    for (const SheetPicture& picture : m_sheets[sheet].pictures)
        writePicture(xml, picture, id++, relation++);
    xml.writeEndDocument();
    return bytes;
}

// firstPicture is the package-wide number of this sheet's first image, so rId(i+1) points to image
// firstPicture+i. For example, firstPicture 3 with two pictures gives image3 and image4.
QByteArray WorkbookPackage::drawingRelations(int sheet, int firstPicture) const {
    QByteArray bytes;
    PartWriter xml(&bytes);
    xml.writeStartElement(QStringLiteral("Relationships"));
    xml.writeDefaultNamespace(kPackageRelNs);
    for (int i = 0; i < m_sheets[sheet].pictures.size(); ++i)
        xml.relationship(QStringLiteral("rId%1").arg(i + 1), QStringLiteral("image"),
                         QStringLiteral("../media/image%1.png").arg(firstPicture + i));
    xml.writeEndDocument();
    return bytes;
}

} // namespace zl
