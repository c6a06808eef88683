#include "components/placement/placementdefaults.h"
#include "shell/samplepictures.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace zl;
using namespace zl::test;

namespace {

QStringList samplesIn(const QString& root) {
    return QDir(root + "/Samples").entryList(QDir::Files, QDir::Name);
}

} // namespace

class SamplePicturesTest : public QObject {
    Q_OBJECT

private slots:
    // A new sample takes the place of the old one, whatever its extension,
    // with the chosen file's bytes under a lower-case extension.
    void aNewSampleReplacesTheOld_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("first sample") << QStringList() << ".png" << QStringList{"Image.png"};
        QTest::newRow("jpeg over a bitmap")
            << QStringList{"Image.bmp"} << ".jpeg" << QStringList{"Image.jpeg"};
        QTest::newRow("upper-case extension")
            << QStringList{"Image.png", "Image.gif"} << ".GIF" << QStringList{"Image.gif"};
        QTest::newRow("the answer's sample stays")
            << QStringList{"Image.png", "ImageAnswer.png"} << ".jpg"
            << QStringList{"Image.jpg", "ImageAnswer.png"};
    }
    void aNewSampleReplacesTheOld() {
        QFETCH(QStringList, before);
        QFETCH(QString, extension);
        QFETCH(QStringList, after);
        QTemporaryDir root;
        for (const QString& name : before)
            QVERIFY(writeFile(root.filePath("Samples/" + name), "old"));
        QCOMPARE(writeSamplePicture(root.path(), "Image", "new picture", extension), QString());
        QCOMPARE(samplesIn(root.path()), after);
        QCOMPARE(readFile(root.filePath("Samples/" + after.first())), QByteArray("new picture"));
        QCOMPARE(samplePicture({root.path()}, "Image"), root.filePath("Samples/" + after.first()));
    }

    // A sample that cannot be written, or is of a kind no sample is looked
    // for in, leaves the old sample as it was and says why.
    void aFailedSampleKeepsTheOld_data() {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("blocked");
        QTest::newRow("unknown kind") << ".tiff" << false;
        QTest::newRow("target cannot be written") << ".png" << true;
    }
    void aFailedSampleKeepsTheOld() {
        QFETCH(QString, extension);
        QFETCH(bool, blocked);
        QTemporaryDir root;
        QVERIFY(writeFile(root.filePath("Samples/Image.jpg"), "old"));
        if (blocked) // a folder where the picture would go
            QVERIFY(QDir().mkpath(root.filePath("Samples/Image.png")));
        const QString error = writeSamplePicture(root.path(), "Image", "new", extension);
        QVERIFY2(error.startsWith("Не удалось сохранить образец рисунка"), qPrintable(error));
        QCOMPARE(readFile(root.filePath("Samples/Image.jpg")), QByteArray("old"));
        QCOMPARE(samplePicture({root.path()}, "Image"), root.filePath("Samples/Image.jpg"));
    }

    // The author's own samples come first; the shipped ones serve without them.
    void theAuthorsSamplesComeFirst() {
        QTemporaryDir user;
        QTemporaryDir program;
        QVERIFY(writeFile(program.filePath("Samples/Image.png"), "shipped"));
        QCOMPARE(samplePicture({user.path(), program.path()}, "Image"),
                 program.filePath("Samples/Image.png"));
        QVERIFY(writeFile(user.filePath("Samples/Image.bmp"), "own"));
        QCOMPARE(samplePicture({user.path(), program.path()}, "Image"),
                 user.filePath("Samples/Image.bmp"));
    }
};

QTEST_MAIN(SamplePicturesTest)
#include "test_samplepictures.moc"
