/*
 * Checks the about box: its title, tool-window type, texts and single "ОК" button that hides it;
 * the fading text that starts with the description and moves on to the credits; and the picture
 * caption that reads "Анализ..." until kClockDelayMs has passed and then shows clockText.
 */
#include "platform/gui/fadingtext.h"
#include "shell/aboutdialog.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace zl;

class TestAboutDialog : public QObject {
    Q_OBJECT

private slots:
    void theBox() {
        QWidget window;
        AboutDialog about(&window);
        QCOMPARE(about.windowTitle(), QStringLiteral("О программе"));
        QCOMPARE(about.windowType(), Qt::Tool);
        QStringList texts;
        for (const QLabel* label : about.findChildren<QLabel*>())
            texts << label->text();
        QVERIFY(texts.contains(QStringLiteral("Зеланто 2.0")));
        QVERIFY(texts.contains(QStringLiteral("Точная версия: 2.0.3110")));
        QList<QPushButton*> buttons = about.findChildren<QPushButton*>();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.first()->text(), QStringLiteral("ОК"));
        about.show();
        buttons.first()->click();
        QVERIFY(!about.isVisible());
    }

    // The description comes first, then the credits one after another.
    void theFadingText() {
        const QStringList lines = AboutDialog::fadingLines();
        QCOMPARE(lines.first(),
                 QStringLiteral("Комплекс по созданию контрольно-обучающих материалов"));
        QVERIFY(lines.size() > 2);
        AboutDialog about;
        QCOMPARE(about.fadingText()->text(), lines.first());
        // The timing is set before waiting so that the second line arrives within the default wait
        // of QTRY_COMPARE.
        about.fadingText()->setTiming(1, 255, 5);
        QTRY_COMPARE(about.fadingText()->text(), lines[1]);
    }

    // "Анализ..." until a second has passed, then the clock.
    void theClockComesAfterASecond() {
        AboutDialog about;
        about.show();
        QCOMPARE(about.pictureCaption(), QStringLiteral("Анализ..."));
        // After half the delay the caption must still read "Анализ...", so it is not replaced
        // early.
        QTest::qWait(AboutDialog::kClockDelayMs / 2);
        QCOMPARE(about.pictureCaption(), QStringLiteral("Анализ..."));
        // The wait is allowed 3000 ms, well past the delay.
        QTRY_COMPARE_WITH_TIMEOUT(about.pictureCaption(), AboutDialog::clockText(), 3000);
        // The clock is a frequency with two decimals, such as "1234.56 МГц", or a lone "?".
        static const QRegularExpression clock(QStringLiteral("^([0-9]+\\.[0-9]{2} МГц|\\?)$"));
        QVERIFY2(clock.match(about.pictureCaption()).hasMatch(),
                 qPrintable(about.pictureCaption()));
    }
};

QTEST_MAIN(TestAboutDialog)
#include "test_aboutdialog.moc"
