/*
 * Checks the two-way conversion between Windows-1251 bytes and QString. Every assigned byte must
 * survive a round trip, and the fixed rows must map exactly both ways. Characters with no byte
 * must become '?', and toCp1251 must report that loss through its flag.
 */
#include "platform/codepage.h"

#include <QtTest>

class TestCodePage : public QObject {
    Q_OBJECT

private slots:
    void everyAssignedByteRoundTrips();
    void conversion_data();
    void conversion();
    void characterOutsideBecomesQuestionMark_data();
    void characterOutsideBecomesQuestionMark();
};

void TestCodePage::everyAssignedByteRoundTrips() {
    QByteArray bytes;
    // Starting at 1 leaves out byte 0, and 0x98 is skipped below, so 254 bytes remain and each
    // must decode to exactly one character.
    for (int b = 1; b <= 0xFF; ++b) {
        if (b != 0x98)
            bytes.append(char(b));
    }
    const QString text = zl::fromCp1251(bytes);
    QCOMPARE(text.size(), bytes.size());
    // Starting at true proves toCp1251 clears the flag itself when nothing is lost.
    bool lossy = true;
    QCOMPARE(zl::toCp1251(text, &lossy), bytes);
    QVERIFY(!lossy);
}

void TestCodePage::conversion_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("Надпись") << QByteArray("\xCD\xE0\xE4\xEF\xE8\xF1\xFC") << "Надпись";
    QTest::newRow("ASCII") << QByteArray("Zelanto 2.0") << "Zelanto 2.0";
    QTest::newRow("Ё and ё") << QByteArray("\xA8\xB8") << "Ёё";
    QTest::newRow("numero, euro, dash") << QByteArray("\xB9\x88\x96") << "№€–";
    QTest::newRow("Ukrainian letters")
        << QByteArray("\xAA\xAF\xB2\xA5\xBA\xBF\xB3\xB4") << "ЄЇІҐєїіґ";
    QTest::newRow("empty") << QByteArray() << "";
}

void TestCodePage::conversion() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);

    QCOMPARE(zl::fromCp1251(bytes), text);
    bool lossy = true;
    QCOMPARE(zl::toCp1251(text, &lossy), bytes);
    QVERIFY(!lossy);
}

void TestCodePage::characterOutsideBecomesQuestionMark_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("CJK") << QString("a\u65E5b") << QByteArray("a?b");
    QTest::newRow("Greek") << QString("\u03C9") << QByteArray("?");
    // A character beyond the basic plane is a surrogate pair in QString, yet it must give one '?',
    // not two.
    QTest::newRow("beyond the basic plane, one character")
        << QString::fromUtf8("a\xF0\x9F\x98\x80z") << QByteArray("a?z");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("?");
}

void TestCodePage::characterOutsideBecomesQuestionMark() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);

    // Starting at false proves the flag is set on loss, not merely left alone.
    bool lossy = false;
    QCOMPARE(zl::toCp1251(text, &lossy), bytes);
    QVERIFY(lossy);
}

QTEST_GUILESS_MAIN(TestCodePage)
#include "test_codepage.moc"
