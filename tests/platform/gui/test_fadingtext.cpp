/*
 * Checks FadingText's cross-fades in real time. watch samples the shown text and opacity every few
 * milliseconds until a condition holds, and showAtOnce brings a first text to full opacity before
 * a test sets slower timing. The tests check that the old text fades out before the new one fades
 * in, and that setting an equal text starts nothing. They also check that a text set mid-fade
 * takes over, that setLines cycles and setText stops the cycle, and that painting follows the
 * shown text.
 */
#include "platform/gui/fadingtext.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace zl;

namespace {

struct Sample {
    QString shown;
    int opacity;
};

// What the display draws, looked at every few milliseconds until `done`.
template <typename Done>
QList<Sample> watch(const FadingText& text, Done done, int limitMs = 5000) {
    QList<Sample> samples;
    QElapsedTimer clock;
    clock.start();
    // The 5000 ms limit returns whatever was seen if `done` never holds, so the test fails on its
    // checks instead of hanging.
    while (clock.elapsed() < limitMs) {
        // Sampling happens before `done` is asked, so the state that satisfied it is the last
        // sample.
        samples.append({text.shownText(), text.opacity()});
        if (done())
            break;
        // qWait runs the event loop, which lets the widget's timers advance the fade.
        QTest::qWait(3);
    }
    return samples;
}

// A text fully shown with fast fades.
void showAtOnce(FadingText& text, const QString& line) {
    text.setTiming(0, 255, 0);
    text.setText(line);
    // QTRY_COMPARE keeps processing events until full opacity is reached or its timeout passes.
    QTRY_COMPARE(text.opacity(), 255);
}

} // namespace

class TestFadingText : public QObject {
    Q_OBJECT

private slots:
    // The old text fades out to nothing, then the new one fades in to full.
    void newTextFadesOutThenIn() {
        FadingText text;
        showAtOnce(text, QStringLiteral("Первый"));
        text.setTiming(4, 5, 300);
        text.setText(QStringLiteral("Второй"));
        QCOMPARE(text.text(), QStringLiteral("Второй"));
        const QList<Sample> samples = watch(text, [&] {
            return text.shownText() == QStringLiteral("Второй") && text.opacity() == 255;
        });

        int fadingOut = 0;
        int fadingIn = 0;
        bool newShown = false;
        int last = 255;
        // Until the first sample of the new text, every sample must show the old text with
        // non-increasing opacity. At the switch, last drops to 0, so the new text may start at any
        // opacity but must never decrease afterwards.
        for (const Sample& sample : samples) {
            if (sample.shown == QStringLiteral("Второй") && !newShown) {
                newShown = true;
                last = 0;
            }
            QVERIFY(sample.shown ==
                    (newShown ? QStringLiteral("Второй") : QStringLiteral("Первый")));
            if (newShown) {
                QVERIFY(sample.opacity >= last);
                // Only strictly intermediate opacities are counted; a jump straight from 255 to 0
                // would leave these counters at zero.
                fadingIn += sample.opacity > 0 && sample.opacity < 255;
            } else {
                QVERIFY(sample.opacity <= last);
                fadingOut += sample.opacity > 0 && sample.opacity < 255;
            }
            last = sample.opacity;
        }
        QVERIFY(fadingOut > 0);
        QVERIFY(fadingIn > 0);
        // Confirms that watch ended because the new text reached full opacity, not because the
        // time limit ran out.
        QCOMPARE(samples.last().opacity, 255);
    }

    void theSameTextChangesNothing() {
        FadingText text;
        showAtOnce(text, QStringLiteral("Текст"));
        text.setTiming(4, 5, 300);
        text.setText(QStringLiteral("Текст"));
        // After 50 ms the opacity is still full, so an equal text started no fade.
        QTest::qWait(50);
        QCOMPARE(text.opacity(), 255);
        QCOMPARE(text.shownText(), QStringLiteral("Текст"));
    }

    // A text set while another fades in makes that one fade out from where
    // it stands; the last text set is the one that stays.
    void aTextSetDuringAFade() {
        FadingText text;
        showAtOnce(text, QStringLiteral("A"));
        text.setTiming(2, 20, 300);
        text.setText(QStringLiteral("B"));
        // Waits until B is partly visible, that is, during its fade-in.
        QTRY_VERIFY(text.shownText() == QStringLiteral("B") && text.opacity() > 0);
        text.setText(QStringLiteral("C"));
        QCOMPARE(text.text(), QStringLiteral("C"));
        // text() reports the latest text at once, while B stays on screen until it has faded out.
        QCOMPARE(text.shownText(), QStringLiteral("B"));
        QTRY_VERIFY(text.shownText() == QStringLiteral("C") && text.opacity() == 255);
    }

    // Lines come one after another, each staying its time, and start over.
    void linesCycle() {
        FadingText text;
        text.setTiming(1, 64, 40);
        const QStringList lines{"один", "два", "три"};
        text.setLines(lines);
        QCOMPARE(text.text(), QStringLiteral("один"));
        QStringList seen;
        watch(text, [&] {
            // A line is recorded each time it reaches full opacity and differs from the last one
            // recorded; five entries show the list wrapping after three.
            if (text.opacity() == 255 && (seen.isEmpty() || seen.last() != text.shownText()))
                seen << text.shownText();
            return seen.size() == 5;
        });
        QCOMPARE(seen, QStringList({"один", "два", "три", "один", "два"}));
    }

    // setText ends the cycle: the text stays.
    void aTextEndsTheCycle() {
        FadingText text;
        text.setTiming(1, 128, 10);
        text.setLines({"один", "два"});
        text.setText(QStringLiteral("стоп"));
        QTRY_VERIFY(text.shownText() == QStringLiteral("стоп") && text.opacity() == 255);
        // If the cycle were still running, the shown text would change during this wait.
        QTest::qWait(100);
        QCOMPARE(text.shownText(), QStringLiteral("стоп"));
        QCOMPARE(text.text(), QStringLiteral("стоп"));
    }

    // Drawn in the window's text colour at the opacity of the moment.
    void paintsTheShownText() {
        FadingText text;
        text.resize(200, 40);
        QPalette palette = text.palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::WindowText, Qt::black);
        text.setPalette(palette);
        text.setAutoFillBackground(true);
        const auto darkest = [&] {
            const QImage image = text.grab().toImage();
            // The darkest grey level in the grabbed widget; 255 means only the white background
            // was drawn.
            int darkest = 255;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    darkest = qMin(darkest, qGray(image.pixel(x, y)));
            return darkest;
        };
        QCOMPARE(darkest(), 255);
        showAtOnce(text, QStringLiteral("ЖЖЖЖЖ"));
        // A value below 80 shows black text drawn at full opacity over the white background.
        QVERIFY(darkest() < 80);
    }
};

QTEST_MAIN(TestFadingText)
#include "test_fadingtext.moc"
