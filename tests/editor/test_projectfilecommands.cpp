/*
 * Drives the editor's project file commands end to end: open, save, Save As, Ctrl+S, the new-test
 * prompt and opening from the command line. Each test runs in its own EditorHome with scripted
 * dialogs; tests queue the dialogs' answers and compare the texts they record. Many tests save a
 * two-page project through savedTwoPageProject and reopen it in a fresh form. Failure cases use an
 * archiver folder without the archiver or with a shell script, cap file sizes, or change
 * permissions. They then check the exact message, the status bar, and that the project file's
 * bytes are unchanged.
 */
#include "editorfixture.h"
#include "pagefixture.h"

#include "filesizelimit.h"

#include "components/media/mediafixture.h"

#include "components/media/flash.h"
#include "editor/canvas/editorcommands.h"
#include "editor/pages/pagemanager.h"
#include "editor/window/maintoolbars.h"
#include "editor/window/pagetabs.h"
#include "platform/gui/scripteddialogservice.h"
#include "project/files/moviefiles.h"
#include "project/files/pagefolders.h"
#include "project/files/projectarchive.h"

#include <QComboBox>
#include <QLabel>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

using namespace zl;
using namespace zl::test;

// Registers Answer with Qt's metatype system so it can be a QTest data column and a queued dialog
// answer.
Q_DECLARE_METATYPE(zl::Answer)

namespace {

// Commands that end without doing what they were asked.
enum class Refusal {
    // Opening with an archiver folder that holds no archiver program.
    OpenWithoutArchiver,
    OpenDamagedFile,
    OpenWrongPassword,
    OpenPasswordCancelled,
    SaveWithoutArchiver,
    SaveOverwriteRefused,
    // Another form saved the same file first, and the author declined to replace it.
    SaveChangedFileKept,
    SavePackingFailed,
    // Saving while the page folder cannot be written.
    SavePageFolderUnwritable,
    // Switching pages while the current page cannot be written to its folder.
    SwitchPageFolderUnwritable,
};

// The tests compare these texts exactly against what the dialogs record.
const QString kDamaged = QStringLiteral("Проект поврежден!");
const QString kWrongPassword = QStringLiteral("Пароль неверен!");
const QString kArchiverMissing = QStringLiteral("Внешний архиватор не найден!");

// The question asked before Save As replaces an existing file, with the full target path built in.
QString overwriteQuestion(const QString& target) {
    return QStringLiteral("Файл под именем ") + target +
           QStringLiteral(" уже существует, перезаписать?");
}

// The failure text for a save that left the earlier file alone; some tests append the archiver's
// own reason after a newline.
QString saveFailure(const QString& target) {
    return QStringLiteral("Не удалось сохранить проект в файл ") + target +
           QStringLiteral("! Прежний файл остался без изменений.");
}

// The system's text for EFBIG in the local 8-bit encoding, so the expected message matches
// whatever wording the C library gives for an over-large file.
QString fileTooLarge() {
    return QString::fromLocal8Bit(std::strerror(EFBIG));
}

// Returns the permission bits, including the setuid, setgid and sticky bits, or -1 when stat
// fails.
int permissionsOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777)
                                                                     : -1;
}

// A stand-in archiver in a program folder of its own.
QString fakeArchiverFolder(const QString& root, const QByteArray& script) {
    const QString folder = QDir(root).filePath("fake program");
    QDir().mkpath(folder);
    // The script is given the name Cryptext, the program that setArchiverFolder is expected to
    // find in the folder.
    QFile file(folder + "/Cryptext");
    file.open(QIODevice::WriteOnly);
    // The shebang line makes /bin/sh run the body that follows.
    file.write("#!/bin/sh\n" + script);
    file.close();
    // Owner-only read, write and execute; without the execute bit the script could not be run.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

// A two-page project with labels, saved; returns its file.
QString savedTwoPageProject(const EditorHome& home, const QString& name,
                            const TestParameters& parameters = {}) {
    // Page one gets one label; page two gets two labels, one of them with an empty caption, so
    // empty captions are round-tripped too.
    auto form = makeForm();
    placeLabel(*form, QStringLiteral("Вопрос первый"), {10, 10, 200, 30});
    form->pageManager().addPage();
    placeLabel(*form, QStringLiteral("Вопрос второй"), {20, 40, 150, 30});
    placeLabel(*form, QString(), {20, 90, 150, 30});
    // Parameters are set before saving so the password and protection flags go into the file.
    form->project().Parameters = parameters;
    const QString target = QDir(home.files()).filePath(name);
    // A warning rather than QVERIFY, because QVERIFY returns from the function and cannot be used
    // in one that returns a QString.
    if (!form->fileCommands().SaveProject(target, false))
        qWarning("the project was not saved");
    form->project().Questions.Count = 1; // closing asks nothing
    // Empties the canvas after the page count reset so the form can close without questions.
    form->pageStore().clearCanvas();
    // Returns the name actually written: "Мой тест" becomes "Мой тест.zlt" and "Тест.txt" becomes
    // "Тест.zlt".
    return projectFileName(target);
}

} // namespace

// Needed for QTest::addColumn<Refusal> in the status-bar test.
Q_DECLARE_METATYPE(Refusal)

class TestProjectFileCommands : public QObject {
    Q_OBJECT

private slots:
    void saveCloseAndReopen() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        const QString file = savedTwoPageProject(home, QStringLiteral("Мой тест"));
        QCOMPARE(QFileInfo(file).fileName(), QStringLiteral("Мой тест.zlt"));
        const QByteArray saved = fileBytes(file);
        // A saved project starts with the four-byte signature "Zlt2".
        QCOMPARE(saved.left(4), QByteArray("Zlt2"));

        auto form = makeForm();
        QVERIFY(form->fileCommands().OpenProject(file));
        QCOMPARE(form->windowTitle(), QStringLiteral("Зеланто - Мой тест.zlt"));
        QCOMPARE(form->project().FileName, file);
        // The reopened project has both pages and a tab and a page-list entry for each.
        QCOMPARE(form->project().Questions.Count, 2);
        QCOMPARE(form->pageTabs()->count(), 2);
        QCOMPARE(form->toolBars().pageList->count(), 2);
        // Only the first page's label is on the canvas until the second tab is chosen.
        QCOMPARE(captionsOnCanvas(*form), QStringList({"Вопрос первый"}));
        // The object list names the background followed by the single label.
        QCOMPARE(form->editorState().objectListEntries(), QStringList({"Фон", "Надпись 1"}));
        form->pageTabs()->setCurrentIndex(1);
        QCOMPARE(captionsOnCanvas(*form), QStringList({"Вопрос второй", ""}));
        // Index 1 is the second label placed on page two; its bounds come back exactly as placed.
        QCOMPARE(form->pageStore().components()[1]->bounds(), QRect(20, 90, 150, 30));
        // Opening never writes to the project file.
        QCOMPARE(fileBytes(file), saved);
        // A successful open ends with the completion text and the tabs enabled again.
        QCOMPARE(form->statusPanel(1)->text(), QStringLiteral("Выполнено!"));
        QVERIFY(form->pageTabs()->isEnabled());
        QCOMPARE(dialogs->messages.size(), 0);
    }

    // The author widens the page by its right edge, lowers it by its bottom
    // edge and gives it a colour; the project keeps what the canvas shows.
    void thePageComesBackAsTheCanvasShowedIt() {
        PageFixture page;
        // Uses the real archiver from the program folder.
        page.form->fileCommands().setArchiverFolder(ZL_PROGRAM_DIR);
        // The first drag pulls the right edge from x 503 to 699, the second the bottom edge from y
        // 271 to 301, giving the 699 by 301 size checked next.
        for (const auto& [grab, to] : {std::pair(QPoint(503, 100), QPoint(699, 100)),
                                       std::pair(QPoint(100, 271), QPoint(100, 301))}) {
            page.move(grab);
            page.press(grab);
            page.move(to);
            page.release(to);
        }
        QCOMPARE(page.canvas()->size(), QSize(699, 301));
        const int color = 0x0099CCFF;
        page.canvas()->setWinColor(color);
        placeLabel(*page.form, QStringLiteral("Вопрос"), {10, 10, 100, 30});
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("Широкая страница.zlt"));
        QVERIFY(page.form->fileCommands().SaveProject(file, false));

        // The page size and colour are stored in the working directory's config.ini under the
        // General section.
        const IniFile config(page.form->workingDirectory() + "/config.ini");
        QCOMPARE(config.readInteger("General", "MyPanelWidth", 0), 699);
        QCOMPARE(config.readInteger("General", "MyPanelHeight", 0), 301);
        QCOMPARE(config.readInteger("General", "MyPanelColor", 0), color);
        QVERIFY(page.dialogs().messages.isEmpty());

        auto reopened = makeForm();
        QVERIFY(reopened->fileCommands().OpenProject(file));
        QCOMPARE(reopened->canvas()->size(), QSize(699, 301));
        QCOMPARE(reopened->canvas()->winColor(), color);
        QCOMPARE(captionsOnCanvas(*reopened), QStringList({"Вопрос"}));
        // Both forms still hold the project, so each is reset before it closes.
        for (MainWindow* form : {page.form.get(), reopened.get()}) {
            form->project().Questions.Count = 1; // closing asks nothing
            form->pageStore().clearCanvas();
        }
    }

    void savingKeepsTheSignatureAfterReopening() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        // The ".txt" extension is replaced, so the project is written as "Тест.zlt".
        const QString file = savedTwoPageProject(home, QStringLiteral("Тест.txt"));
        QCOMPARE(QFileInfo(file).fileName(), QStringLiteral("Тест.zlt"));
        auto form = makeForm();
        QVERIFY(form->fileCommands().OpenProject(file));
        // Saving a project that was opened keeps the "Zlt2" signature in front.
        QVERIFY(form->fileCommands().save());
        QCOMPARE(fileBytes(file).left(4), QByteArray("Zlt2"));
        // Saving to the current name asks nothing; "Сохранить как..." onto it does.
        QVERIFY(form->fileCommands().save());
        QCOMPARE(dialogs->messages.size(), 0);
        const QByteArray before = fileBytes(file);
        // Save As chooses the current file again; declining the overwrite question returns false
        // and leaves the bytes and the project's file name as they were.
        dialogs->fileAnswers.enqueue(file);
        dialogs->answers.enqueue(Answer::No);
        QVERIFY(!form->fileCommands().saveAs());
        QCOMPARE(dialogs->texts(), QStringList({overwriteQuestion(file)}));
        QCOMPARE(fileBytes(file), before);
        QCOMPARE(form->project().FileName, file);
    }

    void overwritingAnExistingFileWhenAgreed() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        const QString target = QDir(home.files()).filePath("другой.zlt");
        QFile other(target);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("something else");
        other.close();
        auto form = makeForm();
        // A form with no file yet asks for a target on save; the file exists, so the overwrite
        // question follows, and Yes lets the save through.
        dialogs->fileAnswers.enqueue(target);
        dialogs->answers.enqueue(Answer::Yes);
        QVERIFY(form->fileCommands().save());
        QCOMPARE(dialogs->texts(), QStringList({overwriteQuestion(target)}));
        QCOMPARE(fileBytes(target).left(4), QByteArray("Zlt2"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Зеланто - другой.zlt"));
    }

    // Each row gives whether editing is protected, what the prompt returns (none means cancelled),
    // whether the open succeeds, the expected messages and how many times the prompt is shown.
    void editPassword_data() {
        QTest::addColumn<bool>("editTest");
        QTest::addColumn<std::optional<QString>>("typed");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("prompts");
        QTest::newRow("right") << true << std::optional<QString>("Секрет") << true << QStringList()
                               << 1;
        // The password check is case-sensitive: the lower-case spelling is refused with a message.
        QTest::newRow("wrong case") << true << std::optional<QString>("секрет") << false
                                    << QStringList({kWrongPassword}) << 1;
        QTest::newRow("cancelled")
            << true << std::optional<QString>() << false << QStringList() << 1;
        // With only running protected, opening asks for no password.
        QTest::newRow("run protection only")
            << false << std::optional<QString>() << true << QStringList() << 0;
    }
    void editPassword() {
        QFETCH(bool, editTest);
        QFETCH(std::optional<QString>, typed);
        QFETCH(bool, opened);
        QFETCH(QStringList, messages);
        QFETCH(int, prompts);
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        TestParameters parameters;
        parameters.PasswordOfTest = QStringLiteral("Секрет");
        parameters.EditTest = editTest;
        parameters.RunTest = true;
        const QString file = savedTwoPageProject(home, "p", parameters);

        auto form = makeForm();
        QList<int> modes;
        // Replaces the password dialog with a lambda that records each mode asked for and returns
        // the row's typed value.
        form->fileCommands().setPasswordPrompt([&](QWidget*, PasswordDialog::Mode mode) {
            modes.append(mode);
            return typed;
        });
        QCOMPARE(form->fileCommands().OpenProject(file), opened);
        // Expects exactly prompts entries, each in TestPassword mode.
        QCOMPARE(modes, QList<int>(prompts, PasswordDialog::TestPassword));
        QCOMPARE(dialogs->texts(), messages);
        // A refused open leaves the new form's single page and no file name.
        QCOMPARE(form->project().Questions.Count, opened ? 2 : 1);
        QCOMPARE(form->project().FileName, opened ? file : QString());
        QCOMPARE(captionsOnCanvas(*form).size(), opened ? 1 : 0);
    }

    void damagedOrMissingFile_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("foreign file") << QByteArray("Zlt2 and then not an archive at all");
        QTest::newRow("empty file") << QByteArray();
        // "-" marks a row where no file is written at all.
        QTest::newRow("missing file") << QByteArray("-");
    }
    void damagedOrMissingFile() {
        QFETCH(QByteArray, content);
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        const QString file = QDir(home.files()).filePath("сломанный.zlt");
        if (content != "-") {
            QFile damaged(file);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write(content);
        }
        auto form = makeForm();
        // The form has two pages before the open; after a damaged file it is back to one page and
        // the default title, unlike the archiver-missing case, which keeps everything.
        form->pageManager().addPage();
        QVERIFY(!form->fileCommands().OpenProject(file));
        QCOMPARE(dialogs->texts(), QStringList({kDamaged}));
        QCOMPARE(dialogs->messages.first().icon, MessageIcon::Error);
        QCOMPARE(form->project().Questions.Count, 1);
        QCOMPARE(form->pageTabs()->count(), 1);
        QCOMPARE(form->windowTitle(), QStringLiteral("Зеланто - Конструктор"));
        // A damaged file is never rewritten by the failed open.
        if (content != "-")
            QCOMPARE(fileBytes(file), content);
    }

    void archiverMissing() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        const QString file = savedTwoPageProject(home, "есть");
        auto form = makeForm();
        placeLabel(*form, "остается", {0, 0, 50, 20});
        form->pageManager().addPage();
        // Points the commands at a folder with no archiver, so both open and save fail with the
        // same message.
        form->fileCommands().setArchiverFolder(home.files());
        QVERIFY(!form->fileCommands().OpenProject(file));
        QVERIFY(!form->fileCommands().SaveProject(QDir(home.files()).filePath("новый"), false));
        QCOMPARE(dialogs->texts(), QStringList({kArchiverMissing, kArchiverMissing}));
        QCOMPARE(dialogs->messages.first().icon, MessageIcon::Error);
        // Nothing of the open project is dropped.
        QCOMPARE(form->project().Questions.Count, 2);
        // addPage moved to the new page, so the first tab is chosen again to see the label placed
        // before it.
        form->pageTabs()->setCurrentIndex(0);
        QCOMPARE(captionsOnCanvas(*form), QStringList({"остается"}));
        // The refused save creates no new project file.
        QVERIFY(!QFile::exists(QDir(home.files()).filePath("новый.zlt")));
    }

    // The archiver dies half-way through writing: the old project file is
    // byte for byte what it was, and the author is told.
    void archiverKilledMidSave() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        const QString file = savedTwoPageProject(home, "старый");
        const QByteArray before = fileBytes(file);
        auto form = makeForm();
        QVERIFY(form->fileCommands().OpenProject(file));
        placeLabel(*form, "новая надпись", {0, 0, 50, 20});
        form->fileCommands().setArchiverFolder(
            fakeArchiverFolder(home.files(), "head -c 3000 /dev/urandom > \"$9\"\nkill -9 $$\n"));
        QVERIFY(!form->fileCommands().save());
        QCOMPARE(fileBytes(file), before);
        QCOMPARE(dialogs->texts(), QStringList({saveFailure(file)}));
        // No temporary file matching "~zlt2*" is left beside the project.
        QCOMPARE(QDir(home.files()).entryList({"~zlt2*"}, QDir::Files), QStringList());
        QCOMPARE(form->project().FileName, file);
    }

    // The archiver's own words on why packing failed reach the author,
    // whichever of its outputs they come on.
    void packFailureShowsTheArchiversReason_data() {
        QTest::addColumn<QByteArray>("script");
        // The same reason must appear whether the script prints it on stderr or stdout before
        // exiting with status 4.
        QTest::newRow("on its error output")
            << QByteArray("echo 'Cryptext: Нет места на диске' >&2\nexit 4\n");
        QTest::newRow("on its output")
            << QByteArray("echo 'Cryptext: Нет места на диске'\nexit 4\n");
    }
    void packFailureShowsTheArchiversReason() {
        QFETCH(QByteArray, script);
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        const QString file = savedTwoPageProject(home, "причина");
        const QByteArray before = fileBytes(file);
        auto form = makeForm();
        QVERIFY(form->fileCommands().OpenProject(file));
        form->fileCommands().setArchiverFolder(fakeArchiverFolder(home.files(), script));
        QVERIFY(!form->fileCommands().save());
        // The archiver's line is appended after a newline to the usual save-failure text.
        QCOMPARE(dialogs->texts(), QStringList({saveFailure(file) +
                                                QStringLiteral("\nCryptext: Нет места на диске")}));
        QCOMPARE(fileBytes(file), before);
    }

    // The real archiver meets a full disk (a file-size limit, which it
    // inherits) and the author reads why.
    void fullDiskWhilePackingNamesTheCause() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        const QString file = savedTwoPageProject(home, "большой");
        const QByteArray before = fileBytes(file);
        auto form = makeForm();
        QVERIFY(form->fileCommands().OpenProject(file));
        // A movie that the page names is packed with the project.
        auto* flash = static_cast<TFlash*>(form->pageEditor().addComponent(
            createComponent(ComponentType::Flash, &form->editorState())));
        // Ties the component to movie "1", written next.
        flash->setRandomName("1");
        // writeMovie returns an empty string on success.
        QVERIFY(writeMovie(form->workingDirectory(), "1", QByteArray(200000, 'm')).isEmpty());
        bool saved = true;
        {
            const FileSizeLimit limit(65536);
            // The expected failure depends on the limit actually being in force.
            QVERIFY(limit.active());
            saved = form->fileCommands().save();
        }
        QVERIFY(!saved);
        QCOMPARE(dialogs->texts(),
                 QStringList({saveFailure(file) +
                              QStringLiteral("\nCryptext: Не удалось записать архив: ") +
                              fileTooLarge()}));
        QCOMPARE(fileBytes(file), before);
        QCOMPARE(QDir(home.files()).entryList({"~zlt2*"}, QDir::Files), QStringList());
    }

    // The disk fills up while the project is unpacked, after config.ini and
    // the first page: nothing of it opens, so that saving cannot put part of
    // the project over the whole.
    void fullDiskWhileUnpackingOpensNothing() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        form->pageManager().addPage();
        form->pageTabs()->setCurrentIndex(0);
        placeLabel(*form, "надпись", {0, 0, 50, 20});
        // A 200000-byte picture in page two's folder; unpacking it hits the 64 KiB limit after
        // config.ini and page one are written.
        QFile picture(PageFolders(form->workingDirectory()).folderOf(2) + "/0.bmp");
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.write(QByteArray(200000, 'p'));
        picture.close();
        const QString file = QDir(home.files()).filePath("большой.zlt");
        // Saved before the limit is set, so the archive holds the full picture.
        QVERIFY(form->fileCommands().SaveProject(file, false));
        const QByteArray before = fileBytes(file);
        bool opened = true;
        {
            const FileSizeLimit limit(65536);
            QVERIFY(limit.active());
            opened = form->fileCommands().OpenProject(file);
        }
        QVERIFY(!opened);
        QCOMPARE(
            dialogs->texts(),
            QStringList({QStringLiteral("Не удалось открыть проект из файла ") + file +
                         QStringLiteral("!\nCryptext: Не удалось записать question/2/0.bmp: ") +
                         fileTooLarge()}));
        QCOMPARE(dialogs->messages.first().icon, MessageIcon::Error);
        // The failed open drops the project entirely: no file name and an empty canvas, even
        // though this form had just saved it.
        QVERIFY(form->project().FileName.isEmpty());
        QCOMPARE(captionsOnCanvas(*form), QStringList());
        QCOMPARE(fileBytes(file), before);
    }

    // The disk fills up while config.ini is written: the save stops there
    // and says why, and the project file stays as it was.
    void fullDiskKeepsTheOldProject() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        const QString file = savedTwoPageProject(home, "полный диск");
        const QByteArray before = fileBytes(file);
        auto form = makeForm();
        QVERIFY(form->fileCommands().OpenProject(file));
        // A ten-thousand-character comment makes config.ini larger than the 8192-byte limit.
        form->project().Parameters.CommentOfTest = QString(10000, u'к');
        const QString config = QDir(form->workingDirectory()).filePath("config.ini");
        bool saved = true;
        {
            const FileSizeLimit limit(8192);
            QVERIFY(limit.active());
            saved = form->fileCommands().save();
        }
        QVERIFY(!saved);
        // The failure names config.ini by its full path and gives the system's reason, with no
        // archiver step involved.
        QCOMPARE(dialogs->texts(), QStringList({QStringLiteral("Не удалось записать файл ") +
                                                config + QStringLiteral(": ") + fileTooLarge()}));
        QCOMPARE(fileBytes(file), before);
    }

    // A project kept private stays private, a shared one stays shared.
    void savingKeepsThePermissions_data() {
        QTest::addColumn<int>("mode");
        // Each row is a permission mode set on the saved file before it is reopened and saved
        // again.
        QTest::newRow("private") << 0600;
        QTest::newRow("group may read") << 0640;
        QTest::newRow("group may write") << 0664;
    }
    void savingKeepsThePermissions() {
        QFETCH(int, mode);
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        const QString file = savedTwoPageProject(home, "права");
        // chmod returns 0 on success.
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(mode)), 0);
        auto form = makeForm();
        QVERIFY(form->fileCommands().OpenProject(file));
        placeLabel(*form, "новая надпись", {0, 0, 50, 20});
        QVERIFY(form->fileCommands().save());
        QCOMPARE(permissionsOf(file), mode);
        // Reopening after the save shows the new label next to the original one on page one.
        QVERIFY(form->fileCommands().OpenProject(file));
        QCOMPARE(captionsOnCanvas(*form), QStringList({"Вопрос первый", "новая надпись"}));
        QCOMPARE(dialogs->messages.size(), 0);
    }

    // A project file made read-only is not replaced, not even by the
    // superuser, who may write any file.
    void readOnlyFileIsRefused() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        const QString file = savedTwoPageProject(home, "только чтение");
        // Read, but no write, for everyone.
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0444), 0);
        const QByteArray before = fileBytes(file);
        auto form = makeForm();
        QVERIFY(form->fileCommands().OpenProject(file));
        placeLabel(*form, "новая надпись", {0, 0, 50, 20});
        QVERIFY(!form->fileCommands().save());
        QCOMPARE(dialogs->texts(),
                 QStringList({saveFailure(file) + QStringLiteral("\nфайл защищен от записи")}));
        QCOMPARE(fileBytes(file), before);
        // The refused save does not touch the mode either.
        QCOMPARE(permissionsOf(file), 0444);
        QCOMPARE(form->project().FileName, file);
    }

    // A config.ini no real project has (one page, twenty thousand groups)
    // is refused at once, and the file is left as it is.
    void projectWithMoreGroupsThanPagesIsDamaged() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        const QTemporaryDir folder;
        // Copies a prepared config.ini into an empty folder and packs it with the real archiver
        // and the default password into a project file.
        QVERIFY(QFile::copy(ZL_TEST_DATA_DIR "/fixtures/hostile/config-groups-20000.ini",
                            folder.filePath("config.ini")));
        const QString file = QDir(home.files()).filePath("группы.zlt");
        QVERIFY(packProject(ArchiveRunner(ZL_PROGRAM_DIR, kDefaultArchivePassword), folder.path(),
                            file, 0)
                    .ok());
        const QByteArray before = fileBytes(file);
        auto form = makeForm();
        // The form has two pages before the open; the refusal leaves one page and no groups.
        form->pageManager().addPage();
        QVERIFY(!form->fileCommands().OpenProject(file));
        QCOMPARE(dialogs->texts(), QStringList({kDamaged}));
        QCOMPARE(form->project().Questions.Count, 1);
        QCOMPARE(form->project().GroupCount, 0);
        QCOMPARE(form->pageTabs()->count(), 1);
        QCOMPARE(fileBytes(file), before);
    }

    // Each row pairs a way a command can end unfinished with the status text expected afterwards.
    void theStatusBarTellsARefusedCommand_data() {
        QTest::addColumn<Refusal>("refusal");
        QTest::addColumn<QString>("status");
        const QString notOpened = QStringLiteral("Проект не открыт");
        const QString notSaved = QStringLiteral("Проект не сохранен");
        QTest::newRow("open without the archiver") << Refusal::OpenWithoutArchiver << notOpened;
        QTest::newRow("open a damaged file") << Refusal::OpenDamagedFile << notOpened;
        QTest::newRow("open with a wrong password") << Refusal::OpenWrongPassword << notOpened;
        QTest::newRow("open, password cancelled") << Refusal::OpenPasswordCancelled << notOpened;
        QTest::newRow("save without the archiver") << Refusal::SaveWithoutArchiver << notSaved;
        QTest::newRow("save, overwrite refused") << Refusal::SaveOverwriteRefused << notSaved;
        QTest::newRow("save, the other editor's file kept")
            << Refusal::SaveChangedFileKept << notSaved;
        QTest::newRow("save, packing failed") << Refusal::SavePackingFailed << notSaved;
        QTest::newRow("save, the page not written")
            << Refusal::SavePageFolderUnwritable << notSaved;
        // A refused page switch has its own page-not-saved text.
        QTest::newRow("page switch, the page not written")
            << Refusal::SwitchPageFolderUnwritable << QStringLiteral("Страница не сохранена");
    }

    // After a command that was refused or failed the status bar says so,
    // where an open that worked a moment before left "Выполнено!".
    void theStatusBarTellsARefusedCommand() {
        QFETCH(Refusal, refusal);
        QFETCH(QString, status);
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        TestParameters protectedEditing;
        protectedEditing.PasswordOfTest = QStringLiteral("Секрет");
        protectedEditing.EditTest = true;
        // Sets up a plain project, one with password-protected editing, and an empty file that
        // cannot be opened.
        const QString file = savedTwoPageProject(home, "открыт");
        const QString locked = savedTwoPageProject(home, "под паролем", protectedEditing);
        const QString damaged = QDir(home.files()).filePath("сломанный.zlt");
        // Opening the file for writing is enough to create it empty.
        QFile(damaged).open(QIODevice::WriteOnly);
        auto form = makeForm();
        QVERIFY(form->fileCommands().OpenProject(file));
        QCOMPARE(form->statusPanel(1)->text(), QStringLiteral("Выполнено!"));
        ProjectFileCommands& commands = form->fileCommands();
        // The prompt always answers with the wrong letter case, so opening the locked project
        // fails unless a case replaces the prompt.
        commands.setPasswordPrompt([](QWidget*, PasswordDialog::Mode) {
            return std::optional<QString>(QStringLiteral("секрет"));
        });
        switch (refusal) {
        // The archiver folder is pointed at a folder that holds no archiver.
        case Refusal::OpenWithoutArchiver:
            commands.setArchiverFolder(home.files());
            QVERIFY(!commands.OpenProject(file));
            break;
        case Refusal::OpenDamagedFile:
            QVERIFY(!commands.OpenProject(damaged));
            break;
        case Refusal::OpenWrongPassword:
            QVERIFY(!commands.OpenProject(locked));
            break;
        case Refusal::OpenPasswordCancelled:
            commands.setPasswordPrompt(
                [](QWidget*, PasswordDialog::Mode) { return std::optional<QString>(); });
            QVERIFY(!commands.OpenProject(locked));
            break;
        case Refusal::SaveWithoutArchiver:
            commands.setArchiverFolder(home.files());
            QVERIFY(!commands.save());
            break;
        case Refusal::SaveOverwriteRefused:
            // Save As chooses the locked project's file, and the overwrite question is declined.
            dialogs->fileAnswers.enqueue(locked);
            dialogs->answers.enqueue(Answer::No);
            QVERIFY(!commands.saveAs());
            break;
        case Refusal::SaveChangedFileKept: {
            // A second form saves the same file first, so this form's save asks before replacing
            // it, and No is queued.
            auto other = makeForm();
            QVERIFY(other->fileCommands().OpenProject(file));
            QVERIFY(other->fileCommands().save());
            dialogs->answers.enqueue(Answer::No);
            QVERIFY(!commands.save());
            break;
        }
        case Refusal::SavePackingFailed:
            // The script exits with status 4 and prints nothing.
            commands.setArchiverFolder(fakeArchiverFolder(home.files(), "exit 4\n"));
            QVERIFY(!commands.save());
            break;
        case Refusal::SavePageFolderUnwritable:
        case Refusal::SwitchPageFolderUnwritable: {
            // The question folder is removed and a plain file created in its place, so no page
            // folder can be written under it.
            const QString pages = QDir(form->workingDirectory()).filePath("question");
            QVERIFY(DeleteTree(pages, true));
            QFile(pages).open(QIODevice::WriteOnly);
            // A change on the page gives the save or the switch something to write.
            placeLabel(*form, QStringLiteral("новая"), {0, 0, 50, 20});
            if (refusal == Refusal::SavePageFolderUnwritable)
                QVERIFY(!commands.save());
            else
                form->pageTabs()->setCurrentIndex(1);
            // Whether saved or switched, the project stays on the same page after the refusal.
            QCOMPARE(form->project().CurrentPage, 1);
            break;
        }
        }
        QCOMPARE(form->statusPanel(1)->text(), status);
        // Every refusal hands the tabs back.
        QVERIFY(form->pageTabs()->isEnabled());
    }

    void unlistedSoundsGoOnSave() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        const QDir sounds(QDir(form->workingDirectory()).filePath("Sounds"));
        // Two empty sound files in the project's Sounds folder, only one of them named by a page
        // action.
        for (const QString& name : {QStringLiteral("Звонок.wav"), QStringLiteral("лишний.wav")}) {
            QFile sound(sounds.filePath(name));
            QVERIFY(sound.open(QIODevice::WriteOnly));
        }
        // The action names the sound in upper case after "Play"; it still keeps "Звонок.wav", so
        // the match ignores case.
        form->pageStore().pageActions().actions = {QStringLiteral("PlayЗВОНОК.WAV")};
        QVERIFY(form->fileCommands().SaveProject(QDir(home.files()).filePath("звуки"), false));
        // Saving deletes the sound no action names.
        QCOMPARE(sounds.entryList(QDir::Files), QStringList({"Звонок.wav"}));
    }

    // Two editors have one project open; the second to save is asked
    // before it replaces the first one's work, and "Нет" keeps that work.
    void savingOverAnotherEditorsSaveAsksFirst_data() {
        // Each row gives the second editor's answer and the label that ends up in the file.
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("kept");
        QTest::newRow("no") << Answer::No << QStringLiteral("от первого");
        QTest::newRow("yes") << Answer::Yes << QStringLiteral("от второго");
    }
    void savingOverAnotherEditorsSaveAsksFirst() {
        QFETCH(Answer, answer);
        QFETCH(QString, kept);
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        const QString file = savedTwoPageProject(home, QStringLiteral("общий"));
        auto first = makeForm();
        auto second = makeForm();
        QVERIFY(first->fileCommands().OpenProject(file));
        QVERIFY(second->fileCommands().OpenProject(file));
        placeLabel(*first, QStringLiteral("от первого"), {0, 200, 100, 20});
        QVERIFY(first->fileCommands().save());
        placeLabel(*second, QStringLiteral("от второго"), {0, 200, 100, 20});
        // The second editor opened the file before the first saved over it, so its save asks; its
        // result is true only for Yes.
        dialogs->answers.enqueue(answer);
        QCOMPARE(second->fileCommands().save(), answer == Answer::Yes);
        QCOMPARE(dialogs->texts(),
                 QStringList{"Файл проекта был изменён другой программой. Заменить его?"});
        // The first editor is asked in its turn only if the second replaced
        // its save ("Нет" here); otherwise its own save is what it knows.
        dialogs->answers.enqueue(Answer::No);
        QCOMPARE(first->fileCommands().save(), answer == Answer::No);
        QCOMPARE(dialogs->texts().size(), answer == Answer::No ? 1 : 2);
        auto reader = makeForm();
        QVERIFY(reader->fileCommands().OpenProject(file));
        // A third form reads the file and shows page one's original label followed by whichever
        // new label won.
        QCOMPARE(captionsOnCanvas(*reader), (QStringList{"Вопрос первый", kept}));
    }

    // A movie no component names stays in the project: saving does not
    // clean the Flash folder.
    void moviesNoComponentNamesSurviveSaving() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        placeLabel(*form, QStringLiteral("без роликов"), {0, 0, 80, 20});
        // The movie "12345678" is written to the working directory, but no component names it.
        QVERIFY(writeMovie(form->workingDirectory(), "12345678", "FWS big movie").isEmpty());
        const QString target = QDir(home.files()).filePath("ролики");
        QVERIFY(form->fileCommands().SaveProject(target, false));
        auto reopened = makeForm();
        QVERIFY(reopened->fileCommands().OpenProject(projectFileName(target)));
        // The reopened project still has the movie with its bytes unchanged.
        QCOMPARE(readMovie(reopened->workingDirectory(), "12345678"), QByteArray("FWS big movie"));
    }

    // "Создать" with unsaved pages saves for real when the author says so.
    void newTestSavesThroughTheDialog() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        placeLabel(*form, "сохранить меня", {0, 0, 80, 20});
        const QString target = QDir(home.files()).filePath("перед новым");
        // Yes answers the save question, and the file answer names the target without an
        // extension.
        dialogs->answers.enqueue(Answer::Yes);
        dialogs->fileAnswers.enqueue(target);
        form->newTest();
        QCOMPARE(dialogs->texts(), QStringList({"Сохранить текущий проект?"}));
        QCOMPARE(dialogs->fileDialogs.first().filter, kProjectFileFilter);
        // The project is saved as the target with ".zlt" added, and the new test starts with an
        // empty canvas.
        QCOMPARE(fileBytes(target + ".zlt").left(4), QByteArray("Zlt2"));
        QCOMPARE(captionsOnCanvas(*form), QStringList());
        QVERIFY(form->fileCommands().OpenProject(target + ".zlt"));
        QCOMPARE(captionsOnCanvas(*form), QStringList({"сохранить меня"}));
    }

    // Ctrl+S on a project that has no file yet asks where to put it; the
    // next Ctrl+S saves there without asking.
    void ctrlSSavesAndAsksForTheFileOnlyOnce() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        form->show();
        // The window must be active for the Ctrl+S key click to reach its shortcut.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        placeLabel(*form, QStringLiteral("Ctrl+S"), {0, 0, 80, 20});
        const QString target = QDir(home.files()).filePath(QStringLiteral("клавишей.zlt"));
        dialogs->fileAnswers.enqueue(target);
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogs->fileDialogs.size(), 1);
        QCOMPARE(dialogs->fileDialogs.first().kind, QStringLiteral("save"));
        QCOMPARE(dialogs->fileDialogs.first().caption, QStringLiteral("Сохранить как"));
        QCOMPARE(form->project().FileName, target);
        // Removing the file shows that the second Ctrl+S writes it again rather than leaving the
        // earlier copy.
        QFile::remove(target);
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogs->fileDialogs.size(), 1);
        // The second save recreates the file without a file dialog or any message.
        QCOMPARE(fileBytes(target).left(4), QByteArray("Zlt2"));
        QVERIFY(dialogs->messages.isEmpty());
        form->project().Questions.Count = 1; // closing asks nothing
        form->pageStore().clearCanvas();
    }

    // File dialogs start where the author works: at home for a new project,
    // then in the project's folder, and for each kind of file where one was
    // last chosen; never in the program's working folder.
    void fileDialogsStartWhereTheAuthorWorks() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        ProjectFileCommands& commands = form->fileCommands();
        // The folder each file dialog opened in, taken from the most recent recorded dialog.
        const auto lastFolder = [&] { return dialogs->fileDialogs.last().folder; };
        // With two pages, open first asks about saving; No is answered, and the open dialog starts
        // at the user's home folder.
        form->project().Questions.Count = 2; // "Открыть..." asks to save first
        dialogs->answers.enqueue(Answer::No);
        commands.open();
        QCOMPARE(lastFolder(), QDir::homePath());
        form->project().Questions.Count = 1;

        const QDir projects(home.files());
        projects.mkpath(QStringLiteral("проекты"));
        // After a project is saved into "проекты", Save As starts in that folder.
        QVERIFY(commands.SaveProject(projects.filePath(QStringLiteral("проекты/тест")), false));
        commands.saveAs();
        QCOMPARE(lastFolder(), projects.filePath(QStringLiteral("проекты")));

        projects.mkpath(QStringLiteral("рисунки"));
        const QString png = projects.filePath(QStringLiteral("рисунки/схема.png"));
        QFile file(png);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(encoded(filled({4, 4}, Qt::blue), "png"));
        file.close();
        auto* picture = form->pageEditor().addComponent(
            createComponent(ComponentType::ImageLabel, &form->editorState()));
        form->editorState().setCurrentObject(picture);
        dialogs->fileAnswers.enqueue(png);
        // The first picture dialog starts in the project's folder; once a picture is chosen from
        // "рисунки", the next one starts there.
        QVERIFY(form->pageEditor().commands().run(EditorCommand::Load));
        QCOMPARE(lastFolder(), projects.filePath(QStringLiteral("проекты")));
        QVERIFY(form->pageEditor().commands().run(EditorCommand::Load));
        QCOMPARE(lastFolder(), projects.filePath(QStringLiteral("рисунки")));

        // Project files keep to their own folder.
        dialogs->fileAnswers.enqueue(QDir(home.files()).filePath(QStringLiteral("копия")));
        QVERIFY(commands.saveAs());
        QCOMPARE(lastFolder(), projects.filePath(QStringLiteral("проекты")));
        commands.open();
        QCOMPARE(lastFolder(), home.files());
        // Six dialogs in all: open, Save As, two picture loads, Save As and open.
        QCOMPARE(dialogs->fileDialogs.size(), 6);
    }

    void projectNamedOnTheCommandLine() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        const QString file = savedTwoPageProject(home, "из командной строки");
        // The project is named on the command line relative to the current folder; the form keeps
        // the full path in its file name.
        QDir::setCurrent(home.files());
        auto form = makeForm({QFileInfo(file).fileName()});
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(form->project().FileName, file);
        QCOMPARE(form->project().Questions.Count, 2);
        QCOMPARE(captionsOnCanvas(*form), QStringList({"Вопрос первый"}));
        // Reset before closing so the form asks nothing.
        form->project().Questions.Count = 1;
        form->pageStore().clearCanvas();
    }
};

QTEST_MAIN(TestProjectFileCommands)
#include "test_projectfilecommands.moc"
