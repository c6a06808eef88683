/*
 * Unit tests for the player's attempt logic, run by QtTest as the private slots of one QObject.
 * They check the seeded random source, how buildSequence and previewSequence order a Project's
 * pages, how judge scores each AnswerKind, page scoring and percent, placeholder substitution,
 * command-line parsing, writing results to disk, and reading player settings. The helpers
 * projectOf and answer build fresh inputs for each slot, so no test shares state with another.
 * Each slot named X_data supplies rows that slot X reads back with QFETCH.
 */
#include "filesizelimit.h"
#include "player/attempt/attemptrandom.h"
#include "player/attempt/judge.h"
#include "player/attempt/placeholders.h"
#include "player/attempt/resultswriter.h"
#include "player/attempt/sequence.h"
#include "player/run/invocation.h"
#include "player/run/playersettings.h"
#include "project/model/project.h"

#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

using namespace zl;

namespace {

// Builds a Project with `pages` question pages. Count is set before fitPages is called, and only
// then are Pages[1..pages] written. Each page's Index is set to its own number, so the sequence
// tests can compare plain page numbers.
Project projectOf(int pages) {
    Project project;
    project.Questions.Count = pages;
    project.Questions.fitPages();
    for (int p = 1; p <= pages; ++p)
        project.Questions.Pages[p].Index = p;
    return project;
}

// The bounds put each section in its own 100x30 band, 40 units below the previous one. For
// example, section 2 gets QRect(0, 80, 100, 30), so bands never overlap. The pointer test replaces
// the bounds when it needs overlap.
AnswerFact answer(int section, int balls, int sequence = 1) {
    AnswerFact fact;
    fact.section = section;
    fact.balls = balls;
    fact.sequence = sequence;
    fact.bounds = QRect(0, 40 * section, 100, 30);
    return fact;
}

} // namespace

// QTEST_MAIN runs every private slot as one test.
class PlayerUnits : public QObject {
    Q_OBJECT
private slots:
    void randomEngineIsTheStandardOne() {
        // The test expects the 10000th draw from this seed to equal a fixed reference value. A
        // change to the engine, or to how next() passes on its output, makes it fail.
        AttemptRandom random(5489u); // the engine's default seed
        std::uint64_t value = 0;
        for (int i = 0; i < 10000; ++i)
            value = random.next();
        QCOMPARE(value, std::uint64_t(9981545732273789042ull));
    }

    void belowStaysInRangeAndReplays() {
        AttemptRandom a(42);
        AttemptRandom b(42);
        for (int i = 0; i < 1000; ++i) {
            // n runs 1..7 and is never 0. For example, i=6 gives 7 and i=7 gives 1, where below(1)
            // can only return 0.
            const std::uint64_t n = std::uint64_t(i % 7 + 1);
            const std::uint64_t x = a.below(n);
            QVERIFY(x < n);
            QCOMPARE(b.below(n), x);
        }
    }

    void sequenceOfGroupsAndDescriptions() {
        // S, group G (random, 2 of 4) with a description page, F.
        Project project = projectOf(7);
        project.Questions.Pages[1].Anchor = 1;
        project.Questions.Pages[7].Anchor = -1;
        project.Questions.Last = 7;
        project.GroupCount = 1;
        project.Groups.resize(6);
        project.Groups[0].Random = true;
        project.Groups[0].Vis = 2;
        for (int p = 2; p <= 6; ++p)
            project.Questions.Pages[p].Group = 0;
        project.Questions.Pages[2].Explanation = true;
        project.Parameters.DescriptionCheck = true;
        QSet<std::pair<int, int>> pairs;
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            AttemptRandom random(seed);
            const Sequence sequence = buildSequence(project, random);
            QCOMPARE(sequence.pages.size(), 5);
            QCOMPARE(sequence.pages.first(), 1);
            QCOMPARE(sequence.pages.at(1), 2);
            QCOMPARE(sequence.pages.last(), 7);
            const int a = sequence.pages.at(2);
            const int b = sequence.pages.at(3);
            QVERIFY(a != b && a >= 3 && b >= 3 && a <= 6 && b <= 6);
            // Storing the pair as (min, max) makes 5,3 and 3,5 count once. Across 200 seeds, every
            // one of the C(4,2)=6 pairs from pages 3..6 must appear.
            pairs.insert({std::min(a, b), std::max(a, b)});
            // A second generator with the same seed must rebuild the identical list, so a sequence
            // can be replayed from its seed.
            AttemptRandom again(seed);
            QCOMPARE(buildSequence(project, again).pages, sequence.pages);
        }
        QCOMPARE(pairs.size(), 6); // every pair of four pages
    }

    void pinnedPagesAndTheLimit_data() {
        // length counts the start and finish on top of the limit, for example 4 + 2 = 6. pinnedAt
        // is a 0-based index, so 4 means the fifth entry.
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("pinnedAt");
        QTest::newRow("limit 4") << 4 << 6 << 4; // S, 3 free, pinned 5th, F
        QTest::newRow("limit 2") << 2 << 4 << 2; // S, 1 free, pinned last before F
    }
    void pinnedPagesAndTheLimit() {
        QFETCH(int, limit);
        QFETCH(int, length);
        QFETCH(int, pinnedAt);
        Project project = projectOf(8);
        project.Questions.Pages[1].Anchor = 1;
        project.Questions.Pages[8].Anchor = -1;
        project.Questions.Last = 8;
        // Page 4 is pinned to place 5 while TestRandom shuffles the rest. The rows expect the
        // pinned page to count toward LimitQ and to keep its place for every one of 50 seeds.
        project.Questions.Pages[4].Anchor = 5;
        project.Parameters.TestRandom = true;
        project.Parameters.LimitQCheck = true;
        project.Parameters.LimitQ = limit;
        for (std::uint64_t seed = 1; seed <= 50; ++seed) {
            AttemptRandom random(seed);
            const Sequence sequence = buildSequence(project, random);
            QCOMPARE(sequence.pages.size(), length);
            QCOMPARE(sequence.pages.first(), 1);
            QCOMPARE(sequence.pages.last(), 8);
            QCOMPARE(sequence.pages.indexOf(4), pinnedAt);
        }
    }

    void descriptionPages_data() {
        QTest::addColumn<bool>("descriptions");
        QTest::addColumn<bool>("shuffled");
        QTest::newRow("off") << false << false;
        QTest::newRow("on") << true << false;
        QTest::newRow("on, shuffled") << true << true;
    }
    void descriptionPages() {
        QFETCH(bool, descriptions);
        QFETCH(bool, shuffled);
        // S, description, 3 questions, description, F.
        Project project = projectOf(7);
        project.Questions.Pages[1].Anchor = 1;
        project.Questions.Pages[7].Anchor = -1;
        project.Questions.Last = 7;
        project.Questions.Pages[2].Explanation = true;
        project.Questions.Pages[6].Explanation = true;
        project.Parameters.DescriptionCheck = descriptions;
        project.Parameters.TestRandom = shuffled;
        AttemptRandom random(3);
        const QList<int> pages = buildSequence(project, random).pages;
        // With DescriptionCheck off, both description pages are dropped and the questions stay in
        // page order. With it on, the test checks only that they keep places 1 and 5, shuffled or
        // not.
        if (!descriptions) {
            QCOMPARE(pages, (QList<int>{1, 3, 4, 5, 7}));
            return;
        }
        QCOMPARE(pages.size(), 7);
        QCOMPARE(pages.at(1), 2);
        QCOMPARE(pages.at(5), 6);
    }

    void previewRunsInPageOrderFromTheCurrentPage() {
        // Page 2 is the finish page.
        Project project = projectOf(5);
        project.Questions.Pages[2].Anchor = -1;
        project.Questions.Last = 2;
        project.Parameters.TestRandom = true;
        // Preview ignores TestRandom and goes in page order from the current page, skipping the
        // pages before it and ending on the finish page. A current page of 9, past the last of the
        // 5 pages, starts from page 1.
        QCOMPARE(previewSequence(project, 3).pages, (QList<int>{3, 4, 5, 2}));
        QCOMPARE(previewSequence(project, 9).pages, (QList<int>{1, 3, 4, 5, 2}));
    }

    void checkBoxJudging_data() {
        QTest::addColumn<bool>("individual");
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<int>("raw");
        QTest::addColumn<bool>("right");
        QTest::newRow("whole, right") << false << QList<int>{0, 1} << 7 << true;
        QTest::newRow("whole, one missing") << false << QList<int>{0} << -2 << false;
        QTest::newRow("whole, nothing") << false << QList<int>{} << -2 << false;
        QTest::newRow("individual") << true << QList<int>{0, 2} << 1 << false;
    }
    // In whole mode, balls 1 marks a section that must be ticked and balls 0 one that must not.
    // Only the exact set {0, 1} earns allRight 7, and any other set, the empty one included, gets
    // wrong -2. In individual mode, the ticked sections' balls are summed: 5 + (-4) = 1, and right
    // stays false.
    void checkBoxJudging() {
        QFETCH(bool, individual);
        QFETCH(QList<int>, ticked);
        QFETCH(int, raw);
        QFETCH(bool, right);
        PlayerPageFacts facts;
        facts.kind = AnswerKind::Checked;
        facts.individual = individual;
        facts.allRight = 7;
        facts.wrong = -2;
        facts.answers = individual ? QList<AnswerFact>{answer(0, 5), answer(1, 3), answer(2, -4)}
                                   : QList<AnswerFact>{answer(0, 1), answer(1, 1), answer(2, 0)};
        PageInput input;
        input.ticked = ticked;
        const Verdict verdict = judge(facts, input);
        QCOMPARE(verdict.raw, raw);
        QCOMPARE(verdict.right, right);
    }

    void numberedJudging_data() {
        QTest::addColumn<bool>("individual");
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<int>("raw");
        QTest::newRow("whole, right") << false << QList<int>{3, 2, 1, 0} << 6;
        QTest::newRow("whole, two swapped") << false << QList<int>{2, 3, 1, 0} << 0;
        QTest::newRow("individual, right") << true << QList<int>{3, 2, 1, 0} << 8;
        QTest::newRow("individual, two swapped") << true << QList<int>{2, 3, 1, 0} << 4;
        QTest::newRow("individual, partial") << true << QList<int>{3, 2} << 4;
    }
    // By AnswerFact.sequence, section 3 comes first (1) and section 0 last (4), so the right order
    // is 3,2,1,0. Whole mode gives 6 only for that exact order and wrong 0 otherwise. Individual
    // mode gives 2 balls for each section in its right place: all four give 8, swapping 3 and 2
    // leaves 1 and 0 placed for 4, and the partial order 3,2 also gives 4.
    void numberedJudging() {
        QFETCH(bool, individual);
        QFETCH(QList<int>, order);
        QFETCH(int, raw);
        PlayerPageFacts facts;
        facts.kind = AnswerKind::Numbered;
        facts.individual = individual;
        facts.allRight = 6;
        facts.wrong = 0;
        // Expected order: sections 3, 2, 1, 0 by their Sequence.
        facts.answers = {answer(0, 2, 4), answer(1, 2, 3), answer(2, 2, 2), answer(3, 2, 1)};
        PageInput input;
        input.numbered = order;
        QCOMPARE(judge(facts, input).raw, raw);
    }

    void typedJudging_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("raw");
        QTest::addColumn<bool>("answered");
        QTest::newRow("two parts, repeated") << ","
                                             << "москва, Париж,москва" << 8 << true;
        QTest::newRow("wrong") << ","
                               << "лондон" << -2 << true;
        QTest::newRow("empty") << ","
                               << "" << 0 << false;
        QTest::newRow("no separator") << ""
                                      << "петр  первый" << 4 << true;
        QTest::newRow("blank separator") << " "
                                         << "париж москва" << 8 << true;
    }
    // The typed text is split on the separator, each part is trimmed and compared without regard
    // to case against each row's variants, and the rowBalls of the matched rows are summed.
    // "москва, Париж,москва" matches rows 0 and 1, and the repeated part counts once: 5+3 = 8.
    // "лондон" matches row 2 for -2. Empty text gives 0 and leaves answered false. With no
    // separator, the whole text is one part whose doubled space still matches row 3 for 4. A blank
    // separator splits on the space.
    void typedJudging() {
        QFETCH(QString, separator);
        QFETCH(QString, typed);
        QFETCH(int, raw);
        QFETCH(bool, answered);
        PlayerPageFacts facts;
        facts.kind = AnswerKind::Typed;
        facts.typed.separator = separator;
        facts.typed.rowBalls = {5, 3, -2, 4};
        facts.typed.variants[0] = {QStringLiteral("МОСКВА"), QStringLiteral("МОСКВЕ")};
        facts.typed.variants[1] = {QStringLiteral("ПАРИЖ")};
        facts.typed.variants[2] = {QStringLiteral("ЛОНДОН")};
        facts.typed.variants[3] = {QStringLiteral("ПЕТР ПЕРВЫЙ")};
        PageInput input;
        input.typed = typed;
        const Verdict verdict = judge(facts, input);
        QCOMPARE(verdict.raw, raw);
        QCOMPARE(verdict.answered, answered);
    }

    void pointerTopmostWins_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("raw");
        QTest::newRow("both") << QPoint(60, 60) << -5;
        QTest::newRow("A only") << QPoint(10, 10) << 10;
        QTest::newRow("outside") << QPoint(300, 300) << 0;
    }
    // A covers 0..99 and B covers 50..149 on both axes. At (60,60) both contain the point, and B,
    // the later answer, wins with -5. At (10,10) only A does, giving 10. A point outside both
    // gives 0.
    void pointerTopmostWins() {
        QFETCH(QPoint, point);
        QFETCH(int, raw);
        PlayerPageFacts facts;
        facts.kind = AnswerKind::Pointer;
        AnswerFact a = answer(0, 10);
        a.bounds = QRect(0, 0, 100, 100);
        AnswerFact b = answer(1, -5);
        b.bounds = QRect(50, 50, 100, 100);
        facts.answers = {a, b};
        PageInput input;
        input.point = point;
        QCOMPARE(judge(facts, input).raw, raw);
    }

    void pageConditionAndMaximum() {
        PlayerPageFacts facts;
        facts.kind = AnswerKind::Plain;
        facts.answers = {answer(0, 0), answer(1, 3), answer(2, 7), answer(3, 10)};
        // The expectations read as follows: with Big false, a raw score below Value 5 gives
        // Value2, so 3 gives 0. Otherwise MyElse gives Value3, so 7 gives 10.
        PageRecord page;
        page.PanelIf = true;
        page.Big = false;
        page.Value = 5;
        page.Value2 = 0;
        page.MyElse = true;
        page.Value3 = 10;
        QCOMPARE(pageScore(page, 7), 10);
        QCOMPARE(pageScore(page, 3), 0);
        // The maximum is the best outcome of the condition, max(0, 10) = 10. Without a condition,
        // pageMaximum falls back to the best answer's balls, which is also 10.
        QCOMPARE(pageMaximum(facts, page), 10);
        PageRecord plain;
        QCOMPARE(pageMaximum(facts, plain), 10);
        PageRecord skipped;
        skipped.PanelIf = true;
        skipped.Value = 1;
        skipped.Value2 = -3;
        // Raw 0 is below Value 1, so Value2 -3 is returned as it stands, even though it is
        // negative.
        QCOMPARE(pageScore(skipped, 0), -3);
        // A range of individual points: 5 + 3, the condition "больше 6 → 20".
        PlayerPageFacts range;
        range.kind = AnswerKind::Checked;
        range.individual = true;
        range.answers = {answer(0, 5), answer(1, 3), answer(2, -4)};
        PageRecord more;
        more.PanelIf = true;
        more.Big = true;
        more.Value = 6;
        more.Value2 = 20;
        // Individual mode can reach 5+3 = 8. Since 8 > 6 with Big true, the condition pays 20.
        // Without a condition the maximum stays 8.
        QCOMPARE(pageMaximum(range, more), 20);
        QCOMPARE(pageMaximum(range, plain), 8);
    }

    void percentIsFlooredAndClamped() {
        // 2/3 is 66.67%, floored to 66. A negative score clamps to 0. A maximum of 0 gives 0
        // instead of dividing by zero.
        QCOMPARE(percentOf(2, 3), 66);
        QCOMPARE(percentOf(-5, 10), 0);
        QCOMPARE(percentOf(15, 15), 100);
        QCOMPARE(percentOf(5, 0), 0);
    }

    void conditions() {
        // The bounds may come in either order, and both ends count. 100..50 and 50..100 both hold
        // at 50 and 100, while 0..49 rejects 50. The last field set to true makes the check use
        // the final argument, and false uses the one before it, as the kEquals case shows with 15.
        QVERIFY(conditionHolds({ScoreCondition::kBetween, 100, 50, true}, 0, 50));
        QVERIFY(conditionHolds({ScoreCondition::kBetween, 50, 100, true}, 0, 100));
        QVERIFY(!conditionHolds({ScoreCondition::kBetween, 0, 49, true}, 0, 50));
        QVERIFY(conditionHolds({ScoreCondition::kEquals, 15, 0, false}, 15, 0));
    }

    void placeholders() {
        PlaceholderValues values;
        // The fixed clock makes the #RealDateDDMMYYYY# output predictable, printed as zero-padded
        // day.month.year.
        values.now = QDateTime(QDate(2003, 1, 22), QTime(12, 33, 12));
        values.questionNumber = 2;
        values.questionCount = 3;
        values.testSpentSeconds = 65;
        values.testName = QStringLiteral("Тест");
        values.fields.insert(QStringLiteral("Фамилия"), QStringLiteral("Иванов"));
        QCOMPARE(substitutePlaceholders(QStringLiteral("#NumberOfQuestion# / #CountAllQuestions#"),
                                        values),
                 QStringLiteral("2 / 3"));
        // testSpentSeconds 65 is printed as hours:minutes:seconds, giving 00:01:05.
        QCOMPARE(substitutePlaceholders(QStringLiteral("#TimeToTestDown#"), values),
                 QStringLiteral("00:01:05"));
        QCOMPARE(substitutePlaceholders(QStringLiteral("#TESTNAME#"), values),
                 QStringLiteral("Тест"));
        QCOMPARE(substitutePlaceholders(QStringLiteral("Дата: #RealDateDDMMYYYY#."), values),
                 QStringLiteral("Дата: 22.01.2003."));
        // Tag names match without regard to case, as in #TESTNAME# and #фамилия#, and respondent
        // fields can be used as tags. A lone '#' and an unknown tag such as #Нет# are left
        // unchanged.
        QCOMPARE(substitutePlaceholders(QStringLiteral("#фамилия#, 5 # 3 #Нет#"), values),
                 QStringLiteral("Иванов, 5 # 3 #Нет#"));
    }

    void invocation_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("ok");
        // A first argument of "Test" selects Preview, and an optional second argument is the path
        // handed over. --seed needs a number. An unknown option or a second file makes the parse
        // fail.
        QTest::newRow("none") << QStringList{} << int(Invocation::Mode::Choose) << "" << true;
        QTest::newRow("preview") << QStringList{"Test"} << int(Invocation::Mode::Preview) << ""
                                 << true;
        QTest::newRow("preview, hand-over")
            << QStringList{"Test", "/tmp/a.ini"} << int(Invocation::Mode::Preview) << "/tmp/a.ini"
            << true;
        QTest::newRow("file") << QStringList{"--seed", "12", "a.zlt"}
                              << int(Invocation::Mode::ProjectFile) << "a.zlt" << true;
        QTest::newRow("bad seed") << QStringList{"--seed", "x1", "a.zlt"} << 0 << "" << false;
        QTest::newRow("unknown") << QStringList{"--fast", "a.zlt"} << 0 << "" << false;
        QTest::newRow("two files") << QStringList{"a.zlt", "b.zlt"} << 0 << "" << false;
    }
    void invocation() {
        QFETCH(QStringList, arguments);
        QFETCH(int, mode);
        QFETCH(QString, path);
        QFETCH(bool, ok);
        const Invocation parsed = parseInvocation(arguments);
        QCOMPARE(parsed.ok(), ok);
        // Mode and path mean something only for a successful parse, so failing rows stop here.
        if (!ok)
            return;
        QCOMPARE(int(parsed.mode), mode);
        QCOMPARE(parsed.path, path);
    }

    void resultsAreNeverOverwritten() {
        QTemporaryDir folder;
        AttemptResult result;
        result.status = QStringLiteral("completed");
        result.compName = QStringLiteral("КЛАСС 1");
        result.started = QDateTime(QDate(2024, 5, 17), QTime(10, 42, 5));
        result.respondent = {{QStringLiteral("Фамилия"), QStringLiteral("Иванов <b>")}};
        result.seed = 0x1234abcd;
        QString error;
        // Each write is expected to return two paths: the .ini first and the HTML report last. The
        // .ini name joins the start time, the computer name and the respondent field, each space
        // and angle bracket becoming '_', followed by the seed in 8-digit lowercase hex.
        const QStringList first = ResultsWriter::write(result, folder.path(), true, &error);
        const QStringList second = ResultsWriter::write(result, folder.path(), true, &error);
        QCOMPARE(first.size(), 2);
        QCOMPARE(second.size(), 2);
        QVERIFY(first.first().endsWith(
            QStringLiteral("2024-05-17_10-42-05_КЛАСС_1_Иванов__b__1234abcd.ini")));
        // A second write with the same name gets a "-2" suffix instead of overwriting, so the
        // folder ends with four files.
        QVERIFY(second.first().endsWith(QStringLiteral("1234abcd-2.ini")));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 4);
        QFile html(first.last());
        QVERIFY(html.open(QIODevice::ReadOnly));
        // The HTML report must escape the respondent's text.
        QVERIFY(QString::fromUtf8(html.readAll()).contains(QStringLiteral("Иванов &lt;b&gt;")));
    }

    // Results go where a supervisor of another account may read them: they
    // get the mode other programs give their files.
    void resultsTakeTheUsersFileMode_data() {
        // The expected mode is 0666 with the mask's bits cleared. For example, 0666 & ~022 = 0644
        // and 0666 & ~077 = 0600.
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("mode");
        QTest::newRow("usual mask") << 022 << 0644;
        QTest::newRow("group-writable") << 002 << 0664;
        QTest::newRow("private account") << 077 << 0600;
    }
    void resultsTakeTheUsersFileMode() {
        QFETCH(int, mask);
        QFETCH(int, mode);
        QTemporaryDir folder;
        AttemptResult result;
        result.status = QStringLiteral("completed");
        QString error;
        // umask is process-wide, so it is set just around the write and restored straight after,
        // before any QCOMPARE can return early and leave it changed for later tests.
        const mode_t before = ::umask(mode_t(mask));
        const QStringList written = ResultsWriter::write(result, folder.path(), true, &error);
        ::umask(before);
        QCOMPARE(written.size(), 2);
        for (const QString& file : written) {
            struct stat status {};
            QCOMPARE(::stat(QFile::encodeName(file).constData(), &status), 0);
            // Only the permission bits are compared. The file-type bits of st_mode are masked off.
            QCOMPARE(int(status.st_mode & 0777), mode);
        }
    }

    // A write that fails says why, in the system's words, and leaves no
    // part of a file behind.
    void resultsSayWhyTheyCouldNotBeWritten() {
        QTemporaryDir folder;
        AttemptResult result;
        result.status = QStringLiteral("completed");
        QString error;
        QStringList written;
        {
            // The limit lives only inside this block, so it is lifted before the folder is
            // inspected. The test expects no paths, the system text for EFBIG, and an empty
            // folder. Hidden entries are listed too, so a leftover dot-file would also fail the
            // check.
            const FileSizeLimit limit(64);
            QVERIFY(limit.active());
            written = ResultsWriter::write(result, folder.path(), true, &error);
        }
        QCOMPARE(written, QStringList());
        QCOMPARE(error, QString::fromLocal8Bit(std::strerror(EFBIG)));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // An exam room may forbid programs in the player's settings; anything
    // else asks the respondent.
    void runProgramsSetting_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("never");
        // RunPrograms is matched without regard to case. A file without a [Player] section leaves
        // the setting at a value other than Never.
        QTest::newRow("never") << QByteArray("[Player]\r\nRunPrograms=never\r\n") << true;
        QTest::newRow("any case") << QByteArray("[Player]\r\nRunPrograms=Never\r\n") << true;
        QTest::newRow("ask") << QByteArray("[Player]\r\nRunPrograms=ask\r\n") << false;
        QTest::newRow("not set") << QByteArray("[TestGeneral]\r\nMenuFile=1\r\n") << false;
    }
    void runProgramsSetting() {
        QFETCH(QByteArray, text);
        QFETCH(bool, never);
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("Config.INI")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        // The file is closed before readFile so the written bytes are on disk when PlayerSettings
        // reads them.
        file.close();
        const PlayerSettings settings = PlayerSettings::readFile(file.fileName());
        QCOMPARE(settings.runPrograms == PlayerSettings::RunPrograms::Never, never);
    }
};

// Because the Q_OBJECT class is defined in this .cpp, the generated .moc file must be included
// after it.
QTEST_MAIN(PlayerUnits)
#include "test_playerunits.moc"
