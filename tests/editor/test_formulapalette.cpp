/*
 * Checks the template insertion that the formula palette uses, and the palette's contents. A data
 * table drives insertTemplate over a source string, a selection [start, end) and a template, then
 * compares the new text and cursor. A second test walks formulaPalette() and checks its group
 * titles, in order, and that no group or entry is empty.
 */
#include "editor/formulas/formulapalette.h"

#include <QtTest>

using namespace zl;

class TestFormulaPalette : public QObject {
    Q_OBJECT

private slots:
    // Positions are character offsets into source, and start equals end when nothing is selected.
    // The selection is replaced by the template, and any selected text goes into the template's
    // first empty braces.
    void insertion_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("tex");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("cursor");
        // "\frac{" is 6 characters, so the cursor ends at 0 + 6, inside the first braces.
        QTest::newRow("fraction into nothing") << "" << 0 << 0 << "\\frac{}{}" << "\\frac{}{}" << 6;
        QTest::newRow("root inside the numerator")
            << "\\frac{}{}" << 6 << 6 << "\\sqrt{}" << "\\frac{\\sqrt{}}{}" << 12;
        // The selected "b" goes inside the braces, and the cursor comes after it: 2 + "\sqrt{" (6)
        // + 1 = 9.
        QTest::newRow("selection goes into the braces")
            << "a+b" << 2 << 3 << "\\sqrt{}" << "a+\\sqrt{b}" << 9;
        QTest::newRow("letter at the cursor") << "x=" << 2 << 2 << "\\pi" << "x=\\pi" << 5;
        // "\pi" has no braces, so it goes in after the selected "2", which stays: 1 + 3 = 4.
        QTest::newRow("letter after a selection")
            << "2r" << 0 << 1 << "\\pi" << "2\\pir" << 4;
        QTest::newRow("power of the selection") << "x" << 0 << 1 << "{}^{}" << "{x}^{}" << 2;
        // The cursor lands inside the first "{}": 2 + "\begin{pmatrix} {" (17) = 19.
        QTest::newRow("matrix") << "A=" << 2 << 2
                                << "\\begin{pmatrix} {} & \\\\  &  \\end{pmatrix}"
                                << "A=\\begin{pmatrix} {} & \\\\  &  \\end{pmatrix}" << 19;
    }
    void insertion() {
        QFETCH(QString, source);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, tex);
        QFETCH(QString, result);
        QFETCH(int, cursor);
        const TemplateInsertion done = insertTemplate(source, start, end, tex);
        QCOMPARE(done.text, result);
        QCOMPARE(done.cursor, cursor);
    }

    // Every group the authors look for is there, and no template is empty.
    void paletteGroups() {
        QStringList titles;
        for (const FormulaTemplateGroup& group : formulaPalette()) {
            titles << group.title;
            QVERIFY(!group.templates.isEmpty());
            for (const FormulaTemplate& entry : group.templates)
                QVERIFY(!entry.label.isEmpty() && !entry.tex.isEmpty());
        }
        // The titles are compared as one list, so a missing, extra or reordered group fails the
        // test.
        QCOMPARE(titles, QStringList({"Дроби и корни", "Степени и индексы", "Греческие буквы",
                                      "Отношения", "Операторы", "Суммы и интегралы", "Скобки",
                                      "Матрицы"}));
    }
};

QTEST_GUILESS_MAIN(TestFormulaPalette)
#include "test_formulapalette.moc"
