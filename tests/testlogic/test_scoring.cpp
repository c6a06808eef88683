/*
 * Tests the scoring functions. componentsMaximum reduces a page's ScoreItems to its best score,
 * withPageCondition lets the page's condition settle the result, and testMaximum totals a whole
 * project from page files. Those files are written into a temporary working directory in the
 * folder PageFolders gives, one section per item. The test-level rows cover groups that show some
 * of their pages in order or at random, a limit on how many question pages count, and the progress
 * callback.
 */
#include "platform/inifile.h"
#include "project/files/pagefolders.h"
#include "project/model/project.h"
#include "testlogic/scoring.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace zl;

namespace {

using Kind = ScoreItem::Kind;

ScoreItem answer(int balls) {
    // The fields are kind, points, a flag and an all-right value. The flag is true for answers,
    // pointers and individual groups and false for a whole group; only a whole group carries an
    // all-right value.
    return {Kind::Answer, balls, true, 0};
}
ScoreItem pointer(int balls) {
    return {Kind::Pointer, balls, true, 0};
}
ScoreItem individualGroup() {
    return {Kind::ChoiceGroup, 0, true, 0};
}
ScoreItem wholeGroup(int allRight) {
    return {Kind::ChoiceGroup, 0, false, allRight};
}

PageRecord condition(bool active, int value2, bool otherwise, int value3) {
    // Fills in only the four condition fields and leaves the rest of the page record at its
    // defaults.
    PageRecord page;
    page.PanelIf = active;
    page.Value2 = value2;
    page.MyElse = otherwise;
    page.Value3 = value3;
    return page;
}

// One section per item, as the editor writes a page file.
void writePageFile(const QString& workingDirectory, int page, const QStringList& sections) {
    const QString folder = PageFolders(workingDirectory).folderOf(page);
    QDir().mkpath(folder);
    IniFile ini(QDir(folder).filePath(QStringLiteral("struct.ini")));
    ini.writeString(QStringLiteral("Info"), QStringLiteral("Version"), QStringLiteral("2.0"));
    ini.writeInteger(QStringLiteral("Info"), QStringLiteral("AllComponents"), int(sections.size()));
    for (int i = 0; i < sections.size(); ++i) {
        // Each section reads as "Type [value [mark]]". The value goes under AllRight when the type
        // starts with "TC" and under Balls otherwise, and a third word "1" sets MarkVisible. For
        // example, "TChecked 9 0" writes AllRight 9 and MarkVisible false.
        const QStringList parts = sections[i].split(QLatin1Char(' '));
        const QString name = QString::number(i);
        ini.writeString(name, QStringLiteral("Type"), parts[0]);
        if (parts.size() > 1)
            ini.writeInteger(name, parts[0].startsWith(QLatin1String("TC")) ? "AllRight" : "Balls",
                             parts[1].toInt());
        if (parts.size() > 2)
            ini.writeBool(name, QStringLiteral("MarkVisible"), parts[2] == QLatin1String("1"));
    }
    QVERIFY(ini.save());
}

} // namespace

Q_DECLARE_METATYPE(QList<ScoreItem>)

class TestScoring : public QObject {
    Q_OBJECT

private slots:
    void thePageMaximum_data() {
        QTest::addColumn<QList<ScoreItem>>("items");
        QTest::addColumn<PageRecord>("page");
        QTest::addColumn<int>("maximum");
        const PageRecord none;
        // The rows show answers keeping only the highest, 20 of 5, 20 and -3. An individual group
        // after them sums the positive points, 5 + 20 = 25. A whole group replaces what came
        // before it, but a later answer of 20 beats it. An empty list gives 0, a lone negative
        // answer keeps -4, an active condition sets 4 or, with its else branch, 9, and an inactive
        // condition leaves the items' 2.
        QTest::newRow("answers 5, 20, -3")
            << QList{answer(5), answer(20), answer(-3)} << none << 20;
        QTest::newRow("individual group after them: the positive points")
            << QList{answer(5), answer(20), answer(-3), individualGroup()} << none << 25;
        QTest::newRow("whole group 7, then an answer of 20")
            << QList{wholeGroup(7), answer(20)} << none << 20;
        QTest::newRow("whole group 7 after an answer of 20 replaces it")
            << QList{answer(20), wholeGroup(7)} << none << 7;
        QTest::newRow("a pointer") << QList{pointer(12), answer(3)} << none << 12;
        QTest::newRow("nothing") << QList<ScoreItem>{} << none << 0;
        QTest::newRow("only negative points") << QList{answer(-4)} << none << -4;
        QTest::newRow("condition 4") << QList<ScoreItem>{} << condition(true, 4, false, 9) << 4;
        QTest::newRow("condition 4 otherwise 9")
            << QList<ScoreItem>{} << condition(true, 4, true, 9) << 9;
        QTest::newRow("inactive condition")
            << QList{answer(2)} << condition(false, 40, true, 90) << 2;
    }

    void thePageMaximum() {
        QFETCH(QList<ScoreItem>, items);
        QFETCH(PageRecord, page);
        QFETCH(int, maximum);
        // An empty item list gives no maximum, and value_or turns that into 0 before the page
        // condition is applied.
        QCOMPARE(*withPageCondition(componentsMaximum(items).value_or(0), page), maximum);
    }

    void theTestMaximum_data() {
        QTest::addColumn<QList<int>>("pageValues"); // one answer per page
        QTest::addColumn<int>("groupVis");          // pages 1..3 form a group when > 0
        QTest::addColumn<bool>("groupRandom");
        QTest::addColumn<bool>("randomOrder");
        QTest::addColumn<int>("limit"); // 0: none
        QTest::addColumn<qint64>("maximum");
        // Pages 1 to 3, worth 5, 3 and 8, form a group showing 2. At random the best two count, 8
        // + 5 = 13; in order the first two count, 5 + 3 = 8. With a limit of 2 and random order
        // the best pages count, 10 + 6 = 16; in page order the first two count, 1 + 10 = 11. With
        // no limit all four count, 21.
        QTest::newRow("group at random: the two best")
            << QList{5, 3, 8} << 2 << true << false << 0 << qint64(13);
        QTest::newRow("group in order: the first two")
            << QList{5, 3, 8} << 2 << false << false << 0 << qint64(8);
        QTest::newRow("random order, limit 2")
            << QList{1, 10, 4, 6} << 0 << false << true << 2 << qint64(16);
        QTest::newRow("page order, limit 2")
            << QList{1, 10, 4, 6} << 0 << false << false << 2 << qint64(11);
        QTest::newRow("no limit") << QList{1, 10, 4, 6} << 0 << false << false << 0 << qint64(21);
    }

    void theTestMaximum() {
        QFETCH(QList<int>, pageValues);
        QFETCH(int, groupVis);
        QFETCH(bool, groupRandom);
        QFETCH(bool, randomOrder);
        QFETCH(int, limit);
        QFETCH(qint64, maximum);
        QTemporaryDir working;
        Project project;
        project.Questions.Count = int(pageValues.size());
        // fitPages sizes the page array after Count is set, so Pages[1..Count] can be indexed.
        project.Questions.fitPages();
        for (int p = 1; p <= pageValues.size(); ++p)
            writePageFile(working.path(), p,
                          {QStringLiteral("TTextAnswer %1").arg(pageValues[p - 1])});
        if (groupVis > 0) {
            project.GroupCount = 1;
            project.Groups[0].Vis = groupVis;
            project.Groups[0].Random = groupRandom;
            project.Groups[0].QParent = 1;
            project.Groups[0].Count = 3;
            for (int p = 1; p <= 3; ++p)
                project.Questions.Pages[p].Group = 0;
        }
        QList<int> progress;
        TestMaximumOptions options;
        options.randomOrder = randomOrder;
        if (limit > 0)
            options.limit = limit;
        options.progress = [&progress](int page) { progress << page; };
        QCOMPARE(testMaximum(project, working.path(), options), maximum);
        // The progress callback runs once per page and then once more with 0.
        QCOMPARE(progress.size(), pageValues.size() + 1);
        QCOMPARE(progress.last(), 0);
    }

    void onlyQuestionPagesTakePlacesOfTheLimit() {
        QTemporaryDir working;
        Project project;
        project.Questions.Count = 4;
        project.Questions.fitPages();
        // The start page, the explanation page and the final page take no place of the limit. The
        // single place goes to page 3, worth 7.
        project.Questions.Pages[1].Anchor = 1; // start page, no answers
        project.Questions.Pages[2].Explanation = true;
        project.Questions.Pages[4].Anchor = -1; // final page
        writePageFile(working.path(), 3, {QStringLiteral("TTextAnswer 7")});
        TestMaximumOptions options;
        options.limit = 1;
        QCOMPARE(testMaximum(project, working.path(), options), qint64(7));
    }

    void aPageFileWithoutScoringOrMissingAddsNothing() {
        QTemporaryDir working;
        Project project;
        project.Questions.Count = 3;
        project.Questions.fitPages();
        // Page 1 adds -2, its label adding nothing. On page 2 the "TChecked" item, whose prefix
        // stores 9 as AllRight, gives the page 9 rather than the answer's 6. Page 3 has no file
        // and adds nothing, so the total is 7.
        writePageFile(working.path(), 1,
                      {QStringLiteral("TTextLabel"), QStringLiteral("TTextAnswer -2")});
        writePageFile(working.path(), 2,
                      {QStringLiteral("TTextAnswer 6"), QStringLiteral("TChecked 9 0"),
                       QStringLiteral("TTextLabel")});
        // page 3 has no file
        QCOMPARE(testMaximum(project, working.path(), {}), qint64(-2 + 9));
    }
};

QTEST_MAIN(TestScoring)
#include "test_scoring.moc"
