/*
 * Tests how the processor's clock speed in MHz is read from Linux text. The sources are the "cpu
 * MHz" line of /proc/cpuinfo, the kHz number in cpufreq's cpuinfo_max_freq, and processorClockMHz,
 * which looks for both files below a root folder the test builds itself. Each reader returns an
 * optional, and value_or(0) lets a row expect 0 when no usable clock is found.
 */
#include "platform/processorclock.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace zl;
using namespace zl::test;

namespace {

const char* const kIntelCpuInfo = "processor\t: 0\n"
                                  "vendor_id\t: GenuineIntel\n"
                                  "model name\t: Some CPU @ 2.40GHz\n"
                                  "cpu MHz\t\t: 2394.458\n"
                                  "cache size\t: 4096 KB\n\n"
                                  "processor\t: 1\n"
                                  "cpu MHz\t\t: 3100.000\n";
const char* const kArmCpuInfo = "processor\t: 0\nBogoMIPS\t: 108.00\nFeatures\t: fp asimd\n";

} // namespace

class TestProcessorClock : public QObject {
    Q_OBJECT

private slots:
    void cpuInfoText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("mhz"); // 0 for none
        // Only the first processor's line counts: 2394.458, not processor 1's 3100.000.
        QTest::newRow("first processor") << kIntelCpuInfo << 2394.458;
        QTest::newRow("no clock line") << kArmCpuInfo << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("not a number") << "cpu MHz\t\t: fast\n" << 0.0;
        // A clock of zero is treated as no clock at all.
        QTest::newRow("zero") << "cpu MHz\t\t: 0.000\n" << 0.0;
        // Only a line whose key is "cpu MHz" itself is taken, with different spacing before the
        // colon, so the 5000 of "max cpu MHz" is passed over and 800.5 comes back.
        QTest::newRow("another line naming MHz") << "max cpu MHz: 5000\ncpu MHz : 800.5\n" << 800.5;
    }

    void cpuInfoText() {
        QFETCH(QString, text);
        QFETCH(double, mhz);
        QCOMPARE(clockFromCpuInfo(text).value_or(0), mhz);
    }

    void cpuFreqText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("mhz");
        // The file holds kHz, so 3600000 becomes 3600 MHz.
        QTest::newRow("kHz") << "3600000\n" << 3600.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("not a number") << "<unknown>\n" << 0.0;
        // A negative number is refused just like text.
        QTest::newRow("negative") << "-5\n" << 0.0;
    }

    void cpuFreqText() {
        QFETCH(QString, text);
        QFETCH(double, mhz);
        QCOMPARE(clockFromCpuFreq(text).value_or(0), mhz);
    }

    // The system's files under a root of the test's own: cpufreq when the
    // kernel has it, else /proc/cpuinfo, else nothing.
    void systemFiles_data() {
        QTest::addColumn<QByteArray>("cpuinfo"); // empty: no file
        QTest::addColumn<QByteArray>("cpufreq");
        QTest::addColumn<double>("mhz");
        // With both files present cpufreq wins: 2800 MHz rather than cpuinfo's 2394.458.
        QTest::newRow("cpufreq first")
            << QByteArray(kIntelCpuInfo) << QByteArray("2800000\n") << 2800.0;
        QTest::newRow("cpuinfo without cpufreq")
            << QByteArray(kIntelCpuInfo) << QByteArray() << 2394.458;
        QTest::newRow("cpufreq without a clock line")
            << QByteArray(kArmCpuInfo) << QByteArray("1500000\n") << 1500.0;
        // Neither file yields a clock, since the ARM text has no cpu MHz line and there is no
        // cpufreq file.
        QTest::newRow("neither") << QByteArray(kArmCpuInfo) << QByteArray() << 0.0;
        QTest::newRow("no files") << QByteArray() << QByteArray() << 0.0;
    }

    void systemFiles() {
        QFETCH(QByteArray, cpuinfo);
        QFETCH(QByteArray, cpufreq);
        QFETCH(double, mhz);
        QTemporaryDir root;
        // An empty row value leaves that file unwritten, which is how a row says the system lacks
        // it.
        if (!cpuinfo.isEmpty())
            QVERIFY(writeFile(root.filePath("proc/cpuinfo"), cpuinfo));
        if (!cpufreq.isEmpty())
            QVERIFY(writeFile(root.filePath("sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"),
                              cpufreq));
        // The temporary root stands in for the file system's top, so only the files written above
        // are seen.
        QCOMPARE(processorClockMHz(root.path()).value_or(0), mhz);
    }
};

QTEST_GUILESS_MAIN(TestProcessorClock)
#include "test_processorclock.moc"
