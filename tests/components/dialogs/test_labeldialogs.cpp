/*
 * Drives the flashing-label and running-label settings dialogs through their widgets, as a user
 * would, and checks what each dialog shows and hands back. Each test builds a look, either by hand
 * or with lookOf from a label, and opens the dialog on it with an EditorState. It then changes the
 * spin boxes, check boxes, colour swatches or sample text. Finally it reads dialog.look() or
 * passes that look to applyLook to see how the label is updated. Colour choices come from a
 * scripted dialog service instead of a real colour picker, and the preview timer is checked both
 * while idle and while running.
 */
#include "components/core/editorstate.h"
#include "components/dialogs/colorswatch.h"
#include "components/dialogs/flashinglabeldialog.h"
#include "components/dialogs/runninglabeldialog.h"
#include "components/labels/exttextlabel.h"
#include "components/labels/scrolltextlabel.h"
#include "components/parts/textpart.h"
#include "platform/gui/scripteddialogservice.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

using namespace zl;

namespace {

// Collects the text of every QLabel below the dialog at any depth, since findChildren searches
// recursively by default; callers only test membership, so the order does not matter.
QStringList labelTexts(const QWidget& dialog) {
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

// Returns the first push button whose caption matches exactly, or nullptr when none does, so
// QVERIFY on the result checks that the button exists.
QPushButton* buttonNamed(const QWidget& dialog, const QString& text) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// The main and extra pairs share no colour, so a test can tell which pair the sample is showing;
// an interval of 0 stands for a label that does not flash, as aStillLabelShowsTheDefaultPeriod
// checks.
FlashingLook flashingLook(int interval) {
    FlashingLook look;
    look.arrangement.wordWrap = true;
    look.arrangement.alignment = TextAlignment::taCenter;
    look.arrangement.layout = TextLayout::tlBottom;
    look.main = {wincolor::clBlack, wincolor::clWhite};
    look.extra = {wincolor::clRed, wincolor::clBlue};
    look.interval = interval;
    return look;
}

} // namespace

class LabelDialogs : public QObject {
    Q_OBJECT
private slots:
    // Registers TextPart* as a metatype so that QSignalSpy can record signal arguments of that
    // type.
    void initTestCase() { qRegisterMetaType<TextPart*>(); }

    void theFlashingDialogShowsItsControls() {
        EditorState state;
        // 700 is the look's own period and 500 the period the dialog offers when the look has
        // none; here the first wins, and a non-zero period starts the preview as soon as the
        // dialog is built.
        FlashingLabelDialog dialog(flashingLook(700), 500, state);
        QCOMPARE(dialog.windowTitle(), "Дополнительная настройка");
        QCOMPARE(dialog.findChild<QGroupBox*>()->title(), " Образец: ");
        const QStringList texts = labelTexts(dialog);
        for (const char* text :
             {"- основной цвет шрифта", "- основной цвет фона", "- дополнительный цвет шрифта",
              "- дополнительный цвет фона", "- период мерцания (мс)"})
            QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
        QCOMPARE(dialog.noFlashBox()->text(), "Не мигать");
        QVERIFY(buttonNamed(dialog, "OK"));
        QVERIFY(buttonNamed(dialog, "Отмена"));
        QCOMPARE(dialog.periodBox()->maximum(), 3600000);
        QCOMPARE(dialog.periodBox()->singleStep(), 100);

        QCOMPARE(dialog.sample()->text().caption, "Пример");
        QCOMPARE(dialog.sample()->text().colors(),
                 (ColorPair{wincolor::clBlack, wincolor::clWhite}));
        QCOMPARE(dialog.sample()->text().alignment, TextAlignment::taCenter);
        QCOMPARE(dialog.periodBox()->value(), 700);
        QVERIFY(!dialog.noFlashBox()->isChecked());
        QVERIFY(dialog.previewTimer().isRunning());
        // With nothing touched, look() must give back exactly the look the dialog was opened with.
        QCOMPARE(dialog.look(), flashingLook(700));
    }

    void aStillLabelShowsTheDefaultPeriod() {
        EditorState state;
        // With interval 0, 'Не мигать' is ticked and the spin box shows the fallback 500, yet
        // look() still reports 0, so an untouched dialog keeps the label still.
        FlashingLabelDialog dialog(flashingLook(0), 500, state);
        QVERIFY(dialog.noFlashBox()->isChecked());
        QCOMPARE(dialog.periodBox()->value(), 500);
        QVERIFY(!dialog.previewTimer().isRunning());
        QCOMPARE(dialog.look().interval, 0);
    }

    void confirmedPeriods_data() {
        QTest::addColumn<int>("period");
        QTest::addColumn<bool>("noFlash");
        QTest::addColumn<int>("tag");
        // The period goes into the label's tag: 3600000 is kept whole, while a ticked 'Не мигать'
        // or a period of 0 both give tag 0.
        QTest::newRow("the longest period") << 3600000 << false << 3600000;
        QTest::newRow("not flashing") << 1200 << true << 0;
        QTest::newRow("period 0") << 0 << false << 0;
    }
    void confirmedPeriods() {
        QFETCH(int, period);
        QFETCH(bool, noFlash);
        QFETCH(int, tag);
        EditorState state;
        TExtTextLabel label(&state);
        // Tag 900 matches no row's result, so every row proves the tag was overwritten.
        label.setTag(900);
        FlashingLabelDialog dialog(FlashingLabelDialog::lookOf(label), 500, state);
        dialog.periodBox()->setValue(period);
        dialog.noFlashBox()->setChecked(noFlash);
        FlashingLabelDialog::applyLook(label, dialog.look());
        QCOMPARE(label.tag(), tag);
        // interval() stays 0 in every row, because the period is kept in the tag and not in the
        // label's interval.
        QCOMPARE(label.interval(), 0);
    }

    void okGivesTheLabelTheDialogsLook() {
        EditorState state;
        TExtTextLabel label(&state);
        label.setCaption(QStringLiteral("Внимание"));
        label.setSecondPair({wincolor::clRed, wincolor::clBlue});
        FlashingLabelDialog dialog(FlashingLabelDialog::lookOf(label), 500, state);
        QCOMPARE(dialog.extraTextSwatch()->color(), wincolor::clRed);

        // The scope installs a scripted dialog service for this test, so each swatch click takes
        // the next queued answer instead of opening a colour picker.
        ScriptedDialogService::Scope dialogs;
        dialogs->colorAnswers.enqueue(QColor(0, 128, 0));
        // nullopt plays a cancelled picker, so the second click must leave the extra text colour
        // at red.
        dialogs->colorAnswers.enqueue(std::nullopt);
        QTest::mouseClick(dialog.mainBackgroundSwatch(), Qt::LeftButton);
        QTest::mouseClick(dialog.extraTextSwatch(), Qt::LeftButton);
        // QColor(0, 128, 0) arrives as 0x008000 because colours here are 0x00BBGGRR: red 0 goes in
        // the low byte and green 0x80 in the middle byte.
        QCOMPARE(dialog.mainBackgroundSwatch()->color(), 0x008000);
        QCOMPARE(dialog.extraTextSwatch()->color(), wincolor::clRed);
        QCOMPARE(dialog.sample()->text().colors().background, 0x008000);

        // Formatting done on the sample itself, not through the dialog's controls, must also reach
        // the label through look().
        LabelText formatted = dialog.sample()->text();
        formatted.autoSize = true;
        formatted.alignment = TextAlignment::taRightJustify;
        dialog.sample()->setText(formatted);

        FlashingLabelDialog::applyLook(label, dialog.look());
        // applyLook leaves the label's caption as it was.
        QCOMPARE(label.caption(), "Внимание");
        // The label's colour follows the main background chosen above, and the first pair carries
        // that colour as its background.
        QCOMPARE(label.color(), 0x008000);
        QCOMPARE(label.firstPair(), (ColorPair{wincolor::clBlack, 0x008000}));
        QCOMPARE(label.secondPair(), (ColorPair{wincolor::clRed, wincolor::clBlue}));
        QVERIFY(label.autoSize());
        QCOMPARE(label.alignment(), TextAlignment::taRightJustify);
    }

    void theSampleFlashesBetweenThePairs() {
        EditorState state;
        // Opening with interval 0 ticks 'Не мигать'. Unticking it with a 10 ms period starts the
        // timer, and QTRY_COMPARE then waits for the sample to show the extra pair and afterwards
        // the main pair again.
        FlashingLabelDialog dialog(flashingLook(0), 500, state);
        dialog.periodBox()->setValue(10);
        dialog.noFlashBox()->setChecked(false);
        QTRY_COMPARE(dialog.sample()->text().colors(),
                     (ColorPair{wincolor::clRed, wincolor::clBlue}));
        QTRY_COMPARE(dialog.sample()->text().colors(),
                     (ColorPair{wincolor::clBlack, wincolor::clWhite}));
    }

    // The sample is the current object while the author formats it; closing
    // the dialog gives the current object back.
    void theDialogLendsTheCurrentObject() {
        EditorState state;
        QObject page;
        // page stands for whatever object was current before the dialog opened, and it must be
        // current again once the dialog closes.
        state.setCurrentObject(&page);
        FlashingLabelDialog dialog(flashingLook(0), 500, state);
        QSignalSpy pressed(&dialog, &LabelSettingsDialog::samplePressed);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // A right click at (3, 3) lands inside the sample, which becomes the current object and
        // emits samplePressed once; the mouse button is the signal's third argument.
        QTest::mouseClick(dialog.sample(), Qt::RightButton, {}, QPoint(3, 3));
        QCOMPARE(state.currentObject(), dialog.sample());
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(pressed.at(0).at(2).value<Qt::MouseButton>(), Qt::RightButton);
        // buttonNamed is dereferenced without a check, relying on the controls test having
        // asserted that an OK button exists.
        buttonNamed(dialog, "OK")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(state.currentObject(), &page);
    }

    void theRunningDialogShowsItsControls() {
        EditorState state;
        RunningLook look;
        // Every value here differs from the dialog's own sample, so each comparison below shows
        // that the value came from the look.
        look.font.size = 14;
        look.color = 0x00FFFF;
        look.interval = 120;
        RunningLabelDialog dialog(look, state);
        QCOMPARE(dialog.windowTitle(), "Дополнительная настройка");
        QCOMPARE(dialog.findChild<QGroupBox*>()->title(), " Образец: ");
        QVERIFY(labelTexts(dialog).contains("- Скорость движения текста"));
        QCOMPARE(dialog.stopBox()->text(), "Стоп");
        QVERIFY(buttonNamed(dialog, "OK"));
        QVERIFY(buttonNamed(dialog, "Отмена"));
        QCOMPARE(dialog.speedBox()->maximum(), 60000);
        QCOMPARE(dialog.speedBox()->singleStep(), 20);
        // The look's interval appears as the speed in the spin box, and a non-zero interval starts
        // the preview.
        QCOMPARE(dialog.speedBox()->value(), 120);
        QVERIFY(dialog.previewTimer().isRunning());

        const LabelText& sample = dialog.sample()->text();
        // The sample's text is the dialog's own caption, while its font and colour come from the
        // look.
        QCOMPARE(sample.caption, "Пример бегущей строки. Зеланто версия 2. ");
        QCOMPARE(sample.alignment, TextAlignment::taCenter);
        QCOMPARE(sample.font, look.font);
        QCOMPARE(sample.color, 0x00FFFF);
        QCOMPARE(dialog.look(), look);
    }

    void theRunningSampleScrolls() {
        EditorState state;
        RunningLook look;
        look.interval = 10;
        // At a 10 ms interval the sample scrolls by dropping its first letter off the front, so
        // after one tick the caption starts at its second letter.
        RunningLabelDialog dialog(look, state);
        // A loaded machine may hold the first tick back for seconds.
        QTRY_VERIFY_WITH_TIMEOUT(dialog.sample()->text().caption.startsWith("ример бегущей"),
                                 30000);
        // Ticking 'Стоп' must stop the preview timer straight away, with no event loop in between.
        dialog.stopBox()->setChecked(true);
        QVERIFY(!dialog.previewTimer().isRunning());
    }

    void okGivesTheRunningLabelItsSpeedAndLook() {
        EditorState state;
        TScrollTextLabel label(&state);
        label.setCaption(QStringLiteral("Бегущая строка "));
        // Tag 100 is the label's speed; lookOf reads it into the speed box before the test changes
        // the speed to 60.
        label.setTag(100);
        RunningLabelDialog dialog(RunningLabelDialog::lookOf(label), state);
        dialog.speedBox()->setValue(60);
        LabelText formatted = dialog.sample()->text();
        formatted.font.size = 20;
        formatted.transparent = false;
        formatted.color = 0x0000FF;
        dialog.sample()->setText(formatted);

        RunningLabelDialog::applyLook(label, dialog.look());
        // The speed returns as the tag, while the font size, opacity and colour come from the
        // edited sample.
        QCOMPARE(label.tag(), 60);
        QCOMPARE(label.fontSpec().size, 20);
        QVERIFY(!label.transparent());
        QCOMPARE(label.color(), 0x0000FF);
        QCOMPARE(label.caption(), "Бегущая строка ");
        // The caption is kept, and the height becomes exactly one line of the new font.
        QCOMPARE(label.height(), oneLineHeight(label.fontSpec()));

        // A ticked 'Стоп' is written as tag 0, whatever the speed box holds.
        dialog.stopBox()->setChecked(true);
        RunningLabelDialog::applyLook(label, dialog.look());
        QCOMPARE(label.tag(), 0);
    }
};

QTEST_MAIN(LabelDialogs)
#include "test_labeldialogs.moc"
