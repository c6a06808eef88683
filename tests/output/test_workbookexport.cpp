/*
 * Checks the workbook export, which turns a project's page folders into an xlsx package with one
 * sheet per page. PageFiles writes page struct.ini files and pictures as the editor would, so no
 * editor window is needed. exportPages runs WorkbookExport over those pages and saves the package
 * to book.xlsx, keeping the outcome (stop message, skipped objects). The tests read the result
 * back with ReadWorkbook and compare drawn shapes, pictures, styles and sheet names. The last test
 * converts the file with the spreadsheet program when it is installed.
 */
#include "output/workbookreader.h"

#include "output/exportoptions.h"
#include "output/workbookexport.h"
#include "output/workbookpackage.h"
#include "platform/inifile.h"
#include "project/files/cipher.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace zl;
using namespace zl::test;

namespace {

using Keys = QList<std::pair<QString, QString>>;

// A project's page folders written as the editor writes them.
class PageFiles {
public:
    QString folder(int page) const {
        // Page folders sit under question/<page> in the temporary root. Page numbers start at 1.
        return m_dir.filePath(QStringLiteral("question/%1").arg(page));
    }

    // Adds a component section to page `page` and returns its index.
    int add(int page, const QString& type, const Keys& keys) {
        IniFile& ini = file(page);
        // AllComponents is both the count of components and the next free section index. The first
        // component goes into section "0" and the count becomes 1.
        const int index = ini.readInteger("Info", "AllComponents", 0);
        ini.writeString(QString::number(index), "Type", type);
        for (const auto& [key, value] : keys)
            ini.writeString(QString::number(index), key, value);
        ini.writeInteger("Info", "AllComponents", index + 1);
        return index;
    }
    void setVersion(int page, const QString& version) {
        // Versions other than the default "2.0" are what the version check in the export reacts
        // to.
        file(page).writeString("Info", "Version", version);
    }
    // A red picture of the size in the page folder.
    void addPicture(int page, const QString& name, QSize size = {20, 10}) {
        // Creates the folder itself, so a picture can be added before any component on that page.
        QDir().mkpath(folder(page));
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        // The file format follows the extension of the given name.
        QVERIFY(image.save(QDir(folder(page)).filePath(name)));
    }
    QString root() const { return m_dir.path(); }

    QList<ExportPage> pages(const QStringList& tabs) {
        // The page files are kept only in memory until now, so they have to be saved before the
        // export reads them.
        for (auto it = m_files.begin(); it != m_files.end(); ++it)
            it->save();
        QList<ExportPage> pages;
        // Every tab gets a page numbered from 1, even when nothing was written for it. Such a page
        // has no folder.
        for (int n = 1; n <= tabs.size(); ++n)
            pages.append({n, folder(n), tabs[n - 1]});
        return pages;
    }

private:
    IniFile& file(int page) {
        // The first use of a page creates its folder and struct.ini, with Version 2.0. Later calls
        // return the same in-memory file.
        if (!m_files.contains(page)) {
            QDir().mkpath(folder(page));
            m_files.insert(page, IniFile(QDir(folder(page)).filePath("struct.ini")));
            m_files[page].writeString("Info", "Version", "2.0");
        }
        return m_files[page];
    }

    QTemporaryDir m_dir;
    QMap<int, IniFile> m_files;
};

Keys labelKeys(const QString& caption, const QRect& bounds, const Keys& more = {}) {
    // Captions are stored enciphered, just as the editor stores them.
    Keys keys{{"Caption", encipherText(caption)},
              {"Left", QString::number(bounds.x())},
              {"Top", QString::number(bounds.y())},
              {"Width", QString::number(bounds.width())},
              {"Height", QString::number(bounds.height())}};
    return keys + more;
}

Keys pictureKeys(const QString& name, const QRect& bounds, const Keys& more = {}) {
    Keys keys{{"Image", name},
              {"Left", QString::number(bounds.x())},
              {"Top", QString::number(bounds.y())},
              {"Width", QString::number(bounds.width())},
              {"Height", QString::number(bounds.height())}};
    return keys + more;
}

// Page pixels as sheet points, in the drawing's units.
QRect emuOf(const QRect& pixels) {
    // Each pixel value is scaled to sheet points and then to drawing units, rounded to the nearest
    // integer. For example, 100 pixels becomes 76 points, which is 965200 units.
    const auto emu = [](int v) { return int(std::llround(v * kSheetScale * kEmuPerPoint)); };
    return QRect(emu(pixels.x()), emu(pixels.y()), emu(pixels.width()), emu(pixels.height()));
}

struct Written {
    WorkbookOutcome outcome;
    QString file;
};

Written exportPages(PageFiles& files, const QStringList& tabs, const ExportOptions& options = {},
                    const WorkbookDefaults& defaults = {}) {
    WorkbookPackage package;
    Written written;
    // This colour is the page colour that the cells take only when options.pageColor is set.
    written.outcome = WorkbookExport(options, defaults, QColor(0x33, 0x66, 0x99))
                          .build(files.pages(tabs), package);
    written.file = QDir(files.root()).filePath("book.xlsx");
    // save returns an empty string on success and an error text otherwise. The error is only
    // logged, so the test fails on reading the file.
    const QString error = package.save(written.file);
    if (!error.isEmpty())
        qWarning("%s", qPrintable(error));
    return written;
}

} // namespace

class TestWorkbookExport : public QObject {
    Q_OBJECT

private slots:
    void sheetNames_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "1" << 1 << "1 (1)";
        // Each character that a sheet name cannot hold becomes '_'.
        QTest::newRow("forbidden characters") << "a:b/c\\d?e*f[g]h" << 2 << "a_b_c_d_e_f_g_h (2)";
        QTest::newRow("too long keeps the number")
            << QString(40, 'x') << 12 << QString(26, 'x') + " (12)";
        // A leading apostrophe is replaced by '_', as forbidden characters are.
        QTest::newRow("leading apostrophe") << "'Тест" << 3 << "_Тест (3)";
        // An empty caption still gets its number, leaving a leading space.
        QTest::newRow("empty") << "" << 4 << " (4)";
    }
    void sheetNames() {
        QFETCH(QString, caption);
        QFETCH(int, page);
        QFETCH(QString, name);
        QCOMPARE(sheetNameFor(caption, page), name);
        QVERIFY(name.size() <= 31);
    }

    void oneSheetPerPageInPageOrder() {
        PageFiles files;
        for (int page = 1; page <= 3; ++page)
            files.add(page, "TTextLabel", labelKeys(QString::number(page), {10, 10, 50, 20}));
        const Written written = exportPages(files, {"1", "2", "3"});
        const ReadWorkbook book(written.file);
        QCOMPARE(book.sheetNames, QStringList({"1 (1)", "2 (2)", "3 (3)"}));
        for (int page = 1; page <= 3; ++page)
            QCOMPARE(book.drawings(page).value(0).text, QString::number(page));
    }

    // Every part carries the day it was written: readers refuse the zero date.
    void everyPartIsDated() {
        PageFiles files;
        files.add(1, "TTextLabel", labelKeys("1", {10, 10, 50, 20}));
        const QDate before = QDate::currentDate();
        const Written written = exportPages(files, {"1"});
        // Reads the stored date of every entry in the zip archive.
        const QList<QDate> dates = zipPartDates(written.file);
        QVERIFY(!dates.isEmpty());
        // The window runs from just before the export to just after it, so a run that crosses
        // midnight still passes.
        for (const QDate& date : dates)
            QVERIFY2(date.isValid() && date >= before && date <= QDate::currentDate(),
                     qPrintable(date.toString(Qt::ISODate)));
    }

    // Names cut to the length a sheet allows stay apart by their numbers.
    void longEqualCaptionsStayUnique() {
        PageFiles files;
        // Forty equal characters, so that after cutting only the number suffix keeps the three
        // names apart.
        const QString tab(40, QChar(0x0416));
        const Written written = exportPages(files, {tab, tab, tab});
        const ReadWorkbook book(written.file);
        QCOMPARE(book.sheetNames.size(), 3);
        QCOMPARE(QSet<QString>(book.sheetNames.begin(), book.sheetNames.end()).size(), 3);
        QVERIFY(book.sheetNames[2].endsWith(" (3)"));
    }

    void labelBoxIsPlacedInPoints_data() {
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("example") << QRect(100, 50, 200, 100);
        QTest::newRow("corner") << QRect(0, 0, 10, 10);
        QTest::newRow("far") << QRect(1000, 700, 333, 77);
    }
    void labelBoxIsPlacedInPoints() {
        QFETCH(QRect, pixels);
        PageFiles files;
        files.add(1, "TTextLabel", labelKeys("Надпись", pixels));
        const ReadWorkbook book(exportPages(files, {"1"}).file);
        const Drawn box = book.drawings(1).value(0);
        QCOMPARE(box.kind, "sp");
        // Both the shape's own offset and size and its anchor on the sheet equal the converted
        // rectangle.
        QCOMPARE(box.emu, emuOf(pixels));
        QCOMPARE(box.anchor, emuOf(pixels));
    }

    void aLongCaptionIsWrittenWhole() {
        QString caption;
        // 600 characters cycling through 32 letters: a caption much longer than a short buffer
        // would hold.
        for (int i = 0; i < 600; ++i)
            caption += QChar(u'а' + i % 32);
        PageFiles files;
        files.add(1, "TTextLabel", labelKeys(caption, {0, 0, 300, 300}));
        files.add(1, "TTextLabel", labelKeys("Строка 1\r\nСтрока 2", {0, 0, 300, 300}));
        const QList<Drawn> drawn = ReadWorkbook(exportPages(files, {"1"}).file).drawings(1);
        QCOMPARE(drawn.value(0).text, caption);
        // A CR LF line break in the caption comes out as a single LF.
        QCOMPARE(drawn.value(1).text, "Строка 1\nСтрока 2");
    }

    void labelFont() {
        PageFiles files;
        files.add(1, "TTextLabel",
                  labelKeys("Жирный", {0, 0, 80, 20},
                            {{"FontName", "Liberation Serif"},
                             {"FontSize", "14"},
                             {"FontColor", QString::number(0x0000FF)},
                             {"FontStylefsBold", "1"},
                             {"FontStylefsItalic", "1"},
                             {"FontStylefsUnderline", "1"},
                             {"FontStylefsStrikeOut", "1"},
                             {"Alignment", "2"},
                             {"Layout", "3"}}));
        files.add(1, "TTextLabel", labelKeys("Обычный", {0, 0, 80, 20}));
        const QList<Drawn> drawn = ReadWorkbook(exportPages(files, {"1"}).file).drawings(1);
        const Drawn styled = drawn.value(0);
        QCOMPARE(styled.fontName, "Liberation Serif");
        // Font size 14 comes back as 1400, in hundredths of a point.
        QCOMPARE(styled.fontSize, 1400);
        QCOMPARE(styled.fontColor, "FF0000");
        QVERIFY(styled.bold && styled.italic && styled.underline && styled.strike);
        // Alignment 2 gives right, and Layout 3 gives bottom.
        QCOMPARE(styled.horizontal, "r");
        QCOMPARE(styled.vertical, "b");
        const Drawn plain = drawn.value(1);
        // A label with no font keys gets the default font, size 8, black, not bold, italic,
        // underlined or struck out, and left top alignment.
        QCOMPARE(plain.fontName, "MS Sans Serif");
        QCOMPARE(plain.fontSize, 800);
        QCOMPARE(plain.fontColor, "000000");
        QVERIFY(!plain.bold && !plain.italic && !plain.underline && !plain.strike);
        QCOMPARE(plain.horizontal, "l");
        QCOMPARE(plain.vertical, "t");
    }

    void alignmentCodes_data() {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("horizontal");
        QTest::addColumn<QString>("vertical");
        // Alignment codes 1, 2 and 3 map to left, right and centre. Layout codes 1, 2 and 3 map to
        // top, centre and bottom.
        QTest::newRow("left top") << 1 << 1 << "l"
                                  << "t";
        QTest::newRow("right centre") << 2 << 2 << "r"
                                      << "ctr";
        QTest::newRow("centre bottom") << 3 << 3 << "ctr"
                                       << "b";
    }
    void alignmentCodes() {
        QFETCH(int, alignment);
        QFETCH(int, layout);
        PageFiles files;
        files.add(1, "TTextLabel",
                  labelKeys("Текст", {0, 0, 80, 20},
                            {{"Alignment", QString::number(alignment)},
                             {"Layout", QString::number(layout)}}));
        const Drawn box = ReadWorkbook(exportPages(files, {"1"}).file).drawings(1).value(0);
        QTEST(box.horizontal, "horizontal");
        QTEST(box.vertical, "vertical");
    }

    void fillAndOutline_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<bool>("outlines");
        QTest::addColumn<QString>("fill");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("fontColor");
        // An opaque label is filled with its own Color. Outlines give a grey line in the "lgDash"
        // dash style.
        QTest::newRow("label") << "TTextLabel" << false << true << "00FF00"
                               << "808080"
                               << "000000";
        QTest::newRow("transparent label") << "TTextLabel" << true << true << "none"
                                           << "808080"
                                           << "000000";
        // A transparent label has no fill, and without the outline option it has no line either.
        QTest::newRow("transparent, no outlines") << "TTextLabel" << true << false << "none"
                                                  << "none"
                                                  << "000000";
        // TExtTextLabel ignores its own Color and takes both colours from the defaults, swapped to
        // red-green-blue order: 0xFF0000 becomes fill "0000FF", and 0x00FFFF becomes the font
        // colour "FFFF00".
        QTest::newRow("flashing label from defaults")
            << "TExtTextLabel" << false << false << "0000FF"
            << "none"
            << "FFFF00";
    }
    void fillAndOutline() {
        QFETCH(QString, type);
        QFETCH(bool, transparent);
        QFETCH(bool, outlines);
        PageFiles files;
        files.add(1, type,
                  labelKeys("Текст", {0, 0, 80, 20},
                            {{"Color", QString::number(0x00FF00)},
                             {"Transparent", transparent ? "1" : "0"}}));
        ExportOptions options;
        options.outlines = outlines;
        WorkbookDefaults defaults;
        defaults.flashingColor = 0x00FFFF;      // yellow
        defaults.flashingBackground = 0xFF0000; // blue
        const Drawn box =
            ReadWorkbook(exportPages(files, {"1"}, options, defaults).file).drawings(1).value(0);
        QTEST(box.fill, "fill");
        QTEST(box.line, "line");
        QTEST(box.fontColor, "fontColor");
        if (outlines)
            QCOMPARE(box.dash, "lgDash");
    }

    void cellsTakeThePageColourOnlyWhenAsked() {
        PageFiles files;
        files.add(1, "TTextLabel", labelKeys("Текст", {0, 0, 80, 20}));
        ExportOptions options;
        // The page colour appears in the styles part only when pageColor is set. It is then
        // written with an "FF" alpha prefix, and the sheet's cells refer to style 1.
        QVERIFY(!ReadWorkbook(exportPages(files, {"1"}, options).file)
                     .parts.value("xl/styles.xml")
                     .contains("336699"));
        options.pageColor = true;
        const ReadWorkbook book(exportPages(files, {"1"}, options).file);
        QVERIFY(book.parts.value("xl/styles.xml").contains("FF336699"));
        QVERIFY(book.sheet(1).contains("style=\"1\""));
    }

    void picturesArePlacedAndSized() {
        PageFiles files;
        files.addPicture(1, "0.bmp");
        files.addPicture(1, "1.bmp");
        files.add(1, "TImageLabel",
                  pictureKeys("0.bmp", {100, 50, 200, 100}, {{"Transparent", "1"}}));
        files.add(1, "TFormula",
                  pictureKeys("1.bmp", {10, 20, 30, 40},
                              {{"Transparent", "1"}, {"BGColor", QString::number(0x00FFFF)}}));
        const ReadWorkbook book(exportPages(files, {"1"}).file);
        const QList<Drawn> drawn = book.drawings(1);
        QCOMPARE(drawn.size(), 2);
        QCOMPARE(drawn[0].kind, "pic");
        QCOMPARE(drawn[0].anchor, QRect(965200, 482600, 1930400, 965200)); // 76, 38, 152 x 76 pt
        QCOMPARE(drawn[0].emu, drawn[0].anchor);
        // A transparent TImageLabel takes white as its transparent colour.
        QCOMPARE(drawn[0].transparentColor, "FFFFFF");
        QCOMPARE(drawn[0].description, "0.bmp");
        QCOMPARE(drawn[1].emu, emuOf({10, 20, 30, 40}));
        // A TFormula with BGColor set takes that colour, swapped to red-green-blue order, as its
        // transparent colour.
        QCOMPARE(drawn[1].transparentColor, "FFFF00");
        QImage stored;
        // The stored image is PNG, whatever the source format, and keeps the size of the source
        // picture (20 x 10).
        QVERIFY(stored.loadFromData(book.parts.value("xl/media/image1.png"), "PNG"));
        QCOMPARE(stored.size(), QSize(20, 10));
    }

    void pictureTransparencyDefaults_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("sampleTransparent");
        QTest::addColumn<QString>("transparentColor");
        // An empty transparent colour means the picture is written with no transparent colour.
        QTest::newRow("picture, opaque sample") << "TImageLabel" << false << "";
        // With the defaults' transparency on, an image label is transparent on white and a formula
        // on black.
        QTest::newRow("picture, transparent sample") << "TImageLabel" << true << "FFFFFF";
        QTest::newRow("formula, transparent sample") << "TFormula" << true << "000000";
    }
    void pictureTransparencyDefaults() {
        QFETCH(QString, type);
        QFETCH(bool, sampleTransparent);
        PageFiles files;
        files.addPicture(1, "0.png");
        // The component has no position or size keys, so it is placed at 0,0 and sized from
        // pictureWidth and pictureHeight in the defaults.
        files.add(1, type, {{"Image", "0.png"}});
        WorkbookDefaults defaults;
        defaults.pictureTransparent = sampleTransparent;
        defaults.pictureWidth = 120;
        defaults.pictureHeight = 45;
        const Drawn picture =
            ReadWorkbook(exportPages(files, {"1"}, {}, defaults).file).drawings(1).value(0);
        QTEST(picture.transparentColor, "transparentColor");
        QCOMPARE(picture.emu, emuOf({0, 0, 120, 45}));
    }

    // A page file may only name a file of its own folder.
    void pictureNamesMustBeBare_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent folder") << "../outside.png";
        QTest::newRow("absolute") << "@ROOT@/outside.png";
        QTest::newRow("backslash") << "..\\outside.png";
        QTest::newRow("missing") << "absent.png";
    }
    void pictureNamesMustBeBare() {
        QFETCH(QString, name);
        PageFiles files;
        files.add(1, "TTextLabel", labelKeys("Текст", {0, 0, 80, 20}));
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::blue);
        // Real files are placed outside the page folder. A name that reaches them must still be
        // refused, not merely fail to be found.
        QVERIFY(image.save(QDir(files.root()).filePath("question/outside.png")));
        QVERIFY(image.save(QDir(files.root()).filePath("outside.png")));
        // "@ROOT@" is replaced by the temporary root, which makes the absolute-path row.
        name.replace("@ROOT@", files.root());
        files.add(1, "TImageLabel", pictureKeys(name, {0, 0, 8, 8}));
        const Written written = exportPages(files, {"1"});
        const QList<Drawn> drawn = ReadWorkbook(written.file).drawings(1);
        QCOMPARE(drawn.size(), 1);
        QCOMPARE(drawn[0].kind, "sp");
        // The refused picture is left out and reported by page and by its component section index.
        // The label is index 0 and the picture index 1.
        QCOMPARE(written.outcome.skipped, QStringList({"страница 1, объект 1"}));
    }

    void otherComponentsStayOut() {
        PageFiles files;
        files.add(1, "TTextLabel", labelKeys("Надпись", {0, 0, 80, 20}));
        // Timers, bevels, answers and answer groups draw nothing when no answer option is set.
        // They are not listed as skipped either.
        files.add(1, "TQTimer", {{"Time", "10"}});
        files.add(1, "TMyBevel", {{"Left", "0"}});
        files.add(1, "TTextAnswer", labelKeys("Ответ", {0, 40, 80, 20}, {{"Balls", "5"}}));
        files.add(1, "TChecked", {{"Left", "0"}});
        const Written written = exportPages(files, {"1"});
        const QList<Drawn> drawn = ReadWorkbook(written.file).drawings(1);
        QCOMPARE(drawn.size(), 1);
        QCOMPARE(drawn[0].text, "Надпись");
        QVERIFY(written.outcome.skipped.isEmpty());
    }

    // With the answer options the workbook is an answer key.
    void answerKey_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("points");
        QTest::addColumn<bool>("order");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<QStringList>("texts");
        const QStringList answers{"Да", "Нет"};
        // Without options, the answers and the group draw nothing.
        QTest::newRow("no options") << "TChecked" << false << false << false << QStringList();
        QTest::newRow("points") << "TChecked" << true << false << false
                                << answers + QStringList{"5 б.", "0 б."};
        QTest::newRow("selection")
            << "TChecked" << false << false << true << answers + QStringList{"✔"};
        QTest::newRow("order on a selective page")
            << "TChecked" << false << true << false << answers;
        QTest::newRow("order") << "TNumber" << false << true << false
                               << answers + QStringList{"№2", "№1"};
        // Points and order are joined in one label per answer. Selection adds nothing on a TNumber
        // page here.
        QTest::newRow("all") << "TNumber" << true << true << true
                             << answers + QStringList{"5 б. №2", "0 б. №1"};
    }
    void answerKey() {
        QFETCH(QString, group);
        QFETCH(bool, points);
        QFETCH(bool, order);
        QFETCH(bool, selection);
        PageFiles files;
        // AnswerType "3" goes with the TNumber group and "2" with TChecked.
        const QString type = group == "TNumber" ? "3" : "2";
        files.add(
            1, "TTextAnswer",
            labelKeys(
                "Да", {10, 10, 80, 20},
                {{"Balls", "5"}, {"Sequence", "2"}, {"AnswerType", type}, {"Autosize", "0"}}));
        files.add(
            1, "TTextAnswer",
            labelKeys(
                "Нет", {10, 40, 80, 20},
                {{"Balls", "0"}, {"Sequence", "1"}, {"AnswerType", type}, {"Autosize", "0"}}));
        files.add(1, group, {{"Left", "200"}, {"Top", "10"}});
        ExportOptions options;
        options.answerPoints = points;
        options.answerOrder = order;
        options.answerSelection = selection;
        const QList<Drawn> drawn =
            ReadWorkbook(exportPages(files, {"1"}, options).file).drawings(1);
        QStringList texts;
        for (const Drawn& d : drawn)
            texts << d.text;
        QTEST(texts, "texts");
        if (points)
            QCOMPARE(drawn.value(2).emu.x(), emuOf({10 + 80 + 4, 0, 0, 0}).x());
    }

    void aPageOfAnotherVersionStopsTheExport() {
        PageFiles files;
        files.add(1, "TTextLabel", labelKeys("Первая", {0, 0, 80, 20}));
        files.add(2, "TTextLabel", labelKeys("Вторая", {0, 0, 80, 20}));
        files.setVersion(2, "1.0");
        files.add(3, "TTextLabel", labelKeys("Третья", {0, 0, 80, 20}));
        const Written written = exportPages(files, {"1", "2", "3"});
        // The stop message names the page with the foreign version.
        QCOMPARE(written.outcome.stopMessage,
                 "Страница 2 записана другой версией программы, экспорт остановлен на ней.");
        const ReadWorkbook book(written.file);
        // The workbook is still written with all three sheets. The page before the stop keeps its
        // content, and the pages after it stay empty.
        QCOMPARE(book.sheetNames.size(), 3);
        QCOMPARE(book.drawings(1).value(0).text, "Первая");
        QVERIFY(book.drawings(3).isEmpty());
    }

    void aMissingPageFileStopsTheExport() {
        PageFiles files;
        files.add(1, "TTextLabel", labelKeys("Первая", {0, 0, 80, 20}));
        // The folder exists but holds no struct.ini. That stops the export with the file's path,
        // unlike a page with no folder at all.
        QVERIFY(QDir().mkpath(files.folder(2)));
        const Written written = exportPages(files, {"1", "2"});
        QCOMPARE(written.outcome.stopMessage,
                 QStringLiteral("Файл %1/struct.ini не найден!").arg(files.folder(2)));
    }

    // A page never saved has no folder and comes out as an empty sheet.
    void aPageWithoutFolderIsEmpty() {
        PageFiles files;
        // Only page 2 gets a folder, so page 1 has none.
        files.add(2, "TTextLabel", labelKeys("Вторая", {0, 0, 80, 20}));
        const Written written = exportPages(files, {"1", "2"});
        QVERIFY(written.outcome.stopMessage.isEmpty());
        const ReadWorkbook book(written.file);
        QVERIFY(book.drawings(1).isEmpty());
        QCOMPARE(book.drawings(2).value(0).text, "Вторая");
    }

    void anUnwritableFileIsReported() {
        WorkbookPackage package;
        package.addSheet("1 (1)");
        const QString file = QDir::temp().filePath("no-such-folder-here/book.xlsx");
        QCOMPARE(package.save(file), QStringLiteral("Не удалось записать файл %1").arg(file));
    }

    // The spreadsheet program reads the workbook: converted to PDF, it has
    // one page per sheet at least, and the labels' texts.
    void theSpreadsheetProgramConvertsIt() {
        // Both executable names are tried, and the test is skipped when neither is found.
        QString office = QStandardPaths::findExecutable("soffice");
        if (office.isEmpty())
            office = QStandardPaths::findExecutable("libreoffice");
        if (office.isEmpty())
            QSKIP("LibreOffice (soffice) is not installed here");
        PageFiles files;
        files.add(1, "TTextLabel", labelKeys("Первая страница", {10, 10, 200, 30}));
        files.add(2, "TTextLabel", labelKeys("Вторая страница", {10, 10, 200, 30}));
        const Written written = exportPages(files, {"1", "2"});
        QProcess convert;
        convert.start(
            office, {"--headless", "--convert-to", "pdf", "--outdir", files.root(), written.file});
        // Up to 180 s, since the converter may be slow on its first start.
        QVERIFY(convert.waitForFinished(180000));
        QCOMPARE(convert.exitCode(), 0);
        const QString pdf = QDir(files.root()).filePath("book.pdf");
        QVERIFY(QFileInfo::exists(pdf));
        QProcess text;
        text.start("pdftotext", {pdf, "-"});
        QVERIFY(text.waitForFinished());
        const QString all = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(all.contains("Первая страница") && all.contains("Вторая страница"),
                 qPrintable(all));
    }
};

QTEST_MAIN(TestWorkbookExport)
#include "test_workbookexport.moc"
