/*
 * Checks `MediaPlayer` on real files that the test writes itself: a small Motion-JPEG AVI and a
 * half-second WAV built from raw RIFF chunks. The video case gives the player a page widget as its
 * screen and expects a picture covering that page while the video plays, and nothing once it has
 * ended. The sound case plays audio and checks that no picture ever appears.
 */
#include "player/window/mediaplayer.h"

#include "components/componentfixture.h"

#include <QTemporaryDir>
#include <QWidget>
#include <QtEndian>
#include <QtTest>

using namespace zl;
using namespace zl::test;

namespace {

// Four bytes in little-endian order, the byte order RIFF uses for sizes and header fields.
QByteArray word(quint32 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// Two-byte little-endian field, as used by the narrower fields of the AVI and WAVE headers.
QByteArray half(quint16 value) {
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// A RIFF chunk: four-byte id, then the unpadded data size, then the data padded to an even length.
// For example, 3 bytes of data store size 3 followed by 4 bytes.
QByteArray chunk(const QByteArray& id, QByteArray data) {
    const quint32 size = quint32(data.size());
    if (data.size() % 2)
        data.append('\0');
    return id + word(size) + data;
}

QByteArray list(const QByteArray& type, const QByteArray& data) {
    // A LIST chunk, whose data begins with its four-byte list type.
    return chunk("LIST", type + data);
}

// A short Motion-JPEG video in an AVI file: ten frames a second.
QByteArray aviOf(const QList<QByteArray>& frames, const QSize& size) {
    const quint32 width = quint32(size.width());
    const quint32 height = quint32(size.height());
    const quint32 count = quint32(frames.size());
    // 100000 microseconds per frame is what makes ten frames a second; the frame count and picture
    // size are written as taken from the arguments.
    const QByteArray mainHeader = word(100000) + word(0) + word(0) + word(0x10) + word(count) +
                                  word(0) + word(1) + word(0) + word(width) + word(height) +
                                  QByteArray(16, '\0');
    // The stream rate 10 over scale 1 again gives ten frames a second, and the stream length is
    // the frame count.
    const QByteArray streamHeader = QByteArray("vids") + "MJPG" + word(0) + half(0) + half(0) +
                                    word(0) + word(1) + word(10) + word(0) + word(count) + word(0) +
                                    word(0xFFFFFFFF) + word(0) + half(0) + half(0) +
                                    half(quint16(width)) + half(quint16(height));
    // A 40-byte bitmap header that names MJPG compression, 24 bits per pixel, and an image size of
    // width × height × 3.
    const QByteArray format = word(40) + word(width) + word(height) + half(1) + half(24) + "MJPG" +
                              word(width * height * 3) + QByteArray(16, '\0');
    QByteArray movie;
    QByteArray index;
    for (const QByteArray& frame : frames) {
        // Each idx1 entry points at its frame chunk, with an offset counted from the "movi" list
        // type, hence the 4; the first frame is at 4, and the next at 4 + 8 + the padded size of
        // the first.
        index += QByteArray("00dc") + word(0x10) + word(quint32(4 + movie.size())) +
                 word(quint32(frame.size()));
        movie += chunk("00dc", frame);
    }
    const QByteArray header =
        list("hdrl", chunk("avih", mainHeader) +
                         list("strl", chunk("strh", streamHeader) + chunk("strf", format)));
    return chunk("RIFF", QByteArray("AVI ") + header + list("movi", movie) + chunk("idx1", index));
}

// Half a second of silence: 8-bit mono PCM.
QByteArray waveOf(quint32 samplesPerSecond) {
    // For 8-bit PCM, the value 0x80 is the midpoint, so these samples are silence;
    // samplesPerSecond / 2 samples last half a second, for example 4000 at 8000 Hz.
    const QByteArray samples(int(samplesPerSecond / 2), char(0x80));
    // PCM format with one channel; one byte per sample makes the byte rate equal to the sample
    // rate and the block size 1.
    const QByteArray format =
        half(1) + half(1) + word(samplesPerSecond) + word(samplesPerSecond) + half(1) + half(8);
    return chunk("RIFF", QByteArray("WAVE") + chunk("fmt ", format) + chunk("data", samples));
}

} // namespace

// "Play" of a video shows its pictures over the page while it plays and
// takes them away when it ends.
class VideoPlay : public QObject {
    Q_OBJECT
private slots:
    void aVideoIsShownOverThePageWhileItPlays() {
        QTemporaryDir folder;
        const QString file = folder.filePath("фильм.avi");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QList<QByteArray> frames;
        // Five frames that alternate blue and red; at ten frames a second they play for half a
        // second.
        for (int i = 0; i < 5; ++i)
            frames.append(pictureOf({32, 24}, i % 2 ? Qt::red : Qt::blue, "JPG"));
        out.write(aviOf(frames, {32, 24}));
        out.close();

        QWidget page;
        page.resize(300, 200);
        page.show();
        MediaPlayer media;
        // The page given as screen is where `MediaPlayer` places its picture.
        media.setVideoScreen(&page);
        QVERIFY(!media.shownVideo());

        media.play(file);
        QTRY_VERIFY_WITH_TIMEOUT(media.shownVideo(), 10000);
        // While it plays, the picture exactly covers the page.
        QCOMPARE(media.shownVideo()->geometry(), page.rect());
        // Once the video has ended, the picture is taken away again within the timeout.
        QTRY_VERIFY_WITH_TIMEOUT(!media.shownVideo(), 10000);
    }

    void aSoundShowsNoPicture() {
        QTemporaryDir folder;
        const QString file = folder.filePath("звонок.wav");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(waveOf(8000));
        out.close();
        QWidget page;
        page.show();
        MediaPlayer media;
        media.setVideoScreen(&page);
        media.play(file);
        // Checks every 50 ms, for about half a second, which covers the whole sound, so that no
        // picture appears at any point.
        for (int i = 0; i < 10; ++i) {
            QTest::qWait(50);
            QVERIFY(!media.shownVideo());
        }
    }
};

QTEST_MAIN(VideoPlay)
#include "test_videoplay.moc"
