/*
 * Checks writeAll and writeFailure. A large unbuffered write must land whole and read back
 * unchanged. A failed write must report its cause as text. The failure comes either from a device
 * that is always full or from a FileSizeLimit that caps file size while writeAll runs.
 */
#include "platform/filewrite.h"

#include "filesizelimit.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cstring>

using namespace zl;

class TestFileWrite : public QObject {
    Q_OBJECT

private slots:
    void writesEveryByte();
    void failureNamesItsCause_data();
    void failureNamesItsCause();
};

void TestFileWrite::writesEveryByte() {
    QTemporaryDir dir;
    QFile file(dir.filePath("all"));
    // Unbuffered mode hands every write straight to the system, so the bytes reach the file only
    // through writeAll's own calls.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray bytes(100000, 'z');
    QVERIFY(writeAll(file, bytes));
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
}

// A disk without room is named; a file-size limit stores part of the bytes
// first, and then the system's own words say why the rest was refused.
void TestFileWrite::failureNamesItsCause_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("sizeLimit");
    QTest::addColumn<QString>("cause");
    QTest::newRow("full disk") << "/dev/full" << 0 << QStringLiteral("Нет места на диске");
    QTest::newRow("file-size limit")
        << QString() << 8192 << QString::fromLocal8Bit(std::strerror(EFBIG));
}

void TestFileWrite::failureNamesItsCause() {
    QFETCH(QString, path);
    QFETCH(int, sizeLimit);
    QFETCH(QString, cause);
    if (!path.isEmpty() && !QFile::exists(path))
        QSKIP("no such device here");
    QTemporaryDir dir;
    QFile file(path.isEmpty() ? dir.filePath("limited") : path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    bool written = false;
    {
        // A zero in the table passes RLIM_INFINITY, so the full-disk row meets only the device's
        // refusal. The limit holds only inside this block, and 40000 bytes overrun the 8192 cap.
        const FileSizeLimit limit(sizeLimit > 0 ? sizeLimit : RLIM_INFINITY);
        QVERIFY(limit.active());
        written = writeAll(file, QByteArray(40000, 'x'));
    }
    QVERIFY(!written);
    QCOMPARE(writeFailure(file), cause);
}

QTEST_GUILESS_MAIN(TestFileWrite)
#include "test_filewrite.moc"
