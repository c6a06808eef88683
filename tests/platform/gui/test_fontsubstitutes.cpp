/*
 * Checks how FontSpec values become QFont objects once installFontSubstitutes has run. Windows
 * family names must resolve to their metric-compatible Liberation families. The bold and italic
 * flags must map to a matching style name. The default font must keep one padded label narrower
 * than its bar. initTestCase installs the substitutes before any row builds a font, so every later
 * test sees them.
 */
#include "platform/gui/guiconvert.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

using namespace zl;

class FontSubstitutes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutes(); }

    void windowsFamiliesTakeTheirMetricTwins_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("twin");
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << "Liberation Sans";
        QTest::newRow("Arial") << "Arial" << "Liberation Sans";
        QTest::newRow("Times New Roman") << "Times New Roman" << "Liberation Serif";
        QTest::newRow("Courier New") << "Courier New" << "Liberation Mono";
    }
    void windowsFamiliesTakeTheirMetricTwins() {
        QFETCH(QString, family);
        QFETCH(QString, twin);
        // When the named family is really installed, Qt matches it directly and no substitute
        // could show, so the row is skipped rather than failed.
        if (QFontDatabase::hasFamily(family))
            QSKIP("the Windows family itself is installed");
        FontSpec spec;
        spec.name = family;
        // QFontInfo reports the family the font database actually matched, not the one requested,
        // and that difference is what shows the substitution.
        QCOMPARE(QFontInfo(toQFont(spec)).family(), twin);
    }

    // The font dialog starts on the style the font has, not on the family's
    // first style.
    void theFontDialogStartsOnTheFontsStyle_data() {
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("style");
        QTest::newRow("plain") << false << false << "Regular";
        QTest::newRow("bold") << true << false << "Bold";
        QTest::newRow("italic") << false << true << "Italic";
        QTest::newRow("bold italic") << true << true << "Bold Italic";
    }
    void theFontDialogStartsOnTheFontsStyle() {
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QString, style);
        FontSpec spec;
        spec.name = QStringLiteral("Liberation Sans");
        spec.bold = bold;
        spec.italic = italic;
        // The four rows cover every combination of the two flags, and each combination must yield
        // its own style name from withStyleName.
        QCOMPARE(withStyleName(toQFont(spec)).styleName(), style);
    }

    // The anchor's widest bar is 140 pixels, laid out for the default font.
    void theFinalPageBarTextFitsItsBar() {
        const QFontMetrics metrics(toQFont(FontSpec()));
        // The leading spaces count toward the measured width, so the 140-pixel limit holds for the
        // label exactly as padded.
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("       Финальная страница")) < 140);
    }
};

QTEST_MAIN(FontSubstitutes)
#include "test_fontsubstitutes.moc"
