/*
 * Checks how the editor finds its three helper programs: zelanto-equation, zelanto-sheet and
 * zelanto-flash. Each data row puts each helper into two temporary folders in one of five ways and
 * states which helpers must count as present. One folder stands for the program directory; the
 * other becomes the whole of PATH. The call to findObjectServers that names the directory and the
 * call that names none must give the same answers. programDirectoryComesFirst then checks the path
 * findObjectServer returns when a helper sits in both places, in only one, or in neither.
 */
#include "platform/objectservers.h"

#include "testsupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// How a helper program stands on the machine.
enum class Placement { Missing, ProgramDirectory, OnPath, NotExecutable, Folder };

// Creates what the placement describes and returns whether every step succeeded. Missing creates
// nothing, so it succeeds at once. NotExecutable and Folder fill both folders, so a row using them
// shows that neither place accepts such an entry.
bool place(Placement placement, const QString& name, const QString& programDir,
           const QString& pathDir) {
    switch (placement) {
    case Placement::Missing:
        return true;
    case Placement::ProgramDirectory:
        return writeExecutable(programDir + "/" + name);
    case Placement::OnPath:
        return writeExecutable(pathDir + "/" + name);
    case Placement::NotExecutable:
        // The program-directory copy looks like a script but is written without the owner execute
        // bit that writeExecutable sets; the PATH copy is empty.
        return writeFile(programDir + "/" + name, "#!/bin/sh\n") &&
               writeFile(pathDir + "/" + name, "");
    case Placement::Folder:
        return QDir(programDir).mkdir(name) && QDir(pathDir).mkdir(name);
    }
    // Reached only for a value outside the five placements.
    return false;
}

} // namespace

class TestObjectServers : public QObject {
    Q_OBJECT

private slots:
    void detection_data();
    void detection();
    void programDirectoryComesFirst();
};

void TestObjectServers::detection_data() {
    QTest::addColumn<Placement>("equation");
    QTest::addColumn<Placement>("sheet");
    QTest::addColumn<Placement>("flash");
    QTest::addColumn<bool>("hasEquation");
    QTest::addColumn<bool>("hasSheet");
    QTest::addColumn<bool>("hasFlash");

    QTest::newRow("none") << Placement::Missing << Placement::Missing << Placement::Missing << false
                          << false << false;
    QTest::newRow("beside the editor") << Placement::ProgramDirectory << Placement::Missing
                                       << Placement::ProgramDirectory << true << false << true;
    QTest::newRow("on PATH") << Placement::Missing << Placement::OnPath << Placement::Missing
                             << false << true << false;
    // Flash sits on PATH here while the other two are unusable entries, so one good helper must
    // still be found beside bad ones.
    QTest::newRow("not executable") << Placement::NotExecutable << Placement::NotExecutable
                                    << Placement::OnPath << false << false << true;
    QTest::newRow("folder of that name") << Placement::Folder << Placement::ProgramDirectory
                                         << Placement::Folder << false << true << false;
}

void TestObjectServers::detection() {
    QFETCH(Placement, equation);
    QFETCH(Placement, sheet);
    QFETCH(Placement, flash);
    QFETCH(bool, hasEquation);
    QFETCH(bool, hasSheet);
    QFETCH(bool, hasFlash);

    QTemporaryDir programDir;
    QTemporaryDir pathDir;
    QVERIFY(programDir.isValid() && pathDir.isValid());
    QVERIFY(place(equation, "zelanto-equation", programDir.path(), pathDir.path()));
    QVERIFY(place(sheet, "zelanto-sheet", programDir.path(), pathDir.path()));
    QVERIFY(place(flash, "zelanto-flash", programDir.path(), pathDir.path()));
    // PATH holds pathDir alone, so helpers installed elsewhere on the machine cannot turn up. Both
    // variables get their old values back when these objects die, before the temporary folders are
    // removed.
    ScopedEnv path("PATH", pathDir.path());
    // ZELANTO_HOME points at the same folder, so the call below that takes no directory faces the
    // same placements as the call that names one.
    ScopedEnv home("ZELANTO_HOME", programDir.path());

    for (const zl::ObjectServers found :
         {zl::findObjectServers(programDir.path()), zl::findObjectServers()}) {
        QCOMPARE(found.equation, hasEquation);
        QCOMPARE(found.sheet, hasSheet);
        QCOMPARE(found.flash, hasFlash);
    }
}

void TestObjectServers::programDirectoryComesFirst() {
    QTemporaryDir programDir;
    QTemporaryDir pathDir;
    QVERIFY(programDir.isValid() && pathDir.isValid());
    QVERIFY(writeExecutable(programDir.filePath("zelanto-sheet")));
    QVERIFY(writeExecutable(pathDir.filePath("zelanto-sheet")));
    QVERIFY(writeExecutable(pathDir.filePath("zelanto-flash")));
    ScopedEnv path("PATH", pathDir.path());

    // The sheet is in both folders and the program directory's copy wins. Flash is only on PATH
    // and is still found there. Equation is nowhere and yields an empty string.
    QCOMPARE(zl::findObjectServer(zl::ObjectServer::Sheet, programDir.path()),
             programDir.filePath("zelanto-sheet"));
    QCOMPARE(zl::findObjectServer(zl::ObjectServer::Flash, programDir.path()),
             pathDir.filePath("zelanto-flash"));
    QCOMPARE(zl::findObjectServer(zl::ObjectServer::Equation, programDir.path()), QString());
}

QTEST_GUILESS_MAIN(TestObjectServers)
#include "test_objectservers.moc"
