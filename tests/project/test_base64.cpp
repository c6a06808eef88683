/*
 * Checks Base64Encode and Base64Decode against table-driven cases. The cases cover decoding that
 * skips blanks, line breaks and foreign characters and stops at padding, captions stored as Base64
 * of their cp1251 bytes, and encode-then-decode round trips. Each test slot reads its rows from
 * the matching _data slot through QFETCH, one run per row.
 */
#include "platform/codepage.h"
#include "project/files/base64.h"

#include <QtTest>

using namespace zl;

class TestBase64 : public QObject {
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
    void sampleCaptions_data();
    void sampleCaptions();
    void roundTrip_data();
    void roundTrip();
};

void TestBase64::decode_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray caption = toCp1251(QStringLiteral("Надпись"));
    QTest::newRow("caption") << QStringLiteral("zeDk7+jx/A==") << caption;
    // Both rows expect the same bytes, so whitespace anywhere in the text, even between the two
    // padding signs, must not change the result.
    QTest::newRow("blanks and line breaks skipped")
        << QStringLiteral(" zeDk 7+jx\r\n/A=\n=") << caption;
    // Characters outside the alphabet are dropped before grouping, so the four letters left form
    // one full group of three bytes.
    QTest::newRow("foreign characters skipped") << QStringLiteral("Q*U-J.D") << QByteArray("ABC");
    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("only blanks") << QStringLiteral(" \r\n\t") << QByteArray();
    // These three rows show that an incomplete final group of one, two or three characters is
    // dropped whole rather than decoded in part.
    QTest::newRow("one leftover dropped") << QStringLiteral("QUJDR") << QByteArray("ABC");
    QTest::newRow("two leftovers dropped") << QStringLiteral("QUJDRA") << QByteArray("ABC");
    QTest::newRow("three leftovers dropped") << QStringLiteral("QUJDREU") << QByteArray("ABC");
    QTest::newRow("unpadded group of four") << QStringLiteral("QUJDREVG") << QByteArray("ABCDEF");
    // A '=' in the third place ends the group after one byte, even though a letter follows it in
    // the fourth place.
    QTest::newRow("third place padding gives one byte")
        << QStringLiteral("QQ=A") << QByteArray("A");
    QTest::newRow("fourth place padding gives two bytes")
        << QStringLiteral("QUI=") << QByteArray("AB");
    QTest::newRow("text after padding ignored") << QStringLiteral("QQ==QUJD") << QByteArray("A");
    // Padding that comes before a group carries any bits ends decoding at the last full group, and
    // whatever follows is not read.
    QTest::newRow("padding first in group ends text")
        << QStringLiteral("QUJD=UJD") << QByteArray("ABC");
    QTest::newRow("padding second in group ends text")
        << QStringLiteral("QUJDQ=JD") << QByteArray("ABC");
}

void TestBase64::decode() {
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(Base64Decode(text), expected);
}

void TestBase64::sampleCaptions_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("caption");

    QTest::newRow("label") << QStringLiteral("zeDk7+jx/A==") << QStringLiteral("Надпись");
    QTest::newRow("flashing label")
        << QStringLiteral("zOjj4P754P8g7eDk7+jx/A==") << QStringLiteral("Мигающая надпись");
    QTest::newRow("running text with trailing blank")
        << QStringLiteral("weXj8/ng/yDt4OTv6PH8IA==") << QStringLiteral("Бегущая надпись ");
}

void TestBase64::sampleCaptions() {
    QFETCH(QString, stored);
    QFETCH(QString, caption);
    // Both directions go through cp1251, so the stored text must match byte for byte, including
    // the trailing blank of the third row.
    QCOMPARE(fromCp1251(Base64Decode(stored)), caption);
    QCOMPARE(Base64Encode(toCp1251(caption)), stored);
}

void TestBase64::roundTrip_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoded");

    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("one byte") << QByteArray("A") << QStringLiteral("QQ==");
    QTest::newRow("two bytes") << QByteArray("AB") << QStringLiteral("QUI=");
    QTest::newRow("three bytes") << QByteArray("ABC") << QStringLiteral("QUJD");
    QTest::newRow("four bytes") << QByteArray("ABCD") << QStringLiteral("QUJDRA==");
    // Holds every value from 0 to 255 once, and is checked against QByteArray::toBase64, whose
    // default output has no line breaks.
    QByteArray everyByte;
    for (int i = 0; i < 256; ++i)
        everyByte.append(char(i));
    QTest::newRow("every byte value, no line breaks")
        << everyByte << QString::fromLatin1(everyByte.toBase64());
}

void TestBase64::roundTrip() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoded);
    const QString text = Base64Encode(bytes);
    QCOMPARE(text, encoded);
    // The encoder must produce one unbroken line. A wrapped line would still decode, since line
    // breaks are skipped, but it would not match the stored form.
    QVERIFY(!text.contains(u'\n'));
    QCOMPARE(Base64Decode(text), bytes);
}

// QTEST_APPLESS_MAIN runs the slots without constructing any application object.
QTEST_APPLESS_MAIN(TestBase64)
#include "test_base64.moc"
