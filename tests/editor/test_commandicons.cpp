/*
 * Checks that the editor's pictures actually draw. Every SVG under the icon resource folder must
 * paint something, and standard command names must resolve through the shipped theme. Every
 * toolbar button must show a picture and a tooltip, and each component menu entry must reuse its
 * palette tool's picture. Both helpers render at 24×24 in ARGB32, so pixel counts and image
 * comparisons treat every icon the same way.
 */
#include "editor/window/commandicons.h"
#include "editor/window/componentpalette.h"
#include "editor/window/mainwindow.h"
#include "editor/window/mainactions.h"
#include "editor/window/maintoolbars.h"
#include "editorfixture.h"

#include <QAction>
#include <QDirIterator>
#include <QImage>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace zl;

namespace {

// How many pixels of the icon drawn at toolbar size are not transparent.
int paintedPixels(const QIcon& icon) {
    // Converting to ARGB32 makes qAlpha read a real alpha channel whatever format the pixmap came
    // in. An icon with nothing to draw gives a null image of zero size, so the count stays 0.
    const QImage image = icon.pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
    int painted = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            painted += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    }
    return painted;
}

// Uses the same rendering as paintedPixels, so QCOMPARE below checks two icons pixel for pixel as
// QImages.
QImage pictureOf(const QIcon& icon) {
    return icon.pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class CommandIconsTest : public QObject {
    Q_OBJECT

private slots:
    void everyOwnIconDraws_data();
    void everyOwnIconDraws();
    void standardCommandsComeFromTheShippedTheme();
    void everyToolbarButtonShowsAPictureAndItsHint();
    void componentMenuShowsThePaletteIcons();
};

void CommandIconsTest::everyOwnIconDraws_data() {
    QTest::addColumn<QString>("name");
    ownIcon(QStringLiteral("anchor")); // registers the resource
    // One data row per file. baseName drops the .svg suffix so that ownIcon(name) finds the same
    // file again.
    QDirIterator icons(QStringLiteral(":/icons"));
    while (icons.hasNext()) {
        const QString name = QFileInfo(icons.next()).baseName();
        QTest::newRow(qPrintable(name)) << name;
    }
}

void CommandIconsTest::everyOwnIconDraws() {
    // The bar of more than 20 painted pixels out of 576 rejects icons that come out blank or
    // nearly blank.
    QFETCH(QString, name);
    // A drawing that the SVG reader cannot take comes out empty.
    QVERIFY2(paintedPixels(ownIcon(name)) > 20, qPrintable(name));
}

void CommandIconsTest::standardCommandsComeFromTheShippedTheme() {
    // Called before any themeIcon lookup so that the names below go through the shipped theme.
    useShippedIconTheme();
    for (const char* name : {"document-new", "document-open", "edit-paste", "format-text-bold",
                             "view-fullscreen", "list-add", "help-contents"}) {
        // The name is the failure message, so a missing theme entry is reported by name.
        QVERIFY2(paintedPixels(themeIcon(QString::fromLatin1(name))) > 20, name);
    }
}

void CommandIconsTest::everyToolbarButtonShowsAPictureAndItsHint() {
    test::EditorHome home;
    test::FormPtr form = test::makeForm();
    MainToolBars& bars = form->toolBars();
    // All seven toolbars held by MainToolBars are walked.
    for (QToolBar* bar :
         {bars.standart, bars.comp, bars.redakt, bars.obj, bars.program, bars.q, bars.dop}) {
        for (QAction* action : bar->actions()) {
            // Separators and the boxes (font, size, value, lists) have no picture.
            const auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
            if (!button)
                continue;
            // Gives each failure a "toolbar/button" label so the broken button can be found.
            const QString where = bar->objectName() + QLatin1Char('/') + button->objectName();
            QVERIFY2(paintedPixels(button->icon()) > 20, qPrintable(where));
            QVERIFY2(!button->toolTip().isEmpty(), qPrintable(where));
        }
    }
    // Each palette tool's action is looked up by its type name, and its tooltip must equal the
    // tool's UTF-16 hint exactly.
    for (const PaletteTool& tool : kPaletteTools) {
        const QAction* button =
            form->actions().paletteTools.value(QString::fromLatin1(tool.typeName));
        QCOMPARE(button->toolTip(), QString::fromUtf16(tool.hint));
    }
}

void CommandIconsTest::componentMenuShowsThePaletteIcons() {
    test::EditorHome home;
    test::FormPtr form = test::makeForm();
    const MainActions& actions = form->actions();
    for (const PaletteTool& tool : kPaletteTools) {
        const QString type = QString::fromLatin1(tool.typeName);
        // The tool's icon must exist as an SVG in the resource folder before its pictures are
        // compared.
        QVERIFY(QFile::exists(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(tool.icon))));
        QCOMPARE(pictureOf(actions.componentMenuEntries.value(type)->icon()),
                 pictureOf(actions.paletteTools.value(type)->icon()));
    }
    // editCut must render exactly like the theme's edit-cut icon.
    QCOMPARE(pictureOf(actions.editCut->icon()), pictureOf(themeIcon(QStringLiteral("edit-cut"))));
}

QTEST_MAIN(CommandIconsTest)
#include "test_commandicons.moc"
