/*
 * Tests how a starting editor finds working directories left by editors that ended without their
 * shutdown, offers the newest for recovery, and how a running editor keeps its own directory
 * locked, noted and autosaved. The helpers build such a leftover directory: they make a form,
 * write its pages and settings, destroy the form without its shutdown, then write a lock naming a
 * child process that has already exited and a ".project" note naming the project file. Each test
 * starts a fresh form inside a ScriptedDialogService scope, whose queued answers reply to its
 * questions in order and whose recorded messages the test checks afterwards.
 */
#include "editorfixture.h"
#include "testfiles.h"

#include "editor/pages/crashrecovery.h"
#include "editor/pages/pageautosave.h"
#include "editor/window/mainactions.h"
#include "platform/gui/scripteddialogservice.h"
#include "platform/workingdirectorylock.h"
#include "project/files/pagefolders.h"

#include <QLockFile>

#include <sys/wait.h>
#include <unistd.h>

using namespace zl;
using namespace zl::test;
using namespace std::chrono_literals;

namespace {

// Converted once so it can be compared with the QString texts that the dialog service records.
const QString kRecovery = QString::fromUtf16(kRecoveryQuestion);
// The question asked before a project with unsaved changes is closed or replaced, checked both on
// close and on "Создать".
const QString kSaveQuestion = QStringLiteral("Сохранить текущий проект?");

// The id of a process that has ended.
qint64 endedProcessId() {
    // A child that exits at once and is reaped gives an id that, right after waitpid, belongs to
    // no running process, so a lock naming it looks stale; _exit keeps the child from running the
    // test process's exit handlers.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    // Returns 0 when fork fails or waitpid does not reap that child, so callers treat a
    // non-positive id as failure.
    return child > 0 && ::waitpid(child, &status, 0) == child ? child : 0;
}

// A lock in the form QLockFile writes: process id, program name, host name.
bool writeLock(const QString& folder, qint64 pid) {
    // The three newline-separated fields are the layout QLockFile::getLockInfo reads back; this
    // machine's host name makes the lock count as local, so its process id is the part that
    // decides whether it is stale.
    const QByteArray lock =
        QByteArray::number(pid) + "\nEditor\n" + QSysInfo::machineHostName().toUtf8() + '\n';
    return writeFile(workingDirectoryLockFile(folder), lock);
}

// The working directory of an editor that was killed while it held the
// project of `projectFile`: one label on page 1, and, when `secondCaption`
// is given, a second page written after it with a label of that caption.
QString crashedEditor(const QString& caption, const QString& projectFile,
                      const QString& secondCaption = QString()) {
    // The new form makes and locks its own working directory; pages and settings are written by
    // hand below because the form is later destroyed without any save.
    FormPtr form = makeForm();
    placeLabel(*form, caption, QRect(10, 10, 200, 30));
    if (!secondCaption.isEmpty()) {
        // Adding a page makes it current, so the second label lands on page 2 and SavePage below
        // writes page 2.
        form->actions().addPage->trigger();
        placeLabel(*form, secondCaption, QRect(20, 40, 200, 30));
    }
    // Only the current page is saved here; the first page's file was written when the second page
    // was added.
    form->pageStore().SavePage(form->project().CurrentPage);
    form->fileCommands().writeProjectSettingsFile();
    const QString folder = form->workingDirectory();
    if (!secondCaption.isEmpty()) {
        // Page 1 was written when page 2 was added: surely earlier.
        QFile first(PageFolders(folder).pageFileOf(1));
        // The file is opened so that setFileTime can act on it; moving page 1's time back 60
        // seconds leaves page 2 as the newest page file, the page the recovery test expects to see
        // shown.
        first.open(QIODevice::ReadWrite);
        first.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                          QFileDevice::FileModificationTime);
    }
    // Closed without its shutdown, the editor leaves the folder, unlocked.
    delete form.release();
    // Any failure here returns an empty string, which each caller checks with QVERIFY before using
    // the folder.
    const qint64 pid = endedProcessId();
    // The note sits beside the folder, at the folder's path plus ".project", not inside it; an
    // empty projectFile writes an empty note.
    if (pid <= 0 || !writeLock(folder, pid) ||
        !writeFile(folder + QStringLiteral(".project"), projectFile.toUtf8()))
        return QString();
    return folder;
}

// The parent folder in which working directories are made and which lockedWorkingDirectories
// scans.
QString userTemporaryFolder() {
    return temporaryFolder().path;
}

// Counts only messages with exactly this text, so a test can require the recovery question once or
// not at all whatever else was shown.
int questionsAsked(const ScriptedDialogService& dialogs, const QString& text) {
    return int(std::count_if(dialogs.messages.begin(), dialogs.messages.end(),
                             [&](const auto& message) { return message.text == text; }));
}

// The kinds of folder set up before the editor starts in the data-driven test; only EndedEditor is
// expected to be offered.
enum class Folder { EndedEditor, OwnLock, SecondEditor, NoLock, OtherName, UnreadableLock };

} // namespace

// Registers Folder with QMetaType so it can be the type of a QTest data column.
Q_DECLARE_METATYPE(Folder)

class TestCrashRecovery : public QObject {
    Q_OBJECT

private slots:
    void recoveredProjectShowsItsLastWrittenPage();
    void onlyFoldersOfEndedEditorsAreOffered_data();
    void onlyFoldersOfEndedEditorsAreOffered();
    void theNewestIsOfferedFirstAndTheRestWait();
    void anEditorThatWroteNothingLeftNothingToOffer();
    void lockNamesTheEditorAndItsProject();
    void editsReachThePageFileOnceAfterTheDelay();
    void projectSettingsFollowTheEdits();
};

// A crashed project of two pages is recovered: the newest page is shown, the project file name
// comes from the note, and the folder becomes this editor's.
void TestCrashRecovery::recoveredProjectShowsItsLastWrittenPage() {
    EditorHome home;
    const QString projectFile = QDir(home.files()).filePath(QStringLiteral("Мост.zlt"));
    const QString crashed =
        crashedEditor(QStringLiteral("Первая страница"), projectFile, QStringLiteral("Про мост"));
    QVERIFY(!crashed.isEmpty());

    ScriptedDialogService::Scope dialogs;
    // Consumed in order: Yes accepts the recovery, and Cancel later refuses the save question, so
    // the close below fails and the form stays.
    dialogs->answers << Answer::Yes << Answer::Cancel;
    FormPtr form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));

    QCOMPARE(dialogs->texts(), QStringList{kRecovery});
    QCOMPARE(form->workingDirectory(), crashed);
    // Two questions with page 2 current show that both page files were read and the newest written
    // page is the one shown.
    QCOMPARE(form->project().Questions.Count, 2);
    QCOMPARE(form->project().CurrentPage, 2);
    QCOMPARE(captionsOnCanvas(*form), QStringList{QStringLiteral("Про мост")});
    QCOMPARE(form->project().FileName, projectFile);
    QVERIFY(form->windowTitle().contains(QStringLiteral("Мост.zlt")));
    // A recovered project is not what its file holds, so it counts as changed.
    QVERIFY(form->hasChanges());
    // The recovered folder is this editor's now.
    QLockFile lock(workingDirectoryLockFile(crashed));
    qint64 pid = 0;
    // getLockInfo reads the process id from the lock file; matching getpid shows the new editor
    // rewrote the lock with its own id.
    QVERIFY(lock.getLockInfo(&pid, nullptr, nullptr));
    QCOMPARE(pid, qint64(::getpid()));

    // Closing asks to save what no file holds yet.
    QVERIFY(!form->close());
    QCOMPARE(dialogs->texts(), (QStringList{kRecovery, kSaveQuestion}));
}

// One row per kind of folder, with whether the editor is expected to ask the recovery question
// about it.
void TestCrashRecovery::onlyFoldersOfEndedEditorsAreOffered_data() {
    QTest::addColumn<Folder>("folder");
    QTest::addColumn<bool>("offered");
    QTest::newRow("its editor was killed") << Folder::EndedEditor << true;
    QTest::newRow("this process holds it") << Folder::OwnLock << false;
    QTest::newRow("another editor's") << Folder::SecondEditor << false;
    QTest::newRow("no lock: an older editor's") << Folder::NoLock << false;
    QTest::newRow("not a working directory's name") << Folder::OtherName << false;
    QTest::newRow("a lock that names no process") << Folder::UnreadableLock << false;
}

// Answered No, an offered folder goes with its lock; every other one stays
// as it was.
void TestCrashRecovery::onlyFoldersOfEndedEditorsAreOffered() {
    QFETCH(Folder, folder);
    QFETCH(bool, offered);
    EditorHome home;
    const QString temporary = userTemporaryFolder();
    // The default folder for rows that make a bare folder: under the user's temporary folder and
    // named like a working directory, so the lock alone decides.
    QString path = QDir(temporary).filePath(QStringLiteral("~1234567"));
    std::unique_ptr<WorkingDirectoryLock> held;
    FormPtr second;
    switch (folder) {
    case Folder::EndedEditor:
        path = crashedEditor(QStringLiteral("Надпись"), QString());
        break;
    case Folder::OwnLock:
        QVERIFY(QDir().mkpath(path));
        // Locked by this very process, so the lock names a running process.
        held = WorkingDirectoryLock::claim(path);
        QVERIFY(held);
        break;
    case Folder::SecondEditor:
        second = makeForm();
        // A second form in this process keeps its own folder locked while the tested form starts.
        path = second->workingDirectory();
        break;
    case Folder::NoLock:
        QVERIFY(QDir().mkpath(path));
        break;
    case Folder::OtherName:
        // The same parent, but a name one digit shorter; even with a lock of an ended process it
        // is expected to be left as it is.
        path = QDir(temporary).filePath(QStringLiteral("~123456"));
        QVERIFY(QDir().mkpath(path));
        QVERIFY(writeLock(path, endedProcessId()));
        break;
    case Folder::UnreadableLock:
        QVERIFY(QDir().mkpath(path));
        QVERIFY(writeFile(workingDirectoryLockFile(path), "not a lock\n"));
        break;
    }
    QVERIFY(!path.isEmpty());
    // Recorded before the editor starts, so the last check can require that a folder not offered
    // keeps exactly the lock it had.
    const bool locked = QFileInfo::exists(workingDirectoryLockFile(path));

    ScriptedDialogService::Scope dialogs;
    // One answer only: if the question comes, No refuses the recovery.
    dialogs->answers << Answer::No;
    FormPtr form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));

    QCOMPARE(questionsAsked(*dialogs, kRecovery), offered ? 1 : 0);
    // A refused folder is removed; every other kind stays a directory.
    QCOMPARE(QFileInfo(path).isDir(), !offered);
    QCOMPARE(QFileInfo::exists(workingDirectoryLockFile(path)), locked && !offered);
    // Whatever the row, the new editor works in a fresh folder of its own.
    QVERIFY(form->workingDirectory() != path);
    QVERIFY(!form->hasChanges());
}

// Killed before anything of an unnamed project was written, an editor's
// folder is removed without a question.
void TestCrashRecovery::anEditorThatWroteNothingLeftNothingToOffer() {
    EditorHome home;
    QString folder;
    {
        // A form that neither saved a page nor named a project.
        FormPtr form = makeForm();
        folder = form->workingDirectory();
        delete form.release(); // without its shutdown
    }
    const qint64 pid = endedProcessId();
    QVERIFY(pid > 0 && writeLock(folder, pid));
    // An empty note: no project file was named.
    QVERIFY(writeFile(folder + QStringLiteral(".project"), QByteArray()));

    // No answers are queued; the count below requires that the recovery question is never asked.
    ScriptedDialogService::Scope dialogs;
    FormPtr form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(questionsAsked(*dialogs, kRecovery), 0);
    // Folder, lock and note are all removed.
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(!QFileInfo::exists(workingDirectoryLockFile(folder)));
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral(".project")));
}

void TestCrashRecovery::theNewestIsOfferedFirstAndTheRestWait() {
    EditorHome home;
    // Two crashed folders made moments apart, each naming its own project file.
    const QString older = crashedEditor(QStringLiteral("Старый"), QStringLiteral("/старый.zlt"));
    const QString newer = crashedEditor(QStringLiteral("Новый"), QStringLiteral("/новый.zlt"));
    QVERIFY(!older.isEmpty() && !newer.isEmpty());
    // The lock's modification time is set ten minutes back, so in the test the other folder counts
    // as the newer and is offered first.
    QFile olderLock(workingDirectoryLockFile(older));
    QVERIFY(olderLock.open(QIODevice::ReadWrite));
    QVERIFY(olderLock.setFileTime(QDateTime::currentDateTime().addSecs(-600),
                                  QFileDevice::FileModificationTime));

    ScriptedDialogService::Scope dialogs;
    // One Yes: the first folder offered is recovered, and the texts check below shows no second
    // question came.
    dialogs->answers << Answer::Yes;
    FormPtr form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));

    QCOMPARE(dialogs->texts(), QStringList{kRecovery});
    QCOMPARE(captionsOnCanvas(*form), QStringList{QStringLiteral("Новый")});
    QCOMPARE(form->project().FileName, QStringLiteral("/новый.zlt"));
    // The older one waits, still offered to the next start.
    QVERIFY(QFileInfo(older).isDir());
    // Newest first: the recovered folder is now locked by this editor, the older one still by the
    // ended process.
    QCOMPARE(lockedWorkingDirectories(userTemporaryFolder()), (QStringList{newer, older}));
    QVERIFY(QFileInfo::exists(workingDirectoryLockFile(older)));
}

// A running editor's folder carries its lock and a note of its project; "Создать" replaces the
// folder and closing removes it.
void TestCrashRecovery::lockNamesTheEditorAndItsProject() {
    EditorHome home;
    FormPtr form = makeForm();
    const QString first = form->workingDirectory();
    const QString note = first + QStringLiteral(".project");
    QLockFile lock(workingDirectoryLockFile(first));
    qint64 pid = 0;
    QVERIFY(lock.getLockInfo(&pid, nullptr, nullptr));
    QCOMPARE(pid, qint64(::getpid()));
    // The note is empty while the project has no file.
    QCOMPARE(fileBytes(note), QByteArray());

    const QString file = QDir(home.files()).filePath(QStringLiteral("Тест.zlt"));
    form->setProjectFile(file);
    // Naming the project file rewrites the note at once, holding the path as UTF-8.
    QCOMPARE(QString::fromUtf8(fileBytes(note)), file);
    // Unsaved changes make newTest ask the save question.
    form->markUnsaved();
    QVERIFY(form->hasChanges());

    // "Создать" starts a folder of its own, locked, with no project named.
    ScriptedDialogService::Scope dialogs;
    // No discards the changes without saving them.
    dialogs->answers << Answer::No;
    form->newTest();
    QCOMPARE(dialogs->texts(), QStringList{kSaveQuestion});
    QVERIFY(!form->hasChanges());
    const QString second = form->workingDirectory();
    QVERIFY(second != first);
    // The first folder, its lock and its note all go when the new test starts.
    QVERIFY(!QFileInfo::exists(first));
    QVERIFY(!QFileInfo::exists(workingDirectoryLockFile(first)));
    QVERIFY(!QFileInfo::exists(note));
    QVERIFY(QFileInfo::exists(workingDirectoryLockFile(second)));

    // Closing the editor leaves neither folder nor lock.
    form->close();
    QVERIFY(!QFileInfo::exists(second));
    QVERIFY(!QFileInfo::exists(workingDirectoryLockFile(second)));
    QVERIFY(!QFileInfo::exists(second + QStringLiteral(".project")));
}

// Autosave waits the delay from the first edit, is not pushed back by later edits, and writes the
// page once.
void TestCrashRecovery::editsReachThePageFileOnceAfterTheDelay() {
    EditorHome home;
    FormPtr form = makeForm();
    // Long enough to place the waits below clearly: edits at 0 and 300 ms, the check at 750 ms.
    const auto delay = 600ms;
    form->autosave().setDelay(delay);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QString pageFile = PageFolders(form->workingDirectory()).pageFileOf(1);
    QVERIFY(!QFileInfo::exists(pageFile));

    TTextLabel* label = placeLabel(*form, QStringLiteral("Первая"), QRect(10, 10, 200, 30));
    // A selection, so the later check can show that the write left the editor's state alone.
    label->setSelect(true);
    QTest::qWait(int(delay.count() / 2));
    placeLabel(*form, QStringLiteral("Вторая"), QRect(10, 50, 200, 30));
    // 300 ms in, after a second edit, nothing has been written yet.
    QVERIFY(!QFileInfo::exists(pageFile));

    // Written within the delay of the first edit, with both edits in it.
    QTest::qWait(int(delay.count() / 4 * 3));
    // Equal to what the page store makes for page 1 now, so both labels are in the file.
    QCOMPARE(fileBytes(pageFile), form->pageStore().pageDocument(1).structIni.toBytes());
    const QDateTime written = QFileInfo(pageFile).lastModified();
    // The author was not disturbed: the selection stays, no box was shown.
    QVERIFY(label->select());
    // Another 1200 ms without edits; an unchanged modification time shows there was no second
    // write.
    QTest::qWait(int(delay.count() * 2));
    QCOMPARE(QFileInfo(pageFile).lastModified(), written);
}

// The project settings file in the working directory is rewritten after edits, so its page count
// follows the project.
void TestCrashRecovery::projectSettingsFollowTheEdits() {
    EditorHome home;
    FormPtr form = makeForm();
    // A short delay keeps the wait below short.
    form->autosave().setDelay(100ms);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QString config = QDir(form->workingDirectory()).filePath(QStringLiteral("config.ini"));
    form->actions().addPage->trigger();
    placeLabel(*form, QStringLiteral("Вторая страница"), QRect(10, 10, 200, 30));
    // QTRY_COMPARE polls until General/Count reads 2, with 0 used while the key cannot be read.
    QTRY_COMPARE(IniFile(config).readInteger(QStringLiteral("General"), QStringLiteral("Count"), 0),
                 2);
}

// QTEST_MAIN builds main, which creates the application and runs each private slot; the moc
// include is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestCrashRecovery)
#include "test_crashrecovery.moc"
