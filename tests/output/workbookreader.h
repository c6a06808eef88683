/*
 * Reads a written workbook file back for tests. zipParts unpacks every archive member into a map
 * from name to bytes. ReadWorkbook keeps that map, takes the sheet names from xl/workbook.xml in
 * document order, and looks up numbered sheet and drawing parts in it. drawingOf walks one drawing
 * part as an XML stream, keeping a stack of open element names; it starts a Drawn at each
 * absoluteAnchor and fills the newest one from the elements below it. zipPartDates opens the
 * archive a second time just to read each member's stored date.
 */
#pragma once

// Reads a written workbook back: its zip parts, its sheets in order and the
// drawings on each sheet as the spreadsheet program would find them.

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <unzip.h>

namespace zl::test {

// Every part of the zip archive by name; empty when it is no zip archive.
inline QMap<QString, QByteArray> zipParts(const QString& fileName) {
    QMap<QString, QByteArray> parts;
    // The name is passed in the local 8-bit encoding; a null handle (no file, or not an archive)
    // gives the empty map.
    unzFile zip = unzOpen64(QFile::encodeName(fileName).constData());
    if (!zip)
        return parts;
    // The loop stops at the first member that cannot be described, opened or fully read, so a
    // damaged archive yields the parts read before it rather than nothing.
    for (int more = unzGoToFirstFile(zip); more == UNZ_OK; more = unzGoToNextFile(zip)) {
        char name[512];
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) !=
                UNZ_OK ||
            unzOpenCurrentFile(zip) != UNZ_OK)
            break;
        // The buffer is sized from the member's declared uncompressed size and filled by one read
        // call; any shorter count or negative error code fails the size check below and ends the
        // loop.
        QByteArray bytes(qsizetype(info.uncompressed_size), '\0');
        const int read = unzReadCurrentFile(zip, bytes.data(), unsigned(bytes.size()));
        unzCloseCurrentFile(zip);
        if (read != bytes.size())
            break;
        // With duplicate member names, QMap::insert keeps the later one.
        parts.insert(QString::fromUtf8(name), bytes);
    }
    unzClose(zip);
    return parts;
}

// The date each part of the zip archive carries, in the archive's order.
inline QList<QDate> zipPartDates(const QString& fileName) {
    QList<QDate> dates;
    unzFile zip = unzOpen64(QFile::encodeName(fileName).constData());
    if (!zip)
        return dates;
    for (int more = unzGoToFirstFile(zip); more == UNZ_OK; more = unzGoToNextFile(zip)) {
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            break;
        const tm_unz& date = info.tmu_date;
        // tm_mon counts months from 0, so 1 is added: tm_mon 0 becomes January for QDate.
        dates.append(QDate(int(date.tm_year), int(date.tm_mon) + 1, int(date.tm_mday)));
    }
    unzClose(zip);
    return dates;
}

// One text box or picture of a drawing.
struct Drawn {
    QString kind; // "sp" or "pic"
    // Comes from the xfrm off and ext elements, while anchor comes from absoluteAnchor's pos and
    // ext, so a test can compare both placements.
    QRect emu;    // from the shape's own transform
    QRect anchor; // from its anchor
    // Each a:t element adds one entry, so several runs in one paragraph also end up on separate
    // lines; pictures keep this empty.
    QString text; // paragraphs joined by "\n"
    QString fill; // colour, "none" or empty
    QString line; // colour, "none" or empty
    QString dash;
    QString fontName;
    // Taken from rPr's sz attribute; a missing attribute gives 0.
    int fontSize = 0; // hundredths of a point
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    // Set only by an srgbClr under rPr that is not inside spPr.
    QString fontColor;
    QString horizontal;
    QString vertical;
    QString description;
    // The srgbClr found directly under clrFrom.
    QString transparentColor;
};

// Elements before the first absoluteAnchor are skipped, and only absoluteAnchor starts an entry.
// Empty or unreadable XML gives an empty list.
inline QList<Drawn> drawingOf(const QByteArray& xml) {
    QList<Drawn> drawn;
    QXmlStreamReader reader(xml);
    // A stack of local element names (prefixes dropped by name()), pushed at each start element
    // and popped at each end element.
    QStringList path;
    QStringList paragraphs;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement()) {
            // The text is stored whenever an sp closes, joining every t collected since the
            // current anchor began.
            if (reader.name() == u"sp" && !drawn.isEmpty())
                drawn.last().text = paragraphs.join('\n');
            path.removeLast();
            continue;
        }
        if (!reader.isStartElement())
            continue;
        const QString name = reader.name().toString();
        const QString parent = path.isEmpty() ? QString() : path.last();
        path.append(name);
        const QXmlStreamAttributes a = reader.attributes();
        const auto attr = [&](const char* key) { return a.value(QLatin1String(key)).toString(); };
        if (name == u"absoluteAnchor") {
            drawn.append(Drawn{});
            paragraphs.clear();
        } else if (drawn.isEmpty()) {
            // The name was already pushed, so the matching end element's pop stays balanced.
            continue;
        }
        Drawn& d = drawn.last();
        // This checks the whole path, so a colour nested deeper, for example
        // spPr/solidFill/srgbClr, still counts as shape properties.
        const bool inShapeProperties = path.contains(QStringLiteral("spPr"));
        if (name == u"sp" || name == u"pic")
            d.kind = name;
        else if (name == u"pos")
            d.anchor.moveTo(attr("x").toInt(), attr("y").toInt());
        else if (name == u"ext" && parent == u"absoluteAnchor")
            d.anchor.setSize({attr("cx").toInt(), attr("cy").toInt()});
        else if (name == u"off")
            d.emu.moveTo(attr("x").toInt(), attr("y").toInt());
        else if (name == u"ext" && parent == u"xfrm")
            d.emu.setSize({attr("cx").toInt(), attr("cy").toInt()});
        else if (name == u"noFill" && parent == u"spPr")
            d.fill = "none";
        else if (name == u"noFill" && parent == u"ln")
            d.line = "none";
        else if (name == u"srgbClr" && inShapeProperties && path.contains(QStringLiteral("ln")))
            d.line = attr("val");
        else if (name == u"srgbClr" && inShapeProperties)
            d.fill = attr("val");
        else if (name == u"prstDash")
            d.dash = attr("val");
        else if (name == u"srgbClr" && path.contains(QStringLiteral("rPr")))
            d.fontColor = attr("val");
        else if (name == u"srgbClr" && parent == u"clrFrom")
            d.transparentColor = attr("val");
        else if (name == u"rPr") {
            // Every rPr overwrites all five values, so the last run's properties win; absent
            // attributes read as 0 or false.
            d.fontSize = attr("sz").toInt();
            d.bold = attr("b") == u"1";
            d.italic = attr("i") == u"1";
            d.underline = attr("u") == u"sng";
            d.strike = attr("strike") == u"sngStrike";
        } else if (name == u"latin")
            d.fontName = attr("typeface");
        else if (name == u"pPr")
            d.horizontal = attr("algn");
        else if (name == u"bodyPr")
            d.vertical = attr("anchor");
        else if (name == u"cNvPr")
            d.description = attr("descr");
        else if (name == u"t")
            paragraphs.append(reader.readElementText()), path.removeLast();
    }
    return drawn;
}

// A workbook as read back.
struct ReadWorkbook {
    QMap<QString, QByteArray> parts;
    // One entry per sheet element of xl/workbook.xml, in document order; empty when that part is
    // missing.
    QStringList sheetNames;

    explicit ReadWorkbook(const QString& fileName) : parts(zipParts(fileName)) {
        QXmlStreamReader reader(parts.value("xl/workbook.xml"));
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"sheet")
                sheetNames.append(reader.attributes().value("name").toString());
        }
    }
    // The drawings of sheet `n` (from 1), in drawing order.
    QList<Drawn> drawings(int n) const {
        // The part name is built from n alone: n = 2 reads xl/drawings/drawing2.xml. A missing
        // part gives an empty list.
        return drawingOf(parts.value(QStringLiteral("xl/drawings/drawing%1.xml").arg(n)));
    }
    QByteArray sheet(int n) const {
        // Same numbering for sheets; a missing part gives an empty QByteArray.
        return parts.value(QStringLiteral("xl/worksheets/sheet%1.xml").arg(n));
    }
};

} // namespace zl::test
