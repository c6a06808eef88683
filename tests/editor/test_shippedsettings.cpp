#include "pagefixture.h"

#include "components/media/mediafixture.h"

#include "components/core/textcomponent.h"
#include "components/embedded/formula.h"
#include "components/media/imagelabel.h"
#include "components/parts/picturepart.h"
#include "editor/canvas/editorcommands.h"
#include "editor/window/pagetabs.h"
#include "editor/window/pageworkspace.h"
#include "platform/inifile.h"

#include <QScrollArea>
#include <QScrollBar>

using namespace zl;
using namespace zl::test;

Q_DECLARE_METATYPE(zl::ComponentType)

namespace {

using T = ComponentType;

// The settings file and the sample pictures the program directory ships, as
// a first start finds them.
void shipSettings(const QDir& home) {
    home.mkpath(QStringLiteral("Config"));
    QFile::copy(QStringLiteral(ZL_TEST_DATA_DIR "/../Config/Config.INI"),
                home.filePath(QStringLiteral("Config/Config.INI")));
    const QDir samples(QStringLiteral(ZL_PROGRAM_DIR "/Samples"));
    home.mkpath(QStringLiteral("Samples"));
    for (const QString& name : samples.entryList(QDir::Files))
        QFile::copy(samples.filePath(name), home.filePath(QStringLiteral("Samples/") + name));
}

// The same in a window of 1280 x 800 pixels.
void shipSettingsInAWindow(const QDir& home) {
    shipSettings(home);
    IniFile ini(home.filePath(QStringLiteral("Config/Config.INI")));
    for (const auto& [key, value] : {std::pair("WindowState", 3),
                                     {"Form1Left", 0},
                                     {"Form1Top", 0},
                                     {"Form1Width", 1280},
                                     {"Form1Height", 800}})
        ini.writeInteger("General", key, value);
    ini.save();
}

QScrollArea* scrollBox(const PageFixture& page) {
    return page.form->findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
}

int lightnessAt(const QImage& image, const QPoint& point) {
    return image.pixelColor(point).lightness();
}

} // namespace

class TestShippedSettings : public QObject {
    Q_OBJECT

private slots:
    // A 800 x 560 page, shown whole in the window and centred on it.
    void thePageLiesWholeAndCentred() {
        PageFixture page(shipSettingsInAWindow);
        QCOMPARE(page.canvas()->size(), QSize(800, 560));
        QScrollArea* scroll = scrollBox(page);
        QCOMPARE(page.form->size(), QSize(1280, 800));
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
        const QWidget* view = scroll->viewport();
        const QRect canvas(page.canvas()->mapTo(view, QPoint(0, 0)), page.canvas()->size());
        QVERIFY(canvas.left() > 0);
        QVERIFY(qAbs(canvas.left() - (view->width() - 1 - canvas.right())) <= 1);
        const QWidget* tabs = page.form->pageTabs();
        const int sheetBottom = tabs->mapTo(view, QPoint(0, tabs->height())).y();
        QVERIFY(canvas.top() > 0);
        QVERIFY(qAbs(canvas.top() - (view->height() - sheetBottom)) <= 1);
    }

    // The workspace is darker than the page, which casts a thin shadow to
    // its right and below.
    void theSheetCastsAShadowOnADarkerWorkspace() {
        PageFixture page(shipSettingsInAWindow);
        auto* workspace = qobject_cast<PageWorkspace*>(scrollBox(page)->widget());
        QVERIFY(workspace);
        const QImage image = workspace->grab().toImage();
        const QRect sheet = workspace->sheet();
        const int ground = lightnessAt(image, QPoint(2, 2));
        QVERIFY(lightnessAt(image, sheet.center()) > ground);
        QVERIFY(lightnessAt(image, sheet.bottomRight() + QPoint(2, 2)) < ground);
        QVERIFY(lightnessAt(image, QPoint(sheet.right() + 2, sheet.center().y())) < ground);
        QCOMPARE(lightnessAt(image, sheet.bottomRight() + QPoint(8, 8)), ground);
    }

    void textComponentsReadInLiberationSans_data() {
        QTest::addColumn<T>("type");
        QTest::addColumn<int>("points");
        QTest::newRow("question label") << T::TextLabel << 14;
        QTest::newRow("flashing label") << T::ExtTextLabel << 12;
        QTest::newRow("running label") << T::ScrollTextLabel << 12;
        QTest::newRow("answer") << T::TextAnswer << 12;
        QTest::newRow("universal button") << T::UniversalButton << 12;
        QTest::newRow("typed answer") << T::EditAnswer << 12;
    }
    // Placed from the palette by a click, each text reads in the program's
    // installed sans-serif face, the question label larger than the rest.
    void textComponentsReadInLiberationSans() {
        QFETCH(T, type);
        QFETCH(int, points);
        PageFixture page(shipSettings);
        auto* placed = qobject_cast<TextComponent*>(page.place(type, {40, 40}, {40, 40}));
        QVERIFY(placed);
        QCOMPARE(placed->fontSpec().name, QStringLiteral("Liberation Sans"));
        QCOMPARE(placed->fontSpec().size, points);
        // The input field goes only on a start page; its sample is the same.
        QCOMPARE(page.form->settings().input.name, QStringLiteral("Liberation Sans"));
        QCOMPARE(page.form->settings().input.size, 12);
    }

    // A picture placed by a click comes at its sample picture's size, and a
    // picture loaded into it at that picture's own size.
    void aNewPictureComesAtItsOwnSize() {
        PageFixture page(shipSettings);
        auto* picture = qobject_cast<TImageLabel*>(page.place(T::ImageLabel, {40, 40}, {40, 40}));
        QVERIFY(picture);
        QVERIFY(picture->autoSize());
        QCOMPARE(picture->bounds(), QRect(QPoint(40, 40), picture->picture()->naturalSize()));
        QVERIFY(picture->bounds().size() != QSize(100, 30));

        QTemporaryDir folder;
        const QString png = folder.filePath(QStringLiteral("схема.png"));
        QFile file(png);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(encoded(filled({321, 123}, Qt::blue), "png"));
        file.close();
        page.dialogs().fileAnswers.enqueue(png);
        page.form->editorState().setCurrentObject(picture);
        QVERIFY(page.editor().commands().run(EditorCommand::Load));
        QCOMPARE(picture->bounds(), QRect(40, 40, 321, 123));
    }

    // A formula placed by a click takes its formula's size.
    void aNewFormulaComesAtItsOwnSize() {
        PageFixture page(shipSettings);
        auto* formula = qobject_cast<TFormula*>(page.place(T::Formula, {40, 40}, {40, 40}));
        QVERIFY(formula);
        QVERIFY(formula->autoSize());
        QCOMPARE(formula->bounds(), QRect(QPoint(40, 40), formula->formula().autoSize()));
        QVERIFY(formula->bounds().size() != QSize(100, 30));
    }
};

QTEST_MAIN(TestShippedSettings)
#include "test_shippedsettings.moc"
