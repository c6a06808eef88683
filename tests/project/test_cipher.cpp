/*
 * Checks Encipher and Decipher, which turn bytes into text of the Base64 alphabet without padding
 * under a key, and the encipherText and decipherText pair for QString. Round trips, output lengths
 * and hand-worked cipher texts are each pinned by a slot. So are the reading of characters outside
 * the alphabet and the effect of a non-default key.
 */
#include "project/files/cipher.h"

#include <QRegularExpression>
#include <QtTest>

using namespace zl;

namespace {

// Builds length bytes in which i*7 walks all 256 values within each run of 256, since 7 is odd,
// and i/256 shifts each run. For example, i=1 gives 7, and i=256 gives 1793 & 0xFF = 1.
QByteArray everyByteValue(int length) {
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
    return bytes;
}

const QRegularExpression kAlphabetOnly(QStringLiteral("^[A-Za-z0-9+/]*$"));

} // namespace

class TestCipher : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void cipherLength_data();
    void cipherLength();
    void knownCipherText_data();
    void knownCipherText();
    void foreignCharactersReadAsA_data();
    void foreignCharactersReadAsA();
    void loneFinalCharacterIsIgnored();
    void keyChangesCipherText();
    void russianTextRoundTrip();
};

void TestCipher::roundTrip_data() {
    QTest::addColumn<QByteArray>("plain");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one byte") << QByteArray("x");
    QTest::newRow("zero byte") << QByteArray(1, '\0');
    QTest::newRow("two bytes") << QByteArray("\xff\x00", 2);
    QTest::newRow("three bytes") << QByteArray("abc");
    QTest::newRow("four bytes") << QByteArray("\x00\x01\xfe\xff", 4);
    QTest::newRow("2000 bytes of every value") << everyByteValue(2000);
}

void TestCipher::roundTrip() {
    QFETCH(QByteArray, plain);
    const QByteArray cipher = Encipher(plain);
    // The pattern allows no '=' and no line breaks, so the cipher text is never padded or wrapped.
    QVERIFY(kAlphabetOnly.match(QString::fromLatin1(cipher)).hasMatch());
    QCOMPARE(Decipher(cipher), plain);
    QCOMPARE(Encipher(plain), cipher); // no salt: the same text, the same cipher text
}

void TestCipher::cipherLength_data() {
    QTest::addColumn<int>("plainLength");
    QTest::addColumn<int>("cipherLength");
    // Each full group of three bytes gives four characters, and a tail of one or two bytes gives
    // one character more than its length. For example, 2000 = 3*666 + 2, so the output is 4*666 +
    // 3 = 2667.
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 2;
    QTest::newRow("2") << 2 << 3;
    QTest::newRow("3") << 3 << 4;
    QTest::newRow("4") << 4 << 6;
    QTest::newRow("5") << 5 << 7;
    QTest::newRow("6") << 6 << 8;
    QTest::newRow("2000") << 2000 << 2667;
}

void TestCipher::cipherLength() {
    QFETCH(int, plainLength);
    QFETCH(int, cipherLength);
    QCOMPARE(Encipher(everyByteValue(plainLength)).size(), cipherLength);
}

// Worked out by hand from the key schedule and the packing order; they pin
// the file format, which the player must read the same way.
void TestCipher::knownCipherText_data() {
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("cipher");
    QTest::newRow("zero byte") << QByteArray(1, '\0') << QByteArray("cB");
    QTest::newRow("A") << QByteArray("A") << QByteArray("dA");
    QTest::newRow("Тест") << QByteArray("\xd2\xe5\xf1\xf2") << QByteArray("Oa+aZA");
    QTest::newRow("Название теста")
        << QByteArray("\xcd\xe0\xe7\xe2\xe0\xed\xe8\xe5 \xf2\xe5\xf1\xf2\xe0")
        << QByteArray("R2DEKoiNmIUwsljUNCP");
}

void TestCipher::knownCipherText() {
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, cipher);
    QCOMPARE(Encipher(plain), cipher);
    QCOMPARE(Decipher(cipher), plain);
}

void TestCipher::foreignCharactersReadAsA_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("sameAs");
    // Decipher reads any byte outside the alphabet as the character 'A', so both texts in each row
    // must give the same bytes, padding and blanks included.
    QTest::newRow("exclamation mark") << QByteArray("B!") << QByteArray("BA");
    QTest::newRow("padding and blank") << QByteArray("dA= ") << QByteArray("dAAA");
    QTest::newRow("high bytes") << QByteArray("O\xd0+\xff") << QByteArray("OA+A");
}

void TestCipher::foreignCharactersReadAsA() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, sameAs);
    QCOMPARE(Decipher(text), Decipher(sameAs));
}

void TestCipher::loneFinalCharacterIsIgnored() {
    const QByteArray cipher = Encipher("abc");
    // Three bytes encipher to four characters. The extra Q is a lone character of six bits, too
    // few for a byte, so it adds nothing.
    QCOMPARE(Decipher(cipher + "Q"), QByteArray("abc"));
    QCOMPARE(Decipher("Q"), QByteArray());
}

void TestCipher::keyChangesCipherText() {
    const QByteArray plain = everyByteValue(30);
    // Enciphering under another key must change the output, and only the same key deciphers it.
    // The default key yields different bytes.
    const QByteArray cipher = Encipher(plain, 0x1234);
    QVERIFY(cipher != Encipher(plain));
    QCOMPARE(Decipher(cipher, 0x1234), plain);
    QVERIFY(Decipher(cipher) != plain);
}

void TestCipher::russianTextRoundTrip() {
    const QString text = QStringLiteral("Проверка знаний: «раздел 1», №5");
    const QString cipher = encipherText(text);
    QVERIFY(kAlphabetOnly.match(cipher).hasMatch());
    // The length formula counts one byte per character, so every character of this text must
    // become a single byte before enciphering.
    QCOMPARE(cipher.size(), 4 * (text.size() / 3) + (text.size() % 3 ? text.size() % 3 + 1 : 0));
    QCOMPARE(decipherText(cipher), text);
    // An empty string stays empty.
    QCOMPARE(decipherText(QString()), QString());
}

QTEST_APPLESS_MAIN(TestCipher)
#include "test_cipher.moc"
