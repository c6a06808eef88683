/*
 * Checks the rules for a test's parameters: how questions and the final page are counted, which
 * limits storableTestParameters keeps, and that parameters survive the trip through config.ini.
 * projectOf builds a project from a string of page letters, atBounds fills every parameter at its
 * lowest or highest value, and throughConfigFile writes with WriteProjectSettings and reads back
 * with ReadProjectSettings. Limits the player could not meet are left out of the file, while the
 * project in memory keeps them.
 */
#include "platform/inifile.h"
#include "project/files/projectsettings.h"
#include "project/model/pagekinds.h"
#include "project/model/project.h"
#include "project/model/testparameterrules.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace zl;

namespace {

// Pages described by letters: S start, F final, D description, Q a question,
// a digit a question of that group.
Project projectOf(const QString& pages) {
    Project project;
    // Count is set before fitPages so the page table is sized for it; pages are then filled from
    // index 1, letter p - 1 of the string describing page p.
    project.Questions.Count = int(pages.size());
    project.Questions.fitPages();
    int groups = 0;
    for (int p = 1; p <= pages.size(); ++p) {
        PageRecord& page = project.Questions.Pages[p];
        page.Index = p;
        const QChar kind = pages.at(p - 1);
        // Anchor 1 marks the start page and -1 the final page, whose index is also kept in Last.
        if (kind == QLatin1Char('S'))
            page.Anchor = 1;
        if (kind == QLatin1Char('F')) {
            page.Anchor = -1;
            project.Questions.Last = p;
        }
        page.Explanation = kind == QLatin1Char('D');
        if (kind.isDigit()) {
            page.Group = kind.digitValue();
            // GroupCount is one past the highest group digit: "SQ0011Q0F" uses groups 0 and 1,
            // giving 2.
            groups = qMax(groups, page.Group + 1);
        }
    }
    project.GroupCount = groups;
    project.Groups.resize(groups + 5);
    project.RefreshPageLabels();
    return project;
}

TestParameters atBounds(bool high) {
    TestParameters parameters;
    // The highest values are long texts, a password with non-ASCII letters and punctuation, every
    // flag on and the largest times; the lowest are empty texts and flags off, with LimitQ at 1,
    // since a limit of 0 is stored as 1 and would not read back equal.
    parameters.NameOfTest = high ? QString(2000, QChar(u'Я')) : QString();
    parameters.CommentOfTest = high ? QString(10000, QChar(u'ж')) : QString();
    parameters.PasswordOfTest = high ? QStringLiteral("Пароль №1 «x»") : QString();
    parameters.RunTest = high;
    parameters.EditTest = high;
    parameters.TestTimeCheck = high;
    parameters.TestTimeMin = high ? 3600 : 0;
    parameters.TestTimeSec = high ? 59 : 0;
    parameters.LimitQCheck = high;
    parameters.LimitQ = high ? 3 : 1;
    parameters.TestRandom = high;
    parameters.DescriptionCheck = high;
    parameters.TestFullScreen = high;
    parameters.BlockSystemKeyboard = high;
    return parameters;
}

// Writes the project's config.ini to disk and reads it into a new project.
Project throughConfigFile(const Project& project) {
    // The folder and its file are removed when it goes out of scope, after the file has been read
    // back.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("config.ini"));
    IniFile written(path);
    WriteProjectSettings(project, written);
    // qFatal ends the whole run, since nothing can be compared when the file was not written or
    // read.
    if (!written.save())
        qFatal("config.ini was not written");
    Project read;
    if (!ReadProjectSettings(read, IniFile(path)))
        qFatal("config.ini was not read back");
    return read;
}

} // namespace

class TestTestParameterRules : public QObject {
    Q_OBJECT

private slots:
    void questionCount_data() {
        QTest::addColumn<QString>("pages");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("finalPage");
        // Start, final and description pages are not questions, and all pages of one group count
        // as one: "SQ0011Q0F" has two loose questions and groups 0 and 1, so 4, with group 0
        // counted once though its pages are not adjacent.
        QTest::newRow("a new test") << "Q" << 1 << false;
        QTest::newRow("start, final and a group of five") << "S00000F" << 1 << true;
        QTest::newRow("start and final only") << "SF" << 0 << true;
        QTest::newRow("a description page") << "DQQ" << 2 << false;
        QTest::newRow("two groups and loose questions") << "SQ0011Q0F" << 4 << true;
    }
    void questionCount() {
        QFETCH(QString, pages);
        QFETCH(int, questions);
        QFETCH(bool, finalPage);
        const Project project = projectOf(pages);
        QCOMPARE(zl::questionCount(project), questions);
        QCOMPARE(zl::finalPage(project) != 0, finalPage);
    }

    void finalPageOutsideTheTableIsNone() {
        Project project = projectOf(QStringLiteral("QQ"));
        // Last points past the two pages, so there is no final page and finalPage gives 0.
        project.Questions.Last = 3;
        QCOMPARE(zl::finalPage(project), 0);
    }

    void storableParameters_data() {
        QTest::addColumn<bool>("timeCheck");
        QTest::addColumn<bool>("limitCheck");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("finalPage");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("storedTime");
        QTest::addColumn<bool>("storedLimitCheck");
        QTest::addColumn<int>("storedLimit");
        // Each row gives the entered time check, limit check and limit, whether there is a final
        // page and how many questions, then what is kept; without a final page the time check is
        // dropped, a limit of 0 becomes 1, and with no questions the limit check goes while LimitQ
        // itself stays 2.
        QTest::newRow("as entered") << true << true << 2 << true << 3 << true << true << 2;
        QTest::newRow("no final page: no time limit")
            << true << false << 0 << false << 3 << false << false << 0;
        QTest::newRow("a limit of none shows one")
            << false << true << 0 << true << 3 << false << true << 1;
        QTest::newRow("no questions: no limit")
            << false << true << 2 << true << 0 << false << false << 2;
    }
    void storableParameters() {
        QFETCH(bool, timeCheck);
        QFETCH(bool, limitCheck);
        QFETCH(int, limit);
        QFETCH(bool, finalPage);
        QFETCH(int, questions);
        QFETCH(bool, storedTime);
        QFETCH(bool, storedLimitCheck);
        QFETCH(int, storedLimit);
        TestParameters parameters;
        parameters.TestTimeCheck = timeCheck;
        // TestTimeMin is the same in every row, and the stored copy must keep it even where the
        // time check is dropped.
        parameters.TestTimeMin = 10;
        parameters.LimitQCheck = limitCheck;
        parameters.LimitQ = limit;
        const TestParameters stored = storableTestParameters(parameters, finalPage, questions);
        QCOMPARE(stored.TestTimeCheck, storedTime);
        QCOMPARE(stored.TestTimeMin, 10);
        QCOMPARE(stored.LimitQCheck, storedLimitCheck);
        QCOMPARE(stored.LimitQ, storedLimit);
    }

    void roundTripAtTheBounds_data() {
        QTest::addColumn<bool>("high");
        QTest::newRow("lowest") << false;
        QTest::newRow("highest") << true;
    }
    void roundTripAtTheBounds() {
        QFETCH(bool, high);
        // "SQQ00F" has a final page and three questions (two loose ones and group 0), so the
        // highest limit of 3 fits and both rows should read back unchanged.
        Project project = projectOf(QStringLiteral("SQQ00F"));
        project.Parameters = atBounds(high);
        QCOMPARE(throughConfigFile(project).Parameters, project.Parameters);
    }

    // What the player would trip over never reaches the file.
    void unplayableLimitsAreNotStored_data() {
        QTest::addColumn<QString>("pages");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        // "SQQ" has no final page and "SF" no questions, so with every limit on, the file must
        // hold 0 for that check.
        QTest::newRow("time limit without a final page") << "SQQ"
                                                         << "TestTimeCheck"
                                                         << "0";
        QTest::newRow("question limit without questions") << "SF"
                                                          << "LimitQCheck"
                                                          << "0";
    }
    void unplayableLimitsAreNotStored() {
        QFETCH(QString, pages);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        Project project = projectOf(pages);
        project.Parameters = atBounds(true);
        // The IniFile is never saved; the written key is read straight from memory.
        IniFile ini;
        WriteProjectSettings(project, ini);
        QCOMPARE(ini.readString(QStringLiteral("General"), key), stored);
        // The author's setting stays in memory, should the page come back.
        QVERIFY(project.Parameters.TestTimeCheck && project.Parameters.LimitQCheck);
    }

    void limitOfNoneIsStoredAsOne() {
        Project project = projectOf(QStringLiteral("QQ"));
        project.Parameters.LimitQCheck = true;
        // "QQ" has two questions, so the limit check is kept and only its value of 0 changes,
        // reading back as 1.
        project.Parameters.LimitQ = 0;
        const TestParameters read = throughConfigFile(project).Parameters;
        QVERIFY(read.LimitQCheck);
        QCOMPARE(read.LimitQ, 1);
    }
};

QTEST_MAIN(TestTestParameterRules)
#include "test_testparameterrules.moc"
