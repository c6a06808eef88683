/*
 * Tests the recent-projects list. Saving through the form's file commands puts the path at the
 * head of the "MenuRecent" menu and of Recent.ini in the form's config folder. A fresh form reads
 * the same list back. Helpers turn bare names into .zlt paths under the fixture's files folder, so
 * expected lists are written as names. Other cases cover a stored file with blanks and extra keys,
 * deleted project files, compile-mode saves, where the list is written, and choosing an item whose
 * save question is answered from the scripted dialog service's queues.
 */
#include "editor/editorfixture.h"

#include "editor/pages/pagemanager.h"
#include "platform/gui/scripteddialogservice.h"
#include "project/files/projectarchive.h"
#include "shell/recentmenu.h"
#include "shell/recentprojects.h"

#include <QMenu>
#include <QMenuBar>

using namespace zl;
using namespace zl::test;

// Registers Answer as a metatype so QList<Answer> can be a QTest data column in
// choosingAnItem_data.
Q_DECLARE_METATYPE(zl::Answer)

namespace {

// Finds the menu by object name anywhere under the menu bar, not only among its direct children.
QMenu* recentMenu(MainWindow& form) {
    return form.menuBar()->findChild<QMenu*>(QStringLiteral("MenuRecent"));
}

QStringList menuPaths(MainWindow& form) {
    QStringList paths;
    for (const QAction* item : recentMenu(form)->actions())
        paths << item->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
    return paths;
}

QString projectPath(const EditorHome& home, const QString& name) {
    // For example, name "a" gives "<files folder>/a.zlt".
    return QDir(home.files()).filePath(name + QStringLiteral(".zlt"));
}

// Saves the form's project under each name in turn, as "Сохранить как" does.
void saveUnder(MainWindow& form, const EditorHome& home, const QStringList& names) {
    for (const QString& name : names)
        QVERIFY2(form.fileCommands().SaveProject(projectPath(home, name), true), qPrintable(name));
}

QStringList pathsOf(const EditorHome& home, const QStringList& names) {
    QStringList paths;
    for (const QString& name : names)
        paths << projectPath(home, name);
    return paths;
}

QString recentFile(MainWindow& form) {
    // The list file sits in whatever folder the form picked as config, which
    // listWrittenToTheSettingsFolder pins to the user's settings folder.
    return QDir(form.folders().config).filePath(QStringLiteral("Recent.ini"));
}

} // namespace

class TestRecentProjects : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the names saved in order and the menu expected afterwards, newest first.
    // Re-saving a listed path moves it to the top without a duplicate, and the list holds five.
    void savesFillTheMenu_data() {
        QTest::addColumn<QStringList>("saved");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("one") << QStringList{"a"} << QStringList{"a"};
        QTest::newRow("same project twice") << QStringList{"a", "a"} << QStringList{"a"};
        QTest::newRow("newest first") << QStringList{"a", "b", "c"} << QStringList{"c", "b", "a"};
        QTest::newRow("six projects keep the five newest")
            << QStringList{"a", "b", "c", "d", "e", "f"} << QStringList{"f", "e", "d", "c", "b"};
        QTest::newRow("a middle one moves up, the fifth stays")
            << QStringList{"a", "b", "c", "d", "e", "c"} << QStringList{"c", "e", "d", "b", "a"};
        QTest::newRow("the last one moves up")
            << QStringList{"a", "b", "c", "d", "e", "a"} << QStringList{"a", "e", "d", "c", "b"};
        QTest::newRow("names with an ampersand")
            << QStringList{"Тест & ответы", "b"} << QStringList{"b", "Тест & ответы"};
    }

    void savesFillTheMenu() {
        QFETCH(QStringList, saved);
        QFETCH(QStringList, shown);
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        // A form with no stored list starts with the recent menu disabled. It is enabled once an
        // entry exists.
        QVERIFY(!recentMenu(*form)->isEnabled());
        saveUnder(*form, home, saved);
        QCOMPARE(menuPaths(*form), pathsOf(home, shown));
        QVERIFY(recentMenu(*form)->isEnabled());
        // Reading Recent.ini directly checks that the file holds the same order as the menu.
        QCOMPARE(RecentProjects(recentFile(*form)).entries(), pathsOf(home, shown));
        // The next start shows the same list.
        auto next = makeForm();
        QCOMPARE(menuPaths(*next), pathsOf(home, shown));
        // None of the saves may raise a message.
        QCOMPARE(dialogs->messages.size(), 0);
    }

    // The file as an older editor may have left it: blanks and more keys
    // than the count; the list closes the ranks when a project is added.
    void storedGapsClose() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Recent.ini"));
        IniFile ini(file);
        ini.writeInteger("Editor", "Count", 4);
        ini.writeString("Editor", "1", "/p/a.zlt");
        // A blank value at rank 2 is skipped on reading.
        ini.writeString("Editor", "2", "");
        ini.writeString("Editor", "3", "/p/b.zlt");
        ini.writeString("Editor", "4", "/p/c.zlt");
        // Key 5 lies past Count=4 and is not read.
        ini.writeString("Editor", "5", "/p/beyond the count.zlt");
        QVERIFY(ini.save());
        RecentProjects list(file);
        QCOMPARE(list.entries(), QStringList({"/p/a.zlt", "/p/b.zlt", "/p/c.zlt"}));
        QVERIFY(list.add("/p/b.zlt"));
        QCOMPARE(list.entries(), QStringList({"/p/b.zlt", "/p/a.zlt", "/p/c.zlt"}));
        const IniFile saved(file);
        // After the add, the file holds Count and ranks 1 to 3 only. The blank and key 5 are gone,
        // and b, a, c sit in consecutive ranks.
        QCOMPARE(saved.keys("Editor"), QStringList({"Count", "1", "2", "3"}));
    }

    // A project whose file was deleted is left out of the menu but kept in
    // the list, in case its disk comes back.
    void deletedFileNotShown() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        saveUnder(*form, home, {"a", "b", "c"});
        // The file goes after the saves, so Recent.ini still names b.
        QVERIFY(QFile::remove(projectPath(home, "b")));
        auto next = makeForm();
        QCOMPARE(menuPaths(*next), pathsOf(home, {"c", "a"}));
        // The stored list keeps b between c and a; only the menu skips it.
        QCOMPARE(RecentProjects(recentFile(*next)).entries(), pathsOf(home, {"c", "b", "a"}));
    }

    // The package a compile writes is no project of the author's.
    void compileSaveNotListed() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        saveUnder(*form, home, {"a"});
        // Compile mode is on only around the second save and off again before the check.
        form->fileCommands().setCompileMode(true);
        saveUnder(*form, home, {"package"});
        form->fileCommands().setCompileMode(false);
        // Only a shows: the save made in compile mode never entered the list.
        QCOMPARE(menuPaths(*form), pathsOf(home, {"a"}));
    }

    // The list belongs to the user's settings folder, wherever that is: a
    // program directory that cannot hold settings gets none.
    void listWrittenToTheSettingsFolder() {
        QTemporaryDir program;
        QTemporaryDir userConfig;
        QTemporaryDir runtime;
        QTemporaryDir data;
        QTemporaryDir files;
        // The program directory and the XDG data, config and runtime folders all point at
        // temporary dirs, so the test touches no real user folders.
        qputenv("ZELANTO_HOME", program.path().toUtf8());
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", userConfig.path().toUtf8());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        QFile blocker(program.filePath(QStringLiteral("Config")));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder would go
        blocker.close();
        // The user's settings folder is taken as zelanto/Config under XDG_CONFIG_HOME.
        const QString settings = userConfig.filePath(QStringLiteral("zelanto/Config"));
        QDir().mkpath(settings);
        // A Config.INI with Version 2 is placed in that folder before the form starts.
        IniFile ini(settings + QStringLiteral("/Config.INI"));
        ini.writeInteger("Zelanto", "Version", 2);
        QVERIFY(ini.save());

        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        // The form must choose the user's folder, since the program directory's "Config" is a
        // plain file.
        QCOMPARE(form->folders().config, settings);
        const QString project = files.filePath(QStringLiteral("a.zlt"));
        QVERIFY(form->fileCommands().SaveProject(project, true));
        QCOMPARE(RecentProjects(settings + QStringLiteral("/Recent.ini")).entries(),
                 QStringList{project});
        // The program directory still holds only the blocker, so nothing was written there.
        QCOMPARE(QDir(program.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"Config"});
        QCOMPARE(dialogs->messages.size(), 0);
    }

    // Columns: whether the canvas has unsaved changes, the answers queued for the save question,
    // whether saving the current project fails, whether the chosen project ends up open, and the
    // expected starting texts of the messages, in order.
    void choosingAnItem_data() {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<bool>("saveFails");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QStringList>("texts");

        const QString question = QStringLiteral("Сохранить текущий проект?");
        QTest::newRow("nothing to save")
            << false << QList<Answer>{} << false << true << QStringList{};
        QTest::newRow("no") << true << QList<Answer>{Answer::No} << false << true
                            << QStringList{question};
        QTest::newRow("cancel") << true << QList<Answer>{Answer::Cancel} << false << false
                                << QStringList{question};
        QTest::newRow("yes, saved")
            << true << QList<Answer>{Answer::Yes} << false << true << QStringList{question};
        // A Yes whose save fails gives the question and then an error, and the chosen project is
        // not opened.
        QTest::newRow("yes, the save fails")
            << true << QList<Answer>{Answer::Yes} << true << false
            << QStringList{question, QStringLiteral("Не удалось сохранить проект в файл ")};
    }

    // Choosing a project asks about the one on the canvas; it opens only
    // when that one was saved or the author let it go.
    void choosingAnItem() {
        QFETCH(bool, changed);
        QFETCH(QList<Answer>, answers);
        QFETCH(bool, saveFails);
        QFETCH(bool, opened);
        QFETCH(QStringList, texts);
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        // The chosen project carries this label, so opening it shows on the canvas.
        placeLabel(*form, QStringLiteral("Сохранённый вопрос"), {10, 10, 200, 30});
        saveUnder(*form, home, {"chosen"});
        form->newTest(); // saved: nothing to ask

        // Only rows with changes get a label that was never saved, which gives the question
        // something to ask about.
        if (changed)
            placeLabel(*form, QStringLiteral("Несохранённый вопрос"), {10, 10, 200, 30});
        // A path inside a folder that does not exist makes the save fail. Otherwise current.zlt is
        // saved under the files folder.
        const QString current = saveFails ? QDir(home.files()).filePath("нет папки/текущий.zlt")
                                          : projectPath(home, "current");
        // The file answer is queued in every row and names where the current project goes if it is
        // saved.
        dialogs->fileAnswers.enqueue(current);
        for (Answer answer : answers)
            dialogs->answers.enqueue(answer);

        QList<QAction*> items = recentMenu(*form)->actions();
        // One saved project gives exactly one menu item.
        QCOMPARE(items.size(), 1);
        items.first()->trigger();

        QCOMPARE(dialogs->messages.size(), texts.size());
        // Only the start of each text is compared, since the failure message goes on past the
        // expected prefix.
        for (int i = 0; i < texts.size(); ++i)
            QVERIFY2(dialogs->messages[i].text.startsWith(texts[i]),
                     qPrintable(dialogs->messages[i].text));
        // In the "nothing to save" row no unsaved label was placed, so the third check holds as
        // well.
        QCOMPARE(form->project().FileName == projectPath(home, "chosen"), opened);
        QCOMPARE(captionsOnCanvas(*form).contains(QStringLiteral("Сохранённый вопрос")), opened);
        QCOMPARE(captionsOnCanvas(*form).contains(QStringLiteral("Несохранённый вопрос")), !opened);
    }

    // A file deleted since the menu was built opens nothing and asks nothing.
    void choosingAFileGoneSinceTheMenuWasBuilt() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        saveUnder(*form, home, {"gone"});
        form->newTest();
        placeLabel(*form, QStringLiteral("Несохранённый вопрос"), {10, 10, 200, 30});
        // The file is removed after the menu was built, so the menu still holds the item.
        QVERIFY(QFile::remove(projectPath(home, "gone")));
        recentMenu(*form)->actions().first()->trigger();
        QCOMPARE(dialogs->messages.size(), 0);
        // Even with an unsaved label on the canvas, nothing is asked and the canvas stays as it
        // was.
        QCOMPARE(captionsOnCanvas(*form), QStringList{"Несохранённый вопрос"});
        // Choosing the gone file also takes its item out of the menu.
        QVERIFY(recentMenu(*form)->actions().isEmpty());
    }
};

QTEST_MAIN(TestRecentProjects)
#include "test_recentprojects.moc"
