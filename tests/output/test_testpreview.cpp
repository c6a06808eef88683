/*
 * Checks the test preview: the editor writes its working directory and a hand-over file, starts an
 * external player, and waits for it while it stays disabled. A shell script in a temporary folder
 * plays the player. It records its arguments, the hand-over file, and the project folder that file
 * names, one numbered run at a time, so each test can check what the player saw. ParentProbe is
 * installed as the dialog service to check that error boxes are shown with an enabled parent.
 * Other tests read back the copied project's page and config files. Most tests point the preview
 * at a player folder before triggering it.
 */
#include "editor/editorfixture.h"

#include "filesizelimit.h"

#include "editor/pages/pagemanager.h"
#include "editor/window/mainactions.h"
#include "editor/window/pagetabs.h"
#include "output/testpreview.h"
#include "platform/gui/scripteddialogservice.h"
#include "project/files/cipher.h"
#include "project/files/projectsettings.h"

#include <QAction>
#include <QSignalSpy>

using namespace zl;
using namespace zl::test;

namespace {

// A stand-in player: it records its arguments and a copy of the hand-over
// file it was given and of the project that file names, then waits until the
// test lets it go, when `waits` is set.
class FakePlayer {
public:
    // With waits set, the script blocks until release() creates the "release" file. This keeps the
    // preview running while the test inspects the editor.
    explicit FakePlayer(bool waits = false) {
        QFile script(m_folder.filePath("Simulator"));
        script.open(QIODevice::WriteOnly);
        // The records path is built into the script in single quotes, so the script writes to this
        // object's folder whatever directory it runs from.
        const QByteArray record = QFile::encodeName(records());
        // Runs are numbered by the run folders already present: the first is run0 and the second
        // run1. "$2" is the hand-over file. NowPath is read from it with carriage returns removed,
        // so the copy also works when lines end in CR LF.
        script.write("#!/bin/sh\n"
                     "record='" +
                     record +
                     "'\n"
                     "n=$(ls \"$record\" | wc -l)\n"
                     "run=\"$record/run$n\"\n"
                     "mkdir \"$run\"\n"
                     "printf '%s\\n' \"$@\" > \"$run/arguments\"\n"
                     "cp \"$2\" \"$run/handover.ini\"\n"
                     "now=$(sed -n 's/^NowPath=//p' \"$2\" | tr -d '\\r')\n"
                     "cp -r \"$now\" \"$run/project\"\n");
        if (waits)
            script.write("while [ ! -e '" + QFile::encodeName(m_folder.filePath("release")) +
                         "' ]; do sleep 0.05; done\n");
        script.close();
        // Only the owner may read, write and execute the script, which is enough for the preview
        // to start it.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString folder() const { return m_folder.path(); }
    // Opening the file for writing creates it empty, which ends the script's wait loop.
    void release() const { QFile(m_folder.filePath("release")).open(QIODevice::WriteOnly); }
    QString records() const {
        // The folder is created on every call, so runs() and run() work before any run has
        // happened.
        QDir().mkpath(m_folder.filePath("records"));
        return m_folder.filePath("records");
    }
    int runs() const {
        return int(QDir(records()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
    }
    QString run(int n) const { return QDir(records()).filePath(QStringLiteral("run%1").arg(n)); }

private:
    QTemporaryDir m_folder;
};

// Records whether the window each box belongs to can take the answer, and
// the box's text.
class ParentProbe final : public DialogService {
public:
    QList<bool> parentsEnabled;
    QStringList texts;

    void beep() override {}
    // Records whether a parent was given and was enabled at the moment the box appeared, and
    // always answers Ok.
    Answer message(QWidget* parent, MessageIcon, const QString& text, MessageButtons) override {
        parentsEnabled << (parent && parent->isEnabled());
        texts << text;
        return Answer::Ok;
    }
    // All other dialogs answer empty or cancelled, which these tests never reach.
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString folderName(QWidget*, const QString&, const QString&) override { return {}; }
    std::optional<QFont> font(QWidget*, const QFont&) override { return {}; }
    std::optional<QColor> color(QWidget*, const QColor&) override { return {}; }
    std::optional<QString> inputText(QWidget*, const QString&, const QString&,
                                     const QString&) override {
        return {};
    }
};

TestPreview& previewOf(MainWindow& form) {
    return *form.findChild<TestPreview*>();
}

// Starts the preview and waits until the editor is usable again.
bool previewAndWait(MainWindow& form) {
    // The spy is attached before the trigger because finished may be emitted before trigger
    // returns. That is why an already filled spy counts as success before the wait of up to 10 s.
    QSignalSpy finished(&previewOf(form), &TestPreview::finished);
    form.actions().preview->trigger();
    return !finished.isEmpty() || finished.wait(10000);
}

QString readGeneral(const QString& file, const QString& key) {
    return IniFile(file).readString("General", key);
}

// The captions the page file of a copied project holds, in section order.
QStringList storedCaptions(const QString& project, int page) {
    const IniFile page_(QStringLiteral("%1/question/%2/struct.ini").arg(project).arg(page));
    QStringList captions;
    for (const QString& section : page_.sections()) {
        // Only sections with a Caption are labels. Captions are stored enciphered and are
        // deciphered here.
        if (page_.valueExists(section, "Caption"))
            captions << decipherText(page_.readString(section, "Caption"));
    }
    return captions;
}

int pageCountOf(const QString& project) {
    Project read;
    // Returns -1 when config.ini cannot be read, which keeps a missing file apart from a count of
    // 0.
    return ReadProjectSettings(read, IniFile(project + "/config.ini")) ? read.Questions.Count : -1;
}

} // namespace

class TestTestPreview : public QObject {
    Q_OBJECT

private slots:
    void thePlayerGetsTheHandOverFile() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        FakePlayer player;
        auto form = makeForm();
        previewOf(*form).setPlayerFolder(player.folder());
        placeLabel(*form, "Первая", {10, 10, 100, 30});
        form->pageManager().addPage();
        placeLabel(*form, "Вторая", {20, 20, 100, 30});
        // The canvas size and geometry given here come back as MyPanelWidth 640, MyPanelHeight 300
        // and ColontHeight 70 in the hand-over file.
        form->canvas()->setCanvasSize({640, 300});
        form->project().Geometry.Height = 300;
        form->project().Geometry.HeaderHeight = 70;

        QVERIFY(previewAndWait(*form));
        QCOMPARE(player.runs(), 1);
        const QString run = player.run(0);
        const TestPreview& preview = previewOf(*form);
        // The player receives exactly two arguments: "Test" and the editor's own hand-over path.
        QCOMPARE(QString::fromUtf8(fileBytes(run + "/arguments")),
                 "Test\n" + preview.ownHandOverPath() + "\n");
        // The editor's own file and the exchange folder's Test.ini say the same.
        QCOMPARE(QFileInfo(preview.sharedHandOverPath()).fileName(), QStringLiteral("Test.ini"));
        QCOMPARE(QFileInfo(preview.sharedHandOverPath()).absolutePath(),
                 QFileInfo(form->exchangeDirectory()).absoluteFilePath());
        QCOMPARE(fileBytes(preview.sharedHandOverPath()), fileBytes(run + "/handover.ini"));
        const QString handOver = run + "/handover.ini";
        // Both the key names and their order in General are fixed.
        QCOMPARE(IniFile(handOver).keys("General"),
                 QStringList({"NowPath", "NowQ", "MyPanelWidth", "MyPanelColor", "MyPanelHeight",
                              "ColontHeight"}));
        QCOMPARE(readGeneral(handOver, "NowPath"), form->workingDirectory());
        QVERIFY(!readGeneral(handOver, "NowPath").endsWith('/'));
        // NowQ is 2 because addPage left the second page current.
        QCOMPARE(readGeneral(handOver, "NowQ"), QStringLiteral("2"));
        QCOMPARE(readGeneral(handOver, "MyPanelWidth"), QStringLiteral("640"));
        QCOMPARE(readGeneral(handOver, "MyPanelColor"), QStringLiteral("-2147483633"));
        QCOMPARE(readGeneral(handOver, "MyPanelHeight"), QStringLiteral("300"));
        QCOMPARE(readGeneral(handOver, "ColontHeight"), QStringLiteral("70"));
        // The working directory the player ran from was complete and current.
        QCOMPARE(pageCountOf(run + "/project"), 2);
        QCOMPARE(storedCaptions(run + "/project", 1), QStringList({"Первая"}));
        QCOMPARE(storedCaptions(run + "/project", 2), QStringList({"Вторая"}));
        QCOMPARE(dialogs->messages.size(), 0);
        // The preview neither saves nor names the project, which keeps its changes.
        QVERIFY(form->project().FileName.isEmpty());
        QCOMPARE(form->windowTitle(), QStringLiteral("Зеланто - Конструктор *"));
    }

    void theStartPage_data() {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("beforeBand");
        QTest::addColumn<int>("start");
        // When a page is current, it is the start page.
        QTest::newRow("a page") << 2 << 1 << 2;
        // When 0 is current (the band), the preview starts from PageBeforeBand, here 3.
        QTest::newRow("the band") << 0 << 3 << 3;
    }
    void theStartPage() {
        QFETCH(int, current);
        QFETCH(int, beforeBand);
        QFETCH(int, start);
        Project project;
        project.Questions.Count = 3;
        project.CurrentPage = current;
        project.PageBeforeBand = beforeBand;
        QCOMPARE(previewStartPage(project), start);
    }

    void theEditorWaitsDisabledForThePlayer() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        FakePlayer player(true);
        auto form = makeForm();
        previewOf(*form).setPlayerFolder(player.folder());
        // A tool window that is a child of the form, so the test can check that the preview also
        // disables it.
        auto* tool = new QWidget(form.get(), Qt::Tool); // as the inspector stands
        form->show();
        tool->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QSignalSpy finished(&previewOf(*form), &TestPreview::finished);
        QSignalSpy locks(form->actions().lock, &QAction::triggered);
        QSignalSpy previews(form->actions().preview, &QAction::triggered);

        form->pageTabs()->actions().last()->trigger(); // "Тестировать"
        QCOMPARE(form->pageTabs()->actions().last()->text(), QStringLiteral("Тестировать"));
        // QTRY_COMPARE waits until the script has made its run folder, that is, until the player
        // is running.
        QTRY_COMPARE(player.runs(), 1);
        QVERIFY(previewOf(*form).isRunning());
        QVERIFY(!form->isEnabled());
        QVERIFY(!tool->isEnabled());
        QVERIFY(!form->actions().preview->isEnabled());
        // Shortcuts do nothing and the editor refuses to close.
        QTest::keyClick(form->windowHandle(), Qt::Key_F8);
        QTest::keyClick(tool->windowHandle(), Qt::Key_F8);
        QTest::keyClick(form->windowHandle(), Qt::Key_F9);
        QCOMPARE(locks.size(), 0);
        QCOMPARE(previews.size(), 0);
        // close() returns false, and the working directory the player reads from still exists.
        QVERIFY(!form->close());
        QVERIFY(form->isVisible());
        QVERIFY(QFileInfo::exists(form->workingDirectory()));
        // The window still paints.
        QVERIFY(!form->grab().isNull());
        QVERIFY(finished.isEmpty());

        player.release();
        QVERIFY(finished.wait(10000));
        QVERIFY(!previewOf(*form).isRunning());
        QVERIFY(form->isEnabled());
        QVERIFY(tool->isEnabled());
        QVERIFY(form->actions().preview->isEnabled());
        // After release, the same F8 press reaches the lock action, so the earlier silence came
        // from the disabled editor.
        QTest::keyClick(form->windowHandle(), Qt::Key_F8);
        QCOMPARE(locks.size(), 1);
        QCOMPARE(dialogs->messages.size(), 0);
    }

    void aSecondPreviewSeesTheChangesMadeInBetween() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        FakePlayer player;
        auto form = makeForm();
        previewOf(*form).setPlayerFolder(player.folder());
        TTextLabel* label = placeLabel(*form, "До", {10, 10, 100, 30});
        QVERIFY(previewAndWait(*form));

        // The changes are made after the first run has ended. The second run must see them without
        // the project being saved.
        label->setCaption("После");
        form->pageManager().addPage();
        form->pageTabs()->setCurrentIndex(0);
        QVERIFY(previewAndWait(*form));

        QCOMPARE(player.runs(), 2);
        // run0's copy was taken during the first run, so it keeps the old caption and a single
        // page.
        QCOMPARE(storedCaptions(player.run(0) + "/project", 1), QStringList({"До"}));
        QCOMPARE(pageCountOf(player.run(0) + "/project"), 1);
        QCOMPARE(storedCaptions(player.run(1) + "/project", 1), QStringList({"После"}));
        QCOMPARE(pageCountOf(player.run(1) + "/project"), 2);
        // NowQ follows the current tab: index 0 gives page 1.
        QCOMPARE(readGeneral(player.run(1) + "/handover.ini", "NowQ"), QStringLiteral("1"));
    }

    void aMissingPlayerIsNamed() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        QTemporaryDir empty;
        auto form = makeForm();
        // The folder has no player script in it.
        previewOf(*form).setPlayerFolder(empty.path());
        placeLabel(*form, "Надпись", {10, 10, 100, 30});

        QVERIFY(previewAndWait(*form));
        // A missing player gives one error box and one beep, and the editor is usable again
        // afterwards.
        QCOMPARE(dialogs->texts(),
                 QStringList({"Установите программу \"Vuruvuzo\" из комплекта \"Зеланто 2.0\"!"}));
        QCOMPARE(dialogs->messages[0].icon, MessageIcon::Error);
        QCOMPARE(dialogs->beeps, 1);
        QVERIFY(form->isEnabled());
        QVERIFY(form->actions().preview->isEnabled());
        // The working directory and the hand-over file were brought up to date all the same.
        QCOMPARE(storedCaptions(form->workingDirectory(), 1), QStringList({"Надпись"}));
        QCOMPARE(pageCountOf(form->workingDirectory()), 1);
        QCOMPARE(readGeneral(previewOf(*form).sharedHandOverPath(), "NowPath"),
                 form->workingDirectory());
    }

    // A box shown by a disabled window would be disabled too.
    void theAuthorCanAnswerTheMessage_data() {
        QTest::addColumn<QByteArray>("player");
        QTest::addColumn<QString>("message");
        // An empty script stands for "no player file at all".
        QTest::newRow("missing") << QByteArray() << playerMissingMessage();
        // The script exists and is executable, but its interpreter path does not exist, so the
        // process cannot start. The message begins with the fixed text shown.
        QTest::newRow("cannot start") << QByteArray("#!/nonexistent/interpreter\n")
                                      << QStringLiteral("Не удалось запустить программу ");
    }
    void theAuthorCanAnswerTheMessage() {
        QFETCH(QByteArray, player);
        QFETCH(QString, message);
        EditorHome home;
        auto* probe = new ParentProbe;
        // install returns the service it replaces. The probe pointer stays valid until `mine` goes
        // out of scope at the end of the test.
        std::unique_ptr<DialogService> previous =
            DialogService::install(std::unique_ptr<DialogService>(probe));
        QTemporaryDir folder;
        if (!player.isEmpty()) {
            QFile script(folder.filePath("Simulator"));
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write(player);
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        {
            auto form = makeForm();
            previewOf(*form).setPlayerFolder(folder.path());
            QVERIFY(previewAndWait(*form));
            QVERIFY(form->isEnabled());
        }
        const std::unique_ptr<DialogService> mine = DialogService::install(std::move(previous));
        QCOMPARE(probe->texts.size(), 1);
        QVERIFY(probe->texts[0].startsWith(message));
        // One box was shown, and its parent was already enabled, so the author can answer it.
        QCOMPARE(probe->parentsEnabled, QList<bool>({true}));
    }

    // config.ini is replaced only by a complete new one: a write that fails
    // leaves the previous file, and no player is started on a stale project.
    void aFailedWriteKeepsConfigIni() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        FakePlayer player;
        auto form = makeForm();
        previewOf(*form).setPlayerFolder(player.folder());
        placeLabel(*form, "Надпись", {10, 10, 100, 30});
        QVERIFY(previewAndWait(*form));
        const QString config = form->workingDirectory() + "/config.ini";
        const QByteArray before = fileBytes(config);
        // The first preview has written a config.ini to compare against.
        QVERIFY(!before.isEmpty());

        // A long comment makes config.ini larger than the disk still takes.
        form->project().Parameters.CommentOfTest = QString(5000, QChar(u'ж'));
        {
            // Limits how large a written file may be to 100 bytes more than the current
            // config.ini, so writing the larger file fails. The limit ends with this block.
            FileSizeLimit limit(before.size() + 100);
            QVERIFY(limit.active());
            QVERIFY(previewAndWait(*form));
        }
        // The old config.ini survives byte for byte, the failure is reported once, and the player
        // count stays at 1, so the player was not started.
        QCOMPARE(fileBytes(config), before);
        QCOMPARE(dialogs->messages.size(), 1);
        QVERIFY(dialogs->messages[0].text.startsWith("Не удалось записать файл " + config));
        QCOMPARE(player.runs(), 1);
        QVERIFY(form->isEnabled());
    }
};

QTEST_MAIN(TestTestPreview)
#include "test_testpreview.moc"
