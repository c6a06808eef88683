/*
 * Tests the movie-file helpers: which stored names count as movie names, how movies are written to
 * and read from the working directory's movie folder, how fresh names are drawn, and how copy,
 * paste, listing and removal behave. Each test makes its own QTemporaryDir, so tests share no
 * state. The drawing tests pass a queue of numbers in place of the system draw, so the chosen name
 * is known in advance. writePageNaming lays out question/<page>/struct.ini pages for namedMovies,
 * and moviesOnDisk gives the movie folder's file names in a fixed order to compare against.
 */
#include "platform/inifile.h"
#include "project/files/moviefiles.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QQueue>
#include <QTemporaryDir>
#include <QtTest>

using namespace zl;
using namespace zl::test;

namespace {

// A page whose Flash components name the movies given, beside a label.
void writePageNaming(const QString& workingDirectory, int page, const QStringList& names) {
    // The page folder is question/<page> under the working directory; mkpath also creates the
    // question folder when it is missing.
    const QString folder = QDir(workingDirectory).filePath(QStringLiteral("question/%1").arg(page));
    QDir().mkpath(folder);
    IniFile ini(QDir(folder).filePath("struct.ini"));
    // The count covers the label in section 0 plus one section per name; for example, two names
    // give 3, meaning sections 0, 1 and 2.
    ini.writeInteger("Info", "AllComponents", names.size() + 1);
    ini.writeString("0", "Type", "TTextLabel");
    ini.writeString("0", "RandomName", "555");
    for (int i = 0; i < names.size(); ++i) {
        ini.writeString(QString::number(i + 1), "Type", "TFlash");
        ini.writeString(QString::number(i + 1), "RandomName", names[i]);
    }
    // On failure QVERIFY returns only from this helper, so the calling test goes on running.
    QVERIFY(ini.save());
}

QStringList moviesOnDisk(const QString& workingDirectory) {
    QStringList files = QDir(movieFolder(workingDirectory)).entryList(QDir::Files);
    files.sort();
    return files;
}

} // namespace

class MovieFiles : public QObject {
    Q_OBJECT
private slots:
    // The rows cover both length limits and every path-like form; those path-like forms are the
    // names later tests use to show that no file outside the movie folder is touched.
    void onlyOneToEightDigitsNameAMovie_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("movie");
        QTest::newRow("one digit") << "0" << true;
        // This is the same upper bound that namesAreDrawnInRange checks drawFromSystem against.
        QTest::newRow("eight digits") << "99999998" << true;
        QTest::newRow("leading zeros") << "00012" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("nine digits") << "123456789" << false;
        QTest::newRow("climbs out") << "../../x" << false;
        QTest::newRow("absolute") << "/tmp/x" << false;
        QTest::newRow("backslash") << "..\\x" << false;
        QTest::newRow("sign") << "-5" << false;
        QTest::newRow("spaces") << " 12" << false;
        QTest::newRow("letters") << "12a" << false;
    }
    void onlyOneToEightDigitsNameAMovie() {
        QFETCH(QString, name);
        QFETCH(bool, movie);
        QCOMPARE(isMovieName(name), movie);
    }

    // A stored name that is no movie name reads, writes and removes nothing.
    void aNameThatIsNoMovieNameTouchesNoFile() {
        // The working directory sits one level below root, so x.swf beside it is the file that a
        // path-like name would reach if it were treated as a path.
        QTemporaryDir root;
        const QString working = root.filePath("work");
        QDir().mkpath(working);
        QVERIFY(writeFile(root.filePath("x.swf"), "outside"));
        QVERIFY(readMovie(working, "../../x").isEmpty());
        // writeMovie returns an error text, which is empty on success, so a name that is not a
        // movie name must report failure.
        QVERIFY(!writeMovie(working, "../../x", "overwritten").isEmpty());
        QVERIFY(!writeMovie(working, "../x", "new").isEmpty());
        QFile outside(root.filePath("x.swf"));
        QVERIFY(outside.open(QIODevice::ReadOnly));
        QCOMPARE(outside.readAll(), QByteArray("outside"));
        // No new file may appear either, whether ".swf" were appended to the outside path or the
        // name were taken relative to the working directory.
        QVERIFY(!QFileInfo::exists(root.filePath("x.swf.swf")));
        QVERIFY(!QFileInfo::exists(QDir(working).filePath("x.swf")));
    }

    void aMovieIsWrittenAndReadByItsName() {
        QTemporaryDir working;
        QVERIFY(writeMovie(working.path(), "4711", "FWS movie").isEmpty());
        // Writing "4711" leaves exactly one file, 4711.swf, in the movie folder.
        QCOMPARE(moviesOnDisk(working.path()), QStringList{"4711.swf"});
        QCOMPARE(readMovie(working.path(), "4711"), QByteArray("FWS movie"));
        // A missing movie reads as an empty array.
        QVERIFY(readMovie(working.path(), "4712").isEmpty());
    }

    void namesAreDrawnInRange() {
        // A thousand draws check only the upper bound, and only by sampling.
        for (int i = 0; i < 1000; ++i)
            QVERIFY(drawFromSystem() <= 99999998u);
        QTemporaryDir working;
        QVERIFY(isMovieName(drawMovieName(working.path())));
    }

    // A name whose movie exists is drawn again, so a new movie never takes
    // the place of another component's.
    void aNameWhoseMovieExistsIsDrawnAgain() {
        QTemporaryDir working;
        QVERIFY(writeMovie(working.path(), "5", "first").isEmpty());
        QVERIFY(writeMovie(working.path(), "6", "second").isEmpty());
        QQueue<quint32> draws({5, 6, 5, 7, 8});
        QCOMPARE(drawMovieName(working.path(), [&draws] { return draws.dequeue(); }), QString("7"));
        QCOMPARE(draws.size(), 1);
    }

    // Copy and paste carry the movie through the exchange folder; the pasted
    // component's movie is a file of its own beside the original.
    void aCopiedMovieIsPastedUnderAFreshName() {
        QTemporaryDir working;
        QTemporaryDir exchange;
        QVERIFY(writeMovie(working.path(), "42", "FWS original").isEmpty());
        // The movie is copied out under its own name, 42.swf, in the exchange folder.
        QVERIFY(copyMovieOut(working.path(), "42", exchange.path()).isEmpty());
        QFile copied(QDir(exchange.path()).filePath("42.swf"));
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), QByteArray("FWS original"));

        // 42 is already taken in the working directory by the original movie, so paste skips it
        // and takes 43.
        QQueue<quint32> draws({42, 43});
        QCOMPARE(pasteMovieIn(exchange.path(), "42", working.path(),
                              [&draws] { return draws.dequeue(); }),
                 QString("43"));
        QCOMPARE(readMovie(working.path(), "43"), QByteArray("FWS original"));
        QCOMPARE(readMovie(working.path(), "42"), QByteArray("FWS original"));
        // Into another project, whose movie names are its own.
        QTemporaryDir other;
        // No draw function is passed here, so the system draw chooses the name and only its form
        // can be checked.
        const QString pasted = pasteMovieIn(exchange.path(), "42", other.path());
        QVERIFY(isMovieName(pasted));
        QCOMPARE(readMovie(other.path(), pasted), QByteArray("FWS original"));
    }

    void aMovieThatIsNotThereIsNeitherCopiedNorPasted_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << "77";
        QTest::newRow("no movie name") << "../77";
    }
    void aMovieThatIsNotThereIsNeitherCopiedNorPasted() {
        QFETCH(QString, name);
        QTemporaryDir root;
        const QString working = root.filePath("work");
        const QString exchange = root.filePath("toCopyZel");
        QVERIFY(QDir().mkpath(exchange));
        // These are decoys: a 77.swf directly in the working directory, outside the movie folder,
        // and one beside the exchange folder. Neither the missing name nor "../77" may pick them
        // up.
        QVERIFY(writeFile(QDir(working).filePath("77.swf"), "outside the movie folder"));
        QVERIFY(writeFile(root.filePath("77.swf"), "outside the exchange folder"));
        QVERIFY(!copyMovieOut(working, name, exchange).isEmpty());
        QVERIFY(QDir(exchange).entryList(QDir::Files).isEmpty());
        // pasteMovieIn reports failure with an empty name, unlike the error text returned by
        // copyMovieOut.
        QVERIFY(pasteMovieIn(exchange, name, working).isEmpty());
        // A failed paste must not even create the movie folder.
        QVERIFY(!QFileInfo::exists(movieFolder(working)));
    }

    void namedMoviesComeFromEveryPageAndTheBand() {
        QTemporaryDir working;
        writePageNaming(working.path(), 0, {"10"});
        writePageNaming(working.path(), 1, {"11", "12"});
        writePageNaming(working.path(), 3, {"13"});
        // Pages 0, 1 and 3 exist and page 2 does not. The second argument is the last page read,
        // so 2 stops before page 13's page 3.
        QCOMPARE(namedMovies(working.path(), 3), (QStringList{"10", "11", "12", "13"}));
        QCOMPARE(namedMovies(working.path(), 2), (QStringList{"10", "11", "12"}));
        // The third argument leaves that page out: with 1, page 1's names 11 and 12 drop out,
        // leaving 10 and 13.
        QCOMPARE(namedMovies(working.path(), 3, 1), (QStringList{"10", "13"}));
    }

    // Only the movie of that name goes; a name that names no movie removes
    // nothing, wherever it points.
    void removeMovieTakesOnlyThatMovie() {
        QTemporaryDir root;
        const QString working = root.filePath("work");
        for (const char* file : {"11.swf", "22.swf"})
            QVERIFY(writeFile(QDir(movieFolder(working)).filePath(file), "movie"));
        QVERIFY(writeFile(root.filePath("x.swf"), "outside"));
        removeMovie(working, "11");
        removeMovie(working, "../../x");
        // An empty name removes nothing as well.
        removeMovie(working, "");
        QCOMPARE(moviesOnDisk(working), QStringList{"22.swf"});
        QVERIFY(QFileInfo::exists(root.filePath("x.swf")));
    }
};

QTEST_GUILESS_MAIN(MovieFiles)
#include "test_moviefiles.moc"
