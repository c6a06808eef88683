/*
 * Tests the editor's command line check mode from end to end, the way a script would use it. Each
 * data row holds a Build function that places answers on a page fixture. The test saves that page
 * as a project file, runs the editor program on it as a child process, and compares the printed
 * findings and the exit code. runCheck waits up to one minute. If the process does not finish, it
 * returns a default CheckRun whose exit code is -1 and whose output is empty, so every comparison
 * fails.
 */
#include "checkpages.h"

#include "components/answers/textanswer.h"
#include "components/labels/textlabel.h"
#include "editor/pages/projectfilecommands.h"
#include "testfiles.h"

#include <QProcess>
#include <QtTest>

using namespace zl;
using namespace zl::test;

namespace {

using T = ComponentType;
using Build = std::function<void(PageFixture&)>;

struct CheckRun {
    // Stays -1 when the process does not finish in time, and no row expects that value.
    int exitCode = -1;
    QString out;
    QString err;
};

// The editor program run as a script would run it.
CheckRun runCheck(const QString& file) {
    QProcess editor;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The program directory is the editor's own, with its archiver.
    environment.remove(QStringLiteral("ZELANTO_HOME"));
    editor.setProcessEnvironment(environment);
    // The child process inherits the current environment except the removed variable.
    editor.start(QStringLiteral(ZL_PROGRAM_DIR "/Editor"), {QStringLiteral("--check"), file});
    if (!editor.waitForFinished(60000))
        return {};
    return {editor.exitCode(), QString::fromUtf8(editor.readAllStandardOutput()),
            QString::fromUtf8(editor.readAllStandardError())};
}

} // namespace

// Lets Build be stored in a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(Build)

class CheckCommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // A saved project's findings, one a line, and the exit code scripts test.
    void findingsAndExitCodes_data() {
        QTest::addColumn<Build>("build");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("printed");
        QTest::newRow("clean") << Build([](PageFixture& p) {
            // The "clean" and "a warning only" rows differ only in the third argument, 10 versus
            // 0, and only the row with 0 expects the warning that no points can be earned.
            answer(p, QStringLiteral("Париж"), 10, 60);
        }) << 0 << QString();
        QTest::newRow("a warning only")
            << Build([](PageFixture& p) { answer(p, QStringLiteral("Париж"), 0, 60); }) << 0
            << "предупреждение: Страница 1: за вопрос нельзя получить "
               "ни одного балла. Назначьте баллы правильным ответам.\n";
        QTest::newRow("an error") << Build([](PageFixture& p) {
            ActionList jump;
            // The jump targets page 4, but the fixture builds a single page, so the check reports
            // an error and exits with 1 instead of 0.
            jump.actions = {QStringLiteral("Gotoвопросу №4")};
            jump.tag = 4;
            answer(p, QStringLiteral("Лион"), 10, 60)->setActionList(jump);
        }) << 1
                                  << "ошибка: Страница 1: переход к странице 4, которой нет в "
                                     "тесте. Выберите другую страницу в «Действиях» ответа "
                                     "«Лион».\n";
    }
    void findingsAndExitCodes() {
        QFETCH(Build, build);
        QFETCH(int, exitCode);
        QFETCH(QString, printed);
        PageFixture page;
        // Points the save at the same program directory that the child process runs from.
        page.form->fileCommands().setArchiverFolder(ZL_PROGRAM_DIR);
        build(page);
        // The file goes into the form's temporary folder, so no fixed path is needed.
        const QString file = QDir(page.form->folders().temporary).filePath("checked.zlt");
        QVERIFY(page.form->fileCommands().SaveProject(file, false));

        const CheckRun run = runCheck(file);
        // The comparison is exact, including the trailing newline of each finding, and the clean
        // row expects empty output.
        QCOMPARE(run.out, printed);
        QCOMPARE(run.exitCode, exitCode);
        // QCOMPARE returns from the test on failure, so a failed row leaves the file behind.
        QFile::remove(file);
    }

    // A file that is no project cannot be checked: exit code 2 and why.
    void anUnreadableFileExitsWithTwo() {
        QTemporaryDir folder;
        const QString file = folder.filePath("broken.zlt");
        QVERIFY(writeFile(file, "not a project at all"));
        const CheckRun run = runCheck(file);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        // The error text must begin with the file path and a colon, and QVERIFY2 prints the full
        // error text when it does not.
        QVERIFY2(run.err.startsWith(file + ": "), qPrintable(run.err));
    }
};

QTEST_MAIN(CheckCommandLineTest)
#include "test_checkcommand.moc"
