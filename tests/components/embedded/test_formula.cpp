/*
 * Checks how formula and formula-answer components draw their equations, size themselves and
 * travel through the page file. A component is given an equation document and renders it into a
 * snapshot bitmap, which is recoloured for its font and background colours. The component is
 * written as an INI section plus two payloads: the bitmap and an OLE stream holding the equation.
 * The helpers build page documents both from live components and by hand, so stored snapshots and
 * foreign OLE objects can be read back and written out again for comparison. Before any pixel
 * check, each snapshot is decoded to RGB32.
 */
#include "components/componentfixture.h"
#include "components/core/componentfactory.h"
#include "components/core/editorstate.h"
#include "components/embedded/defaultequation.h"
#include "components/embedded/formula.h"
#include "components/embedded/formulaanswer.h"
#include "components/embedded/formularender.h"
#include "components/parts/picturepart.h"
#include "components/storage/componentsection.h"
#include "components/storage/pagecomponents.h"
#include "platform/gui/guiconvert.h"
#include "platform/inifile.h"
#include "project/files/cipher.h"
#include "project/files/olestream.h"

#include <QtTest>

using namespace zl;

namespace {

constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;
// Windows colour values are 0x00BBGGRR.
constexpr int kBlue = 0xFF0000;
constexpr int kRed = 0x0000FF;
constexpr int kYellow = 0x00FFFF;
// 0x008000 sets only the middle (green) byte, so it means the same colour in either byte order.
constexpr int kDarkGreen = 0x008000;

SectionContext cipherContext() {
    // Every page here is read and written through the same cipher pair, and the setting lookup
    // answers every name with an invalid QVariant, so each setting is left unset.
    SectionContext context;
    context.encipher = encipherText;
    context.decipher = decipherText;
    context.setting = [](const QString&) { return QVariant(); };
    return context;
}

PageDocument pageOf(const QList<const Component*>& components) {
    // A single component lands in section "0", whose payloads are named 0.bmp and 0.ole.
    return writePage(1, {}, pageSectionWriters(components, {}, cipherContext()));
}

PageComponents readBack(const PageDocument& document, EditorState& state) {
    state.resetComponentCounter();
    // The predicate accepts every component type, so no section is skipped on reading.
    return buildPageComponents(readPage(1, document), document, &state, cipherContext(),
                               [](ComponentType) { return true; });
}

QImage imageOf(const QByteArray& bytes) {
    // Any format QImage recognises is decoded and then converted to RGB32, so qRed and pixel()
    // comparisons work the same way for bitmaps and PNGs.
    return QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32);
}

QImage snapshotOf(const Component& component) {
    // Only formulas and formula answers are passed in: anything that is not a TFormula is taken to
    // be a TFormulaAnswer without a check.
    if (const auto* formula = qobject_cast<const TFormula*>(&component))
        return imageOf(formula->formula().snapshotData());
    return imageOf(static_cast<const TFormulaAnswer&>(component).formula().snapshotData());
}

// The storage of an older program's equation: an OLE compound file.
QByteArray foreignOle() {
    // The signature is followed by 300 filler bytes of 0x02; the tests expect isOurs() to be false
    // for an object stored this way.
    QByteArray storage = QByteArray::fromHex("d0cf11e0a1b11ae1");
    storage.append(300, '\x02');
    return writeOleStream({OleStream::kContentAspect, storage});
}

// A black cross on white, as an older program drew its formula.
QByteArray crossBitmap(const QSize& size) {
    QImage image(size, QImage::Format_RGB888);
    image.fill(Qt::white);
    // For a 50×30 image the horizontal bar is row 15 and the vertical bar is column 25, so pixel
    // (25, 15) is black and (0, 0) is white.
    for (int x = 0; x < size.width(); ++x)
        image.setPixelColor(x, size.height() / 2, Qt::black);
    for (int y = 0; y < size.height(); ++y)
        image.setPixelColor(size.width() / 2, y, Qt::black);
    return bitmapBytes(image);
}

// A page file section of `type` at index 0 with a snapshot and an object.
PageDocument storedObjectPage(const QString& type, const QSize& size, const QByteArray& ole,
                              const QByteArray& snapshot) {
    // The page is written empty and section "0" is filled in by hand; Left 7 and Top 5 later show
    // up as QRect(7, 5, width, height).
    PageDocument document = writePage(1, {}, {});
    IniFile& ini = document.structIni;
    ini.writeInteger("Info", "AllComponents", 1);
    ini.writeString("0", "Type", type);
    ini.writeInteger("0", "Top", 5);
    ini.writeInteger("0", "Left", 7);
    ini.writeInteger("0", "Width", size.width());
    ini.writeInteger("0", "Height", size.height());
    // Autosize is set so the tests can show which components ignore it.
    ini.writeBool("0", "Autosize", true);
    ini.writeInteger("0", "FontColor", 0);
    ini.writeInteger("0", "BGColor", kWhite);
    ini.writeString("0", "Image", "0.bmp");
    ini.writeString("0", "Ole", "0.ole");
    // The keys Image and Ole name these payloads, and the section reader looks them up by those
    // names.
    document.payloads.insert("0.bmp", snapshot);
    document.payloads.insert("0.ole", ole);
    return document;
}

EquationDocument equationOfSize(const QSizeF& size) {
    // Only the natural size is replaced; the rest of the default equation, including its SVG, is
    // kept.
    EquationDocument document = defaultEquation();
    document.size = size;
    return document;
}

} // namespace

class TestFormula : public QObject {
    Q_OBJECT

private slots:
    // The strokes take the font colour exactly and the background the
    // background colour; an anti-aliased edge pixel is the two mixed in
    // the share it had between black and white, so it keeps its shade.
    void recolouring_data() {
        QTest::addColumn<int>("font");
        QTest::addColumn<int>("background");
        QTest::newRow("blue on white") << kBlue << kWhite;
        QTest::newRow("red on yellow") << kRed << kYellow;
        QTest::newRow("dark green on near white") << kDarkGreen << 0xFFFFFE;
        QTest::newRow("white on black") << kWhite << kBlack;
    }
    void recolouring() {
        QFETCH(int, font);
        QFETCH(int, background);
        EditorState state;
        TFormula formula(&state);
        formula.setBounds({0, 0, 70, 130});
        formula.setBgColor(kWhite);
        formula.setEquation(defaultEquation());
        // Taken before any font colour is set; blackAgainRestoresTheSnapshot shows that this
        // default draws black on white, so each pixel's red channel gives its ink coverage.
        const QImage grey = snapshotOf(formula);

        formula.setFontColor(font);
        formula.setBgColor(background);
        const QImage coloured = snapshotOf(formula);
        QCOMPARE(coloured.size(), QSize(70, 130));
        const QColor ink = toQColor(font);
        const QColor paper = toQColor(background);
        int strokes = 0;
        int edges = 0;
        for (int y = 0; y < grey.height(); ++y) {
            for (int x = 0; x < grey.width(); ++x) {
                // White gives cover 0 and pure black gives 1. A grey of 128 gives about 0.5, so
                // with blue on white its red channel must be near 255 + (0 − 255) × 0.5 ≈ 127.5,
                // within the tolerance of 2.
                const double cover = 1.0 - qRed(grey.pixel(x, y)) / 255.0;
                const QRgb pixel = coloured.pixel(x, y);
                const auto mix = [cover](int from, int to) { return from + (to - from) * cover; };
                QVERIFY(qAbs(qRed(pixel) - mix(paper.red(), ink.red())) <= 2);
                QVERIFY(qAbs(qGreen(pixel) - mix(paper.green(), ink.green())) <= 2);
                QVERIFY(qAbs(qBlue(pixel) - mix(paper.blue(), ink.blue())) <= 2);
                // strokes counts fully covered pixels that took the ink exactly, and edges counts
                // partly covered ones; the thresholds below ensure the snapshot really had both,
                // so the per-pixel checks cannot pass on an empty image.
                strokes += cover == 1.0 && pixel == ink.rgb();
                edges += cover > 0.1 && cover < 0.9;
            }
        }
        QVERIFY(strokes > 20);
        QVERIFY(edges > 10);
    }

    void blackAgainRestoresTheSnapshot() {
        EditorState state;
        TFormula formula(&state);
        formula.setBounds({0, 0, 40, 70});
        formula.setBgColor(kWhite);
        formula.setEquation(defaultEquation());
        // The reference bytes, drawn before any font colour is set.
        const QByteArray black = formula.formula().snapshotData();
        formula.setFontColor(kBlue);
        QVERIFY(formula.formula().snapshotData() != black);
        formula.setFontColor(kBlack);
        // Going back to black must reproduce the first bytes exactly, not just an image that looks
        // alike.
        QCOMPARE(formula.formula().snapshotData(), black);
    }

    // A formula that sizes itself is a tenth wider than its object, rounded,
    // and stays so however often it is laid out or selected.
    void autosizeTenPercentWider_data() {
        QTest::addColumn<QSizeF>("natural");
        QTest::addColumn<QSize>("expected");
        // Heights are only rounded (32.832 to 33). 17.536 × 1.1 is only 19.29, yet 20 is expected,
        // which fits the width being made whole first (18 × 1.1 = 19.8, rounded to 20). 15 gives
        // 16.5, which rounds up to 17, and 4 gives 4.4, which rounds back to 4.
        QTest::newRow("fraction") << QSizeF(17.536, 32.832) << QSize(20, 33);
        QTest::newRow("wide") << QSizeF(100, 20) << QSize(110, 20);
        QTest::newRow("half rounds up") << QSizeF(15, 10) << QSize(17, 10);
        QTest::newRow("under a tenth of a pixel") << QSizeF(4, 4) << QSize(4, 4);
    }
    void autosizeTenPercentWider() {
        QFETCH(QSizeF, natural);
        QFETCH(QSize, expected);
        EditorState state;
        TFormula formula(&state);
        TFormulaAnswer answer(&state);
        for (Component* component :
             {static_cast<Component*>(&formula), static_cast<Component*>(&answer)}) {
            component->setBounds({10, 20, 300, 300});
            dynamic_cast<FormulaHolder&>(*component).setEquation(equationOfSize(natural));
        }
        formula.setAutoSize(true);
        answer.setAutoSize(true);
        // Moving the component and toggling its selection three times lays it out again each time,
        // and the size must not grow by another tenth.
        for (int round = 0; round < 3; ++round) {
            for (Component* component :
                 {static_cast<Component*>(&formula), static_cast<Component*>(&answer)}) {
                component->setSelect(round % 2 == 0);
                component->setLeft(10 + round);
                QCOMPARE(component->size(), expected);
                QVERIFY(component->sizesItself());
            }
        }
        QCOMPARE(snapshotOf(formula).size(), expected);
        // The answer's snapshot is 2 pixels smaller each way than the component, while the
        // formula's snapshot fills it.
        QCOMPARE(snapshotOf(answer).size(), expected - QSize(2, 2));
    }

    // Only the formula's own strokes are drawn: an SVG that names a file
    // (as a page from elsewhere might) leaves the snapshot as it was.
    void svgNamingFilesNotDrawn_data() {
        QTest::addColumn<QByteArray>("svg");
        QTest::addColumn<bool>("drawn");
        const QByteArray head = "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"10px\" "
                                "height=\"10px\" viewBox=\"0 0 10 10\">";
        QTest::newRow("strokes") << head + "<rect width=\"5\" height=\"5\" "
                                           "fill=\"currentColor\"/></svg>"
                                 << true;
        QTest::newRow("picture of a file")
            << head + "<image xlink:href=\"/etc/passwd.png\" width=\"10\" height=\"10\"/></svg>"
            << false;
        QTest::newRow("not an SVG") << QByteArray("<html/>") << false;
    }
    void svgNamingFilesNotDrawn() {
        QFETCH(QByteArray, svg);
        QFETCH(bool, drawn);
        // renderFormula gives a null image for an SVG it will not draw; the row's expectation is
        // checked on that result first, before the component sees the same SVG.
        QCOMPARE(!renderFormula(svg, {10, 10}, Qt::black, Qt::white).isNull(), drawn);
        EditorState state;
        TFormula formula(&state);
        formula.setBounds({0, 0, 40, 70});
        formula.setBgColor(kWhite);
        formula.setEquation(defaultEquation());
        // A rejected SVG must leave these bytes untouched rather than blank them.
        const QByteArray before = formula.formula().snapshotData();
        EquationDocument document = defaultEquation();
        document.svg = svg;
        formula.setEquation(document);
        QCOMPARE(formula.formula().snapshotData() != before, drawn);
    }

    void withoutAutosizeTheFormulaFillsTheBounds() {
        EditorState state;
        TFormula formula(&state);
        formula.setEquation(defaultEquation());
        // Bounds are set after the equation and autosize is off, so the component, its snapshot
        // bitmap and the snapshot widget all take exactly 120×45.
        formula.setBounds({0, 0, 120, 45});
        QCOMPARE(formula.size(), QSize(120, 45));
        QCOMPARE(snapshotOf(formula).size(), QSize(120, 45));
        QCOMPARE(formula.snapshot()->geometry(), formula.geometry());
    }

    void formulasThroughThePageFile_data() {
        QTest::addColumn<QString>("type");
        QTest::newRow("formula") << "TFormula";
        QTest::newRow("formula answer") << "TFormulaAnswer";
    }
    void formulasThroughThePageFile() {
        QFETCH(QString, type);
        EditorState state;
        EquationDocument document = defaultEquation();
        // A TeX source other than the default's, so finding it after the round trip shows it
        // really was stored.
        document.tex = "\\sqrt{\\frac{a}{b}}";
        std::unique_ptr<Component> written = createComponent(*componentTypeNamed(type), &state);
        written->setBounds({30, 40, 80, 60});
        auto& holder = dynamic_cast<FormulaHolder&>(*written);
        holder.setEquation(document);
        // Both classes are FormulaHolders but set colours through their own methods; the answer
        // also gets a visible mark and 7 points, so those keys are written too.
        if (auto* formula = qobject_cast<TFormula*>(written.get())) {
            formula->setFontColor(kBlue);
            formula->setBgColor(kYellow);
        } else {
            auto* answer = static_cast<TFormulaAnswer*>(written.get());
            answer->setFontColor(kBlue);
            answer->setBgColor(kYellow);
            answer->setMarkVisible(true);
            answer->setBalls(7);
        }
        const PageDocument page = pageOf({written.get()});
        QCOMPARE(page.structIni.readString("0", "Image"), "0.bmp");
        QCOMPARE(page.structIni.readString("0", "Ole"), "0.ole");
        // The player shows the bitmap: a Windows bitmap of the snapshot.
        const QByteArray bitmap = page.payloads.value("0.bmp");
        QVERIFY(bitmap.startsWith("BM"));
        // The payload is the snapshot's own bytes, not a re-encoding of them.
        QCOMPARE(bitmap, holder.formula().snapshotData());
        // The OLE payload wraps the equation document, whose TeX must survive the trip.
        const std::optional<OleStream> stream = readOleStream(page.payloads.value("0.ole"));
        QVERIFY(stream);
        QCOMPARE(readEquationDocument(stream->storage)->tex, document.tex);

        // Reading back into the same state must rebuild exactly one component with the same
        // geometry, TeX, colours and snapshot bytes.
        const PageComponents read = readBack(page, state);
        QCOMPARE(read.built.size(), size_t(1));
        const auto& again = dynamic_cast<const FormulaHolder&>(*read.built[0]);
        QCOMPARE(read.built[0]->geometry(), written->geometry());
        QCOMPARE(again.formula().document()->tex, document.tex);
        QCOMPARE(again.formula().fontColor(), kBlue);
        QCOMPARE(again.formula().bgColor(), kYellow);
        QCOMPARE(again.formula().snapshotData(), bitmap);
        // And once more: the same files.
        const PageDocument second = pageOf({read.built[0].get()});
        QCOMPARE(second.payloads, page.payloads);
        // Splitting the INI text on CRLF makes a failing comparison list individual lines rather
        // than one long string.
        QCOMPARE(QString::fromUtf8(second.structIni.toBytes()).split("\r\n"),
                 QString::fromUtf8(page.structIni.toBytes()).split("\r\n"));
    }

    // Loading shows the stored snapshot as it is: nothing is drawn anew.
    void loadingShowsTheStoredSnapshot() {
        EditorState state;
        // A plain red PNG, which the default equation would never render, so any redraw on load
        // would change these bytes.
        const QByteArray stored = test::pngOf(QSize(20, 33), Qt::red);
        const QByteArray ole =
            writeOleStream({OleStream::kContentAspect, writeEquationDocument(defaultEquation())});
        const QByteArray bitmap = bitmapBytes(QImage::fromData(stored));
        const PageComponents read =
            readBack(storedObjectPage("TFormula", {20, 33}, ole, bitmap), state);
        const auto& formula = static_cast<const TFormula&>(*read.built[0]);
        // The OLE stream holds this program's own equation document, so isOurs() is true even
        // though nothing is drawn anew.
        QVERIFY(formula.formula().isOurs());
        QCOMPARE(formula.formula().snapshotData(), bitmap);
        // Left 7 and Top 5 from the section become x and y.
        QCOMPARE(formula.geometry(), QRect(7, 5, 20, 33));
    }

    // An older program's formula is kept byte for byte and shown by its
    // snapshot; it does not size itself, since its own size is unknown.
    void olderFormulaKept_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("ole");
        QTest::addColumn<bool>("complete");
        QTest::newRow("formula") << "TFormula" << foreignOle() << true;
        QTest::newRow("formula answer") << "TFormulaAnswer" << foreignOle() << true;
        // With the wrong signature the read returns false, yet every check below must still hold.
        QTest::newRow("wrong signature")
            << "TFormula" << QByteArray("CDOB\1\0\0\0\3\0\0\0abc") << false;
    }
    void olderFormulaKept() {
        QFETCH(QString, type);
        QFETCH(QByteArray, ole);
        QFETCH(bool, complete);
        EditorState state;
        const QByteArray snapshot = crossBitmap({50, 30});
        const PageDocument page = storedObjectPage(type, {50, 30}, ole, snapshot);
        const IniFile& ini = page.structIni;
        std::unique_ptr<Component> component = createComponent(*componentTypeNamed(type), &state);
        SectionContext context = cipherContext();
        QMap<QString, QByteArray> payloads = page.payloads;
        // The section reader finds the bitmap and OLE bytes by name in this local copy of the
        // page's payloads.
        context.payloads = &payloads;
        QCOMPARE(readComponentSection(*component, ini, "0", context), complete);
        const auto& holder = dynamic_cast<const FormulaHolder&>(*component);
        QVERIFY(!holder.formula().isOurs());
        // Although the section sets Autosize, the foreign formula keeps the stored 50×30.
        QVERIFY(!component->sizesItself());
        QCOMPARE(component->size(), QSize(50, 30));

        const PageDocument again = pageOf({component.get()});
        // Writing the component out again must give back the OLE bytes and the bitmap unchanged.
        QCOMPARE(again.payloads.value("0.ole"), ole);
        QCOMPARE(again.payloads.value("0.bmp"), snapshot);
    }

    // Without the object's own drawing, a colour change recolours the stored
    // snapshot pixel by pixel.
    void olderFormulaRecoloured() {
        EditorState state;
        const PageComponents read = readBack(
            storedObjectPage("TFormula", {50, 30}, foreignOle(), crossBitmap({50, 30})), state);
        auto& formula = static_cast<TFormula&>(*read.built[0]);
        // With no equation of its own to redraw, the stored cross is recoloured: the stroke pixel
        // (25, 15) turns red and the background pixel (0, 0) stays white.
        formula.setFontColor(kRed);
        const QImage image = imageOf(formula.formula().snapshotData());
        QCOMPARE(image.pixelColor(25, 15), QColor(Qt::red));
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
        // The recoloured formula must still write a page that reads back into one component.
        QCOMPARE(readBack(pageOf({&formula}), state).built.size(), size_t(1));
    }

    // Each key of a formula answer's section comes back as it was stored, a
    // missing one as its default; the score condition of labels and buttons
    // is no key of an answer, so it is neither read nor written.
    void formulaAnswerKeysComeBack_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");  // null: the key is missing
        QTest::addColumn<QString>("written"); // null: the key is not written
        // A default-constructed QString is null, and the test uses it to mean absent in both
        // columns.
        const QString missing;
        const auto row = [](const char* name, const QString& key, const QString& stored,
                            const QString& written) {
            QTest::newRow(name) << key << stored << written;
        };
        row("transparent", "Transparent", "1", "1");
        row("opaque", "Transparent", "0", "0");
        row("transparent missing: the sample's", "Transparent", missing, "1");
        row("autosize", "Autosize", "1", "1");
        row("autosize missing: the sample's", "Autosize", missing, "1");
        row("font colour", "FontColor", "255", "255");
        row("font colour missing", "FontColor", missing, "0");
        row("background", "BGColor", "16711680", "16711680");
        row("system colour background", "BGColor", "-2147483633", "-2147483633");
        row("background missing", "BGColor", missing, "0");
        row("jump target", "Tag", "4", "4");
        row("jump target missing", "Tag", missing, "0");
        row("points", "Balls", "-7", "-7");
        // Points above 1000 are written back as 1000.
        row("points clamped", "Balls", "5000", "1000");
        row("points missing", "Balls", missing, "0");
        row("check box", "AnswerType", "2", "2");
        row("numbered", "AnswerType", "3", "3");
        row("answer type missing", "AnswerType", missing, "1");
        row("points hidden", "MarkVisible", "0", "0");
        row("points shown missing", "MarkVisible", missing, "1");
        row("number in a numbered choice", "Sequence", "3", "3");
        row("number missing", "Sequence", missing, "1");
        row("no return", "BackLimit", "0", "0");
        row("no return missing", "BackLimit", missing, "1");
        row("actions missing", "ActionCount", missing, "0");
        // These three keys are stored but must not be written back.
        row("percents", "Percents", "0", missing);
        row("condition kind", "TypeCondition", "2", missing);
        row("condition bound", "Condition1", "5", missing);
    }
    void formulaAnswerKeysComeBack() {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, written);
        IniFile ini;
        ini.writeString("0", "Type", "TFormulaAnswer");
        // A null stored value leaves the key out of the section altogether.
        if (!stored.isNull())
            ini.writeString("0", key, stored);
        SectionContext context = cipherContext();
        // The picture sample's settings differ from the keys' own defaults,
        // so a missing key shows which of the two it took.
        context.setting = [](const QString& name) {
            // Every setting whose name starts with ImageLabel answers true and every other setting
            // answers nothing. So a missing Transparent or Autosize falls back to 1 from the
            // sample, while the other keys show their own defaults.
            return name.startsWith("ImageLabel") ? QVariant(true) : QVariant();
        };
        EditorState state;
        TFormulaAnswer answer(&state);
        answer.setEquation(defaultEquation());
        // The result of the read is ignored; only what the answer writes back is compared.
        readComponentSection(answer, ini, "0", context);

        IniFile again;
        writeComponentSection(answer, again, "0", context);
        // A key that is not written reads as a null QString, which equals the row's missing value.
        QCOMPARE(again.valueExists("0", key) ? again.readString("0", key) : QString(), written);
    }
};

QTEST_MAIN(TestFormula)
#include "test_formula.moc"
