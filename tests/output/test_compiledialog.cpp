/*
 * Tests the compile dialog and the command behind it on a main window built by the editor fixture,
 * with a scripted dialog service that answers file choosers and questions from queued answers.
 * Tests that compile point the command at a FakeProgramFolder, whose shell-script archiver logs
 * each run, so a test can read back which runs happened, in what order, and what the package held.
 * A successful compile runs the archiver with "a" and then "k", asks for a target file, delivers
 * it and shows a notice. A missing part or a failed run stops before the target is asked for, and
 * the dialog stays open. aFailedDeliveryKeepsTheOldFile drives PackageStaging directly under a
 * FileSizeLimit, so that writing the target fails part-way.
 */
#include "editor/editorfixture.h"

#include "filesizelimit.h"

#include "editor/window/mainactions.h"
#include "output/compiledialog.h"
#include "output/compilesettings.h"
#include "output/packagestaging.h"
#include "platform/gui/scripteddialogservice.h"
#include "project/files/cipher.h"
#include "project/files/projectarchive.h"

#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDirIterator>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace zl;
using namespace zl::test;

// Lets the data function put Answer values in a test column and QFETCH read them back.
Q_DECLARE_METATYPE(zl::Answer)

namespace {

// Message of a failed archiver run; the tests expect the archiver's error output appended after a
// newline.
const QString kCannotCompile = QStringLiteral("Невозможно откомпилировать проект!");
// Text of status panel 1 after a compile that delivers no file, whether it failed or was
// cancelled.
const QString kNotCompiled = QStringLiteral("Тест не скомпилирован");

// A program folder with stand-ins for the parts of a package. The archiver
// logs each run (its working directory, then its arguments), copies the
// package it is asked to add and appends a mark for each command to the
// module, so the test can tell what was run in which order.
class FakeProgramFolder {
public:
    // Lays out the parts a compile checks for: the module whose "MODULE\n" begins every compiled
    // file, an executable player script, a Runtime tree and four cursor files whose contents name
    // them, so the package copies can be compared.
    FakeProgramFolder() {
        QDir().mkpath(path("Compil"));
        QDir().mkpath(path("Cursors"));
        QDir().mkpath(path("record"));
        write("Compil/Compil.dll", "MODULE\n");
        writeProgram("Simulator", "#!/bin/sh\nexit 0\n");
        QDir().mkpath(path("Compil/Runtime/lib"));
        QDir().mkpath(path("Compil/Runtime/plugins/platforms"));
        write("Compil/Runtime/lib/libQt6Core.so.6", "library");
        write("Compil/Runtime/plugins/platforms/libqxcb.so", "plugin");
        for (const char* cursor : {"Checked.cur", "Hand.cur", "Number.cur", "Pointer.bmp"})
            write(QStringLiteral("Cursors/") + cursor, QByteArray("cursor ") + cursor);
        // With an empty failure, the script compares "$1" to '', which neither "a" nor "k" equals,
        // so every run succeeds.
        setArchiver("");
    }

    // `failure` is a command ("a" or "k") that fails, or empty.
    void setArchiver(const QByteArray& failure) {
        // The record folder is pasted into the script between single quotes, and every run appends
        // to the log there.
        const QByteArray record = QFile::encodeName(path("record"));
        // Each run appends its working directory and then each argument, one per line. For
        // example, "a -o+ -r -m0 X" adds 6 lines and "k X" adds 3, which gives the 9 lines the
        // tests expect. The "a" run snapshots the package and appends PACKAGE to its fifth
        // argument; any other command appends LOCKED to its second, so the module ends as
        // "MODULE\nPACKAGE\nLOCKED\n".
        writeProgram("Cryptext", "#!/bin/sh\n"
                                 "record='" +
                                     record +
                                     "'\n"
                                     "{ pwd; printf '%s\\n' \"$@\"; } >> \"$record/log\"\n"
                                     "if [ \"$1\" = '" +
                                     failure +
                                     "' ]; then echo 'disk full' >&2; exit 5; fi\n"
                                     "if [ \"$1\" = a ]; then\n"
                                     "  rm -rf \"$record/package\"; cp -r . \"$record/package\"\n"
                                     "  echo PACKAGE >> \"$5\"\n"
                                     "else\n"
                                     "  echo LOCKED >> \"$2\"\n"
                                     "fi\n");
    }

    // With no name, this is the root of the temporary folder, which is what setProgramFolder
    // receives.
    QString path(const QString& name = QString()) const {
        return name.isEmpty() ? m_folder.path() : m_folder.filePath(name);
    }
    // One entry per logged line, with empty lines dropped.
    QStringList log() const {
        return QString::fromUtf8(fileBytes(path("record/log"))).split('\n', Qt::SkipEmptyParts);
    }
    // A file as it was in the package when the "a" run copied it.
    QString package(const QString& name) const { return path("record/package/" + name); }

    // Creates no folders, so callers make the parent folder first, as the constructor does.
    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    // Owner read, write and execute only, so the scripts can be run by the compile.
    void writeProgram(const QString& name, const QByteArray& script) const {
        write(name, script);
        QFile::setPermissions(path(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private:
    // Removed with the object, so each test gets a fresh program folder.
    QTemporaryDir m_folder;
};

// Dereferences the first CompileCommand child of the window; the tests expect the form to have
// one.
CompileCommand& compileCommandOf(MainWindow& form) {
    return *form.findChild<CompileCommand*>();
}

// Finds a dialog widget by its object name; returns null when there is none.
template <typename T> T* field(CompileDialog* dialog, const char* name) {
    return dialog->findChild<T*>(QString::fromLatin1(name));
}

// Opens the file, lets the callback fill it, then saves it.
void writeSettings(const QString& file, const std::function<void(IniFile&)>& write) {
    IniFile ini(file);
    write(ini);
    ini.save();
}

// Left-over package folders in the user's temporary folder.
QStringList packageFolders(const MainWindow& form) {
    // Entries starting with "compil-", hidden ones included; an empty list means the compile
    // removed its staging folder.
    return QDir(form.folders().temporary).entryList({"compil-*"}, QDir::AllEntries | QDir::Hidden);
}

// Types the text key by key, letters beyond Latin-1 included.
void typeText(QWidget* widget, const QString& text) {
    // Each letter is sent as event text with Key_unknown, so the line edit takes it as typed text,
    // Cyrillic letters included, and any input filter of the field sees it.
    for (const QChar letter : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(letter), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(letter),
                            Qt::NoModifier);
    }
}

// The QFile permission flags as an int, so tests can mask single bits.
int permissionsOf(const QString& path) {
    return int(QFileInfo(path).permissions());
}

QString compiledNotice(const QString& file) {
    return QStringLiteral("Тест скомпилирован: ") + file;
}

// Stands in for the desktop's file manager: records the folders it is
// asked to show.
class FolderOpener : public QObject {
    Q_OBJECT
public:
    // Every URL passed to open, in order.
    QList<QUrl> opened;
public slots:
    // The slot name must match the "open" given to QDesktopServices::setUrlHandler.
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace

// Each test builds its own home, scripted dialogs and window, so no state carries from one test to
// the next.
class TestCompileDialog : public QObject {
    Q_OBJECT

private slots:
    // A stored name is shown in upper case and cut to 40 letters (45 become 40); with no name
    // stored, the field shows "COMP".
    void theDialogShowsTheStoredSettings_data() {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a stored name") << true << "КЛАСС 5"
                                       << "КЛАСС 5";
        QTest::newRow("stored in lower case") << true << "класс 5"
                                              << "КЛАСС 5";
        QTest::newRow("no name stored") << false << ""
                                        << "COMP";
        QTest::newRow("too long") << true << QString(45, QChar(u'Я')) << QString(40, QChar(u'Я'));
    }
    void theDialogShowsTheStoredSettings() {
        QFETCH(bool, stored);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        // Written after the form exists, so these checks need the dialog to read Config.INI when
        // it is shown. The name is stored enciphered.
        writeSettings(form->folders().config + "/Config.INI", [&](IniFile& ini) {
            if (stored)
                ini.writeString("TestGeneral", "CompName", encipherText(name));
            ini.writeString("Zelanto", "DataBaseDir", "/home/учитель/Результаты");
            ini.writeBool("TestGeneral", "SoundLimit", true);
            ini.writeBool("TestGeneral", "ShowWait", false);
        });
        CompileDialog* dialog = compileCommandOf(*form).showDialog();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Параметры компиляции"));
        // The dialog is modeless but stays above the editor window.
        QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!dialog->isModal());
        QCOMPARE(field<QLineEdit>(dialog, "Edit1")->text(), shown);
        QCOMPARE(field<QLineEdit>(dialog, "Edit2")->text(),
                 QStringLiteral("/home/учитель/Результаты"));
        QCOMPARE(
            qobject_cast<QGroupBox*>(field<QLineEdit>(dialog, "Edit2")->parentWidget())->title(),
            QStringLiteral(" Каталог результатов теста: "));
        // CheckBox2 follows SoundLimit and CheckBox4 follows ShowWait, as the keys written above
        // set them.
        QVERIFY(field<QCheckBox>(dialog, "CheckBox2")->isChecked());
        QVERIFY(!field<QCheckBox>(dialog, "CheckBox4")->isChecked());
    }

    void theComputerNameIsTypedInUpperCase() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        CompileDialog* dialog = compileCommandOf(*form).showDialog();
        auto* name = field<QLineEdit>(dialog, "Edit1");
        name->clear();
        // "кабинет 12 b" is 12 letters, so after upper-casing only the first 28 of the 40 x's fit
        // within the 40-letter limit.
        typeText(name, QStringLiteral("кабинет 12 b") + QString(40, QChar(u'x')));
        QCOMPARE(name->text(),
                 (QStringLiteral("КАБИНЕТ 12 B") + QString(40, QChar(u'X'))).left(40));
        QCOMPARE(dialog->settings().computerName.size(), 40);
    }

    void theFolderChooserFillsTheResultsFolder() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        CompileDialog* dialog = compileCommandOf(*form).showDialog();
        // Queued answer for the folder chooser that Button1 opens.
        dialogs->fileAnswers << "/srv/результаты";
        field<QPushButton>(dialog, "Button1")->click();
        QCOMPARE(dialogs->fileDialogs.last().kind, QStringLiteral("folder"));
        QCOMPARE(dialogs->fileDialogs.last().caption,
                 QStringLiteral("Укажите расположение каталога с результатами тестов"));
        // An empty field starts the chooser at home, a filled one at its folder.
        QCOMPARE(dialogs->fileDialogs.last().folder, QDir::homePath());
        QCOMPARE(field<QLineEdit>(dialog, "Edit2")->text(), QStringLiteral("/srv/результаты"));
        // The answer queue is now empty, so this chooser returns nothing.
        field<QPushButton>(dialog, "Button1")->click(); // cancelled: the text stays
        // The second chooser starts at the folder now in the field.
        QCOMPARE(dialogs->fileDialogs.last().folder, QStringLiteral("/srv/результаты"));
        QCOMPARE(field<QLineEdit>(dialog, "Edit2")->text(), QStringLiteral("/srv/результаты"));
    }

    // Triggering the menu action again raises the existing dialog and does not create a second
    // one.
    void oneDialogAtATime() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        form->actions().fileCompile->trigger();
        CompileDialog* first = compileCommandOf(*form).dialog();
        QVERIFY(first);
        form->actions().fileCompile->trigger();
        QCOMPARE(compileCommandOf(*form).dialog(), first);
        QCOMPARE(form->findChildren<CompileDialog*>().size(), 1);
    }

    void compilingBuildsThePackage() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        FakeProgramFolder program;
        auto form = makeForm();
        compileCommandOf(*form).setProgramFolder(program.path());
        placeLabel(*form, "Вопрос", {10, 10, 100, 30});
        const QString project = QDir(home.files()).filePath("Мой тест.zlt");
        // Saved first, so the test can check that compiling leaves the file, its name and the
        // window title untouched.
        QVERIFY(form->fileCommands().SaveProject(project, false));
        const QByteArray savedProject = fileBytes(project);
        // Recorded to check that the compile leaves the current folder where it was.
        const QString currentFolder = QDir::currentPath();

        CompileDialog* dialog = compileCommandOf(*form).showDialog();
        field<QLineEdit>(dialog, "Edit1")->setText("КЛАСС 5");
        field<QLineEdit>(dialog, "Edit2")->setText("/srv/результаты");
        field<QCheckBox>(dialog, "CheckBox2")->setChecked(true);
        field<QCheckBox>(dialog, "CheckBox4")->setChecked(true);
        const QString target = QDir(home.files()).filePath("Тест по физике");
        dialogs->fileAnswers << target;
        // BitBtn1 starts the compile; the queued target answers the save dialog.
        field<QPushButton>(dialog, "BitBtn1")->click();

        QCOMPARE(dialogs->texts(), QStringList{compiledNotice(target)});
        QCOMPARE(dialogs->messages[0].icon, MessageIcon::Information);
        QCOMPARE(dialogs->messages[0].buttons, MessageButtons::OkOpenFolder);
        QCOMPARE(dialogs->fileDialogs.last().filter, QStringLiteral("Тест (исполняемый файл) (*)"));
        QCOMPARE(dialogs->fileDialogs.last().folder, home.files());
        // The two archiver runs, in a private folder outside the program folder.
        const QStringList log = program.log();
        QCOMPARE(log.size(), 9);
        // First log line: the working directory of the "a" run, a Temp folder inside the staging
        // root, which sits directly in the user's temporary folder.
        const QString staging = log[0];
        QVERIFY(staging.endsWith("/Temp"));
        const QString root = QFileInfo(staging).absolutePath();
        QCOMPARE(QFileInfo(root).absolutePath(),
                 QFileInfo(form->folders().temporary).absoluteFilePath());
        QCOMPARE(log.mid(1, 5), QStringList({"a", "-o+", "-r", "-m0", root + "/Compil"}));
        QCOMPARE(log.mid(7), QStringList({"k", root + "/Compil"}));
        // The staging root is removed once the file has been delivered.
        QVERIFY(!QFileInfo::exists(root));
        QVERIFY(packageFolders(*form).isEmpty());
        // What the package held.
        QStringList files;
        QDirIterator it(program.path("record/package"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(program.path("record/package")).relativeFilePath(it.next());
        files.sort();
        QCOMPARE(
            files,
            QStringList({"Arh", "Config/Config.INI", "Cursors/Checked.cur", "Cursors/Hand.cur",
                         "Cursors/Number.cur", "Cursors/Pointer.bmp", "Runtime/lib/libQt6Core.so.6",
                         "Runtime/plugins/platforms/libqxcb.so", "Simulator", "Test.zlt"}));
        // The archiver itself travels in the package as Arh, still executable.
        QCOMPARE(fileBytes(program.package("Arh")), fileBytes(program.path("Cryptext")));
        QVERIFY(QFileInfo(program.package("Arh")).isExecutable());
        QVERIFY(QFileInfo(program.package("Simulator")).isExecutable());
        QCOMPARE(fileBytes(program.package("Cursors/Hand.cur")), QByteArray("cursor Hand.cur"));
        // The project is saved into the package as a complete archive, apart from the author's own
        // file.
        QCOMPARE(fileBytes(program.package("Test.zlt")).left(4), QByteArray("Zlt2"));
        QVERIFY(isCompleteArchive(program.package("Test.zlt")));
        const IniFile settings(program.package("Config/Config.INI"));
        QCOMPARE(settings.sections(), QStringList({"TestGeneral", "Zelanto"}));
        QCOMPARE(settings.keys("TestGeneral"),
                 QStringList({"CompName", "SoundLimit", "MenuFile", "SaveIni", "ShowWait"}));
        QCOMPARE(settings.readString("TestGeneral", "CompName"), encipherText("КЛАСС 5"));
        QCOMPARE(settings.readString("Zelanto", "DataBaseDir"), QStringLiteral("/srv/результаты"));
        // With both checkboxes set, all four flags read "1".
        for (const char* key : {"SoundLimit", "MenuFile", "SaveIni", "ShowWait"})
            QCOMPARE(settings.readString("TestGeneral", key), QStringLiteral("1"));
        // The compiled test under the name the author typed, runnable.
        QCOMPARE(fileBytes(target), QByteArray("MODULE\nPACKAGE\nLOCKED\n"));
        QVERIFY(QFileInfo(target).isExecutable());
        // 0x111 masks the execute bits for user, group and others; all three must be set.
        QCOMPARE(permissionsOf(target) & 0x111, 0x111);
        // The typed name is kept as it is; no ".exe" is added.
        QVERIFY(!QFileInfo::exists(target + ".exe"));
        // The author's project is as it was.
        QCOMPARE(form->project().FileName, project);
        QCOMPARE(form->windowTitle(), QStringLiteral("Зеланто - Мой тест.zlt"));
        QCOMPARE(fileBytes(project), savedProject);
        // Compile mode ends with the compile.
        QVERIFY(!form->fileCommands().compileMode());
        QCOMPARE(QDir::currentPath(), currentFolder);
        // The dialog has gone and its values wait for the next compile.
        QTRY_VERIFY(!compileCommandOf(*form).dialog());
        // The dialog values are kept in Config.INI for the next compile.
        const CompileSettings kept =
            readCompileSettings(IniFile(form->folders().config + "/Config.INI"));
        QCOMPARE(kept.computerName, QStringLiteral("КЛАСС 5"));
        QCOMPARE(kept.resultsFolder, QStringLiteral("/srv/результаты"));
        QVERIFY(kept.soundsOff);
        QVERIFY(kept.showLoading);
        // The results folder also becomes the editor's own database folder setting.
        QCOMPARE(form->settings().dataBaseDir, QStringLiteral("/srv/результаты"));
        QCOMPARE(field<QLineEdit>(compileCommandOf(*form).showDialog(), "Edit1")->text(),
                 QStringLiteral("КЛАСС 5"));
    }

    // status is the text of Label1 when the compile stops. It is empty when the archiver or the
    // module is missing, reads the copying step when the player is missing, and reads the
    // compiling text when an archiver run fails.
    void aMissingPartIsNamed_data() {
        const QString compiling =
            QStringLiteral("Компиляция проекта (процесс может занять несколько минут)...");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("failingCommand");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("status");
        QTest::newRow("archiver") << "Cryptext"
                                  << ""
                                  << "Внешний архиватор не найден!"
                                  << "";
        QTest::newRow("module") << "Compil/Compil.dll"
                                << ""
                                << "Не найден самораскрывающийся модуль!"
                                << "";
        QTest::newRow("player") << "Simulator"
                                << ""
                                << "Не найдена программа \"Vuruvuzo\" из комплекта \"Зеланто 2.0\"!"
                                << "Копирование архиватора...";
        // Failing "a" makes the script print "disk full" to standard error and exit with 5; the
        // message carries that output.
        QTest::newRow("adding fails") << ""
                                      << "a" << kCannotCompile + "\ndisk full" << compiling;
        QTest::newRow("locking fails") << ""
                                       << "k" << kCannotCompile + "\ndisk full" << compiling;
    }
    void aMissingPartIsNamed() {
        QFETCH(QString, missing);
        QFETCH(QString, failingCommand);
        QFETCH(QString, message);
        QFETCH(QString, status);
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        FakeProgramFolder program;
        // An empty column gives an empty failure, so every run succeeds.
        program.setArchiver(failingCommand.toLatin1());
        if (!missing.isEmpty())
            QVERIFY(QFile::remove(program.path(missing)));
        auto form = makeForm();
        compileCommandOf(*form).setProgramFolder(program.path());
        CompileDialog* dialog = compileCommandOf(*form).showDialog();
        // Queued but never used, since every failure here comes before the save dialog; the check
        // below shows it is still queued.
        dialogs->fileAnswers << QDir(home.files()).filePath("Тест");

        field<QPushButton>(dialog, "BitBtn1")->click();
        QCOMPARE(dialogs->texts(), QStringList({message}));
        QCOMPARE(dialogs->messages[0].icon, MessageIcon::Error);
        QCOMPARE(field<QLabel>(dialog, "Label1")->text(), status);
        QCOMPARE(form->statusPanel(1)->text(), kNotCompiled);
        QCOMPARE(dialogs->beeps, 1);
        // Nothing is asked or written; the author may mend it and try again.
        QCOMPARE(dialogs->fileAnswers.size(), 1);
        QVERIFY(!QFileInfo::exists(QDir(home.files()).filePath("Тест")));
        QVERIFY(packageFolders(*form).isEmpty());
        QVERIFY(!form->fileCommands().compileMode());
        QCOMPARE(compileCommandOf(*form).dialog(), dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(field<QPushButton>(dialog, "BitBtn1")->isVisible());
        // A failed compile stores none of the dialog values.
        QVERIFY(!QFileInfo::exists(form->folders().config + "/Config.INI") ||
                !IniFile(form->folders().config + "/Config.INI")
                     .valueExists("TestGeneral", "CompName"));
    }

    // "No" to the overwrite question asks for another name; "Yes" replaces
    // the file.
    void anExistingFileIsReplacedOnlyWhenTheAuthorAgrees() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        FakeProgramFolder program;
        auto form = makeForm();
        compileCommandOf(*form).setProgramFolder(program.path());
        const QString kept = QDir(home.files()).filePath("Старый тест");
        // An upper-case ".EXE" is kept as typed, and the file gets no second suffix.
        const QString replaced = QDir(home.files()).filePath("Тест.EXE");
        // Both old files are made without execute permission, so the check that the replaced one
        // is executable shows it was rewritten.
        for (const QString& file : {kept, replaced}) {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
            old.close();
            old.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        // The first name meets "No" and the save dialog opens again; the second meets "Yes".
        dialogs->fileAnswers << kept << replaced;
        dialogs->answers << Answer::No << Answer::Yes;
        field<QPushButton>(compileCommandOf(*form).showDialog(), "BitBtn1")->click();

        auto question = [](const QString& file) {
            return "Файл под именем " + file + " уже существует, перезаписать?";
        };
        QCOMPARE(dialogs->texts(),
                 QStringList({question(kept), question(replaced), compiledNotice(replaced)}));
        QCOMPARE(dialogs->messages[0].buttons, MessageButtons::YesNo);
        QCOMPARE(dialogs->fileDialogs.size(), 2);
        QCOMPARE(fileBytes(kept), QByteArray("old"));
        QCOMPARE(fileBytes(replaced), QByteArray("MODULE\nPACKAGE\nLOCKED\n"));
        QVERIFY(QFileInfo(replaced).isExecutable());
        QVERIFY(!QFileInfo::exists(replaced + ".exe"));
        // Only the two files remain: no temporary file is left beside the target.
        QCOMPARE(QDir(home.files()).entryList(QDir::Files | QDir::Hidden).size(), 2);
        QVERIFY(packageFolders(*form).isEmpty());
    }

    void theCompiledTestsFolderOpensWhenAsked_data() {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("opener");
        QTest::addColumn<bool>("opened");
        // Ok opens nothing; OpenFolder opens the target's folder through the handler. Without a
        // handler, this row expects the open to fail and the failure to be reported.
        QTest::newRow("ОК") << Answer::Ok << true << false;
        QTest::newRow("open the folder") << Answer::OpenFolder << true << true;
        QTest::newRow("no file manager") << Answer::OpenFolder << false << false;
    }
    void theCompiledTestsFolderOpensWhenAsked() {
        QFETCH(Answer, answer);
        QFETCH(bool, opener);
        QFETCH(bool, opened);
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        FakeProgramFolder program;
        FolderOpener files;
        if (opener)
            QDesktopServices::setUrlHandler("file", &files, "open");
        auto form = makeForm();
        compileCommandOf(*form).setProgramFolder(program.path());
        const QString target = QDir(home.files()).filePath("Тест");
        dialogs->fileAnswers << target;
        dialogs->answers << answer;
        field<QPushButton>(compileCommandOf(*form).showDialog(), "BitBtn1")->click();
        // Unset before the checks, because a failing QCOMPARE returns early and would otherwise
        // leave the handler pointing at a destroyed object.
        QDesktopServices::unsetUrlHandler("file");
        QCOMPARE(files.opened,
                 opened ? QList<QUrl>{QUrl::fromLocalFile(home.files())} : QList<QUrl>());
        QStringList expected{compiledNotice(target)};
        if (answer == Answer::OpenFolder && !opener)
            expected << "Не удалось открыть папку " + home.files();
        QCOMPARE(dialogs->texts(), expected);
    }

    // An empty results folder is shown greyed as where the player writes
    // results on the respondent's computer; nothing of it is stored.
    void anEmptyResultsFolderShowsThePlayersDefault() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        auto* folder = field<QLineEdit>(compileCommandOf(*form).showDialog(), "Edit2");
        QVERIFY(folder->text().isEmpty());
        QCOMPARE(folder->placeholderText(),
                 QStringLiteral("По умолчанию: ~/.local/share/zelanto/results"));
        QVERIFY(compileCommandOf(*form).dialog()->settings().resultsFolder.isEmpty());
    }

    // Nothing is queued for the save dialog, so it is cancelled after both archiver runs (9 log
    // lines) and before any message.
    void cancellingTheSaveDialogDiscardsTheCompiledTest() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        FakeProgramFolder program;
        auto form = makeForm();
        compileCommandOf(*form).setProgramFolder(program.path());
        field<QPushButton>(compileCommandOf(*form).showDialog(), "BitBtn1")->click();
        QCOMPARE(program.log().size(), 9);
        QCOMPARE(dialogs->fileDialogs.size(), 1);
        QCOMPARE(dialogs->messages.size(), 0);
        QVERIFY(packageFolders(*form).isEmpty());
        QVERIFY(QDir(home.files()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QTRY_VERIFY(!compileCommandOf(*form).dialog());
        QCOMPARE(form->statusPanel(1)->text(), kNotCompiled);
        // The unsaved project keeps no file name and keeps the untitled window title.
        QVERIFY(form->project().FileName.isEmpty());
        QCOMPARE(form->windowTitle(), QStringLiteral("Зеланто - Конструктор"));
    }

    // The compiled file goes beside the target under a temporary name and is
    // renamed over it: a copy that fails half-way leaves the old file whole.
    void aFailedDeliveryKeepsTheOldFile() {
        QTemporaryDir temporary;
        QTemporaryDir target;
        // Staging with only the temporary folder given, enough for compiledFile and deliver.
        PackageStaging staging(QString(), temporary.path(), QString());
        {
            QFile compiled(staging.compiledFile());
            QVERIFY(compiled.open(QIODevice::WriteOnly));
            // 300000 bytes, three times the limit set below, so the copy stops part-way through.
            compiled.write(QByteArray(300000, 'x'));
        }
        const QString file = target.filePath("Тест");
        {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old test");
        }
        QString failure;
        {
            // The limit holds for the whole process only while this block runs.
            FileSizeLimit limit(100000);
            // Without this check, a failed setrlimit would let the test pass without any limit in
            // force.
            QVERIFY(limit.active());
            failure = staging.deliver(file);
        }
        QVERIFY(failure.startsWith("Не удалось записать файл " + file + ": "));
        QCOMPARE(fileBytes(file), QByteArray("old test"));
        // The partly written temporary file is gone; only the old file is left.
        QCOMPARE(QDir(target.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"Тест"}));

        // The compiled file survives the failed delivery, so a second try without the limit
        // succeeds.
        QVERIFY(staging.deliver(file).isEmpty());
        QCOMPARE(fileBytes(file).size(), 300000);
        QVERIFY(QFileInfo(file).isExecutable());
    }

    void aFailedDeliveryShowsOkAgain() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        FakeProgramFolder program;
        auto form = makeForm();
        compileCommandOf(*form).setProgramFolder(program.path());
        // A folder that does not exist, so packaging succeeds and only the delivery fails.
        const QString target = QDir(home.files()).filePath("нет такой папки/Тест");
        dialogs->fileAnswers << target;
        CompileDialog* dialog = compileCommandOf(*form).showDialog();
        field<QPushButton>(dialog, "BitBtn1")->click();
        // The only message is the failure; no compiled notice is shown.
        QCOMPARE(dialogs->messages.size(), 1);
        QVERIFY(dialogs->messages[0].text.startsWith("Не удалось записать файл " + target + ": "));
        QVERIFY(field<QPushButton>(dialog, "BitBtn1")->isVisible());
        QVERIFY(dialog->isVisible());
        QVERIFY(packageFolders(*form).isEmpty());
    }
};

QTEST_MAIN(TestCompileDialog)
#include "test_compiledialog.moc"
