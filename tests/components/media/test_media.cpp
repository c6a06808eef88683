/*
 * Tests the picture, picture answer, frame and flash components: loading picture bytes of many
 * formats, drawing them, and carrying them through a page section and back. The helpers write a
 * component into section "2" of an IniFile, collecting payload files in a map. They then reparse
 * the file from its bytes and read it into a fresh component from createComponent with the same
 * map, so each test compares what a page file would really hold. Frame tests check the stored
 * shape and style numbers, BevelPart's edges and FrameDialog's sample. Placement tests apply
 * PlacementDefaults to new components.
 */
#include "components/media/mediafixture.h"

#include "components/answers/imageanswer.h"
#include "components/core/componentfactory.h"
#include "components/core/editorstate.h"
#include "components/dialogs/framedialog.h"
#include "components/media/flash.h"
#include "components/media/imagelabel.h"
#include "components/media/mybevel.h"
#include "components/parts/picturepart.h"
#include "components/parts/placeholderpart.h"
#include "components/placement/placementdefaults.h"
#include "components/storage/componentsection.h"
#include "platform/inifile.h"

#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace zl;
using namespace zl::test;

namespace {

using Shape = BevelPart::Shape;
using Style = BevelPart::Style;

// Encipher and decipher return their text unchanged and every setting reads as an empty QVariant,
// so stored strings appear exactly as written. `payloads` gathers the files saved beside the
// section; tests pass null where no payload is involved.
SectionContext contextWith(QMap<QString, QByteArray>* payloads) {
    SectionContext context;
    context.encipher = [](const QString& text) { return text; };
    context.decipher = [](const QString& text) { return text; };
    context.setting = [](const QString&) { return QVariant(); };
    context.payloads = payloads;
    return context;
}

// The section as the page file holds it, and the payload files beside it.
struct WrittenSection {
    IniFile ini;
    QMap<QString, QByteArray> payloads;
};

// Writes the component as section "2", then parses the resulting bytes back into the IniFile, so
// checks see the section as file text rather than the writer's in-memory state.
WrittenSection written(const Component& component) {
    WrittenSection section;
    writeComponentSection(component, section.ini, "2", contextWith(&section.payloads));
    section.ini = IniFile::fromBytes(section.ini.toBytes());
    return section;
}

std::unique_ptr<Component> reread(WrittenSection& section, ComponentType type, EditorState& state,
                                  bool* complete = nullptr) {
    // A fresh component of `type` comes from the factory, and section "2" is read into it with the
    // same payload map. `complete`, when given, receives the reader's result.
    std::unique_ptr<Component> component = createComponent(type, &state);
    const bool read =
        readComponentSection(*component, section.ini, "2", contextWith(&section.payloads));
    if (complete)
        *complete = read;
    return component;
}

// Picture and picture answer load alike; this reaches both.
PicturePart* pictureOf(Component& component) {
    // Anything that is not a TImageLabel is cast to TImageAnswer without a check, so only these
    // two classes may be passed; loadInto below dispatches the same way.
    if (auto* label = qobject_cast<TImageLabel*>(&component))
        return label->picture();
    return static_cast<TImageAnswer&>(component).picture();
}

bool loadInto(Component& component, const QString& name, const QByteArray& bytes) {
    if (auto* label = qobject_cast<TImageLabel*>(&component))
        return label->loadPictureData(name, bytes);
    return static_cast<TImageAnswer&>(component).loadPictureData(name, bytes);
}

// Adds one row per picture format for `type`: the file name loaded, its bytes, the extension the
// page file must keep, the expected kind and the natural size. Extensions keep the case and
// spelling of the name, so ".JPG" and ".jpeg" both stay as given. The GIF row uses a fixed file
// because Qt reads GIF but does not write it.
void addPictureRows(ComponentType type, const char* prefix) {
    const QImage image = filled({6, 4}, Qt::red);
    struct Row {
        const char* name;
        QString file;
        QByteArray bytes;
        QString extension;
        PictureKind kind;
        QSize size;
    };
    // The EMF row expects 64 by 32 from header bounds 0..63 and 0..31, and the one inch by half
    // inch WMF expects 96 by 48, that is 96 pixels per inch. A file with no extension is stored as
    // ".bmp", yet its PNG bytes still load as a raster picture.
    const QList<Row> rows{
        {"bmp", "cat.bmp", encoded(image, "bmp"), ".bmp", PictureKind::Bitmap, {6, 4}},
        {"BMP upper case", "CAT.BMP", encoded(image, "bmp"), ".BMP", PictureKind::Bitmap, {6, 4}},
        {"png", "рисунок.png", encoded(image, "png"), ".png", PictureKind::Raster, {6, 4}},
        {"PNG upper case", "A.PNG", encoded(image, "png"), ".PNG", PictureKind::Raster, {6, 4}},
        {"jpeg as JPG", "photo.JPG", encoded(image, "jpg"), ".JPG", PictureKind::Raster, {6, 4}},
        {"jpeg", "photo.jpeg", encoded(image, "jpg"), ".jpeg", PictureKind::Raster, {6, 4}},
        {"gif", "anim.GIF", gifPixel(), ".GIF", PictureKind::Raster, {1, 1}},
        {"icon", "icon.ico", encoded(image, "ico"), ".ico", PictureKind::Raster, {6, 4}},
        {"tiff", "scan.TIF", encoded(image, "tiff"), ".TIF", PictureKind::Raster, {6, 4}},
        {"webp", "pic.webp", encoded(image, "webp"), ".webp", PictureKind::Raster, {6, 4}},
        {"svg", "drawing.SVG", svgOf({30, 20}), ".SVG", PictureKind::Scalable, {30, 20}},
        {"emf", "chart.EMF", emfOf64x32(), ".EMF", PictureKind::Metafile, {64, 32}},
        {"wmf", "clip.wmf", wmfOneInchByHalf(), ".wmf", PictureKind::Metafile, {96, 48}},
        {"no extension", "picture", encoded(image, "png"), ".bmp", PictureKind::Raster, {6, 4}},
    };
    for (const Row& row : rows) {
        // Row names join the class prefix and the format name, so the two classes' rows stay
        // distinct; type and kind go in as int.
        QTest::addRow("%s %s", prefix, row.name)
            << int(type) << row.file << row.bytes << row.extension << int(row.kind) << row.size;
    }
}

void addBothPictureClasses() {
    addPictureRows(ComponentType::ImageLabel, "picture");
    addPictureRows(ComponentType::ImageAnswer, "picture answer");
}

QImage grabbed(QWidget& widget) {
    // Converting to ARGB32 makes every pixel read below use one format, whatever format the grab
    // returns.
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class Media : public QObject {
    Q_OBJECT
private slots:
    void picturesOfEveryFormatKeepTheirFileAndItsExtension_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSize>("size");
        addBothPictureClasses();
    }
    void picturesOfEveryFormatKeepTheirFileAndItsExtension() {
        QFETCH(int, type);
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, extension);
        QFETCH(int, kind);
        QFETCH(QSize, size);
        // encoded returns empty bytes when Qt has no writer for the format, so a missing image
        // plugin fails here with a clear message rather than inside the load.
        QVERIFY2(!bytes.isEmpty(), "the format could not be written here");
        EditorState state;
        const auto component = createComponent(ComponentType(type), &state);
        // The loaded path carries a directory; the stored name drops it and keeps only the
        // extension.
        QVERIFY(loadInto(*component, "/home/author/" + file, bytes));
        QCOMPARE(int(pictureOf(*component)->kind()), kind);
        QCOMPARE(pictureOf(*component)->naturalSize(), size);

        WrittenSection section = written(*component);
        // The Image key holds the section name plus the original extension, and the payload map
        // holds exactly that one file with the loaded bytes unchanged.
        QCOMPARE(section.ini.readString("2", "Image"), "2" + extension);
        QCOMPARE(section.payloads.keys(), QStringList{"2" + extension});
        QCOMPARE(section.payloads.value("2" + extension), bytes);

        bool complete = false;
        // Reading back must report a complete read and restore the same bytes, extension and kind.
        const auto read = reread(section, ComponentType(type), state, &complete);
        QVERIFY(complete);
        QCOMPARE(pictureOf(*read)->bytes(), bytes);
        QCOMPARE(pictureOf(*read)->extension(), extension);
        QCOMPARE(int(pictureOf(*read)->kind()), kind);
    }

    void aFileThatIsNoPictureChangesNothing_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("picture") << int(ComponentType::ImageLabel);
        QTest::newRow("picture answer") << int(ComponentType::ImageAnswer);
    }
    void aFileThatIsNoPictureChangesNothing() {
        QFETCH(int, type);
        EditorState state;
        const auto component = createComponent(ComponentType(type), &state);
        const QByteArray png = encoded(filled({5, 5}, Qt::blue), "png");
        // A failed load must leave the first picture's bytes and extension in place.
        QVERIFY(loadInto(*component, "first.PNG", png));
        // Text bytes under a .jpg name do not decode, so the load returns false.
        QVERIFY(!loadInto(*component, "notes.jpg", "just some text, no picture"));
        QCOMPARE(pictureOf(*component)->bytes(), png);
        QCOMPARE(pictureOf(*component)->extension(), QString(".PNG"));
    }

    // A picture of a page that cannot be read here is kept as the page file
    // holds it, so saving the page again does not lose it.
    void aStoredPictureThatCannotBeReadIsKept_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        // Each class gets a JPEG cut to its first 40 bytes and a file whose extension has no
        // reader; both are stored under the name in the Image key.
        const QByteArray jpeg = encoded(filled({40, 40}, Qt::red), "jpg");
        for (const auto& [type, name] : {std::pair(ComponentType::ImageLabel, "picture"),
                                         std::pair(ComponentType::ImageAnswer, "picture answer")}) {
            QTest::addRow("%s, damaged jpeg", name) << int(type) << "2.JPG" << jpeg.left(40);
            QTest::addRow("%s, unknown format", name)
                << int(type) << "2.pcx" << QByteArray("\x0a\x05\x01\x08 not read here");
        }
    }
    void aStoredPictureThatCannotBeReadIsKept() {
        QFETCH(int, type);
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        WrittenSection stored;
        // The section is written by hand with only Type and Image keys, and the payload holds the
        // undecodable bytes under that name.
        stored.ini.writeString("2", "Type", componentTypeInfo(ComponentType(type)).typeName);
        stored.ini.writeString("2", "Image", file);
        stored.payloads.insert(file, bytes);
        EditorState state;
        bool complete = true;
        const auto read = reread(stored, ComponentType(type), state, &complete);
        QVERIFY(!complete); // the reader beeps
        // The bytes are kept with kind Unreadable; writing them again yields the same Image name
        // and the same payload map, byte for byte.
        QCOMPARE(pictureOf(*read)->kind(), PictureKind::Unreadable);
        const WrittenSection rewritten = written(*read);
        QCOMPARE(rewritten.ini.readString("2", "Image"), file);
        QCOMPARE(rewritten.payloads, stored.payloads);
    }

    // A metafile nothing here draws is kept byte for byte and shown as a
    // frame with its file name.
    void aMetafileIsKeptAndShownAsAFramedPlaceholder_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("emf") << "chart.emf" << emfOf64x32();
        QTest::newRow("wmf") << "CLIP.WMF" << wmfOneInchByHalf();
    }
    void aMetafileIsKeptAndShownAsAFramedPlaceholder() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        EditorState state;
        TImageLabel picture(&state);
        picture.setBounds({0, 0, 120, 60});
        // The picture shows a 120 by 60 image, the size of its bounds: edge pixels are opaque,
        // from the frame, and (3, 3) inside is clear. The file name is kept as loaded.
        QVERIFY(picture.loadPictureData(file, bytes));
        QCOMPARE(picture.picture()->fileName(), file);
        const QImage shown = picture.picture()->shownImage();
        QCOMPARE(shown.size(), QSize(120, 60));
        QVERIFY(qAlpha(shown.pixel(0, 0)) == 255);
        QVERIFY(qAlpha(shown.pixel(0, 30)) == 255);
        QCOMPARE(qAlpha(shown.pixel(3, 3)), 0);
        WrittenSection section = written(picture);
        const auto read = reread(section, ComponentType::ImageLabel, state);
        // After the round trip, pictureData returns the original metafile bytes.
        QCOMPARE(static_cast<TImageLabel&>(*read).pictureData(), bytes);
    }

    void autosizeTakesThePictureSizeAndOffStretchesIt_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("natural");
        // Left half red, right half blue, so samples at a quarter and three quarters of the shown
        // width show whether the whole picture was scaled rather than cropped.
        QImage halves(10, 10, QImage::Format_RGB32);
        halves.fill(Qt::red);
        for (int y = 0; y < 10; ++y)
            for (int x = 5; x < 10; ++x)
                halves.setPixel(x, y, qRgb(0, 0, 255));
        QTest::newRow("picture, bitmap")
            << int(ComponentType::ImageLabel) << encoded(halves, "bmp") << QSize(10, 10);
        QTest::newRow("picture, png")
            << int(ComponentType::ImageLabel) << encoded(halves, "png") << QSize(10, 10);
        // The picture answer expects a size two pixels larger each way than the 10 by 10 image.
        QTest::newRow("picture answer, png")
            << int(ComponentType::ImageAnswer) << encoded(halves, "png") << QSize(12, 12);
    }
    void autosizeTakesThePictureSizeAndOffStretchesIt() {
        QFETCH(int, type);
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, natural);
        EditorState state;
        const auto component = createComponent(ComponentType(type), &state);
        // Each row loads under a .png name, the bitmap bytes included, and the load must still
        // succeed.
        QVERIFY(loadInto(*component, "halves.png", bytes));
        component->setBounds({20, 30, 80, 40});
        // Calls setAutoSize on the concrete class, chosen the same way as in pictureOf.
        const auto setAutoSize = [&](bool on) {
            if (auto* label = qobject_cast<TImageLabel*>(component.get()))
                label->setAutoSize(on);
            else
                static_cast<TImageAnswer&>(*component).setAutoSize(on);
        };
        setAutoSize(true);
        // With autosize on, the bounds keep their top left corner and take the natural size, and
        // the picture is not stretched.
        QCOMPARE(component->bounds(), QRect(QPoint(20, 30), natural));
        QVERIFY(!pictureOf(*component)->stretch());

        setAutoSize(false);
        // The bounds are set again after autosize goes off, and stretching is then on.
        component->setBounds({20, 30, 80, 40});
        QCOMPARE(component->bounds().size(), QSize(80, 40));
        QVERIFY(pictureOf(*component)->stretch());
        const QImage shown = pictureOf(*component)->shownImage();
        const QSize part = shown.size();
        // The shown image may be up to two pixels smaller than the 80 by 40 bounds each way.
        QVERIFY(part.width() >= 78 && part.height() >= 38);
        QCOMPARE(QColor(shown.pixel(part.width() / 4, part.height() / 2)), QColor(Qt::red));
        QCOMPARE(QColor(shown.pixel(part.width() * 3 / 4, part.height() / 2)), QColor(Qt::blue));
    }

    // A drawing is rendered at the size it is shown at, not scaled up from
    // its own size.
    void aStretchedDrawingIsRenderedAtItsSize() {
        EditorState state;
        TImageLabel picture(&state);
        picture.setBounds({0, 0, 90, 60});
        // A 3 by 2 drawing shown at 90 by 60 must be green at the far corner (89, 59) as well as
        // at (0, 0).
        QVERIFY(picture.loadPictureData("g.svg", svgOf({3, 2})));
        const QImage shown = picture.picture()->shownImage();
        QCOMPARE(QColor(shown.pixel(89, 59)), QColor(0, 255, 0));
        QCOMPARE(QColor(shown.pixel(0, 0)), QColor(0, 255, 0));
    }

    // Bitmaps are see-through only in the colour of their bottom left pixel,
    // and only when asked; other formats show their own alpha either way.
    void transparency_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<int>("keyAlpha");   // at a pixel of the bottom left colour
        QTest::addColumn<int>("otherAlpha"); // at a pixel of another colour
        // The keyed image is white with one dark red pixel at (6, 1). Its bottom left pixel is
        // white, so white is the key colour and (2, 5) is a key pixel.
        QImage keyed(8, 8, QImage::Format_RGB32);
        keyed.fill(Qt::white);
        keyed.setPixel(6, 1, qRgb(200, 0, 0));
        QImage alpha(8, 8, QImage::Format_ARGB32);
        alpha.fill(Qt::transparent);
        alpha.setPixel(6, 1, qRgba(200, 0, 0, 255));
        QTest::newRow("bitmap, transparent") << encoded(keyed, "bmp") << true << 0 << 255;
        QTest::newRow("bitmap, opaque") << encoded(keyed, "bmp") << false << 255 << 255;
        // A PNG without alpha stays opaque even with transparency on, because the bottom left key
        // applies to bitmaps only.
        QTest::newRow("png without alpha, transparent")
            << encoded(keyed, "png") << true << 255 << 255;
        // A PNG with its own alpha is clear at (2, 5) and opaque at (6, 1) whether transparency is
        // on or off.
        QTest::newRow("png with alpha, transparent") << encoded(alpha, "png") << true << 0 << 255;
        QTest::newRow("png with alpha, opaque") << encoded(alpha, "png") << false << 0 << 255;
    }
    void transparency() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, transparent);
        QFETCH(int, keyAlpha);
        QFETCH(int, otherAlpha);
        EditorState state;
        TImageLabel picture(&state);
        // Autosize keeps the shown image at the picture's own 8 by 8 size, so the pixel
        // coordinates match the source image.
        picture.setAutoSize(true);
        QVERIFY(picture.loadPictureData("p", bytes));
        picture.setTransparent(transparent);
        const QImage shown = picture.picture()->shownImage();
        QCOMPARE(shown.size(), QSize(8, 8));
        QCOMPARE(qAlpha(shown.pixel(2, 5)), keyAlpha);
        QCOMPARE(qAlpha(shown.pixel(6, 1)), otherAlpha);
        WrittenSection section = written(picture);
        // The default passed is the opposite of the expected value, so a missing Transparent key
        // fails the comparison.
        QCOMPARE(section.ini.readBool("2", "Transparent", !transparent), transparent);
    }

    void frameShapesAndStylesAreStoredByTheirNumbers_data() {
        // Each row gives a shape and style, the BevelShape and BevelStyle strings expected in the
        // file, and the shape read back. Shapes are stored as 1 to 6; styles are stored as 1 for
        // lowered and 2 for raised.
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("shapeKey"); // empty: no key
        QTest::addColumn<QString>("styleKey");
        QTest::addColumn<int>("shapeRead");
        QTest::newRow("top line, lowered") << int(Shape::TopLine) << int(Style::Lowered) << "1"
                                           << "1" << int(Shape::TopLine);
        QTest::newRow("bottom line, raised") << int(Shape::BottomLine) << int(Style::Raised) << "2"
                                             << "2" << int(Shape::BottomLine);
        QTest::newRow("box") << int(Shape::Box) << int(Style::Lowered) << "3"
                             << "1" << int(Shape::Box);
        QTest::newRow("frame") << int(Shape::Frame) << int(Style::Raised) << "4"
                               << "2" << int(Shape::Frame);
        QTest::newRow("left line") << int(Shape::LeftLine) << int(Style::Lowered) << "5"
                                   << "1" << int(Shape::LeftLine);
        QTest::newRow("right line") << int(Shape::RightLine) << int(Style::Raised) << "6"
                                    << "2" << int(Shape::RightLine);
        // A spacer writes no BevelShape key, and a section without that key reads back as a top
        // line.
        QTest::newRow("spacer reads back as a top line")
            << int(Shape::Spacer) << int(Style::Raised) << ""
            << "2" << int(Shape::TopLine);
    }
    void frameShapesAndStylesAreStoredByTheirNumbers() {
        QFETCH(int, shape);
        QFETCH(int, style);
        QFETCH(QString, shapeKey);
        QFETCH(QString, styleKey);
        QFETCH(int, shapeRead);
        EditorState state;
        TMyBevel frame(&state);
        frame.setBounds({10, 20, 100, 50});
        frame.setBevelShape(Shape(shape));
        frame.setBevelStyle(Style(style));
        WrittenSection section = written(frame);
        // The keys are compared in order: Type, then position and size, then BevelShape when
        // present, then BevelStyle.
        QCOMPARE(section.ini.keys("2"),
                 (QStringList{"Type", "Top", "Left", "Width", "Height"}
                  << (shapeKey.isEmpty() ? QStringList() : QStringList{"BevelShape"})
                  << "BevelStyle"));
        QCOMPARE(section.ini.readString("2", "BevelShape"), shapeKey);
        QCOMPARE(section.ini.readString("2", "BevelStyle"), styleKey);
        const auto read = reread(section, ComponentType::MyBevel, state);
        auto& readFrame = static_cast<TMyBevel&>(*read);
        QCOMPARE(int(readFrame.bevelShape()), shapeRead);
        QCOMPARE(int(readFrame.bevelStyle()), style);
        QCOMPARE(readFrame.bounds(), QRect(10, 20, 100, 50));
    }

    void aFrameWithoutKeysIsALoweredTopLine() {
        IniFile ini;
        ini.writeString("2", "Type", "TMyBevel");
        EditorState state;
        TMyBevel frame(&state);
        // The frame starts as a raised box, so the check proves the reader resets both values when
        // their keys are absent.
        frame.setBevelShape(Shape::Box);
        frame.setBevelStyle(Style::Raised);
        QVERIFY(readComponentSection(frame, ini, "2", contextWith(nullptr)));
        QCOMPARE(frame.bevelShape(), Shape::TopLine);
        QCOMPARE(frame.bevelStyle(), Style::Lowered);
    }

    // Where each shape draws its dark and its light pixels.
    void frameShapesDrawTheirEdges_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("style");
        QTest::addColumn<QPoint>("dark");
        QTest::addColumn<QPoint>("light");
        QTest::addColumn<QPoint>("blank");
        // A lowered top line is dark on row 0 and light on row 1, and raised swaps them. A box
        // puts dark on its left column and light on its right; a frame puts dark at column 0 and
        // light at column 1. The blank point must be neither colour.
        const int lowered = int(Style::Lowered);
        const int raised = int(Style::Raised);
        QTest::newRow("top line") << int(Shape::TopLine) << lowered << QPoint(20, 0)
                                  << QPoint(20, 1) << QPoint(20, 19);
        QTest::newRow("top line raised")
            << int(Shape::TopLine) << raised << QPoint(20, 1) << QPoint(20, 0) << QPoint(20, 19);
        QTest::newRow("bottom line") << int(Shape::BottomLine) << lowered << QPoint(20, 18)
                                     << QPoint(20, 19) << QPoint(20, 0);
        QTest::newRow("left line")
            << int(Shape::LeftLine) << lowered << QPoint(0, 10) << QPoint(1, 10) << QPoint(39, 10);
        QTest::newRow("right line") << int(Shape::RightLine) << lowered << QPoint(38, 10)
                                    << QPoint(39, 10) << QPoint(0, 10);
        QTest::newRow("box") << int(Shape::Box) << lowered << QPoint(0, 10) << QPoint(39, 10)
                             << QPoint(20, 10);
        QTest::newRow("box raised")
            << int(Shape::Box) << raised << QPoint(39, 10) << QPoint(0, 10) << QPoint(20, 10);
        QTest::newRow("frame") << int(Shape::Frame) << lowered << QPoint(0, 10) << QPoint(1, 10)
                               << QPoint(20, 10);
    }
    void frameShapesDrawTheirEdges() {
        QFETCH(int, shape);
        QFETCH(int, style);
        QFETCH(QPoint, dark);
        QFETCH(QPoint, light);
        QFETCH(QPoint, blank);
        BevelPart bevel{Style(style)};
        bevel.setShape(Shape(shape));
        bevel.resize(40, 20);
        // Dark is black, Light is yellow and the window grey, so each checked pixel shows which
        // role painted it.
        QPalette palette;
        palette.setColor(QPalette::Dark, Qt::black);
        palette.setColor(QPalette::Light, Qt::yellow);
        palette.setColor(QPalette::Window, Qt::gray);
        bevel.setPalette(palette);
        const QImage image = grabbed(bevel);
        QCOMPARE(QColor(image.pixel(dark)), QColor(Qt::black));
        QCOMPARE(QColor(image.pixel(light)), QColor(Qt::yellow));
        QVERIFY(QColor(image.pixel(blank)) != QColor(Qt::black));
        QVERIFY(QColor(image.pixel(blank)) != QColor(Qt::yellow));
    }

    void theFrameDialogShowsTheFrameAndTriesOptionsOnItsSample_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("shapeCaption");
        QTest::addColumn<QString>("styleCaption");
        QTest::newRow("top line") << int(Shape::TopLine) << int(Style::Lowered) << "Линия сверху"
                                  << "Вогнутая";
        QTest::newRow("bottom line")
            << int(Shape::BottomLine) << int(Style::Raised) << "Линия снизу"
            << "Выпуклая";
        QTest::newRow("box") << int(Shape::Box) << int(Style::Lowered) << "Прямоугольник"
                             << "Вогнутая";
        QTest::newRow("frame") << int(Shape::Frame) << int(Style::Raised) << "Рамкой"
                               << "Выпуклая";
        QTest::newRow("left line") << int(Shape::LeftLine) << int(Style::Lowered) << "Линия слева"
                                   << "Вогнутая";
        QTest::newRow("right line") << int(Shape::RightLine) << int(Style::Raised) << "Линия справа"
                                    << "Выпуклая";
    }
    void theFrameDialogShowsTheFrameAndTriesOptionsOnItsSample() {
        QFETCH(int, shape);
        QFETCH(int, style);
        QFETCH(QString, shapeCaption);
        QFETCH(QString, styleCaption);
        // The dialog opens with the options for the given shape and style checked, showing their
        // user-facing captions, and a sample of that shape.
        FrameDialog dialog{Shape(shape), Style(style)};
        QCOMPARE(dialog.windowTitle(), QString("Настройка компонента \"Рамка\""));
        QVERIFY(dialog.shapeOption(Shape(shape))->isChecked());
        QCOMPARE(dialog.shapeOption(Shape(shape))->text(), shapeCaption);
        QVERIFY(dialog.styleOption(Style(style))->isChecked());
        QCOMPARE(dialog.styleOption(Style(style))->text(), styleCaption);
        QCOMPARE(int(dialog.sample()->shape()), shape);

        // Every other option changes the sample at once.
        const Shape other = Shape(shape) == Shape::Box ? Shape::Frame : Shape::Box;
        dialog.shapeOption(other)->click();
        QCOMPARE(dialog.sample()->shape(), other);
        const Style otherStyle = Style(style) == Style::Raised ? Style::Lowered : Style::Raised;
        dialog.styleOption(otherStyle)->click();
        QCOMPARE(dialog.style(), otherStyle);
    }

    // "Линия справа" and OK: the page file holds BevelShape 6.
    void rightLineChosenInTheDialogIsStoredAsSix() {
        EditorState state;
        TMyBevel frame(&state);
        // The dialog starts from the frame's current values; copying its result back after
        // clicking the right line option writes BevelShape 6.
        FrameDialog dialog(frame.bevelShape(), frame.bevelStyle());
        dialog.shapeOption(Shape::RightLine)->click();
        frame.setBevelShape(dialog.shape());
        frame.setBevelStyle(dialog.style());
        QCOMPARE(written(frame).ini.readInteger("2", "BevelShape", 0), 6);
    }

    // A placed picture and frame take the samples of the settings.
    void placedPicturesAndFramesTakeTheSamples() {
        QTemporaryDir samples;
        // A real PNG file in a temporary directory serves as the sample, because the defaults name
        // the picture by its path.
        const QString sample = samples.filePath("Image.PNG");
        QFile file(sample);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(encoded(filled({9, 6}, Qt::blue), "png"));
        file.close();
        PlacementDefaults defaults;
        defaults.imageLabelAutoSize = true;
        defaults.imageLabelTransparent = true;
        defaults.imageLabelPicture = sample;
        defaults.bevelShape = Shape::LeftLine;
        defaults.bevelStyle = Style::Raised;
        EditorState state;
        TImageLabel picture(&state);
        applyPlacementDefaults(picture, defaults);
        QVERIFY(picture.autoSize());
        QVERIFY(picture.transparent());
        QCOMPARE(picture.pictureExtension(), QString(".PNG"));
        // With autosize from the defaults, the picture takes the file's 9 by 6 size and keeps the
        // ".PNG" extension as named.
        QCOMPARE(picture.bounds().size(), QSize(9, 6));
        TMyBevel frame(&state);
        applyPlacementDefaults(frame, defaults);
        QCOMPARE(frame.bevelShape(), Shape::LeftLine);
        QCOMPARE(frame.bevelStyle(), Style::Raised);
    }

    void aFlashComponentKeepsItsKeysAndShowsItsMovieName_data() {
        QTest::addColumn<QString>("randomName");
        QTest::addColumn<int>("position");
        // Each row gives a RandomName and a FlashPosition. The component is read from a
        // hand-written section and must write the same lines back.
        QTest::newRow("movie") << "31415926" << 9;
        QTest::newRow("centred") << "7" << 0;
        // A name that names no movie file is still written back as read.
        QTest::newRow("foreign name") << "..\\..\\film" << 255;
    }
    void aFlashComponentKeepsItsKeysAndShowsItsMovieName() {
        QFETCH(QString, randomName);
        QFETCH(int, position);
        IniFile ini;
        ini.writeString("2", "Type", "TFlash");
        // Top is 5 and Left is 6, so the bounds read back as QRect(6, 5, 200, 150), with x taken
        // from Left.
        ini.writeInteger("2", "Top", 5);
        ini.writeInteger("2", "Left", 6);
        ini.writeInteger("2", "Width", 200);
        ini.writeInteger("2", "Height", 150);
        ini.writeInteger("2", "FlashPosition", position);
        ini.writeString("2", "RandomName", randomName);
        EditorState state;
        TFlash flash(&state);
        QVERIFY(readComponentSection(flash, ini, "2", contextWith(nullptr)));
        QCOMPARE(flash.bounds(), QRect(6, 5, 200, 150));
        // The placeholder shows the name with ".swf" appended, even for a name holding path
        // separators, and it covers the whole component.
        QCOMPARE(flash.placeholder()->fileName(), randomName + ".swf");
        QCOMPARE(flash.placeholder()->geometry(), flash.bounds());
        const WrittenSection section = written(flash);
        // Lines are compared in order, so the same keys and values must be written in the same
        // sequence as read; a flash component writes no payload files.
        QCOMPARE(section.ini.sectionLines("2"), ini.sectionLines("2"));
        QVERIFY(section.payloads.isEmpty());
    }
};

// Creates the application object Qt Test needs and runs each private slot, feeding it the rows of
// its _data slot.
QTEST_MAIN(Media)
#include "test_media.moc"
