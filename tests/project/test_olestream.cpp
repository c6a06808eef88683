/*
 * Tests the frame that writeOleStream and readOleStream put around stored bytes, and the equation
 * document kept inside it. The frame is a four-byte signature, a 32-bit aspect and a 32-bit
 * length, followed by that many storage bytes. header() builds the frame by hand so tests can
 * forge damaged ones. Any storage, including foreign bytes and empty storage, must come back
 * unchanged and rewrite to the same bytes. Only the exact version line followed by a parsable body
 * reads back as an equation document.
 */
#include "project/files/equationdocument.h"
#include "project/files/olestream.h"

#include <QtTest>

using namespace zl;

namespace {

// The start of an OLE compound file, as an older program's equation begins.
QByteArray foreignStorage() {
    QByteArray storage = QByteArray::fromHex("d0cf11e0a1b11ae1");
    // A known start, filler and a NUL-terminated stream name are enough to stand for foreign
    // storage in these tests.
    storage.append(500, '\x01');
    storage.append("Equation Native", 15);
    storage.append('\0');
    return storage;
}

QByteArray header(const char signature[4], qint32 aspect, qint32 length) {
    QByteArray bytes(signature, 4);
    // Both integers are copied as raw bytes in the host's byte order.
    bytes.append(reinterpret_cast<const char*>(&aspect), 4);
    bytes.append(reinterpret_cast<const char*>(&length), 4);
    return bytes;
}

EquationDocument sampleDocument() {
    EquationDocument document;
    document.tex = QStringLiteral("\\sqrt{x} + \\text{дробь}");
    document.options = {false, 20};
    document.svg = "<svg xmlns=\"http://www.w3.org/2000/svg\"><g fill=\"currentColor\"/></svg>";
    document.size = {31.5, 12.25};
    return document;
}

} // namespace

class TestOleStream : public QObject {
    Q_OBJECT

private slots:
    void layout() {
        const QByteArray bytes = writeOleStream({OleStream::kContentAspect, "abc"});
        // Three bytes of storage give a length of 3, and kContentAspect is written as 1.
        QCOMPARE(bytes, header("BDOC", 1, 3) + "abc");
    }

    void roundTrip_data() {
        QTest::addColumn<QByteArray>("storage");
        QTest::newRow("our equation") << writeEquationDocument(sampleDocument());
        QTest::newRow("older program's storage") << foreignStorage();
        QTest::newRow("empty storage") << QByteArray();
    }
    void roundTrip() {
        QFETCH(QByteArray, storage);
        const QByteArray bytes = writeOleStream({OleStream::kContentAspect, storage});
        const std::optional<OleStream> read = readOleStream(bytes);
        QVERIFY(read);
        QCOMPARE(read->aspect, OleStream::kContentAspect);
        QCOMPARE(read->storage, storage);
        // Writing the parsed stream again gives identical bytes, so reading normalises nothing.
        QCOMPARE(writeOleStream(*read), bytes);
    }

    void rejected_data() {
        QTest::addColumn<QByteArray>("bytes");
        // The signature is compared case by case, so lower-case "bdoc" is refused.
        QTest::newRow("other signature") << header("bdoc", 1, 3) + "abc";
        // Unframed storage is refused rather than taken as bare storage.
        QTest::newRow("compound file without container") << foreignStorage();
        // The length claims 4 bytes while only 3 follow.
        QTest::newRow("length past the end") << header("BDOC", 1, 4) + "abc";
        QTest::newRow("negative length") << header("BDOC", 1, -1) + "abc";
        // Seven bytes fall short of the 12-byte header.
        QTest::newRow("header cut short") << QByteArray("BDOC\x01\0\0", 7);
        QTest::newRow("empty") << QByteArray();
    }
    void rejected() {
        QFETCH(QByteArray, bytes);
        QVERIFY(!readOleStream(bytes));
    }

    void equationDocumentRoundTrip() {
        const QByteArray storage = writeEquationDocument(sampleDocument());
        QVERIFY(storage.startsWith("ZELANTO-EQUATION 1\n"));
        QVERIFY(isEquationDocument(storage));
        const std::optional<EquationDocument> read = readEquationDocument(storage);
        QVERIFY(read);
        QCOMPARE(*read, sampleDocument());
    }

    void notOurDocument_data() {
        QTest::addColumn<QByteArray>("storage");
        QTest::addColumn<bool>("recognised");
        QTest::newRow("older program's storage") << foreignStorage() << false;
        // isEquationDocument judges only the version line, so a damaged body is recognised yet
        // cannot be read; each row checks both results.
        QTest::newRow("other version") << QByteArray("ZELANTO-EQUATION 2\n{}") << false;
        QTest::newRow("damaged body") << QByteArray("ZELANTO-EQUATION 1\n{\"tex\":") << true;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void notOurDocument() {
        QFETCH(QByteArray, storage);
        QFETCH(bool, recognised);
        QCOMPARE(isEquationDocument(storage), recognised);
        QVERIFY(!readEquationDocument(storage));
    }
};

QTEST_GUILESS_MAIN(TestOleStream)
#include "test_olestream.moc"
