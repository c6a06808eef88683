/*
 * Qt Test cases for the editor's picture, frame and Flash components, driven through the main
 * window's commands with every dialog answered from a scripted queue. Most tests set up an
 * EditorHome and a ScriptedDialogService scope before building the form, queue file paths made by
 * fileWith, and run editor commands on a component set as current. They then check the component,
 * the files in the working directory and the messages or beeps recorded. Most finish with
 * closeQuietly. The Flash deletion case uses a PageFixture instead, so it can click on the canvas.
 */
#include "editorfixture.h"
#include "pagefixture.h"

#include "components/media/mediafixture.h"

#include "components/answers/imageanswer.h"
#include "components/dialogs/framedialog.h"
#include "components/media/flash.h"
#include "components/media/imagelabel.h"
#include "components/media/mybevel.h"
#include "components/parts/picturepart.h"
#include "components/parts/placeholderpart.h"
#include "editor/canvas/componentmenu.h"
#include "editor/commands/loadcommand.h"
#include "editor/pages/pagemanager.h"
#include "editor/window/mainactions.h"
#include "editor/window/pagetabs.h"
#include "platform/gui/scripteddialogservice.h"
#include "project/files/moviefiles.h"
#include "project/files/projectarchive.h"

#include <QRadioButton>

using namespace zl;
using namespace zl::test;

namespace {

using FlashSetup = std::function<void(PageFixture&, TFlash&)>;

// Builds a component of the given type for the form's editor state and adds it to the page editor.
// The static_cast is unchecked, so C must match the type passed in.
template <class C> C* place(MainWindow& form, ComponentType type, const QRect& bounds) {
    auto* component =
        static_cast<C*>(form.pageEditor().addComponent(createComponent(type, &form.editorState())));
    // Bounds are set after adding, on the pointer the page editor returned.
    component->setBounds(bounds);
    return component;
}

// Writes bytes to a file in the folder and returns its path either way, so a failed write shows up
// later as a failed load.
QString fileWith(const QString& folder, const QString& name, const QByteArray& bytes) {
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    // A short write counts as a failure just like a failed open.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qWarning("could not write %s", qPrintable(path));
    return path;
}

// Returns null when the index is past the end or the component there is not a C. That is why
// callers QVERIFY the pointer before using it.
template <class C> C* onCanvas(MainWindow& form, int index) {
    return qobject_cast<C*>(form.pageStore().components().value(index));
}

// Sets the project to one question and empties the canvas before the form goes away at the end of
// a test.
void closeQuietly(MainWindow& form) {
    form.project().Questions.Count = 1;
    form.pageStore().clearCanvas();
}

// The Load command works on the current object, so the component is made current first.
void runLoad(MainWindow& form, Component* component) {
    form.editorState().setCurrentObject(component);
    QVERIFY(form.pageEditor().commands().run(EditorCommand::Load));
}

// Pages are numbered from 1 and tabs from 0, so page 1 selects tab 0.
void showPage(const PageFixture& page, int n) {
    page.form->pageTabs()->setCurrentIndex(n - 1);
}

} // namespace

// Registering the std::function type lets FlashSetup be a data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(FlashSetup)

class MediaEditing : public QObject {
    Q_OBJECT
private slots:
    // The dialog offers the usual kinds and PNG and SVG; the picture keeps
    // the extension as the file's name spells it.
    void loadTakesAPictureChosenInTheDialog_data() {
        // The component type travels as an int and is turned back into ComponentType when the
        // component is placed.
        QTest::addColumn<int>("type");
        QTest::newRow("picture") << int(ComponentType::ImageLabel);
        QTest::newRow("picture answer") << int(ComponentType::ImageAnswer);
    }
    void loadTakesAPictureChosenInTheDialog() {
        QFETCH(int, type);
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        // Placed as a plain Component, because the row decides which concrete class is created.
        Component* component = place<Component>(*form, ComponentType(type), {10, 10, 100, 80});
        const QByteArray jpeg = encoded(filled({7, 5}, Qt::green), "jpg");
        // The queued path is what the scripted file dialog returns. The upper-case ".JPG" name
        // checks that the extension keeps its case.
        dialogs->fileAnswers.enqueue(fileWith(home.files(), "ФОТО.JPG", jpeg));
        runLoad(*form, component);
        QCOMPARE(dialogs->fileDialogs.size(), 1);
        const QString filter = dialogs->fileDialogs[0].filter;
        // Both lower- and upper-case patterns must be listed, for example "*.png" as well as
        // "*.PNG".
        for (const char* pattern : {"*.bmp", "*.gif", "*.jpg", "*.jpeg", "*.ico", "*.emf", "*.wmf",
                                    "*.png", "*.svg", "*.PNG", "*.JPG", "*.tiff", "*.webp"})
            QVERIFY2(filter.contains(pattern), qPrintable(pattern));
        QVERIFY(filter.startsWith("Все рисунки ("));
        // The two classes are checked apart. The else branch's static_cast holds only because the
        // data rows create just these two types.
        if (auto* label = qobject_cast<TImageLabel*>(component)) {
            QCOMPARE(label->pictureData(), jpeg);
            QCOMPARE(label->pictureExtension(), QString(".JPG"));
        } else {
            auto* answer = static_cast<TImageAnswer*>(component);
            QCOMPARE(answer->pictureData(), jpeg);
            QCOMPARE(answer->pictureExtension(), QString(".JPG"));
        }
        // An empty message list means the load went through without any error dialog.
        QVERIFY(dialogs->messages.isEmpty());
        closeQuietly(*form);
    }

    // The menu's switches show the component the menu is for, never the one
    // before it: a stale tick would make the author's click do the opposite.
    void theMenuSwitchesFollowTheCurrentPicture() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        // This picture has both switches on and the answer has neither. Visiting the picture first
        // means a stale tick would show up on the answer.
        auto* sized = place<TImageLabel>(*form, ComponentType::ImageLabel, {10, 10, 100, 80});
        sized->setAutoSize(true);
        sized->setTransparent(true);
        auto* plain = place<TImageAnswer>(*form, ComponentType::ImageAnswer, {150, 10, 100, 80});
        const ComponentMenu& menu = form->pageEditor().componentMenu();
        for (Component* current :
             {static_cast<Component*>(sized), static_cast<Component*>(plain)}) {
            form->editorState().setCurrentObject(current);
            // While the picture is current, both entries must be checked; while the answer is
            // current, both must be cleared.
            const bool on = current == sized;
            QCOMPARE(menu.entry("Авторазмер")->isChecked(), on);
            QCOMPARE(menu.entry("Прозрачность")->isChecked(), on);
        }
        closeQuietly(*form);
    }

    void aFileThatIsNoPictureIsRefusedWithAMessage() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        auto* picture = place<TImageLabel>(*form, ComponentType::ImageLabel, {0, 0, 50, 50});
        const QByteArray png = encoded(filled({3, 3}, Qt::red), "png");
        // A picture is loaded first so the test can show that a refused file leaves it alone.
        QVERIFY(picture->loadPictureData("before.png", png));
        // The text bytes carry a ".png" name, so only the content can reveal that the file is not
        // a picture.
        const QString path = fileWith(home.files(), "письмо.png", "Здравствуйте!");
        dialogs->fileAnswers.enqueue(path);
        runLoad(*form, picture);
        // Exactly one message is expected, and it carries the full path of the refused file.
        QCOMPARE(dialogs->texts(), QStringList{"Не удалось загрузить рисунок из файла " + path +
                                               ": файл не читается или не является рисунком."});
        QCOMPARE(dialogs->messages[0].icon, MessageIcon::Error);
        // Both the old bytes and the old ".png" extension survive the failed load.
        QCOMPARE(picture->pictureData(), png);
        QCOMPARE(picture->pictureExtension(), QString(".png"));
        closeQuietly(*form);
    }

    // The movie's bytes go into the project under a fresh movie name, with
    // no Flash player anywhere.
    void loadCopiesAMovieIntoTheProject() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        auto* flash = place<TFlash>(*form, ComponentType::Flash, {0, 0, 120, 90});
        dialogs->fileAnswers.enqueue(fileWith(home.files(), "мультфильм.swf", "FWS\x09movie"));
        runLoad(*form, flash);
        // For a Flash component the dialog offers only *.swf files.
        QCOMPARE(dialogs->fileDialogs[0].filter, QString("Файлы Flash Player Movie (*.swf)"));
        // The stored name must pass isMovieName, and the movie's bytes are found under that name
        // in the working directory.
        QVERIFY(isMovieName(flash->randomName()));
        QCOMPARE(readMovie(form->workingDirectory(), flash->randomName()),
                 QByteArray("FWS\x09movie"));
        // The placeholder shows the movie as the stored name plus ".swf".
        QCOMPARE(flash->placeholder()->fileName(), flash->randomName() + ".swf");
        // Loading another movie replaces the component's own.
        const QString name = flash->randomName();
        dialogs->fileAnswers.enqueue(fileWith(home.files(), "второй.swf", "CWS second"));
        runLoad(*form, flash);
        // A second load keeps the same name and overwrites the bytes stored under it.
        QCOMPARE(flash->randomName(), name);
        QCOMPARE(readMovie(form->workingDirectory(), name), QByteArray("CWS second"));
        closeQuietly(*form);
    }

    // Pictures of every kind, frames and a Flash movie come back as they
    // were after the project is saved and opened again; a named movie
    // survives its component's page being left, and one no page names is
    // kept as well: saving never sweeps the movie folder.
    void everyMediaComponentComesBackAfterSaveAndReopen() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        const QByteArray jpeg = encoded(filled({7, 5}, Qt::green), "jpg");
        // The chart is placed at 10×10 with autosize on. After reopening, its bounds are expected
        // to be 64×32, the metafile's size, at the same origin (100, 10).
        const QByteArray emf = emfOf64x32();
        const QByteArray svg = svgOf({40, 30});
        auto* photo = place<TImageLabel>(*form, ComponentType::ImageLabel, {10, 10, 70, 50});
        QVERIFY(photo->loadPictureData("ФОТО.JPG", jpeg));
        photo->setTransparent(true);
        auto* chart = place<TImageLabel>(*form, ComponentType::ImageLabel, {100, 10, 10, 10});
        QVERIFY(chart->loadPictureData("chart.EMF", emf));
        chart->setAutoSize(true);
        auto* answer = place<TImageAnswer>(*form, ComponentType::ImageAnswer, {10, 100, 80, 60});
        QVERIFY(answer->loadPictureData("drawing.SVG", svg));
        auto* frame = place<TMyBevel>(*form, ComponentType::MyBevel, {5, 200, 300, 40});
        frame->setBevelShape(BevelPart::Shape::RightLine);
        frame->setBevelStyle(BevelPart::Style::Raised);
        auto* flash = place<TFlash>(*form, ComponentType::Flash, {320, 10, 120, 90});
        flash->setFlashPosition(10);
        const QString working = form->workingDirectory();
        // An empty string returned from writeMovie is what the test takes as success.
        QVERIFY(writeMovie(working, "4711", "FWS named").isEmpty());
        flash->setRandomName("4711");
        // No component names "815", so it checks that saving keeps unnamed movies.
        QVERIFY(writeMovie(working, "815", "FWS of a deleted component").isEmpty());

        // Leaving the page frees the components and keeps the movie.
        form->pageManager().addPage();
        QVERIFY(QFileInfo::exists(QDir(movieFolder(working)).filePath("4711.swf")));
        const QString target = QDir(home.files()).filePath("Медиа");
        QVERIFY(form->fileCommands().SaveProject(target, false));
        // The movie folder holds exactly the two movies after saving.
        QCOMPARE(QDir(movieFolder(working)).entryList(QDir::Files),
                 (QStringList{"4711.swf", "815.swf"}));
        closeQuietly(*form);

        auto reopened = makeForm();
        QVERIFY(reopened->fileCommands().OpenProject(projectFileName(target)));
        // The five components come back in the order they were placed, so indices 0 to 4 match
        // photo, chart, answer, frame and flash.
        QCOMPARE(reopened->pageStore().components().size(), 5);
        auto* photoRead = onCanvas<TImageLabel>(*reopened, 0);
        QVERIFY(photoRead);
        QCOMPARE(photoRead->pictureData(), jpeg);
        QCOMPARE(photoRead->pictureExtension(), QString(".JPG"));
        QVERIFY(photoRead->transparent());
        QCOMPARE(photoRead->bounds(), QRect(10, 10, 70, 50));
        auto* chartRead = onCanvas<TImageLabel>(*reopened, 1);
        QVERIFY(chartRead);
        QCOMPARE(chartRead->pictureData(), emf);
        QCOMPARE(chartRead->picture()->kind(), PictureKind::Metafile);
        QCOMPARE(chartRead->bounds(), QRect(100, 10, 64, 32));
        auto* answerRead = onCanvas<TImageAnswer>(*reopened, 2);
        QVERIFY(answerRead);
        QCOMPARE(answerRead->pictureData(), svg);
        QCOMPARE(answerRead->pictureExtension(), QString(".SVG"));
        auto* frameRead = onCanvas<TMyBevel>(*reopened, 3);
        QVERIFY(frameRead);
        QCOMPARE(frameRead->bevelShape(), BevelPart::Shape::RightLine);
        QCOMPARE(frameRead->bevelStyle(), BevelPart::Style::Raised);
        QCOMPARE(frameRead->bounds(), QRect(5, 200, 300, 40));
        auto* flashRead = onCanvas<TFlash>(*reopened, 4);
        QVERIFY(flashRead);
        QCOMPARE(flashRead->randomName(), QString("4711"));
        QCOMPARE(flashRead->flashPosition(), 10);
        QCOMPARE(readMovie(reopened->workingDirectory(), "4711"), QByteArray("FWS named"));
        QCOMPARE(readMovie(reopened->workingDirectory(), "815"),
                 QByteArray("FWS of a deleted component"));
        // Each component has a section named by its index in the page's struct.ini. The Image key
        // is that index plus the extension in its original case, for example "0.JPG".
        const IniFile page(reopened->workingDirectory() + "/question/1/struct.ini");
        QCOMPARE(page.readString("0", "Image"), QString("0.JPG"));
        QCOMPARE(page.readString("1", "Image"), QString("1.EMF"));
        // RightLine is expected to be written as 6.
        QCOMPARE(page.readInteger("3", "BevelShape", 0), 6);
        QVERIFY(dialogs->messages.isEmpty());
        closeQuietly(*reopened);
    }

    // The author deleting a Flash component takes its movie along while no
    // saved page names it; a movie another component names stays.
    void deletingAFlashComponent_data() {
        QTest::addColumn<FlashSetup>("setup");
        QTest::addColumn<bool>("kept");
        // A movie set on a component whose page has not been saved is deleted along with the
        // component.
        QTest::newRow("placed and loaded") << FlashSetup([](PageFixture&, TFlash&) {}) << false;
        // Once the page is saved, the page names the movie, so deleting the component keeps the
        // file.
        QTest::newRow("page saved since") << FlashSetup([](PageFixture& page, TFlash&) {
            QVERIFY(page.form->pageStore().SavePage(page.form->project().CurrentPage));
        }) << true;
        // Leaving for a new page and coming back to page 1 is expected to delete the movie again.
        QTest::newRow("read back from its page") << FlashSetup([](PageFixture& page, TFlash&) {
            page.form->pageManager().addPage();
            showPage(page, 1);
        }) << false;
        // A second Flash component on the same page with the same name keeps the file.
        QTest::newRow("another on the page shares it")
            << FlashSetup([](PageFixture& page, TFlash& flash) {
                   place<TFlash>(*page.form, ComponentType::Flash, {300, 300, 60, 60})
                       ->setRandomName(flash.randomName());
               })
            << true;
        // A Flash component on page 2 named "4711" keeps the file after page 1's component is
        // deleted.
        QTest::newRow("another page names it") << FlashSetup([](PageFixture& page, TFlash&) {
            page.form->pageManager().addPage();
            place<TFlash>(*page.form, ComponentType::Flash, {300, 300, 60, 60})
                ->setRandomName("4711");
            showPage(page, 1);
        }) << true;
    }
    void deletingAFlashComponent() {
        QFETCH(FlashSetup, setup);
        QFETCH(bool, kept);
        PageFixture page;
        const QString working = page.form->workingDirectory();
        auto* flash = place<TFlash>(*page.form, ComponentType::Flash, {20, 20, 120, 90});
        QVERIFY(writeMovie(working, "4711", "FWS movie").isEmpty());
        flash->setRandomName("4711");
        setup(page, *flash);
        // Counted after setup, since some rows add a second Flash component.
        const int components = page.form->pageStore().components().size();
        // (80, 65) is the centre of the 120×90 box placed at (20, 20), so the click selects this
        // Flash component.
        page.click({80, 65});
        QCOMPARE(page.editor().selection().records().size(), 1);
        QVERIFY(page.editor().commands().run(EditorCommand::Delete));
        // Only the clicked component is removed, even when another one shares its movie.
        QCOMPARE(page.form->pageStore().components().size(), components - 1);
        QCOMPARE(QFileInfo::exists(QDir(movieFolder(working)).filePath("4711.swf")), kept);
    }

    // The alignment list places the movie in its box.
    void alignmentSetsTheFlashPosition_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("position");
        // The position that each of the nine alignment entries is expected to give, taken in entry
        // order.
        const int positions[] = {5, 4, 6, 1, 0, 2, 9, 8, 10};
        for (int entry = 0; entry < 9; ++entry)
            QTest::addRow("entry %d", entry) << entry << positions[entry];
    }
    void alignmentSetsTheFlashPosition() {
        QFETCH(int, entry);
        QFETCH(int, position);
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        auto* flash = place<TFlash>(*form, ComponentType::Flash, {0, 0, 120, 90});
        // Entry 4 expects position 0, so it starts from 3. Starting from 0 would let a command
        // that did nothing still pass.
        flash->setFlashPosition(entry == 4 ? 3 : 0);
        flash->setSelect(true);
        // The selection is rebuilt after setSelect so the alignment command sees the Flash
        // component as selected.
        form->pageEditor().rebuildSelection();
        QVERIFY(form->pageEditor().commands().run(alignmentCommand(entry)));
        QCOMPARE(flash->flashPosition(), position);
        closeQuietly(*form);
    }

    // The settings command opens the frame dialog; OK gives the frame what
    // the dialog's sample shows, "Отмена" leaves it.
    void theSettingsCommandSetsAFrameThroughItsDialog_data() {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("OK") << true;
        QTest::newRow("Отмена") << false;
    }
    void theSettingsCommandSetsAFrameThroughItsDialog() {
        QFETCH(bool, confirmed);
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        auto* frame = place<TMyBevel>(*form, ComponentType::MyBevel, {0, 0, 100, 40});
        // The style is never set here. The cancel row expects Lowered, so a new frame starts with
        // a Lowered style.
        frame->setBevelShape(BevelPart::Shape::Box);
        form->editorState().setCurrentObject(frame);
        // Runs the command, answers the dialog that opens with the second lambda, and returns the
        // class name of that dialog.
        const QString shown = answerDialog(
            [&] { QVERIFY(form->pageEditor().commands().run(EditorCommand::Settings)); },
            [confirmed](QDialog& dialog) {
                auto& bevel = static_cast<FrameDialog&>(dialog);
                bevel.shapeOption(BevelPart::Shape::RightLine)->click();
                bevel.styleOption(BevelPart::Style::Raised)->click();
                // Accept or reject decides whether the shape and style clicked in the dialog reach
                // the frame.
                confirmed ? dialog.accept() : dialog.reject();
            });
        QCOMPARE(shown, QString("zl::FrameDialog"));
        QCOMPARE(frame->bevelShape(),
                 confirmed ? BevelPart::Shape::RightLine : BevelPart::Shape::Box);
        QCOMPARE(frame->bevelStyle(),
                 confirmed ? BevelPart::Style::Raised : BevelPart::Style::Lowered);
        closeQuietly(*form);
    }

    // The Flash tool stays disabled: nothing here plays a movie.
    void flashCannotBePlaced() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        // The palette tools are looked up by class name. Only the Flash tool is expected to be
        // disabled.
        QVERIFY(!form->actions().paletteTools.value("TFlash")->isEnabled());
        QVERIFY(form->actions().paletteTools.value("TImageLabel")->isEnabled());
        QVERIFY(form->actions().paletteTools.value("TMyBevel")->isEnabled());
        closeQuietly(*form);
    }

    // A page whose picture file is gone still opens, with the picture's
    // area empty; the author hears a beep for each such picture.
    void aPageWithALostPictureOpensWithABeep() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        for (int i = 0; i < 2; ++i) {
            auto* photo =
                place<TImageLabel>(*form, ComponentType::ImageLabel, {10 + 100 * i, 10, 70, 50});
            QVERIFY(photo->loadPictureData("ФОТО.JPG", encoded(filled({7, 5}, Qt::green), "jpg")));
        }
        PageStore& store = form->pageStore();
        // Saving page 1 writes each picture as its index plus ".JPG", which are the two files
        // removed next.
        QVERIFY(store.SavePage(1));
        const QString folder = form->workingDirectory() + "/question/1/";
        QVERIFY(QFile::remove(folder + "0.JPG"));
        QVERIFY(QFile::remove(folder + "1.JPG"));
        store.clearCanvas();
        // The counter is reset so that only the beeps raised by LoadPage are counted.
        dialogs->beeps = 0;
        store.LoadPage(1);
        QCOMPARE(dialogs->beeps, 2);
        QVERIFY(dialogs->messages.isEmpty());
        // Both components are still created even though their files are missing.
        QCOMPARE(store.components().size(), 2);
        // The first picture comes back empty.
        QVERIFY(onCanvas<TImageLabel>(*form, 0)->picture()->isEmpty());
        closeQuietly(*form);
    }
};

// QTEST_MAIN supplies main(). Because the Q_OBJECT class is declared in this .cpp file, its moc
// output is included at the end.
QTEST_MAIN(MediaEditing)
#include "test_mediaediting.moc"
