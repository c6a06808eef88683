#pragma once

#include "components/core/editorstate.h"
#include "platform/externalprograms.h"
#include "platform/objectservers.h"
#include "project/model/project.h"
#include "shell/programsettings.h"

#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>

class QLabel;
class QLockFile;
class QMenu;
class QScrollArea;
class QToolBar;

namespace zl {

class EditHistory;
class EditingToolBarState;
class EditorState;
class IniFile;
class MainActions;
class MainToolBars;
class MainWindowOutputHost;
class ObjectInspector;
class PageAutosave;
class PageManager;
class PageStore;
class ProgressDisplay;
class ProjectFileCommands;
class TestCheckCommand;
class PageCanvas;
class PageEditor;
class PageTabs;
class WorkingDirectoryLock;

// Where the editor keeps its files, found once at start.
struct EditorFolders {
    QString program;   // the program directory
    QString config;    // holds Config.INI
    QString temporary; // the user's private temporary folder
};

// The main window: the page canvas in a scroll box with the page tabs under
// it, the menus, the eight toolbars and the status bar.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `arguments` are the program's command-line arguments without the
    // program name; the first one names a project to open.
    explicit MainWindow(const QStringList& arguments = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Saves the project under the given name; returns whether it was saved.
    using ProjectSaver = std::function<bool(const QString& fileName)>;
    void setProjectSaver(ProjectSaver saver) { m_saveProject = std::move(saver); }

    Project& project() { return m_project; }
    ProgramSettings& settings() { return m_settings; }
    MainActions& actions() { return *m_actions; }
    MainToolBars& toolBars() { return *m_toolBars; }
    PageCanvas* canvas() const { return m_canvas; }
    PageTabs* pageTabs() const { return m_tabs; }
    EditorState& editorState() { return m_editorState; }
    PageEditor& pageEditor() const { return *m_pageEditor; }
    QLabel* statusPanel(int index) const;
    const EditorFolders& folders() const { return m_folders; }
    QString workingDirectory() const { return m_workingDirectory; }
    QString exchangeDirectory() const { return m_exchangeDirectory; }
    // The project named on the command line, as a full path; empty for none.
    QString startProject() const { return m_startProject; }
    bool isFullScreenMode() const;
    // The number of components on the current page.
    int componentCount() const;

    // "Создать": asks to save a changed project, then starts an empty one.
    void newTest();
    // An empty test in place of the one on the canvas, without a question.
    void startEmptyTest();

    ProgressDisplay& progress() { return *m_progress; }
    PageStore& pageStore() { return *m_pageStore; }
    PageManager& pageManager() { return *m_pageManager; }
    ProjectFileCommands& fileCommands() { return *m_fileCommands; }
    TestCheckCommand& testCheck() { return *m_testCheck; }
    // Which editing toolbar controls the current object takes; refreshed by
    // the normal rules after any mode that changed them.
    EditingToolBarState& editingToolBar() { return *m_editingToolBar; }
    ObjectInspector& inspector() { return *m_inspector; }
    // The author's steps; null until the page commands exist.
    EditHistory* editHistory() const { return m_history; }

    // The close query: false when the author chose to stay.
    bool askToSaveChanges();
    bool serverPresentFor(const QString& typeName) const;
    // The equation or the sheet server found working or gone since start.
    void setEquationServerPresent(bool present);
    void setSheetServerPresent(bool present);

    // The header and footer band on the canvas ("Правка колонтитула"
    // checked): the tools and commands of pages only are unavailable, the
    // page tabs hidden and the canvas captioned "Колонтитул". The pages on
    // the canvas are the caller's.
    bool bandEditing() const { return m_bandEditing; }
    void setBandEditing(bool on);
    // The canvas takes the project's page width, colour and height, the
    // band's height while the band is edited.
    void showPageLook();
    // Back to the pages without saving the band, for a project replacing
    // the one on the canvas.
    void leaveBandUnsaved();
    void showProjectTables();
    // Replaces the working directory with a fresh one that holds an empty
    // project.
    void resetWorkingDirectory();
    // Makes the claimed folder, which holds a project, the working directory
    // in place of the current one.
    void takeOverWorkingDirectory(std::unique_ptr<WorkingDirectoryLock> lock);
    void updateCaption();

    // The open project is now the one of this file (empty for a project
    // never saved): the caption and the working directory's lock name it.
    void setProjectFile(const QString& fileName);
    // The project has changes no save holds, whatever it looks like, until
    // it is saved or replaced (a project recovered after a crash).
    void markUnsaved();
    bool hasChanges() const;
    PageAutosave& autosave() { return *m_autosave; }

    // The program's settings file, Config.INI in the config folder.
    QString settingsFilePath() const;
    // Writes keys into the settings file at once, keeping the others;
    // a failure is reported.
    void writeSettingsFile(const std::function<void(IniFile&)>& write);

    // The toolbar popup menu: one check item per toolbar and the inspector.
    QMenu* createPopupMenu() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showPageList();
    void createWorkArea();
    void createMenus();
    void createStatusBar();
    void connectCommands();
    void prepareFolders();
    void detectObjectServers();
    void createPageCommands();
    void refreshToolAvailability();
    void registerFileType();
    void readProgramSettings();
    void applyToolbarSettings();
    QList<QList<QToolBar*>> toolbarRows();
    ProgramSettings::PanelPlace& placementOf(const QToolBar* toolbar);
    void startupLoad();
    void dropWorkingDirectory();
    void showFontNames(const QStringList& families);
    void applyWindowPlacement();

    void connectHistory();
    bool saveProjectForQuery();
    void shutdown();
    void collectSettings();

    void setFullScreen(bool on);
    void fillToolbarMenu(QMenu* menu);
    void startProgram(ExternalProgram kind, const QString& configured);

    EditorFolders m_folders;
    QString m_workingDirectory;
    std::unique_ptr<WorkingDirectoryLock> m_workingLock;
    QString m_exchangeDirectory;
    // This editor's share of the exchange folder, which the last editor of
    // the user to close deletes.
    std::unique_ptr<QLockFile> m_exchangeShare;
    QString m_startProject;
    Project m_project;
    ProgramSettings m_settings;
    ProjectSaver m_saveProject;
    ObjectServers m_servers;
    bool m_bandEditing = false;
    QMenu* m_answersMenu = nullptr;
    EditorState m_editorState;

    std::unique_ptr<ProgressDisplay> m_progress;
    std::unique_ptr<PageStore> m_pageStore;
    PageManager* m_pageManager = nullptr;            // owned as a child
    ProjectFileCommands* m_fileCommands = nullptr;   // owned as a child
    TestCheckCommand* m_testCheck = nullptr;         // owned as a child
    EditingToolBarState* m_editingToolBar = nullptr; // owned as a child
    EditHistory* m_history = nullptr;                // owned as a child
    PageAutosave* m_autosave = nullptr;              // owned as a child
    ObjectInspector* m_inspector = nullptr;          // a tool window of this one
    // What the preview and the compile are given of this window.
    std::unique_ptr<MainWindowOutputHost> m_outputHost;
    std::unique_ptr<MainActions> m_actions;
    std::unique_ptr<MainToolBars> m_toolBars;
    QScrollArea* m_scrollBox = nullptr;
    PageCanvas* m_canvas = nullptr;
    PageTabs* m_tabs = nullptr;
    QLabel* m_statusPanels[2] = {nullptr, nullptr};
    PageEditor* m_pageEditor = nullptr; // a child of the window
    QMenu* m_toolbarsMenu = nullptr;

    bool m_startupLoaded = false;
    bool m_switchingFullScreen = false; // the start-up load guard
    bool m_shutDown = false;
    QRect m_normalGeometry; // placement kept across full-screen mode
    Qt::WindowStates m_stateBeforeFullScreen;
};

} // namespace zl
