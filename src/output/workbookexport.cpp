/*
 * Turns each saved page of a test into the content of one workbook sheet. build registers one
 * sheet per page before reading any page, so sheet i always belongs to pages[i], then calls
 * exportPage page by page until one fails. exportPage reads the page folder's struct.ini and walks
 * its sections by component type. Labels become TextBox records and image or formula components
 * become SheetPicture records, with all bounds converted to sheet points through kSheetScale.
 * Answer keys are added last, from the page's player facts, and values a section leaves out come
 * from WorkbookDefaults.
 */
#include "output/workbookexport.h"

#include "components/core/component.h"
#include "output/workbookpackage.h"
#include "platform/gui/guiconvert.h"
#include "project/files/cipher.h"
#include "project/files/componentbuffer.h"
#include "project/files/pagedocument.h"
#include "project/files/pagefile.h"
#include "shell/programsettings.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace zl {
namespace {

using Keys = IniFile::SectionReader;

const QColor kOutlineColor(0x80, 0x80, 0x80);
const QColor kAnswerKeyColor(Qt::red);

// Scales both the corner and the size by kSheetScale, so a 100×30 pixel box at (10,20) becomes
// 76×22.8 points at (7.6,15.2).
QRectF sheetBounds(const QRectF& pixels) {
    return QRectF(pixels.topLeft() * kSheetScale, pixels.size() * kSheetScale);
}

// Left and Top fall back to 0 when absent, while Width and Height fall back to the given defaults:
// 0 for labels, the preference sizes for pictures.
QRectF storedBounds(const Keys& keys, int defaultWidth = 0, int defaultHeight = 0) {
    return sheetBounds(QRectF(keys.readInteger(QStringLiteral("Left"), 0),
                              keys.readInteger(QStringLiteral("Top"), 0),
                              keys.readInteger(QStringLiteral("Width"), defaultWidth),
                              keys.readInteger(QStringLiteral("Height"), defaultHeight)));
}

// Maps the stored Alignment value: 2 gives Far and 3 gives Center, and anything else, including
// the default 1, gives Near.
BoxAlignment horizontalOf(int alignment) {
    switch (alignment) {
    case 2:
        return BoxAlignment::Far;
    case 3:
        return BoxAlignment::Center;
    default:
        return BoxAlignment::Near;
    }
}

// Layout uses the opposite order to Alignment: 2 gives Center and 3 gives Far, so the two helpers
// must not be swapped; other values give Near.
BoxAlignment verticalOf(int layout) {
    switch (layout) {
    case 2:
        return BoxAlignment::Center;
    case 3:
        return BoxAlignment::Far;
    default:
        return BoxAlignment::Near;
    }
}

// The colours of a label's text and box.
struct BoxColors {
    // Each colour is read from its key, and the plain value next to the key is used when that key
    // is absent.
    QString textKey;
    int text = 0;
    QString fillKey;
    int fill = 0xFFFFFF;
};

// Serves TTextLabel, TTextAnswer and TExtTextLabel alike. Captions are stored enciphered, so the
// default caption is enciphered before decipherText runs. Carriage returns are removed so that
// writeTextBox's split on line feeds yields exactly one paragraph per line.
TextBox labelBox(const Keys& keys, const BoxColors& colors, bool outlines) {
    TextBox box;
    box.bounds = storedBounds(keys);
    box.text = decipherText(keys.readString(QStringLiteral("Caption"),
                                            encipherText(QStringLiteral("Ошибка"))))
                   .remove(QLatin1Char('\r'));
    box.font.name = keys.readString(QStringLiteral("FontName"), QStringLiteral("MS Sans Serif"));
    box.font.size = keys.readInteger(QStringLiteral("FontSize"), 8);
    box.font.bold = keys.readBool(QStringLiteral("FontStylefsBold"), false);
    box.font.italic = keys.readBool(QStringLiteral("FontStylefsItalic"), false);
    box.font.underline = keys.readBool(QStringLiteral("FontStylefsUnderline"), false);
    box.font.strikeOut = keys.readBool(QStringLiteral("FontStylefsStrikeOut"), false);
    box.font.color = toQColor(keys.readInteger(colors.textKey, colors.text));
    // A transparent label leaves box.fill empty, which the package writes as a:noFill.
    if (!keys.readBool(QStringLiteral("Transparent"), false))
        box.fill = toQColor(keys.readInteger(colors.fillKey, colors.fill));
    // The outline is a dashed frame in kOutlineColor and is drawn only when the export options ask
    // for it.
    if (outlines)
        box.outline = kOutlineColor;
    box.horizontal = horizontalOf(keys.readInteger(QStringLiteral("Alignment"), 1));
    box.vertical = verticalOf(keys.readInteger(QStringLiteral("Layout"), 1));
    return box;
}

// The picture a component names, read from its page folder as PNG; nothing
// when the name is no bare file name or the file is no picture.
std::optional<QByteArray> pagePicture(const QString& folder, const QString& name) {
    if (!isBareFileName(name))
        return std::nullopt;
    // Any format QImage can load is accepted, then re-encoded as PNG, the only image type the
    // package declares.
    const QImage image(QDir(folder).filePath(name));
    if (image.isNull())
        return std::nullopt;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return std::nullopt;
    return png;
}

// Tells image and formula components apart. formula selects the BGColor transparency colour, and
// the defaults apply when a section omits Transparent, Width or Height.
struct PictureRule {
    bool formula = false;
    bool defaultTransparent = false;
    int defaultWidth = 0;
    int defaultHeight = 0;
};

// Returns nothing when the named file is unusable; exportPage then records the object as skipped
// and keeps going.
std::optional<SheetPicture> pictureOf(const Keys& keys, const QString& folder,
                                      const PictureRule& rule) {
    const QString name = keys.readString(QStringLiteral("Image"), QStringLiteral("C:\\"));
    const std::optional<QByteArray> png = pagePicture(folder, name);
    if (!png)
        return std::nullopt;
    SheetPicture picture;
    picture.png = *png;
    picture.name = name;
    picture.bounds = storedBounds(keys, rule.defaultWidth, rule.defaultHeight);
    // Other pictures use white as the transparent colour. The colour is later written as a change
    // to fully transparent.
    if (keys.readBool(QStringLiteral("Transparent"), rule.defaultTransparent)) {
        // A formula's snapshot is drawn on its own background colour.
        picture.transparentColor = rule.formula
                                       ? toQColor(keys.readInteger(QStringLiteral("BGColor"), 0))
                                       : QColor(Qt::white);
    }
    return picture;
}

// Puts the key 4 pixels right of the answer, 60 pixels wide, with its height clamped to 16–24. For
// example, an answer at (100,50) sized 80×40 gives a key at (184,50) sized 60×24 before scaling.
TextBox answerKeyBox(const AnswerFact& answer, const QString& text) {
    TextBox box;
    const QRect& bounds = answer.bounds;
    box.bounds = sheetBounds(QRectF(bounds.x() + bounds.width() + 4, bounds.y(), 60,
                                    std::max(16, std::min(bounds.height(), 24))));
    box.text = text;
    box.font.name = QStringLiteral("Arial");
    box.font.size = 8;
    box.font.bold = true;
    box.font.color = kAnswerKeyColor;
    box.vertical = BoxAlignment::Center;
    return box;
}

} // namespace

// Copies only the preference values that a page file may leave out.
WorkbookDefaults workbookDefaultsOf(const ProgramSettings& settings) {
    WorkbookDefaults defaults;
    defaults.flashingColor = settings.extTextLabel.firstColor;
    defaults.flashingBackground = settings.extTextLabel.firstBackground;
    defaults.pictureTransparent = settings.imageLabel.transparent;
    defaults.pictureWidth = settings.general.defWidth;
    defaults.pictureHeight = settings.general.defHeight;
    return defaults;
}

WorkbookExport::WorkbookExport(const ExportOptions& options, const WorkbookDefaults& defaults,
                               const QColor& pageColor)
    : m_options(options), m_defaults(defaults), m_pageColor(pageColor) {}

WorkbookOutcome WorkbookExport::build(const QList<ExportPage>& pages,
                                      WorkbookPackage& package) const {
    // When the page-colour option is off, no sheet gets a cell colour, so styles.xml gets no extra
    // formats.
    const std::optional<QColor> cellColor =
        m_options.pageColor ? std::optional<QColor>(m_pageColor) : std::nullopt;
    // All sheets exist before any page is read. A stop therefore still leaves named but empty
    // sheets for the pages after it.
    for (const ExportPage& page : pages)
        package.addSheet(sheetNameFor(page.tabCaption, page.number), cellColor);
    WorkbookOutcome outcome;
    for (int i = 0; i < pages.size(); ++i) {
        // The first failing page ends the export, and the outcome keeps that page's stop message.
        if (!exportPage(pages[i], i, package, outcome))
            break;
    }
    return outcome;
}

bool WorkbookExport::exportPage(const ExportPage& page, int sheet, WorkbookPackage& package,
                                WorkbookOutcome& outcome) const {
    // A page never saved has no folder: it holds nothing.
    if (!QFileInfo(page.folder).isDir())
        return true;
    PageDocument document;
    // Any read failure is reported as a missing struct.ini and stops the export here.
    if (!document.readFolder(page.folder)) {
        outcome.stopMessage = QStringLiteral("Файл %1/struct.ini не найден!").arg(page.folder);
        return false;
    }
    const PageContent content = readPage(page.number, document);
    // A page written by another program version stops the whole export at that page.
    if (!content.versionOk) {
        outcome.stopMessage =
            QStringLiteral(
                "Страница %1 записана другой версией программы, экспорт остановлен на ней.")
                .arg(page.number);
        return false;
    }
    const IniFile& ini = document.structIni;
    // Plain labels use FontColor and Color, defaulting to black text on white; flashing labels use
    // their first colours, defaulting to the preferences.
    const BoxColors labelColors{QStringLiteral("FontColor"), 0, QStringLiteral("Color"), 0xFFFFFF};
    const BoxColors flashingColors{QStringLiteral("FirstColor"), m_defaults.flashingColor,
                                   QStringLiteral("FirstBGroundColor"),
                                   m_defaults.flashingBackground};
    PictureRule pictureRule{false, m_defaults.pictureTransparent, m_defaults.pictureWidth,
                            m_defaults.pictureHeight};
    PictureRule formulaRule = pictureRule;
    formulaRule.formula = true;
    const bool answers = m_options.answersShown();

    // Sections are handled in struct.ini order. Answer components count only when answers are
    // shown, and every other type is ignored.
    for (const SectionType& section : content.sections) {
        const Keys keys = ini.sectionReader(QString::number(section.index));
        const QString& type = section.typeName;
        std::optional<SheetPicture> picture;
        if (type == QLatin1String("TTextLabel") ||
            (answers && type == QLatin1String("TTextAnswer"))) {
            package.addTextBox(sheet, labelBox(keys, labelColors, m_options.outlines));
            continue;
        }
        if (type == QLatin1String("TExtTextLabel")) {
            package.addTextBox(sheet, labelBox(keys, flashingColors, m_options.outlines));
            continue;
        }
        if (type == QLatin1String("TImageLabel") ||
            (answers && type == QLatin1String("TImageAnswer")))
            picture = pictureOf(keys, page.folder, pictureRule);
        else if (type == QLatin1String("TFormula") ||
                 (answers && type == QLatin1String("TFormulaAnswer")))
            picture = pictureOf(keys, page.folder, formulaRule);
        else
            continue;
        // Only pictures that could not be read land in skipped, tagged with the page number and
        // section index.
        if (picture)
            package.addPicture(sheet, *picture);
        else
            outcome.skipped.append(
                QStringLiteral("страница %1, объект %2").arg(page.number).arg(section.index));
    }
    // Keys come from loadPage's facts, not from struct.ini, and an empty key text adds no box for
    // that answer.
    if (answers) {
        const PlayerPageFacts facts = loadPage(page.folder, page.number).facts;
        for (const AnswerFact& answer : facts.answers) {
            const QString key = answerKeyText(m_options, facts.kind, answer);
            if (!key.isEmpty())
                package.addTextBox(sheet, answerKeyBox(answer, key));
        }
    }
    return true;
}

} // namespace zl
