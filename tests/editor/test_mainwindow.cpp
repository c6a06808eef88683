/*
 * Starts the main window in temporary home, data and runtime folders and checks what the author
 * sees and what is written to disk. It covers the first-start box, the settings written at close,
 * toolbar visibility, menus and keys, full-screen mode, the close query and a new test. Each test
 * slot gets fresh folders from init(), and ScriptedDialogService::Scope answers dialogs from
 * queued answers and records the messages shown. Most checks read the settings file back through
 * IniFile after a window has been destroyed.
 */
#include "components/answers/textanswer.h"
#include "components/core/componentfactory.h"
#include "components/labels/textlabel.h"
#include "editor/canvas/pagecanvas.h"
#include "editor/canvas/pageeditor.h"
#include "editor/pages/pagestore.h"
#include "editor/window/mainactions.h"
#include "editor/window/maintoolbars.h"
#include "editor/window/mainwindow.h"
#include "editor/window/pagetabs.h"
#include "platform/gui/scripteddialogservice.h"
#include "platform/inifile.h"
#include "shell/programsettings.h"

#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace zl;

namespace {

// Exact text of the message shown when no settings file is found. The first-start test expects
// exactly this one message.
const QString kFirstRun = QStringLiteral(
    "Программа запускается на этом компьютере впервые, либо файл конфигурации поврежден! "
    "Настройки установлены по умолчанию!");

// Returns the first action of menu whose text matches exactly, ellipsis included, or nullptr if
// none does. Submenus are not searched.
QAction* findMenuAction(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Returns the menu behind the menu bar entry titled title, or nullptr if no entry has that text.
QMenu* topMenu(QMainWindow& window, const QString& title) {
    for (QAction* action : window.menuBar()->actions()) {
        if (action->text() == title)
            return action->menu();
    }
    return nullptr;
}

} // namespace

// Each test slot builds its own MainWindow. Blocks around a window make it close and be destroyed
// before the files it writes at shutdown are read.
class TestMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;
    // Folder that XDG_DATA_HOME points to, where the desktop file type gets registered.
    std::unique_ptr<QTemporaryDir> m_data;
    // A temporary folder of this test's own: editors of tests running beside
    // it would otherwise share, and at their shutdown remove, its exchange folder.
    std::unique_ptr<QTemporaryDir> m_runtime;

    // The settings file under the temporary home. Its Config folder must exist before anything is
    // saved there.
    QString configPath() const { return m_home->filePath(QStringLiteral("Config/Config.INI")); }

    // A settings file of this version with keys of section General changed.
    void writeSettingsWith(const QList<std::pair<QString, int>>& general) {
        // Writes a complete default settings file first, so the window takes it as an existing
        // file and shows no first-start box. Only the listed General keys then differ from the
        // defaults.
        QVERIFY(QDir(m_home->path()).mkpath(QStringLiteral("Config")));
        IniFile ini(configPath());
        ProgramSettings().write(ini);
        for (const auto& [key, value] : general)
            ini.writeInteger("General", key, value);
        QVERIFY(ini.save());
    }

private slots:
    // Runs before every slot. Assigning new QTemporaryDir objects removes the previous slot's
    // folders. The environment is set before any MainWindow is built, because the window reads
    // these variables when it starts.
    void init() {
        m_home = std::make_unique<QTemporaryDir>();
        m_data = std::make_unique<QTemporaryDir>();
        qputenv("ZELANTO_HOME", m_home->path().toUtf8());
        qputenv("XDG_DATA_HOME", m_data->path().toUtf8());
        m_runtime = std::make_unique<QTemporaryDir>();
        qputenv("XDG_RUNTIME_DIR", m_runtime->path().toUtf8());
    }

    // No settings file exists, so the box shows during construction, before show(). The size
    // 505x273 is what is written back as MyPanelWidth and MyPanelHeight.
    void firstStartShowsTheBoxAndFirstCloseWritesCompleteSettings() {
        ScriptedDialogService::Scope dialogs;
        {
            MainWindow form;
            QCOMPARE(dialogs->texts(), QStringList{kFirstRun});
            QCOMPARE(dialogs->messages.first().icon, MessageIcon::Information);
            QCOMPARE(dialogs->beeps, 1);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QCOMPARE(form.windowTitle(), QStringLiteral("Зеланто - Конструктор"));
            QCOMPARE(form.canvas()->size(), QSize(505, 273));
            QCOMPARE(form.canvas()->winColor(), -2147483633);
            // With coded defaults every toolbar starts hidden. The shipped-settings test shows the
            // opposite.
            for (QToolBar* toolbar : form.toolBars().inSettingsOrder())
                QVERIFY2(!toolbar->isVisible(), qPrintable(toolbar->objectName()));
            QVERIFY(form.close());
        }
        QVERIFY(QFile::exists(configPath()));
        const IniFile ini(configPath());
        QCOMPARE(ini.readInteger("Zelanto", "Version", 0), 2);
        QCOMPARE(ini.readInteger("General", "MyPanelWidth", 0), 505);
        QCOMPARE(ini.readInteger("General", "MyPanelHeight", 0), 273);
        // The file written at close must hold a section for each listed component type, for the
        // inspector and for every toolbar, not only the keys that changed.
        for (const char* section :
             {"TTextLabel",       "TExtTextLabel", "TScrollTextLabel", "TImageLabel",
              "TFormula",         "TTextAnswer",   "TImageAnswer",     "TFormulaAnswer",
              "TUniversalButton", "TBevelShape",   "TInput",           "TEditAnswer",
              "Inspector",        "ToolBarStroka", "ToolBarProgram",   "ToolBarDop",
              "ToolBarStandart",  "ToolBarObj",    "ToolBarQ",         "ToolBarComp",
              "ToolBarRedakt"})
            QVERIFY2(ini.sectionExists(section), section);

        // The second start finds the file and says nothing.
        ScriptedDialogService::Scope again;
        // The Scope from above has ended, so a new one records only this start's messages.
        MainWindow second;
        QVERIFY(again->messages.isEmpty());
        second.close();
    }

    // The program directory ships a settings file: a first start shows the
    // tools and no box, and takes the coded defaults for everything else.
    void shippedSettingsStartWithTheToolsInView() {
        QDir().mkpath(m_home->filePath(QStringLiteral("Config")));
        // ZL_TEST_DATA_DIR comes from the build. The copied file stands in the place of the
        // author's settings file.
        QVERIFY(
            QFile::copy(QStringLiteral(ZL_TEST_DATA_DIR "/../Config/Config.INI"), configPath()));
        ScriptedDialogService::Scope dialogs;
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(dialogs->messages.isEmpty());
        MainToolBars& bars = form.toolBars();
        for (QToolBar* shown : {bars.standart, bars.q, bars.obj, bars.comp, bars.redakt})
            QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));
        for (QToolBar* hidden : {bars.stroka, bars.program, bars.dop})
            QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
        // The component palette and the editing toolbar have rows of their own.
        QVERIFY(form.toolBarBreak(bars.comp));
        QVERIFY(form.toolBarBreak(bars.redakt));
        QVERIFY(!form.toolBarBreak(bars.q));
        QCOMPARE(form.canvas()->size(), QSize(800, 560));
        form.close();
    }

    // The desktop's data folder is a file: the file type cannot be
    // registered, the author is told so, and the editor starts.
    void anUnregisteredFileTypeIsReported() {
        // A plain file called "share" is created, and XDG_DATA_HOME is pointed at it, so no folder
        // can be made below it.
        QFile blocked(m_data->filePath(QStringLiteral("share")));
        QVERIFY(blocked.open(QIODevice::WriteOnly));
        blocked.close();
        qputenv("XDG_DATA_HOME", blocked.fileName().toUtf8());
        // A complete settings file prevents the first-start box, so the error is the only message.
        writeSettingsWith({});
        ScriptedDialogService::Scope dialogs;
        MainWindow form;
        QCOMPARE(dialogs->texts(),
                 QStringList{"Невозможно ассоциировать расширение \"zlt\", возможно отсутствуют "
                             "права на редактирование реестра!"});
        QCOMPARE(dialogs->messages.first().icon, MessageIcon::Error);
        form.close();
    }

    // The working folder name ends in "/~" and seven digits. Both folders exist while the window
    // lives and are gone once it is destroyed.
    void workingAndExchangeFoldersLiveUntilShutdown() {
        ScriptedDialogService::Scope dialogs;
        QString working;
        QString exchange;
        {
            MainWindow form;
            working = form.workingDirectory();
            exchange = form.exchangeDirectory();
            QVERIFY(QRegularExpression(QStringLiteral("/~\\d{7}$")).match(working).hasMatch());
            for (const char* sub : {"question", "Sounds", "Flash"})
                QVERIFY(QFileInfo(working + "/" + sub).isDir());
            QVERIFY(QFile::exists(working + "/config.ini"));
            QVERIFY(exchange.endsWith(QStringLiteral("/toCopyZel")));
            QVERIFY(QFileInfo(exchange).isDir());
            form.close();
        }
        QVERIFY(!QFileInfo::exists(working));
        QVERIFY(!QFileInfo::exists(exchange));
    }

    void toolbarMenusToggleAndFollowVisibility() {
        ScriptedDialogService::Scope dialogs;
        MainWindow form;
        form.show();
        QMenu* view = topMenu(form, QStringLiteral("Вид"));
        QVERIFY(view);
        QAction* toolbarsEntry = findMenuAction(view, QStringLiteral("Панели инструментов"));
        QVERIFY(toolbarsEntry && toolbarsEntry->menu());
        QMenu* toolbars = toolbarsEntry->menu();
        // The menu is never popped up, so aboutToShow is emitted by hand. Whatever the window does
        // on that signal runs before the captions and check states are read.
        emit toolbars->aboutToShow();
        QStringList captions;
        for (QAction* item : toolbars->actions())
            captions << item->text();
        QCOMPARE(captions, QStringList({"Строка меню", "Стандартная", "Компоненты",
                                        "Редактирование", "Объекты", "Программы", "Навигатор",
                                        "Дополнительная", "Инспектор объектов"}));
        findMenuAction(toolbars, QStringLiteral("Компоненты"))->trigger();
        QVERIFY(form.toolBars().comp->isVisible());

        // The popup names the toolbars alike and shows the new state.
        std::unique_ptr<QMenu> popup(form.createPopupMenu());
        QAction* comp = findMenuAction(popup.get(), QStringLiteral("Компоненты"));
        QVERIFY(comp && comp->isChecked());
        QVERIFY(findMenuAction(popup.get(), QStringLiteral("Объекты")));
        comp->trigger();
        QVERIFY(!form.toolBars().comp->isVisible());
        emit toolbars->aboutToShow();
        // The toolbar was hidden through the popup, and the View menu, rebuilt on aboutToShow,
        // must show it unchecked.
        QVERIFY(!findMenuAction(toolbars, QStringLiteral("Компоненты"))->isChecked());
        form.close();
    }

    // On a first start every toolbar is hidden. Here q is turned on and comp is left off, and both
    // states must be stored at close and restored by the next window.
    void toolbarVisibilityIsStoredAtShutdown() {
        ScriptedDialogService::Scope dialogs;
        {
            MainWindow form;
            form.show();
            form.toolBars().q->setVisible(true);
            form.close();
        }
        const IniFile ini(configPath());
        // Each default argument is the opposite of the expected value, so a missing key fails the
        // check.
        QCOMPARE(ini.readBool("ToolBarQ", "Visible", false), true);
        QCOMPARE(ini.readBool("ToolBarComp", "Visible", true), false);
        MainWindow second;
        second.show();
        QVERIFY(second.toolBars().q->isVisible());
        QVERIFY(!second.toolBars().comp->isVisible());
        second.close();
    }

    void lockButtonMenuAndF8AgreeAlways() {
        ScriptedDialogService::Scope dialogs;
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The toolbar action, F8 and the menu entry must all show the same state. F8 turns it on,
        // and the menu entry turns it off again.
        QAction* lock = form.actions().lock;
        QVERIFY(!lock->isChecked());
        QTest::keyClick(&form, Qt::Key_F8);
        QVERIFY(lock->isChecked());
        QMenu* extra = topMenu(form, QStringLiteral("Дополнительно"));
        QAction* entry =
            findMenuAction(extra, QStringLiteral("Блокировать перемещения компонентов мышью"));
        QVERIFY(entry && entry->isChecked());
        entry->trigger();
        QVERIFY(!lock->isChecked());
        // The tooltip is compared separately, because its text differs from the menu entry's text.
        QCOMPARE(lock->toolTip(), QStringLiteral("Блокировать перемещение компонентов мышью"));
        form.close();
    }

    // The stored normal placement 30, 40, 640x480 and window state 3 must come back unchanged
    // after the window went full screen and closed.
    void fullScreenKeepsTheNormalPlacement() {
        ScriptedDialogService::Scope dialogs;
        QVERIFY(QDir(m_home->path()).mkpath(QStringLiteral("Config")));
        {
            IniFile ini(configPath());
            ProgramSettings().write(ini);
            ini.writeInteger("General", "WindowState", 3);
            ini.writeInteger("General", "Form1Left", 30);
            ini.writeInteger("General", "Form1Top", 40);
            ini.writeInteger("General", "Form1Width", 640);
            ini.writeInteger("General", "Form1Height", 480);
            QVERIFY(ini.save());
        }
        {
            MainWindow form;
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QTest::keyClick(&form, Qt::Key_F11);
            QVERIFY(form.isFullScreenMode());
            QVERIFY(form.isFullScreen());
            form.close(); // leaves full-screen mode first
        }
        const IniFile ini(configPath());
        QCOMPARE(ini.readInteger("General", "WindowState", 0), 3);
        QCOMPARE(ini.readInteger("General", "Form1Width", 0), 640);
        QCOMPARE(ini.readInteger("General", "Form1Height", 0), 480);
    }

    // Switching full-screen mode on and off each time leaves nothing selected
    // and the page background current.
    void fullScreenClearsTheSelection() {
        ScriptedDialogService::Scope dialogs;
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        PageEditor& editor = form.pageEditor();
        auto* label = static_cast<TTextLabel*>(
            editor.addComponent(createComponent(ComponentType::TextLabel, &form.editorState())));
        // The first F11 turns full-screen mode on and the second turns it off. Each pass reselects
        // the label first, so both switches are checked.
        for (const bool fullScreen : {true, false}) {
            label->setSelect(true);
            editor.rebuildSelection();
            QCOMPARE(form.editorState().currentObject(), label);
            QTest::keyClick(&form, Qt::Key_F11);
            QCOMPARE(form.isFullScreenMode(), fullScreen);
            QVERIFY(!label->select());
            QCOMPARE(editor.selection().count(), 0);
            QCOMPARE(form.editorState().currentObject(), form.canvas());
        }
        // The canvas is emptied before close, because the label was added directly to the editor.
        form.pageStore().clearCanvas();
        form.close();
    }

    // 7 is no state the window knows. It must start neither maximized nor minimized, and with no
    // message.
    void anUnknownWindowStateLeavesTheWindowAsItIs() {
        ScriptedDialogService::Scope dialogs;
        writeSettingsWith({{"WindowState", 7}});
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(!form.isMaximized());
        QVERIFY(!form.isMinimized());
        QVERIFY(dialogs->messages.isEmpty());
        form.close();
    }

    void fileKeys_data() {
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("item");
        QTest::newRow("new") << QKeySequence(Qt::CTRL | Qt::Key_N) << QStringLiteral("Создать");
        QTest::newRow("open") << QKeySequence(Qt::CTRL | Qt::Key_O) << QStringLiteral("Открыть...");
        QTest::newRow("save") << QKeySequence(Qt::CTRL | Qt::Key_S) << QStringLiteral("Сохранить");
        QTest::newRow("save as") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)
                                 << QStringLiteral("Сохранить как...");
        QTest::newRow("exit") << QKeySequence(Qt::CTRL | Qt::Key_Q) << QStringLiteral("Выход");
    }

    // The "Файл" menu shows each key beside its item, and the key runs that
    // item and no other.
    void fileKeys() {
        QFETCH(QKeySequence, key);
        QFETCH(QString, item);
        ScriptedDialogService::Scope dialogs;
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QMenu* file = topMenu(form, QStringLiteral("Файл"));
        QAction* entry = findMenuAction(file, item);
        QVERIFY(entry);
        QCOMPARE(entry->shortcut(), key);
        // Spies go on every plain item of the File menu, leaving out separators and submenu
        // entries.
        std::vector<std::pair<QAction*, std::unique_ptr<QSignalSpy>>> spies;
        for (QAction* action : file->actions()) {
            if (!action->isSeparator() && !action->menu())
                spies.emplace_back(action,
                                   std::make_unique<QSignalSpy>(action, &QAction::triggered));
        }
        QTest::keySequence(&form, key);
        for (const auto& [action, spy] : spies)
            QVERIFY2(spy->count() == (action == entry ? 1 : 0), qPrintable(action->text()));
        form.close();
    }

    void menuTexts_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("item");
        QTest::newRow("maximum points")
            << QStringLiteral("Дополнительно")
            << QStringLiteral("Рассчитать максимальное кол-во баллов за текущий вопрос");
        QTest::newRow("tip of the day")
            << QStringLiteral("Справка") << QStringLiteral("Совет дня...");
    }

    void menuTexts() {
        QFETCH(QString, menu);
        QFETCH(QString, item);
        ScriptedDialogService::Scope dialogs;
        MainWindow form;
        QVERIFY(findMenuAction(topMenu(form, menu), item));
    }

    // The font list is read on a thread of its own: the window shows without
    // waiting for it, and a font already on the toolbar stays there when the
    // list arrives.
    void theFontListArrivesAfterTheStart() {
        ScriptedDialogService::Scope dialogs;
        MainWindow form;
        form.show();
        QComboBox* names = form.toolBars().fontNames;
        QCOMPARE(names->count(), 0);
        names->setEditText(QStringLiteral("Liberation Serif"));
        // QTRY_VERIFY keeps processing events and retrying until the list arrives or the default
        // timeout runs out.
        QTRY_VERIFY(names->count() > 0);
        QCOMPARE(names->count(), QFontDatabase::families().size());
        QCOMPARE(names->currentText(), QStringLiteral("Liberation Serif"));
        QCOMPARE(names->currentIndex(), names->findText(QStringLiteral("Liberation Serif")));
        form.close();
    }

    void theOpenButtonSaysOpenTest() {
        ScriptedDialogService::Scope dialogs;
        MainWindow form;
        QAction* open = form.actions().fileOpen;
        QCOMPARE(open->text(), QStringLiteral("Открыть..."));
        // The toolbar button for the Open action has its own tooltip, which differs from the menu
        // text checked above.
        auto* button = qobject_cast<QToolButton*>(form.toolBars().standart->widgetForAction(open));
        QVERIFY(button);
        QCOMPARE(button->toolTip(), QStringLiteral("Открыть тест"));
        form.close();
    }

    // The settings' minimum answer size holds for the first answer of the
    // session, before anything is placed.
    void theMinimumAnswerSizeHoldsFromTheStart() {
        ScriptedDialogService::Scope dialogs;
        writeSettingsWith({{"MinWidth", 150}, {"MinHeight", 60}});
        MainWindow form;
        auto* answer = static_cast<TTextAnswer*>(form.pageEditor().addComponent(
            createComponent(ComponentType::TextAnswer, &form.editorState())));
        answer->setAutoSize(false);
        answer->setBounds({10, 10, 40, 20});
        QCOMPARE(answer->bounds(), QRect(10, 10, 150, 60));
        answer->setBounds({10, 10, 200, 80});
        QCOMPARE(answer->bounds(), QRect(10, 10, 200, 80));
        form.pageStore().clearCanvas();
        form.close();
    }

    void maximizedCloseKeepsTheStoredNormalBounds() {
        ScriptedDialogService::Scope dialogs;
        QVERIFY(QDir(m_home->path()).mkpath(QStringLiteral("Config")));
        {
            IniFile ini(configPath());
            ProgramSettings().write(ini);
            ini.writeInteger("General", "Form1Width", 777);
            QVERIFY(ini.save());
        }
        {
            // With no stored state the window starts maximized. It then writes WindowState 1 at
            // close and leaves the stored Form1Width of 777 unchanged.
            MainWindow form; // the default state is maximized
            form.show();
            QVERIFY(form.isMaximized());
            form.close();
        }
        const IniFile ini(configPath());
        QCOMPARE(ini.readInteger("General", "WindowState", 0), 1);
        QCOMPARE(ini.readInteger("General", "Form1Width", 0), 777);
    }

    // For each case: the page count, the queued answers to the save question, the file the save
    // dialog returns, whether close() succeeds, the files handed to the saver and how many
    // messages were shown.
    void closeQuery_data() {
        QTest::addColumn<int>("pages");
        QTest::addColumn<QList<int>>("answers"); // Answer values, in order
        QTest::addColumn<QString>("chosenFile");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QStringList>("saved");
        QTest::addColumn<int>("questions");

        // Answers are stored as int in the table and turned back into Answer when queued.
        const int yes = int(Answer::Yes), no = int(Answer::No), cancel = int(Answer::Cancel);
        QTest::newRow("one empty page closes unasked")
            << 1 << QList<int>{} << QString() << true << QStringList{} << 0;
        QTest::newRow("no closes without saving")
            << 2 << QList<int>{no} << QString() << true << QStringList{} << 1;
        QTest::newRow("cancel stays")
            << 2 << QList<int>{cancel} << QString() << false << QStringList{} << 1;
        // An empty chosenFile answers the save dialog with no file, so nothing is saved and the
        // window stays open.
        QTest::newRow("yes then cancelled save dialog stays")
            << 2 << QList<int>{yes} << QString() << false << QStringList{} << 1;
        QTest::newRow("yes then a file saves and closes")
            << 2 << QList<int>{yes} << QStringLiteral("/tmp/a.zlt") << true
            << QStringList{"/tmp/a.zlt"} << 1;
    }

    void closeQuery() {
        QFETCH(int, pages);
        QFETCH(QList<int>, answers);
        QFETCH(QString, chosenFile);
        QFETCH(bool, closed);
        QFETCH(QStringList, saved);
        QFETCH(int, questions);

        ScriptedDialogService::Scope dialogs;
        MainWindow form;
        // Any message from the start, such as the first-start box, is cleared so that only the
        // close question is counted.
        dialogs->messages.clear();
        QStringList savedFiles;
        // The saver only records the file name and reports success, so no project file is written.
        form.setProjectSaver([&](const QString& file) {
            savedFiles << file;
            return true;
        });
        for (int answer : answers)
            dialogs->answers.enqueue(Answer(answer));
        dialogs->fileAnswers.enqueue(chosenFile);
        form.show();
        // The pages come after the start, as the author's would.
        form.project().Questions.Count = pages;
        QCOMPARE(form.close(), closed);
        QCOMPARE(savedFiles, saved);
        QCOMPARE(dialogs->messages.size(), questions);
        if (questions > 0) {
            QCOMPARE(dialogs->messages.first().text, QStringLiteral("Сохранить текущий проект?"));
            QCOMPARE(dialogs->messages.first().buttons, MessageButtons::YesNoCancel);
        }
        // One page closes without asking, so this second close() closes the window and leaves no
        // question unanswered.
        if (!closed) {
            form.project().Questions.Count = 1;
            form.close();
        }
    }

    void newTestResetsTheProjectAndTheWorkingDirectory() {
        ScriptedDialogService::Scope dialogs;
        MainWindow form;
        const QString before = form.workingDirectory();
        form.project().Parameters.NameOfTest = QStringLiteral("Старый");
        form.project().FileName = QStringLiteral("/tmp/old.zlt");
        // No answers the save question that the changed project triggers, so nothing is saved
        // before the reset.
        dialogs->answers.enqueue(Answer::No);
        form.actions().fileNew->trigger();
        // The new test gets a new working folder, and the old one is removed at once, not at
        // shutdown.
        QVERIFY(form.workingDirectory() != before);
        QVERIFY(!QFileInfo::exists(before));
        QVERIFY(form.project().Parameters.NameOfTest.isEmpty());
        QVERIFY(form.project().FileName.isEmpty());
        QCOMPARE(form.pageTabs()->count(), 1);
        QCOMPARE(form.pageTabs()->tabText(0), QStringLiteral("1"));
        QCOMPARE(form.toolBars().pageList->itemText(0), QStringLiteral("Страница №1"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Зеланто - Конструктор"));
        form.close();
    }

    void toolsFollowTheirClassesAndServers() {
        ScriptedDialogService::Scope dialogs;
        MainWindow form;
        const MainActions& a = form.actions();
        // paletteTools and componentMenuEntries are looked up by component class name.
        QVERIFY(a.paletteTools.value("TTextLabel")->isEnabled());
        QVERIFY(a.componentMenuEntries.value("TScrollTextLabel")->isEnabled());
        // No equation helper program is installed in the test's program folder.
        QVERIFY(!a.paletteTools.value("TFormula")->isEnabled());
        // The workbook writer is built in.
        QVERIFY(a.exportExcel->isVisible());
        QVERIFY(a.exportExcel->isEnabled());
        form.close();
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
