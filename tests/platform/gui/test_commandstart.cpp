#include "platform/gui/commandstart.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace zl;

// Only commands that cannot reach the desktop's opener are run here: an
// opened file or URL would start programs on the test machine.
class TestCommandStart : public QObject {
    Q_OBJECT

private slots:
    // Words are split as a shell would split them, but no shell runs: the
    // program gets its arguments as they are, in the folder given.
    void startsTheProgramWithItsArguments() {
        QTemporaryDir folder;
        QVERIFY(startCommand("touch \"one two\" $HOME ; three", folder.path()));
        QTRY_VERIFY(QFileInfo::exists(folder.filePath("three")));
        QVERIFY(QFileInfo::exists(folder.filePath("one two")));
        QVERIFY(QFileInfo::exists(folder.filePath("$HOME")));
        QVERIFY(QFileInfo::exists(folder.filePath(";")));
    }

    void refusesWhatCannotStart_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
        QTest::newRow("no such program") << "no-such-program-zl --help";
        QTest::newRow("no such file") << "нет-такого-файла.txt";
    }
    void refusesWhatCannotStart() {
        QFETCH(QString, command);
        QTemporaryDir folder;
        QVERIFY(!startCommand(command, folder.path()));
    }
};

QTEST_MAIN(TestCommandStart)
#include "test_commandstart.moc"
