/*
 * Tests PreferencesDialog opened over an editor page from PageFixture, from its controls to the
 * samples it styles. Each control holds one key of the settings, written through ProgramSettings
 * into an in-memory IniFile by writtenSettings; changedSections lists the sections that differ
 * between two such files. Editor commands run while a sample is the current object change that
 * sample, and answers queued on page.dialogs() reply to the font, colour and file dialogs those
 * commands open. OK keeps the changes in the form's settings and for new components, while
 * "Отмена" puts back the general settings and what the canvas shows.
 */
#include "components/answers/imageanswer.h"
#include "components/answers/textanswer.h"
#include "components/labels/exttextlabel.h"
#include "components/labels/scrolltextlabel.h"
#include "components/labels/textlabel.h"
#include "components/media/imagelabel.h"
#include "components/media/mybevel.h"
#include "components/parts/textpart.h"
#include "components/roles/universalbutton.h"
#include "editor/canvas/gridpainter.h"
#include "editor/editorfixture.h"
#include "editor/pagefixture.h"
#include "editor/window/maintoolbars.h"
#include "platform/gui/guiconvert.h"
#include "platform/inifile.h"
#include "shell/preferencesamples.h"
#include "shell/preferencesdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

using namespace zl;
using namespace zl::test;

namespace {

using T = ComponentType;

// The preferences shown beside the editor, as the author sees them.
struct OpenPreferences {
    // The dialog is made over the fixture's form and shown, and the test waits until it is on
    // screen so clicks and hovers reach it.
    explicit OpenPreferences(PageFixture& page) : dialog(*page.form) {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }
    // Controls are found by object name, such as "SpinEditSetka".
    template <class W> W* control(const char* name) const {
        return dialog.findChild<W*>(QString::fromLatin1(name));
    }
    Component* sample(ComponentType type) const { return dialog.samples().sample(type); }
    // A click on a sample, which makes it the current object.
    void choose(ComponentType type) const { QTest::mouseClick(sample(type), Qt::LeftButton); }

    // As a member, the dialog lives as long as the OpenPreferences; tests open it in an inner
    // block so it is gone before they read the settings or open it again.
    PreferencesDialog dialog;
};

// The file is built in memory only, so tests read its keys directly.
IniFile writtenSettings(const ProgramSettings& settings) {
    IniFile ini;
    settings.write(ini);
    return ini;
}

} // namespace

class PreferencesTest : public QObject {
    Q_OBJECT

private slots:
    // Each control holds one key of the settings file: what the author sets
    // is what the file gets, and a file's value is what the control shows.
    void eachControlHoldsItsKey_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("value");
        QTest::newRow("min width") << "SpinEditMinWidth"
                                   << "MinWidth" << 14;
        QTest::newRow("min height") << "SpinEditMinHeight"
                                    << "MinHeight" << 12;
        QTest::newRow("default width") << "SpinEditDefWidth"
                                       << "DefWidth" << 150;
        QTest::newRow("default height") << "SpinEditDefHeight"
                                        << "DefHeight" << 40;
        QTest::newRow("drag border") << "SpinEditDelta"
                                     << "Delta" << 7;
        QTest::newRow("grid") << "SpinEditSetka"
                              << "Setka" << 10;
        QTest::newRow("points") << "SpinEditBall"
                                << "Ball" << 25;
        QTest::newRow("compression") << "TrackBar"
                                     << "Compress" << 1;
        QTest::newRow("outlines") << "CheckBoxKonturs"
                                  << "CheckBoxKonturs" << 1;
        QTest::newRow("no flicker") << "DoubleBuffered"
                                    << "DoubleBuffered" << 1;
        QTest::newRow("paste errors") << "CheckBoxBufferError"
                                      << "CheckBoxBufferError" << 1;
        QTest::newRow("tips") << "CheckBoxTips"
                              << "CheckBoxTips" << 1;
    }
    void eachControlHoldsItsKey() {
        QFETCH(QString, control);
        QFETCH(QString, key);
        QFETCH(int, value);
        PageFixture page;
        {
            OpenPreferences prefs(page);
            QWidget* widget = prefs.dialog.findChild<QWidget*>(control);
            QVERIFY(widget);
            // The control is a spin box, a slider or, failing both, a check box.
            if (auto* spin = qobject_cast<QSpinBox*>(widget))
                spin->setValue(value);
            else if (auto* slider = qobject_cast<QSlider*>(widget))
                slider->setValue(value);
            else
                qobject_cast<QCheckBox*>(widget)->setChecked(value != 0);
            // Accepting moves the values into the form's settings, which writtenSettings then
            // writes out.
            prefs.dialog.accept();
        }
        const IniFile ini = writtenSettings(page.form->settings());
        // The default of -1 makes a missing key fail the comparison.
        QCOMPARE(ini.readInteger("General", key, -1), value);

        // Read back from the file, the control shows the value again.
        ProgramSettings reread;
        QVERIFY(reread.read(ini));
        // The reread settings replace the form's, so the dialog opened next must show the value
        // that came from the file.
        page.form->settings() = reread;
        OpenPreferences again(page);
        QWidget* widget = again.dialog.findChild<QWidget*>(control);
        if (auto* spin = qobject_cast<QSpinBox*>(widget))
            QCOMPARE(spin->value(), value);
        else if (auto* slider = qobject_cast<QSlider*>(widget))
            QCOMPARE(slider->value(), value);
        else
            QCOMPARE(qobject_cast<QCheckBox*>(widget)->isChecked(), value != 0);
    }

    // The ranges of the controls; sizes and the drag border are never below
    // 1, whatever the file held.
    void controlsKeepTheirRanges_data() {
        // A typed value outside a control's range is held at the nearest end: 301 for the default
        // width is held as 300, 0 for the grid as 1.
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("held");
        QTest::newRow("min width 0") << "SpinEditMinWidth" << 0 << 1;
        QTest::newRow("min height -5") << "SpinEditMinHeight" << -5 << 1;
        QTest::newRow("drag border 0") << "SpinEditDelta" << 0 << 1;
        QTest::newRow("default width 301") << "SpinEditDefWidth" << 301 << 300;
        QTest::newRow("default height 101") << "SpinEditDefHeight" << 101 << 100;
        QTest::newRow("grid 0") << "SpinEditSetka" << 0 << 1;
        QTest::newRow("grid 31") << "SpinEditSetka" << 31 << 30;
        QTest::newRow("points 1000") << "SpinEditBall" << 1000 << 999;
    }
    void controlsKeepTheirRanges() {
        QFETCH(QString, control);
        QFETCH(int, typed);
        QFETCH(int, held);
        PageFixture page;
        OpenPreferences prefs(page);
        auto* spin = prefs.dialog.findChild<QSpinBox*>(control);
        // QSpinBox::setValue clamps to the spin box's range, so this checks the range the dialog
        // gave it.
        spin->setValue(typed);
        QCOMPARE(spin->value(), held);
    }

    void storedZeroSizesReadAsOne_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("MinWidth") << "MinWidth";
        QTest::newRow("MinHeight") << "MinHeight";
        QTest::newRow("Delta") << "Delta";
    }
    void storedZeroSizesReadAsOne() {
        QFETCH(QString, key);
        IniFile ini;
        ini.writeInteger("Zelanto", "Version", 2);
        ini.writeInteger("General", key, 0);
        ProgramSettings settings;
        settings.read(ini);
        const ProgramSettings::General& g = settings.general;
        // "Delta" is the one remaining row.
        const int read = key == "MinWidth"    ? g.minWidth
                         : key == "MinHeight" ? g.minHeight
                                              : g.delta;
        // A stored 0 for either size or the drag border reads back as 1.
        QCOMPARE(read, 1);
    }

    // Grids of 7 pixels and less are not drawn: the grid box is unticked
    // and locked until the size grows past them.
    void gridBoxFollowsTheGridSize() {
        PageFixture page;
        // A grid of 5 with the grid set to show: the dialog must still open with the box unticked
        // and locked, since 5 is among the sizes not drawn.
        page.general().setka = 5;
        page.general().showGrid = true;
        OpenPreferences prefs(page);
        auto* showGrid = prefs.control<QCheckBox>("CheckBoxSetka");
        QVERIFY(!showGrid->isChecked());
        QVERIFY(!showGrid->isEnabled());
        // At 8 the box unlocks, and ticking it shows the canvas grid at once with step 8, while
        // the dialog is still open.
        prefs.control<QSpinBox>("SpinEditSetka")->setValue(8);
        QVERIFY(showGrid->isEnabled());
        showGrid->setChecked(true);
        QVERIFY(page.editor().grid()->isVisible());
        QCOMPARE(page.editor().grid()->step(), 8);
        // Going back to 7 unticks the box and hides the grid again.
        prefs.control<QSpinBox>("SpinEditSetka")->setValue(7);
        QVERIFY(!showGrid->isChecked());
        QVERIFY(!page.editor().grid()->isVisible());
    }

    // "Отмена" puts back every general setting and what the canvas showed of them.
    void cancelPutsTheSettingsBack() {
        PageFixture page;
        page.general().setka = 10;
        // The canvas takes the grid of 10 before the dialog opens, so there is a known step to
        // come back to.
        page.editor().applySettings();
        const ProgramSettings::General opened = page.general();
        const ProgramSettings::LabelSample answer = page.form->settings().textAnswer;
        {
            OpenPreferences prefs(page);
            prefs.control<QSpinBox>("SpinEditBall")->setValue(77);
            prefs.control<QSpinBox>("SpinEditSetka")->setValue(20);
            prefs.control<QCheckBox>("CheckBoxSetka")->setChecked(true);
            prefs.choose(T::TextAnswer);
            // The answer is queued before the command runs, since the Font command takes its font
            // from the queue when it asks.
            page.dialogs().fontAnswers.enqueue(QFont("Liberation Serif", 20));
            page.editor().commands().run(EditorCommand::Font);
            // The grid shows while the dialog is open, so the reject below has something to undo.
            QVERIFY(page.editor().grid()->isVisible());
            prefs.dialog.reject();
        }
        QCOMPARE(page.general(), opened);
        QCOMPARE(page.form->settings().textAnswer, answer);
        QVERIFY(!page.editor().grid()->isVisible());
        // The step is back at 10, not the 20 typed in the dialog.
        QCOMPARE(page.editor().grid()->step(), 10);
    }

    // The help display names the setting under the mouse, with its value.
    void helpTextFollowsTheMouse_data() {
        // Rows hold the start of each help text, compared with startsWith since the full text goes
        // on.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("start");
        QTest::newRow("points") << "SpinEditBall"
                                << "Данная опция устанавливает количество баллов за ответ по "
                                   "умолчанию. Т.е. при создание компонента, например, \"Ответ\", "
                                   "значение баллов будут установленны в 10.";
        QTest::newRow("min width") << "SpinEditMinWidth"
                                   << "Данная настройка ограничивает все изменяемые в размерах "
                                      "компоненты по ширине на ширину не менее 10";
        QTest::newRow("compression") << "TrackBar"
                                     << "Данна опция устанавливает коэффициент сжатия при "
                                        "сохранении материала. Чем  больше";
        QTest::newRow("tips") << "CheckBoxTips"
                              << "Данна опция включает показ окна \"Совет дня\" при загрузке "
                                 "программы.";
    }
    void helpTextFollowsTheMouse() {
        QFETCH(QString, control);
        QFETCH(QString, start);
        PageFixture page;
        OpenPreferences prefs(page);
        // Before any hover the display asks the author to point at a setting.
        QCOMPARE(prefs.dialog.helpText(),
                 "Наведите указатель мыши на интересующую Вас настройку...");
        // The enter event is sent straight to the control rather than by moving the mouse.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(prefs.dialog.findChild<QWidget*>(control), &enter);
        QVERIFY2(prefs.dialog.helpText().startsWith(start), qPrintable(prefs.dialog.helpText()));
    }

    // The formatting commands style the current sample, and OK keeps its
    // look for new components of its kind.
    void commandsStyleTheCurrentSample_data() {
        // Type and command travel as int through the data table and are cast back in the test.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("command");
        QTest::newRow("answer font") << int(T::TextAnswer) << int(EditorCommand::Font);
        QTest::newRow("label fill") << int(T::TextLabel) << int(EditorCommand::FillColor);
        QTest::newRow("button alignment")
            << int(T::UniversalButton) << int(EditorCommand::AlignBottomRight);
        QTest::newRow("label word wrap") << int(T::TextLabel) << int(EditorCommand::WordWrap);
        QTest::newRow("picture transparency")
            << int(T::ImageLabel) << int(EditorCommand::Transparent);
        QTest::newRow("picture answer autosize")
            << int(T::ImageAnswer) << int(EditorCommand::AutoSize);
        QTest::newRow("input field font") << int(T::Input) << int(EditorCommand::Font);
        QTest::newRow("typed answer bold") << int(T::EditAnswer) << int(EditorCommand::Bold);
        QTest::newRow("running label fill")
            << int(T::ScrollTextLabel) << int(EditorCommand::FillColor);
    }
    void commandsStyleTheCurrentSample() {
        QFETCH(int, type);
        QFETCH(int, command);
        PageFixture page;
        // A label on the page is clicked so it is the current object before the dialog opens; the
        // command must reach the sample, not this label.
        Component* onPage = page.add(T::TextLabel, QRect(10, 10, 100, 30));
        page.click(QPoint(20, 20));
        const IniFile before = writtenSettings(page.form->settings());
        const QByteArray pageLabelBefore = pageLabelLook(onPage);
        {
            OpenPreferences prefs(page);
            prefs.choose(ComponentType(type));
            QCOMPARE(page.form->editorState().currentObject(), prefs.sample(ComponentType(type)));
            // Both a font and a colour answer are queued, since the rows' commands may ask for
            // either.
            page.dialogs().fontAnswers.enqueue(QFont("Liberation Serif", 19));
            page.dialogs().colorAnswers.enqueue(QColor(10, 200, 30));
            page.editor().commands().run(EditorCommand(command));
            prefs.dialog.accept();
        }
        const IniFile after = writtenSettings(page.form->settings());
        // Only the section named by the type's typeName may change: the answer font row touches no
        // section but that of the answer sample.
        QCOMPARE(changedSections(before, after),
                 QStringList{componentTypeInfo(ComponentType(type)).typeName});
        // The page's own label was selected, and the command did not touch it.
        QCOMPARE(pageLabelLook(onPage), pageLabelBefore);
    }

    // Saved, the answer sample's font, the default points and size go to the
    // next answer the author places.
    void aNewAnswerTakesThePreferences() {
        PageFixture page;
        {
            OpenPreferences prefs(page);
            prefs.control<QSpinBox>("SpinEditDefWidth")->setValue(160);
            prefs.control<QSpinBox>("SpinEditDefHeight")->setValue(40);
            prefs.control<QSpinBox>("SpinEditBall")->setValue(33);
            prefs.choose(T::TextAnswer);
            page.dialogs().fontAnswers.enqueue(QFont("Liberation Serif", 18));
            page.editor().commands().run(EditorCommand::Font);
            prefs.dialog.accept();
        }
        auto* answer = static_cast<TTextAnswer*>(
            page.place(T::TextAnswer, QPoint(100, 100), QPoint(101, 101)));
        QVERIFY(answer);
        QCOMPARE(answer->text().font.name, QStringLiteral("Liberation Serif"));
        QCOMPARE(answer->text().font.size, 18);
        QCOMPARE(answer->balls(), 33);
        QCOMPARE(answer->bounds().size(), QSize(160, 40));
        // The file keeps them for the next start.
        const IniFile ini = writtenSettings(page.form->settings());
        // The sample's font goes to its own section and the points to "General".
        QCOMPARE(ini.readString("TTextAnswer", "FontName"), QStringLiteral("Liberation Serif"));
        QCOMPARE(ini.readInteger("TTextAnswer", "FontSize", 0), 18);
        QCOMPARE(ini.readInteger("General", "Ball", 0), 33);
    }

    // The object current before the dialog opened is current again, and the
    // toolbar shows its look even when it is the one it showed last.
    void theCurrentObjectComesBack() {
        PageFixture page;
        auto* label = static_cast<TTextLabel*>(page.add(T::TextLabel, QRect(10, 10, 120, 30)));
        LabelText look = label->text();
        // A font size of 23 tells the label apart from the answer sample in the toolbar's size
        // box.
        look.font.size = 23;
        label->setText(look);
        page.click(QPoint(20, 20));
        QCOMPARE(page.form->editorState().currentObject(), label);
        MainToolBars& bars = page.form->toolBars();
        {
            OpenPreferences prefs(page);
            prefs.choose(T::TextAnswer);
            // While the sample is current, the toolbar shows the sample's font size.
            QCOMPARE(bars.fontSizes->currentText(),
                     QString::number(
                         static_cast<TTextAnswer*>(prefs.sample(T::TextAnswer))->text().font.size));
            prefs.dialog.accept();
        }
        QCOMPARE(page.form->editorState().currentObject(), label);
        QCOMPARE(bars.fontSizes->currentText(), QStringLiteral("23"));
        QVERIFY(bars.valueBox->isEnabled() == false);
    }

    // A sample has no points of its own: the value box stays off for it.
    void aSampleTakesNoPoints() {
        PageFixture page;
        OpenPreferences prefs(page);
        prefs.choose(T::TextAnswer);
        QVERIFY(!page.form->toolBars().valueBox->isEnabled());
    }

    // The running sample turns its text a character a tick; OK keeps the
    // text as the author set it, not as it stands turned.
    void theRunningSampleScrolls() {
        PageFixture page;
        // A short interval makes the text turn within the QTRY wait.
        page.form->settings().scrollTextLabel.interval = 5;
        page.form->settings().scrollTextLabel.text = "abcdef";
        OpenPreferences prefs(page);
        auto* running = static_cast<TScrollTextLabel*>(prefs.sample(T::ScrollTextLabel));
        QTRY_VERIFY(running->caption() != "abcdef");
        // Any turn of "abcdef", such as "cdefab", is found inside "abcdefabcdef".
        QVERIFY(QString("abcdefabcdef").contains(running->caption()));
        prefs.dialog.accept();
        QCOMPARE(page.form->settings().scrollTextLabel.text, QStringLiteral("abcdef"));
    }

    void anEmptyRunningTextStaysEmpty() {
        PageFixture page;
        page.form->settings().scrollTextLabel.interval = 5;
        page.form->settings().scrollTextLabel.text = "";
        OpenPreferences prefs(page);
        // The wait lets the sample tick; an empty text must stay empty both on screen and in the
        // settings after OK.
        QTest::qWait(40);
        QCOMPARE(static_cast<TScrollTextLabel*>(prefs.sample(T::ScrollTextLabel))->caption(),
                 QString());
        prefs.dialog.accept();
        QCOMPARE(page.form->settings().scrollTextLabel.text, QString());
    }

    // The flashing sample alternates its pairs; a font colour chosen while
    // it shows either becomes the colour it stands still in.
    void theFlashingSampleKeepsItsStillColours() {
        PageFixture page;
        page.form->settings().extTextLabel.interval = 5;
        OpenPreferences prefs(page);
        auto* flashing = static_cast<TExtTextLabel*>(prefs.sample(T::ExtTextLabel));
        // Waiting until the sample shows its second pair makes the colour chosen below land while
        // the other pair is on screen.
        const ColorPair second = flashing->secondPair();
        QTRY_COMPARE(flashing->text().colors(), second);
        prefs.choose(T::ExtTextLabel);
        page.dialogs().colorAnswers.enqueue(QColor(0, 128, 0));
        // The colour goes through the toolbar's font colour action, which takes the queued colour
        // answer.
        page.form->toolBars().fontColor->trigger();
        prefs.dialog.accept();
        const ProgramSettings::FlashingLabelSample& kept = page.form->settings().extTextLabel;
        // The chosen colour becomes the first colour, and the second pair is kept as it was.
        QCOMPARE(kept.firstColor, toWinColor(QColor(0, 128, 0)));
        QCOMPARE(kept.secondColor, second.text);
        QCOMPARE(kept.secondBackground, second.background);
    }

    // The menu of a sample offers what changes a new component of its kind.
    void theSampleMenuOffersItsEntries_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        // Rows list entry texts that must be visible and ones that must be hidden in the menu of
        // that sample.
        QTest::newRow("label") << int(T::TextLabel)
                               << QStringList{"Текст", "Шрифт", "Цвет заливки", "Выравнивание"}
                               << QStringList{"Настройка", "Действия", "Удалить", "Загрузить"};
        QTest::newRow("flashing") << int(T::ExtTextLabel) << QStringList{"Настройка", "Текст"}
                                  << QStringList{"Действия", "Копировать"};
        QTest::newRow("picture answer")
            << int(T::ImageAnswer) << QStringList{"Загрузить", "Действия", "Доп. параметры"}
            << QStringList{"Текст", "Шрифт", "Условие"};
        QTest::newRow("frame") << int(T::MyBevel) << QStringList{"Настройка"}
                               << QStringList{"Доп. параметры", "Положение", "Вырезать"};
        QTest::newRow("input") << int(T::Input) << QStringList{"Шрифт"}
                               << QStringList{"Настройка", "Текст"};
    }
    void theSampleMenuOffersItsEntries() {
        QFETCH(int, type);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        PageFixture page;
        OpenPreferences prefs(page);
        ComponentMenu& menu = page.editor().componentMenu();
        // A right click on the sample opens the editor's component menu for it.
        QTest::mouseClick(prefs.sample(ComponentType(type)), Qt::RightButton);
        for (const QString& entry : shown)
            QVERIFY2(menu.entry(entry)->isVisible(), qPrintable(entry));
        for (const QString& entry : hidden)
            QVERIFY2(!menu.entry(entry)->isVisible(), qPrintable(entry));
        // The menu is closed so it does not stay open after the test.
        menu.menu()->close();
    }

    // The frame sample's own dialog sets the shape new frames take.
    void theFrameSampleTakesItsSettings() {
        PageFixture page;
        OpenPreferences prefs(page);
        prefs.choose(T::MyBevel);
        // answerDialog runs the command and hands the dialog it opens to the second lambda, which
        // picks the "Рамкой" shape and accepts; the result compared below is the dialog's class
        // name.
        const QString shown =
            answerDialog([&] { page.editor().commands().run(EditorCommand::Settings); },
                         [](QDialog& dialog) {
                             const auto shapes = dialog.findChildren<QRadioButton*>();
                             for (QRadioButton* shape : shapes) {
                                 if (shape->text() == QStringLiteral("Рамкой"))
                                     shape->setChecked(true);
                             }
                             dialog.accept();
                         });
        QCOMPARE(shown, QStringLiteral("zl::FrameDialog"));
        prefs.dialog.accept();
        // The shape chosen there is kept as BevelShape::Frame once the preferences are accepted.
        QCOMPARE(page.form->settings().bevel.shape, ProgramSettings::BevelShape::Frame);
    }

    // Opened and closed with OK, the preferences change nothing by themselves.
    void okAloneChangesNothing() {
        PageFixture page;
        // A copy of the settings, compared with the form's after OK.
        const ProgramSettings before = page.form->settings();
        {
            OpenPreferences prefs(page);
            QTest::qWait(30); // the samples animate meanwhile
            prefs.dialog.accept();
        }
        // Joined into one string so a failure names the sections that changed; empty means none.
        QCOMPARE(changedSections(writtenSettings(before), writtenSettings(page.form->settings()))
                     .join(','),
                 QString());
    }

    // A picture loaded into a picture sample is the sample picture of new
    // pictures once OK is pressed, kept in the settings folder; "Отмена"
    // leaves the samples as they were.
    void aLoadedSamplePictureServesNewPictures_data() {
        // Rows give the sample type, the base name of its file in the Samples folder, and whether
        // OK or "Отмена" closes the dialog.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("baseName");
        QTest::addColumn<bool>("kept");
        QTest::newRow("picture") << int(T::ImageLabel) << "Image" << true;
        QTest::newRow("picture answer") << int(T::ImageAnswer) << "ImageAnswer" << true;
        QTest::newRow("cancelled") << int(T::ImageLabel) << "Image" << false;
    }
    void aLoadedSamplePictureServesNewPictures() {
        QFETCH(int, type);
        QFETCH(QString, baseName);
        QFETCH(bool, kept);
        PageFixture page;
        QImage picture(12, 9, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        // The picture is saved under an upper-case ".PNG" name while the kept sample ends in
        // ".png", so its name comes from the base name, not from the chosen file: the picture
        // answer row expects Samples/ImageAnswer.png.
        const QString chosen = QDir(page.form->folders().temporary).filePath("chosen.PNG");
        QVERIFY(picture.save(chosen, "PNG"));
        // The bytes are read now so the kept file and the new component's picture can be compared
        // byte for byte.
        const QByteArray bytes = fileBytes(chosen);
        {
            OpenPreferences prefs(page);
            prefs.choose(ComponentType(type));
            // The answer is queued before Load runs, so the file dialog it opens returns the
            // picture.
            page.dialogs().fileAnswers.enqueue(chosen);
            page.editor().commands().run(EditorCommand::Load);
            kept ? prefs.dialog.accept() : prefs.dialog.reject();
        }
        // The sample file goes to the settings folder, config, under Samples.
        const QString sample = page.form->folders().config + "/Samples/" + baseName + ".png";
        QCOMPARE(QFile::exists(sample), kept);
        if (kept)
            QCOMPARE(fileBytes(sample), bytes);
        // A component placed after the dialog has closed shows the chosen picture only when OK
        // kept it.
        Component* placed = page.place(ComponentType(type), {50, 50}, {51, 51});
        const QByteArray shown = type == int(T::ImageLabel)
                                     ? static_cast<TImageLabel*>(placed)->pictureData()
                                     : static_cast<TImageAnswer*>(placed)->pictureData();
        QCOMPARE(shown == bytes, kept);
    }

private:
    // Only keys present in after are compared, each section listed once in the order after gives;
    // a key present only in before goes unnoticed.
    static QStringList changedSections(const IniFile& before, const IniFile& after) {
        QStringList changed;
        for (const QString& section : after.sections()) {
            for (const QString& key : after.keys(section)) {
                if (before.readString(section, key) != after.readString(section, key) &&
                    !changed.contains(section))
                    changed << section;
            }
        }
        return changed;
    }

    // The label's font, colour, alignment and word wrap joined into one byte string, so a single
    // comparison shows whether any of them changed.
    static QByteArray pageLabelLook(Component* label) {
        const LabelText& text = static_cast<TTextLabel*>(label)->text();
        return (text.font.name + QString::number(text.font.size) + QString::number(text.color) +
                QString::number(int(text.alignment)) + QString::number(text.wordWrap))
            .toUtf8();
    }
};

QTEST_MAIN(PreferencesTest)
#include "test_preferences.moc"
