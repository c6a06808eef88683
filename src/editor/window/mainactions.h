#pragma once

#include <QHash>
#include <QKeySequence>
#include <QString>

class QAction;
class QObject;

namespace zl {

// Every command of the main window as one QAction, shared by the main menu,
// the toolbars and the shortcuts. A command whose feature is not built yet is
// present and disabled.
class MainActions {
public:
    explicit MainActions(QObject* owner);

    // "Файл"
    QAction* fileNew;
    QAction* fileOpen;
    QAction* fileSave;
    QAction* fileSaveAs;
    QAction* fileCompile;
    QAction* fileExportPdf;
    QAction* fileExit;
    // "Правка"
    QAction* editUndo;
    QAction* editRedo;
    QAction* editCut;
    QAction* editCopy;
    QAction* editPaste;
    QAction* editSelectAll;
    QAction* editDeselectAll;
    QAction* editDelete;
    // "Дополнительно"
    QAction* preferences;
    QAction* testSettings;
    QAction* maxPoints;
    // The movement lock: menu entry, toolbar button `ToolButtonLock` and F8
    // (`BlockComp`) are one action, so the three always agree.
    QAction* lock;
    // "Вид"
    QAction* bandEdit;
    QAction* preview;
    // Full-screen mode: menu entry, toolbar button `ToolButton9` and F11.
    QAction* fullScreen;
    // "Справка"
    QAction* help;
    QAction* tipOfDay;
    QAction* checkUpdate;
    QAction* news;
    QAction* homePage;
    QAction* about;
    // Toolbar buttons of their own
    QAction* cursorTool;
    QAction* addPage;
    QAction* deletePage;
    QAction* deleteObject;
    QAction* exportExcel;
    QAction* checkTest; // "Проверить тест", F7
    QAction* programPaint;
    QAction* programCalculator;
    QAction* programNotepad;

    // Palette tools by type name; menu entries under "Компоненты" by type name.
    QHash<QString, QAction*> paletteTools;
    QHash<QString, QAction*> componentMenuEntries;

private:
    QObject* m_owner;
    void setIcons();
    QAction* make(const QString& text, const char* objectName, bool enabled,
                  const QKeySequence& shortcut = {}, bool checkable = false);
};

} // namespace zl
