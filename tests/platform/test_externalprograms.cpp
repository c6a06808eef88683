/*
 * Checks how an external program of a given kind is chosen from PATH and started. Each test writes
 * the row's executables into a temporary folder and makes that folder the whole PATH through
 * ScopedEnv. It then compares the chosen full path or the start result.
 */
#include "platform/externalprograms.h"

#include "testsupport.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using zl::ExternalProgram;

class TestExternalPrograms : public QObject {
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
    void startsProgramDetached();
    void nothingToStart_data();
    void nothingToStart();
};

void TestExternalPrograms::choice_data() {
    QTest::addColumn<ExternalProgram>("kind");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("chosen");

    // The rows show a fixed per-kind preference order: kolourpaint is taken over gimp and drawing
    // though listed last, and galculator over xcalc.
    QTest::newRow("first of the list wins")
        << ExternalProgram::Paint << QStringList{"drawing", "gimp", "kolourpaint"} << ""
        << "kolourpaint";
    QTest::newRow("order of the list, not of PATH")
        << ExternalProgram::Calculator << QStringList{"xcalc", "galculator"} << ""
        << "galculator";
    QTest::newRow("last resort") << ExternalProgram::TextEditor << QStringList{"leafpad"} << ""
                                 << "leafpad";
    // Programs belonging to other kinds are never a fallback, so the answer is empty.
    QTest::newRow("other kinds' programs do not count")
        << ExternalProgram::TextEditor << QStringList{"gimp", "kcalc"} << ""
        << "";
    QTest::newRow("setting wins") << ExternalProgram::TextEditor << QStringList{"gedit", "myeditor"}
                                  << "myeditor"
                                  << "myeditor";
    // A configured name is trimmed of surrounding blanks before lookup.
    QTest::newRow("setting with blanks around")
        << ExternalProgram::Paint << QStringList{"mypaint"} << " mypaint "
        << "mypaint";
    // A configured name that is not on PATH gives no program rather than falling back to an
    // installed default.
    QTest::newRow("missing setting is not replaced")
        << ExternalProgram::Calculator << QStringList{"kcalc"} << "nosuchcalc"
        << "";
    QTest::newRow("nothing installed") << ExternalProgram::Paint << QStringList{} << ""
                                       << "";
}

void TestExternalPrograms::choice() {
    QFETCH(ExternalProgram, kind);
    QFETCH(QStringList, installed);
    QFETCH(QString, configured);
    QFETCH(QString, chosen);

    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    for (const QString& name : installed)
        QVERIFY(writeExecutable(bin.filePath(name)));
    ScopedEnv path("PATH", bin.path());

    // An empty chosen means no program; otherwise the expected result is the full path inside the
    // temporary folder.
    const QString expected = chosen.isEmpty() ? QString() : bin.filePath(chosen);
    QCOMPARE(zl::findExternalProgram(kind, configured), expected);
}

void TestExternalPrograms::startsProgramDetached() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString program = dir.filePath("my calculator");
    // Writing to a .tmp file and then renaming makes the marker appear complete, so the waiting
    // check never reads it half-written. The space in the program's name checks that its path is
    // not split into words.
    QVERIFY(writeExecutable(program, "#!/bin/sh\necho \"$#\" > \"$ZL_MARKER.tmp\"\n"
                                     "mv \"$ZL_MARKER.tmp\" \"$ZL_MARKER\"\n"));
    const QString marker = dir.filePath("started");
    ScopedEnv env("ZL_MARKER", marker);

    QVERIFY(zl::startExternalProgram(ExternalProgram::Calculator, program));
    QTRY_VERIFY(QFileInfo::exists(marker));
    QFile file(marker);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("0\n")); // started without arguments
}

void TestExternalPrograms::nothingToStart_data() {
    QTest::addColumn<QString>("configured");

    QTest::newRow("no default installed") << "";
    QTest::newRow("configured program missing") << "nosuchprogram";
}

void TestExternalPrograms::nothingToStart() {
    QFETCH(QString, configured);

    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    ScopedEnv path("PATH", bin.path());
    // With an empty PATH folder, both an empty setting and a missing configured program make the
    // start return false.
    QVERIFY(!zl::startExternalProgram(ExternalProgram::Paint, configured));
}

QTEST_GUILESS_MAIN(TestExternalPrograms)
#include "test_externalprograms.moc"
