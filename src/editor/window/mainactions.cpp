/*
 * Builds every command of the main window as one QAction parented to the given owner, so the
 * menus, toolbars and key bindings built later all share the same objects. The constructor creates
 * each action through make, which sets text, object name, enabled and checkable state and an
 * optional application-wide key. It then adds extra keys per command and groups the cursor tool
 * with one checkable button per kPaletteTools entry. The palette loop fills both type-keyed
 * hashes, and setIcons reads them back, so setIcons has to run after that loop.
 */
#include "editor/window/mainactions.h"

#include "editor/window/commandicons.h"
#include "editor/window/componentpalette.h"

#include <QAction>
#include <QActionGroup>

namespace zl {
namespace {

// The platform's keys of a standard command, led by the key every desktop
// program gives it, so the menu shows that key whatever the desktop's scheme.
void giveStandardKeys(QAction* action, QKeySequence::StandardKey command,
                      const QKeySequence& usual) {
    // The list may be empty; in that case the action ends up with the usual key alone.
    QList<QKeySequence> keys = QKeySequence::keyBindings(command);
    // Removing before prepending keeps the usual key from appearing twice. For example, if the
    // platform list is {Ctrl+N, F2}, removing gives {F2} and prepending gives {Ctrl+N, F2}. A menu
    // displays the first entry.
    keys.removeAll(usual);
    keys.prepend(usual);
    action->setShortcuts(keys);
    // setShortcuts does not pass through make's context step, and these actions are made without a
    // key, so the application-wide context has to be set here.
    action->setShortcutContext(Qt::ApplicationShortcut);
}

} // namespace

// Every action is parented to m_owner, so the owner's destruction deletes them all. The objectName
// must be Latin-1 text.
QAction* MainActions::make(const QString& text, const char* objectName, bool enabled,
                           const QKeySequence& shortcut, bool checkable) {
    auto* action = new QAction(text, m_owner);
    action->setObjectName(QString::fromLatin1(objectName));
    action->setEnabled(enabled);
    action->setCheckable(checkable);
    // Only a key given here widens the context. Keys added later with setShortcuts keep Qt's
    // default window context unless set otherwise.
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
    return action;
}

MainActions::MainActions(QObject* owner) : m_owner(owner) {
    // Apart from New, the file commands are created disabled. Exit is created enabled.
    fileNew = make(QStringLiteral("Создать"), "ActionNew", true);
    fileNew->setToolTip(QStringLiteral("Создать новый тест"));
    giveStandardKeys(fileNew, QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N));
    fileOpen = make(QStringLiteral("Открыть..."), "ActionOpen", false);
    fileOpen->setToolTip(QStringLiteral("Открыть тест"));
    giveStandardKeys(fileOpen, QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O));
    fileSave = make(QStringLiteral("Сохранить"), "ActionSave", false);
    giveStandardKeys(fileSave, QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S));
    fileSaveAs = make(QStringLiteral("Сохранить как..."), "ActionSaveAs", false);
    giveStandardKeys(fileSaveAs, QKeySequence::SaveAs,
                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    fileCompile = make(QStringLiteral("Компилировать проект..."), "ActionCompile", false);
    fileExportPdf = make(QStringLiteral("Экспорт в PDF..."), "ActionExportPdf", false);
    fileExit = make(QStringLiteral("Выход"), "N2", true);
    giveStandardKeys(fileExit, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));

    editCut = make(QStringLiteral("Вырезать"), "ActionCut", false);
    // Two keys each for the clipboard commands. The Ctrl form comes first, so the menu shows it.
    editCut->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)});
    editCopy = make(QStringLiteral("Копировать"), "ActionCopy", false);
    editCopy->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)});
    // The standard Undo binding is converted to the platform's primary key sequence. Passing it
    // through make makes it application-wide.
    editUndo = make(QStringLiteral("Отменить"), "ActionUndo", false, QKeySequence::Undo);
    editRedo = make(QStringLiteral("Повторить"), "ActionRedo", false);
    // Ctrl+Y comes first and is what the menu shows; Ctrl+Shift+Z still works.
    editRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    editPaste = make(QStringLiteral("Вставить"), "ActionPaste", false);
    editPaste->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
    // The application-wide context make gives here is replaced by the window context in the loop
    // below.
    editSelectAll = make(QStringLiteral("Выделить все"), "ActionSelectAll", false,
                         QKeySequence(Qt::CTRL | Qt::Key_A));
    editDeselectAll = make(QStringLiteral("Убрать выделение"), "ActionDeselectAll", false);
    editDelete =
        make(QStringLiteral("Удалить"), "ActionDelete", false, QKeySequence(Qt::Key_Delete));
    // Wherever the focus is in the main window, but not in other windows. A
    // text field being edited takes these keys for its own text first.
    for (QAction* action : {editSelectAll, editDelete, editCut, editCopy, editPaste})
        action->setShortcutContext(Qt::WindowShortcut);

    preferences = make(QStringLiteral("Параметры..."), "N10", true);
    testSettings = make(QStringLiteral("Настройка теста..."), "ActionTestSettings", false);
    maxPoints = make(QStringLiteral("Рассчитать максимальное кол-во баллов за текущий вопрос"),
                     "ActionMaxPoints", false);
    maxPoints->setToolTip(
        QStringLiteral("Рассчитать максимальное количество баллов за этот вопрос"));
    // The lock is enabled, checkable and bound to F8. Its menu text and its tooltip differ
    // slightly.
    lock = make(QStringLiteral("Блокировать перемещения компонентов мышью"), "BlockComp", true,
                QKeySequence(Qt::Key_F8), true);
    lock->setToolTip(QStringLiteral("Блокировать перемещение компонентов мышью"));

    // An empty key sequence ({}) leaves the default shortcut context; the action is only made
    // checkable.
    bandEdit = make(QStringLiteral("Правка колонтитула"), "ActionBand", false, {}, true);
    preview = make(QStringLiteral("Предварительный просмотр"), "ActionTest", false,
                   QKeySequence(Qt::Key_F9));
    preview->setToolTip(QStringLiteral("Предварительный просмотр страницы"));
    fullScreen = make(QStringLiteral("Полноэкранный режим"), "FullScreen", true,
                      QKeySequence(Qt::Key_F11), true);

    help = make(QStringLiteral("Помощь..."), "ActionHelp", false);
    // F1 leads, whatever the platform lists for help contents.
    giveStandardKeys(help, QKeySequence::HelpContents, QKeySequence(Qt::Key_F1));
    tipOfDay = make(QStringLiteral("Совет дня..."), "ActionTip", false);
    checkUpdate = make(QStringLiteral("Проверить новую версию"), "ActionUpdate", false);
    news = make(QStringLiteral("Читать новости о программе..."), "ActionNews", false);
    homePage = make(QStringLiteral("Перейти на страницу программы..."), "ActionHomePage", false);
    about = make(QStringLiteral("О программе..."), "ActionAbout", false);

    // The selection tool starts checked, so before any palette button is pressed the cursor is the
    // active tool.
    cursorTool = make(QStringLiteral("Выбор"), "ToolButtonCursor", true, {}, true);
    cursorTool->setChecked(true);
    addPage = make(QStringLiteral("Добавить страницу"), "ActionAddPage", false);
    deletePage = make(QStringLiteral("Удалить страницу"), "ActionDeletePage", false);
    deleteObject = make(QStringLiteral("Удалить"), "ActionDeleteObject", false);
    deleteObject->setToolTip(QStringLiteral("Удалить текущий(ие) компонент(ы)"));
    exportExcel = make(QStringLiteral("Экспорт страниц в Excel"), "ActionExport", false);
    checkTest =
        make(QStringLiteral("Проверить тест"), "ActionCheckTest", false, QKeySequence(Qt::Key_F7));
    programPaint = make(QStringLiteral("Графический редактор MSPaint"), "ActionPaint", true);
    programCalculator = make(QStringLiteral("Калькулятор"), "ActionCalc", true);
    programNotepad = make(QStringLiteral("Блокнот"), "ActionNotepad", true);

    // At most one palette button is pressed at a time.
    auto* tools = new QActionGroup(owner);
    // The cursor tool joins the group first. QActionGroup is exclusive by default, so checking a
    // palette button unchecks it, and the reverse.
    tools->addAction(cursorTool);
    // Each table entry yields a disabled checkable toolbar button in the group and a disabled,
    // non-checkable menu entry outside it.
    for (const PaletteTool& tool : kPaletteTools) {
        const QString type = QString::fromLatin1(tool.typeName);
        // The hint becomes the button's text, and the table's buttonName its object name.
        QAction* button = make(QString::fromUtf16(tool.hint), tool.buttonName, false, {}, true);
        tools->addAction(button);
        // Both hashes use the Latin-1 type name as key. QHash::insert replaces, so a repeated type
        // name would keep only the last pair.
        paletteTools.insert(type, button);
        // The menu entry's object name is the type name itself, unlike the button, which uses
        // buttonName.
        componentMenuEntries.insert(type,
                                    make(QString::fromUtf16(tool.menuText), tool.typeName, false));
    }
    // Called last because it reads the hashes filled above.
    setIcons();
}

// Menus and toolbars share these actions, so a menu entry shows the same
// picture as its button.
void MainActions::setIcons() {
    // Runs before any themeIcon lookup below.
    useShippedIconTheme();
    const std::pair<QAction*, const char*> themed[] = {
        {fileNew, "document-new"},
        {fileOpen, "document-open"},
        {fileSave, "document-save"},
        {fileSaveAs, "document-save-as"},
        {fileExit, "application-exit"},
        {editUndo, "edit-undo"},
        {editRedo, "edit-redo"},
        {editCut, "edit-cut"},
        {editCopy, "edit-copy"},
        {editPaste, "edit-paste"},
        {editSelectAll, "edit-select-all"},
        {editDeselectAll, "edit-select-none"},
        {editDelete, "edit-delete"},
        {preferences, "configure"},
        {lock, "object-locked"},
        {preview, "media-playback-start"},
        {fullScreen, "view-fullscreen"},
        {help, "help-contents"},
        {tipOfDay, "help-hint"},
        {about, "help-about"},
        {cursorTool, "edit-select"},
        {addPage, "list-add"},
        {deletePage, "list-remove"},
        {deleteObject, "edit-delete"},
        {programPaint, "applications-graphics"},
        {programCalculator, "accessories-calculator"},
        {programNotepad, "accessories-text-editor"},
    };
    // Each named icon is fetched once per action. editDelete and deleteObject both ask for
    // "edit-delete".
    for (const auto& [action, name] : themed)
        action->setIcon(themeIcon(QString::fromLatin1(name)));
    // These three commands use the program's own icons rather than theme names.
    maxPoints->setIcon(ownIcon(QStringLiteral("maxpoints")));
    exportExcel->setIcon(ownIcon(QStringLiteral("exportexcel")));
    checkTest->setIcon(ownIcon(QStringLiteral("checktest")));
    // value() returns null for a type missing from the hash. This loop relies on the constructor
    // having inserted every kPaletteTools type into both hashes.
    for (const PaletteTool& tool : kPaletteTools) {
        const QString type = QString::fromLatin1(tool.typeName);
        const QIcon icon = ownIcon(QString::fromLatin1(tool.icon));
        paletteTools.value(type)->setIcon(icon);
        // The menu entry takes the same QIcon as its palette button.
        componentMenuEntries.value(type)->setIcon(icon);
    }
}

} // namespace zl
