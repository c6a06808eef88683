/*
 * The main editor window. It builds the actions, menus, toolbars and status bar, then hands itself
 * by reference to many command objects, and it holds the project, the program settings, the
 * folders and the working-directory lock. Construction order matters: menus come before
 * MainToolBars, folders before the settings they are read from, and the page commands last.
 * Loading the startup project waits for the first showEvent. Closing goes through askToSaveChanges
 * and then shutdown, which writes the settings and removes the working and exchange folders.
 * Toolbar layout is read from and written to ProgramSettings by matching each toolbar's object
 * name.
 */
#include "editor/window/mainwindow.h"

#include "components/core/componentfactory.h"
#include "components/core/editorstate.h"
#include "components/placement/placementrules.h"
#include "editor/canvas/componentdeleter.h"
#include "editor/canvas/pagecanvas.h"
#include "editor/canvas/pageeditor.h"
#include "editor/commands/actioncommands.h"
#include "editor/commands/clipboardcommands.h"
#include "editor/commands/componentsettings.h"
#include "editor/commands/conditioncommands.h"
#include "editor/commands/formattingcommands.h"
#include "editor/commands/loadcommand.h"
#include "editor/commands/pagerolecommands.h"
#include "editor/commands/scoringcommands.h"
#include "editor/commands/testcheckcommand.h"
#include "editor/commands/testparametercommands.h"
#include "editor/commands/textcommand.h"
#include "editor/formulas/formulacommand.h"
#include "editor/sheets/sheetcommand.h"
#include "editor/inspector/editingtoolbarstate.h"
#include "editor/inspector/objectinspector.h"
#include "editor/pages/bandediting.h"
#include "editor/pages/crashrecovery.h"
#include "editor/pages/pageautosave.h"
#include "editor/pages/pagemanager.h"
#include "editor/pages/pagestore.h"
#include "editor/pages/projectfilecommands.h"
#include "editor/undo/edithistory.h"
#include "editor/window/componentpalette.h"
#include "editor/window/mainactions.h"
#include "editor/window/maintoolbars.h"
#include "editor/window/mainwindowoutputhost.h"
#include "editor/window/pagetabs.h"
#include "editor/window/pageworkspace.h"
#include "editor/window/progressdisplay.h"
#include "output/compiledialog.h"
#include "output/exportdialog.h"
#include "output/testpreview.h"
#include "platform/externalprograms.h"
#include "platform/filetyperegistration.h"
#include "platform/folderclaim.h"
#include "platform/folders.h"
#include "platform/gui/dialogservice.h"
#include "platform/gui/fontfamilyloader.h"
#include "platform/inifile.h"
#include "platform/objectservers.h"
#include "platform/workingdirectorylock.h"
#include "shell/helpcommand.h"
#include "shell/preferencesdialog.h"
#include "shell/programinfocommands.h"
#include "shell/recentmenu.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLockFile>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>

namespace zl {
namespace {

// The title used while no project file is set.
const QString kCaption = QStringLiteral("Зеланто - Конструктор");
const QString kSaveQuestion = QStringLiteral("Сохранить текущий проект?");

// A tool is offered once its component class is written.
bool componentClassBuilt(const QString& typeName) {
    // An unknown name gives no type, so the tool counts as not built.
    const std::optional<ComponentType> type = componentTypeNamed(typeName);
    return type && isComponentBuilt(*type);
}

} // namespace

// The first argument is made absolute now, against the current directory at start, so later folder
// changes cannot alter which file it names.
MainWindow::MainWindow(const QStringList& arguments, QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kCaption);
    // An empty argument list or an empty first argument means no start project.
    if (!arguments.isEmpty() && !arguments.first().isEmpty())
        m_startProject = QFileInfo(arguments.first()).absoluteFilePath();

    m_actions = std::make_unique<MainActions>(this);
    createWorkArea();
    // Menus before MainToolBars, whose first toolbar copies the menu bar's menus.
    createMenus();
    m_toolBars = std::make_unique<MainToolBars>(this, *m_actions);
    createStatusBar();
    // The editor state points at the project before PageEditor is built from it.
    m_editorState.setProject(&m_project);
    m_pageEditor = new PageEditor(*this, m_editorState);
    connectCommands();

    // prepareFolders sets m_folders.config, which settingsFilePath needs, so it must precede
    // readProgramSettings.
    prepareFolders();
    m_project.newTest();
    registerFileType();
    showProjectTables();
    detectObjectServers();
    readProgramSettings();
    // Applied only after the settings have been read.
    m_pageEditor->applySettings();
    applyToolbarSettings();
    // Last, because these commands use the window, tabs, toolbars and status panels built above.
    createPageCommands();
}

MainWindow::~MainWindow() = default;

// index must be 0 or 1; there is no bounds check.
QLabel* MainWindow::statusPanel(int index) const {
    return m_statusPanels[index];
}

int MainWindow::componentCount() const {
    return int(m_pageEditor->components().size());
}

bool MainWindow::isFullScreenMode() const {
    // Full-screen state is the check state of the action.
    return m_actions->fullScreen->isChecked();
}

void MainWindow::createWorkArea() {
    // Canvas and tabs get a parent through PageWorkspace, and the scroll area takes the workspace.
    m_canvas = new PageCanvas;
    m_tabs = new PageTabs;
    auto* workspace = new PageWorkspace(m_canvas, m_tabs);

    m_scrollBox = new QScrollArea(this);
    m_scrollBox->setObjectName(QStringLiteral("ScrollBox1"));
    m_scrollBox->setWidget(workspace);
    // widgetResizable lets the workspace grow with the scroll area rather than keeping its size
    // hint.
    m_scrollBox->setWidgetResizable(true);
    setCentralWidget(m_scrollBox);

    connect(m_canvas, &PageCanvas::resized, this, [this](QSize size) {
        // The page tabs stand under the canvas and take its width.
        m_tabs->setFixedWidth(size.width());
    });
}

void MainWindow::createMenus() {
    MainActions& a = *m_actions;
    QMenu* file = menuBar()->addMenu(QStringLiteral("Файл"));
    file->addActions({a.fileNew, a.fileOpen, a.fileSave, a.fileSaveAs});
    file->addSeparator();
    file->addActions({a.fileCompile, a.fileExportPdf});
    file->addSeparator();
    // Left empty here. Its object name is how createPageCommands finds it for RecentMenu.
    QMenu* recent = file->addMenu(QStringLiteral("Последние"));
    recent->setObjectName(QStringLiteral("MenuRecent"));
    file->addSeparator();
    file->addAction(a.fileExit);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("Правка"));
    edit->addActions({a.editUndo, a.editRedo});
    edit->addSeparator();
    edit->addActions({a.editCut, a.editCopy, a.editPaste});
    edit->addSeparator();
    edit->addActions({a.editSelectAll, a.editDeselectAll, a.editDelete});

    QMenu* components = menuBar()->addMenu(QStringLiteral("Компоненты"));
    // Submenus are keyed by caption. A tool whose submenu text matches none of the three gets null
    // from value().
    QHash<QString, QMenu*> submenus;
    for (const char16_t* name : {u"Надписи", u"Ответы", u"Разное"})
        submenus.insert(QString::fromUtf16(name), components->addMenu(QString::fromUtf16(name)));
    // Kept so band editing can disable the answers submenu.
    m_answersMenu = submenus.value(QStringLiteral("Ответы"));
    for (const PaletteTool& tool : kPaletteTools) {
        submenus.value(QString::fromUtf16(tool.submenu))
            ->addAction(a.componentMenuEntries.value(QString::fromLatin1(tool.typeName)));
    }

    QMenu* extra = menuBar()->addMenu(QStringLiteral("Дополнительно"));
    extra->addActions({a.preferences, a.testSettings, a.maxPoints, a.checkTest});
    extra->addSeparator();
    extra->addAction(a.lock);

    QMenu* view = menuBar()->addMenu(QStringLiteral("Вид"));
    view->addActions({a.bandEdit, a.preview});
    view->addSeparator();
    view->addAction(a.fullScreen);
    m_toolbarsMenu = view->addMenu(QStringLiteral("Панели инструментов"));
    // Rebuilt each time it opens, so its check marks follow the toolbars.
    connect(m_toolbarsMenu, &QMenu::aboutToShow, this, [this] { fillToolbarMenu(m_toolbarsMenu); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("Справка"));
    help->addActions({a.help, a.tipOfDay, a.checkUpdate, a.news, a.homePage});
    help->addSeparator();
    help->addAction(a.about);
}

void MainWindow::createStatusBar() {
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    // Panel 0 comes first; panel 1 later carries the progress display.
    for (int i = 0; i < 2; ++i) {
        m_statusPanels[i] = new QLabel(statusBar());
        m_statusPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    }
    // Wide enough for the usual pointer positions, wider when the font needs it.
    m_statusPanels[0]->setMinimumWidth(60);
    statusBar()->addWidget(m_statusPanels[0]);
    // Stretch 1 gives the second panel all remaining width.
    statusBar()->addWidget(m_statusPanels[1], 1);
}

void MainWindow::connectCommands() {
    MainActions& a = *m_actions;
    // close() goes through closeEvent, so quitting still asks about unsaved changes.
    connect(a.fileExit, &QAction::triggered, this, &QWidget::close);
    connect(a.fileNew, &QAction::triggered, this, &MainWindow::newTest);
    // toggled, not triggered, so unchecking the action from code also leaves full screen; shutdown
    // relies on this.
    connect(a.fullScreen, &QAction::toggled, this, &MainWindow::setFullScreen);
    connect(a.preferences, &QAction::triggered, this, [this] { PreferencesDialog(*this).exec(); });
    // The lambdas read m_settings on each click, so a path changed in the preferences applies at
    // once.
    connect(a.programPaint, &QAction::triggered, this,
            [this] { startProgram(ExternalProgram::Paint, m_settings.programs.paint); });
    connect(a.programCalculator, &QAction::triggered, this,
            [this] { startProgram(ExternalProgram::Calculator, m_settings.programs.calculator); });
    connect(a.programNotepad, &QAction::triggered, this,
            [this] { startProgram(ExternalProgram::TextEditor, m_settings.programs.notepad); });
}

void MainWindow::createPageCommands() {
    // Progress shows in the second status panel and on the page tabs.
    m_progress = std::make_unique<ProgressDisplay>(m_statusPanels[1], m_tabs);
    // Each object takes the ones made before it by reference, which fixes this order.
    m_pageStore = std::make_unique<PageStore>(*this, m_editorState, *m_progress);
    m_pageManager = new PageManager(*this, *m_pageStore);
    m_fileCommands = new ProjectFileCommands(*this, *m_pageStore, *m_pageManager, *m_progress);
    m_autosave = new PageAutosave(*this, *m_pageStore, *m_fileCommands);
    m_history = new EditHistory(*this, *m_pageStore);
    // Needs both m_history and m_autosave, so it comes after both.
    connectHistory();
    new BandEditing(*this, *m_pageStore, *m_pageManager);
    auto* deleter = new ComponentDeleter(*this);
    auto* pageRoles = new PageRoleCommands(*this, *deleter);
    new ClipboardCommands(*this, *deleter);
    new ComponentSettings(*this, *pageRoles);
    auto* formatting = new FormattingCommands(*this);
    auto* text = new TextCommand(*this);
    auto* load = new LoadCommand(*this);
    // The formula command calls back into the text command, and the sheet command calls into both
    // formula and load. Each callback captures the pointer, not the object.
    auto* formula = new FormulaCommand(*this, [text] { text->editSelection(); });
    new SheetCommand(
        *this, [formula] { formula->editCurrent(); },
        [load](Component& component) { load->loadInto(component); });
    auto* scoring = new ScoringCommands(*this);
    new ActionCommands(*this);
    new ConditionCommands(*this);
    new TestParameterCommands(*this);
    // After the commands, whose set-up for the current object (the value
    // box) the inspector shows.
    m_editingToolBar = new EditingToolBarState(*this);
    m_inspector = new ObjectInspector(*this, *formatting, *scoring, *m_editingToolBar);
    // One output host is shared by preview, compile and export.
    m_outputHost = std::make_unique<MainWindowOutputHost>(*this);
    new TestPreview(*m_outputHost);
    m_testCheck = new TestCheckCommand(*this);
    new CompileCommand(*m_outputHost);
    new ExportCommand(*m_outputHost);
    new HelpCommand(*this);
    // Found by the object name given in createMenus.
    new RecentMenu(*this, menuBar()->findChild<QMenu*>(QStringLiteral("MenuRecent")));
    new ProgramInfoCommands(*this);
}

void MainWindow::prepareFolders() {
    // Config and temporary folder failures are reported one after the other, and start-up
    // continues with whatever paths came back.
    m_folders.program = programDirectory();
    const FolderResult config = configFolder();
    m_folders.config = config.path;
    const FolderResult temporary = temporaryFolder();
    m_folders.temporary = temporary.path;
    for (const FolderResult* folder : {&config, &temporary}) {
        if (!folder->ok())
            DialogService::instance().error(this, folder->error);
    }
    // The working directory is made inside m_folders.temporary, so the temporary folder must be
    // set first.
    resetWorkingDirectory();
    const FolderResult exchange = exchangeFolder(m_folders.temporary);
    m_exchangeDirectory = exchange.path;
    // The exchange folder is claimed only when it was created. Otherwise the error is shown and
    // m_exchangeShare is left as it was.
    if (exchange.ok())
        m_exchangeShare = claimShare(m_exchangeDirectory);
    else
        DialogService::instance().error(this, exchange.error);
}

void MainWindow::resetWorkingDirectory() {
    // The old folder is deleted and its lock released before a new one is made.
    dropWorkingDirectory();
    const FolderResult working = CreateWorkingDirectory(m_folders.temporary);
    m_workingDirectory = working.path;
    // On failure m_workingDirectory still holds the returned path, but no lock is claimed and no
    // config.ini is written.
    if (!working.ok()) {
        DialogService::instance().error(this, working.error);
        return;
    }
    // claim may yield nothing; then no project file name is recorded.
    m_workingLock = WorkingDirectoryLock::claim(m_workingDirectory);
    if (m_workingLock)
        m_workingLock->setProjectFile(QString());
    // Each new working directory gets a config.ini with Info/Version.
    IniFile config(QDir(m_workingDirectory).filePath(QStringLiteral("config.ini")));
    config.writeString(QStringLiteral("Info"), QStringLiteral("Version"), QStringLiteral("2.0"));
    config.save();
}

// lock must not be null; it is dereferenced before being stored. The current folder is deleted
// first, then the lock's folder becomes the working directory.
void MainWindow::takeOverWorkingDirectory(std::unique_ptr<WorkingDirectoryLock> lock) {
    dropWorkingDirectory();
    m_workingDirectory = lock->folder();
    m_workingLock = std::move(lock);
}

// Nothing still to be written may reach the folder once it is gone.
void MainWindow::dropWorkingDirectory() {
    // Autosave is cancelled before the folder goes, so no pending write targets it.
    if (m_autosave)
        m_autosave->cancel();
    // An empty path means there is no folder to delete.
    if (!m_workingDirectory.isEmpty())
        DeleteTree(m_workingDirectory, true);
    // The lock is released after the tree is deleted.
    m_workingLock.reset();
}

void MainWindow::registerFileType() {
    if (!registerProjectFileType())
        DialogService::instance().error(this, kFileTypeRegistrationFailed);
}

void MainWindow::detectObjectServers() {
    // Servers are searched for in the program folder, and the palette is then re-enabled to match.
    m_servers = findObjectServers(m_folders.program);
    refreshToolAvailability();
}

bool MainWindow::serverPresentFor(const QString& typeName) const {
    // Only these four type names need a server. Every other type counts as present.
    if (typeName == QLatin1String("TFormula") || typeName == QLatin1String("TFormulaAnswer"))
        return m_servers.equation;
    if (typeName == QLatin1String("TExcel"))
        return m_servers.sheet;
    if (typeName == QLatin1String("TFlash"))
        return m_servers.flash;
    return true;
}

// Each setter re-runs the availability check so the palette follows at once.
void MainWindow::setEquationServerPresent(bool present) {
    m_servers.equation = present;
    refreshToolAvailability();
}

void MainWindow::setSheetServerPresent(bool present) {
    m_servers.sheet = present;
    refreshToolAvailability();
}

void MainWindow::refreshToolAvailability() {
    MainActions& a = *m_actions;
    for (const PaletteTool& tool : kPaletteTools) {
        const QString type = QString::fromLatin1(tool.typeName);
        const std::optional<ComponentType> known = componentTypeNamed(type);
        // For example, a TFormula tool that is built but has no equation server is disabled in
        // both palette and menu. In band mode only types that placeableOnBand accepts stay
        // enabled.
        const bool available = componentClassBuilt(type) && serverPresentFor(type) &&
                               (!m_bandEditing || (known && placeableOnBand(*known)));
        a.paletteTools.value(type)->setEnabled(available);
        a.componentMenuEntries.value(type)->setEnabled(available);
    }
}

// Another project takes the canvas: the band of the one left goes with it.
void MainWindow::leaveBandUnsaved() {
    // No effect unless the band is being edited.
    if (!m_bandEditing)
        return;
    setBandEditing(false);
    // setBandEditing does not resize the canvas, so the page height is restored here while the
    // width is kept.
    m_canvas->setCanvasSize(QSize(m_canvas->width(), m_project.Geometry.Height));
}

void MainWindow::showPageLook() {
    const PageGeometry& geometry = m_project.Geometry;
    m_canvas->setWinColor(geometry.Color);
    m_tabs->setPageColor(geometry.Color);
    // In band mode the canvas shows the header height instead of the page height.
    m_canvas->setCanvasSize(
        QSize(geometry.Width, m_bandEditing ? geometry.HeaderHeight : geometry.Height));
}

void MainWindow::setBandEditing(bool on) {
    m_bandEditing = on;
    {
        // Blocking the action's signals keeps its toggled and triggered handlers from running when
        // code sets the state. The block ends with the scope, before the refresh.
        const QSignalBlocker blocker(m_actions->bandEdit);
        m_actions->bandEdit->setChecked(on);
    }
    refreshToolAvailability();
    // While the band is edited, page navigation and the answers submenu are unavailable, and the
    // tabs are hidden.
    m_answersMenu->setEnabled(!on);
    m_toolBars->pageList->setEnabled(!on);
    m_actions->addPage->setEnabled(!on);
    m_actions->deletePage->setEnabled(!on);
    m_canvas->setHeaderMode(on);
    m_canvas->setCaption(on ? QStringLiteral("Колонтитул") : QString());
    m_tabs->setVisible(!on);
    m_editingToolBar->refresh(); // the band has no page actions or condition
}

void MainWindow::readProgramSettings() {
    const IniFile ini(settingsFilePath());
    // A false result from read shows the first-run message.
    if (!m_settings.read(ini))
        DialogService::instance().information(this, ProgramSettings::firstRunMessage());
}

void MainWindow::applyToolbarSettings() {
    // Each toolbar is removed and re-added, so within a row they sit left to right in list order.
    // The break after every row, the last included, starts the next row on a new line.
    for (const QList<QToolBar*>& row : toolbarRows()) {
        for (QToolBar* toolbar : row) {
            removeToolBar(toolbar);
            addToolBar(Qt::TopToolBarArea, toolbar);
            // Visibility comes from the stored settings.
            toolbar->setVisible(placementOf(toolbar).visible);
        }
        addToolBarBreak(Qt::TopToolBarArea);
    }
}

QList<QList<QToolBar*>> MainWindow::toolbarRows() {
    MainToolBars& t = *m_toolBars;
    QList<QToolBar*> toolbars = t.inSettingsOrder();
    // True only when every toolbar's stored top and left are both 0.
    const bool neverPlaced = std::all_of(toolbars.begin(), toolbars.end(), [this](QToolBar* bar) {
        return placementOf(bar).top == 0 && placementOf(bar).left == 0;
    });
    // Toolbars that were never moved get rows of their own, so that shown
    // together they do not crowd one row.
    if (neverPlaced)
        return {{t.stroka, t.standart, t.q, t.dop, t.program}, {t.comp, t.obj}, {t.redakt}};

    // Otherwise the stored Top picks the row and Left the order within it.
    std::stable_sort(toolbars.begin(), toolbars.end(), [this](QToolBar* a, QToolBar* b) {
        const ProgramSettings::PanelPlace& pa = placementOf(a);
        const ProgramSettings::PanelPlace& pb = placementOf(b);
        return std::pair(pa.top, pa.left) < std::pair(pb.top, pb.left);
    });
    QList<QList<QToolBar*>> rows;
    int rowTop = 0;
    for (QToolBar* toolbar : toolbars) {
        // A new row starts whenever the top differs from the previous toolbar's. The isEmpty test
        // opens the first row whatever its top.
        if (rows.isEmpty() || placementOf(toolbar).top != rowTop) {
            rows.append(QList<QToolBar*>());
            rowTop = placementOf(toolbar).top;
        }
        rows.last().append(toolbar);
    }
    return rows;
}

// Linear search over the settings sections. Every toolbar passed in must carry an object name
// equal to one of them; no fallback follows the loop.
ProgramSettings::PanelPlace& MainWindow::placementOf(const QToolBar* toolbar) {
    for (int i = 0; i < ProgramSettings::kToolBarCount; ++i) {
        const auto which = ProgramSettings::ToolBar(i);
        if (ProgramSettings::toolBarSection(which) == toolbar->objectName())
            return m_settings.toolBar(which);
    }
    Q_UNREACHABLE();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Startup loading happens once, at the first show, and not during a full-screen switch.
    if (m_startupLoaded || m_switchingFullScreen)
        return;
    m_startupLoaded = true;
    startupLoad();
}

void MainWindow::startupLoad() {
    m_project.Geometry.Width = m_settings.general.myPanelWidth;
    m_project.Geometry.Height = m_settings.general.pageHeight;
    m_project.Geometry.Color = m_settings.general.myPanelColor;
    // The header height always starts at 50; width, height and colour come from the settings.
    m_project.Geometry.HeaderHeight = 50;
    showPageLook();
    applyWindowPlacement();
    // The page is the current object until the author picks another.
    m_pageEditor->makeCanvasCurrent();
    m_inspector->applyPlace(m_settings.inspector);
    // Font names load in the background; showFontNames adds them when they arrive.
    auto* fonts = new FontFamilyLoader(this);
    connect(fonts, &FontFamilyLoader::loaded, this, &MainWindow::showFontNames);
    fonts->start();
    // Page numbers are 1-based.
    m_project.CurrentPage = 1;
    // The empty page, as the settings size it, is where the steps start.
    m_history->rebase();
    // Crashed projects are offered before the start project is opened.
    offerCrashedProjects(*this);
    // A project just recovered is not replaced unasked.
    if (!m_startProject.isEmpty() && askToSaveChanges())
        m_fileCommands->OpenProject(m_startProject);
    if (m_settings.general.tips)
        m_actions->tipOfDay->trigger();
}

// The list arrives after the start: a font already shown on the toolbar
// stays shown.
void MainWindow::showFontNames(const QStringList& families) {
    QComboBox* names = m_toolBars->fontNames;
    // The text shown now is kept. Blocked signals keep adding the list from acting as a font
    // change.
    const QString shown = names->currentText();
    const QSignalBlocker blocker(names);
    names->addItems(families);
    // findText gives -1 for a name not in the list, which clears the selection. setEditText then
    // puts the shown text back. For example, a stored font the machine lacks stays displayed.
    names->setCurrentIndex(names->findText(shown));
    names->setEditText(shown);
}

void MainWindow::applyWindowPlacement() {
    const auto& w = m_settings.window;
    // Kept so that leaving full screen can return to these bounds.
    m_normalGeometry = QRect(w.left, w.top, w.width, w.height);
    setGeometry(m_normalGeometry);
    // With no stored state, only the geometry is applied.
    if (!w.state)
        return;
    switch (*w.state) {
    case ProgramSettings::WindowState::Maximized:
        setWindowState(windowState() | Qt::WindowMaximized);
        break;
    case ProgramSettings::WindowState::Minimized:
        setWindowState(windowState() | Qt::WindowMinimized);
        break;
    case ProgramSettings::WindowState::Normal:
        // Clears the maximized and minimized bits and keeps the others.
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
        break;
    }
}

bool MainWindow::hasChanges() const {
    return m_history->hasChanges();
}

void MainWindow::markUnsaved() {
    // A change that is not recorded as a step still counts as unsaved and updates the caption.
    m_history->noteUnrecordedChange();
    updateCaption();
}

void MainWindow::connectHistory() {
    QUndoStack& stack = m_history->stack();
    MainActions& a = *m_actions;
    // follow builds one slot per action. An empty step gives the bare verb; the verb "Отменить"
    // with step "Move" gives "Отменить: Move".
    const auto follow = [](QAction* action, const QString& verb) {
        return [action, verb](const QString& step) {
            action->setText(step.isEmpty() ? verb : verb + QStringLiteral(": ") + step);
        };
    };
    // With the action as context object, the connection ends when the action is destroyed.
    connect(&stack, &QUndoStack::undoTextChanged, a.editUndo,
            follow(a.editUndo, QStringLiteral("Отменить")));
    connect(&stack, &QUndoStack::redoTextChanged, a.editRedo,
            follow(a.editRedo, QStringLiteral("Повторить")));
    // Enabled state follows whether the stack can undo or redo.
    connect(&stack, &QUndoStack::canUndoChanged, a.editUndo, &QAction::setEnabled);
    connect(&stack, &QUndoStack::canRedoChanged, a.editRedo, &QAction::setEnabled);
    // What the author changed last becomes a step before it is undone.
    connect(a.editUndo, &QAction::triggered, this, [this] {
        // Committing first turns pending edits into a step, so undo removes them rather than the
        // step before.
        m_history->commit();
        m_history->stack().undo();
    });
    connect(a.editRedo, &QAction::triggered, this, [this] {
        m_history->commit();
        m_history->stack().redo();
    });
    connect(m_history, &EditHistory::changesChanged, this, &MainWindow::updateCaption);
    // A step may change only the project's tables, which no page edit tells.
    connect(&stack, &QUndoStack::indexChanged, m_autosave, &PageAutosave::noteChange);
}

bool MainWindow::askToSaveChanges() {
    // With no changes there is no question and the caller may go on.
    if (!hasChanges())
        return true;
    // Yes gives the save result and No gives true. Cancel, or any other answer, gives false so the
    // caller stops.
    switch (DialogService::instance().question(this, kSaveQuestion, MessageButtons::YesNoCancel)) {
    case Answer::Yes:
        return saveProjectForQuery();
    case Answer::No:
        return true;
    default:
        return false;
    }
}

bool MainWindow::saveProjectForQuery() {
    // A project with a file name is saved in place without asking for one.
    QString target = m_project.FileName;
    if (target.isEmpty()) {
        target = DialogService::instance().saveFile(this, QStringLiteral("Сохранить как"),
                                                    kProjectFileFilter, m_project.FileName);
        // Cancelling the dialog keeps the editor open: nothing is dropped unasked.
        if (target.isEmpty())
            return false;
    }
    // An unset m_saveProject counts as a failed save, so the caller stops.
    return m_saveProject && m_saveProject(target);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // After shutdown, further close events are accepted without a second question.
    if (m_shutDown) {
        event->accept();
        return;
    }
    if (!askToSaveChanges()) {
        event->ignore();
        return;
    }
    // Settings are written and folders removed before the window accepts closing.
    shutdown();
    event->accept();
}

void MainWindow::collectSettings() {
    auto& g = m_settings.general;
    // The page size and colour are taken from the canvas as it is now.
    g.myPanelWidth = m_canvas->width();
    g.myPanelColor = m_canvas->winColor();
    g.pageHeight = m_project.Geometry.Height;
    auto& w = m_settings.window;
    // When maximized only the state is stored. The stored bounds keep their previous values, so
    // the next start restores last normal bounds.
    if (isMaximized()) {
        w.state = ProgramSettings::WindowState::Maximized;
    } else {
        // A minimized window reports its normal geometry rather than its current geometry.
        const QRect bounds = isMinimized() ? normalGeometry() : geometry();
        w.left = bounds.left();
        w.top = bounds.top();
        w.width = bounds.width();
        w.height = bounds.height();
        w.state = isMinimized() ? ProgramSettings::WindowState::Minimized
                                : ProgramSettings::WindowState::Normal;
    }
    m_settings.inspector = m_inspector->place();
    for (QToolBar* toolbar : m_toolBars->inSettingsOrder()) {
        ProgramSettings::PanelPlace& placement = placementOf(toolbar);
        // isVisibleTo(this) counts a toolbar as shown even while the whole window is hidden.
        placement.visible = toolbar->isVisibleTo(this);
        // The y position becomes top, so toolbars sharing a row share a top and toolbarRows groups
        // them again.
        placement.top = toolbar->y();
        placement.left = toolbar->x();
    }
}

void MainWindow::shutdown() {
    m_shutDown = true;
    // Unchecking fires toggled, which runs setFullScreen(false) and restores the normal geometry
    // before it is collected.
    if (isFullScreenMode())
        m_actions->fullScreen->setChecked(false); // so the normal placement is saved
    collectSettings();
    // The settings file is rewritten from m_settings.
    writeSettingsFile([this](IniFile& ini) { m_settings.write(ini); });
    dropWorkingDirectory();
    // Another editor of the user may still copy and paste through it.
    m_exchangeShare.reset();
    if (!isShared(m_exchangeDirectory))
        DeleteTree(m_exchangeDirectory, true);
}

QString MainWindow::settingsFilePath() const {
    // Config.INI in the configuration folder.
    return QDir(m_folders.config).filePath(QStringLiteral("Config.INI"));
}

void MainWindow::writeSettingsFile(const std::function<void(IniFile&)>& write) {
    IniFile ini(settingsFilePath());
    write(ini);
    // A failed save is reported with the file path and the error text.
    if (!ini.save()) {
        DialogService::instance().error(
            this, QStringLiteral("Не удалось сохранить настройки программы в файл %1: %2")
                      .arg(ini.path(), ini.errorString()));
    }
}

void MainWindow::setFullScreen(bool on) {
    // Blocks startup loading in showEvent while the window is shown in its new mode.
    m_switchingFullScreen = true;
    // The selection is cleared and the page made current before the switch.
    m_pageEditor->deselectAll();
    m_pageEditor->makeCanvasCurrent();
    if (on) {
        m_stateBeforeFullScreen = windowState();
        // A maximized window's geometry is the maximized rectangle, so the normal one is taken
        // instead.
        m_normalGeometry = isMaximized() ? normalGeometry() : geometry();
        showFullScreen();
    } else {
        // showNormal first, then the saved bounds, then the saved state, which maximizes again if
        // the window was maximized before.
        showNormal();
        setGeometry(m_normalGeometry);
        setWindowState(m_stateBeforeFullScreen);
    }
    m_switchingFullScreen = false;
}

QMenu* MainWindow::createPopupMenu() {
    // The context menu over the toolbar area lists the same entries as the View submenu.
    auto* menu = new QMenu(this);
    fillToolbarMenu(menu);
    return menu;
}

void MainWindow::fillToolbarMenu(QMenu* menu) {
    // Check marks follow the toolbars' actual visibility each time the menu opens.
    menu->clear();
    // Listed in creation order, not settings order.
    for (QToolBar* toolbar :
         {m_toolBars->stroka, m_toolBars->standart, m_toolBars->comp, m_toolBars->redakt,
          m_toolBars->obj, m_toolBars->program, m_toolBars->q, m_toolBars->dop}) {
        QAction* item = menu->addAction(toolbar->windowTitle());
        item->setCheckable(true);
        item->setChecked(toolbar->isVisibleTo(this));
        // With the toolbar as context object, the connection ends with the toolbar.
        connect(item, &QAction::triggered, toolbar,
                [toolbar](bool checked) { toolbar->setVisible(checked); });
    }
    QAction* inspector = menu->addAction(QStringLiteral("Инспектор объектов"));
    inspector->setCheckable(true);
    inspector->setChecked(m_inspector->isVisible());
    // The inspector is shown and hidden from the same menu.
    connect(inspector, &QAction::triggered, m_inspector, &QWidget::setVisible);
}

void MainWindow::startProgram(ExternalProgram kind, const QString& configured) {
    // On failure the message names the configured program, or the default candidates joined by ",
    // " when none is configured.
    if (startExternalProgram(kind, configured))
        return;
    const QString tried =
        configured.isEmpty() ? defaultPrograms(kind).join(QStringLiteral(", ")) : configured;
    DialogService::instance().error(
        this, QStringLiteral("Не удалось запустить программу (%1).").arg(tried));
}

void MainWindow::newTest() {
    // A cancelled question keeps the current project.
    if (askToSaveChanges())
        startEmptyTest();
}

void MainWindow::startEmptyTest() {
    // The canvas is cleared and band mode left before a new working folder replaces the old one.
    m_pageStore->clearCanvas();
    leaveBandUnsaved();
    resetWorkingDirectory();
    m_project.newTest();
    m_pageManager->showPages();
    setProjectFile(QString());
    // History is cleared and then marked saved, so the new empty test shows no star.
    m_history->clear();
    m_history->markSaved();
}

void MainWindow::showProjectTables() {
    // Labels are refreshed before the tab captions read them.
    m_project.RefreshPageLabels();
    QVector<PageTabLook> looks;
    // Pages are numbered from 1, and tab index is page number minus 1.
    for (int p = 1; p <= m_project.Questions.Count; ++p) {
        const PageRecord& page = m_project.Questions.Pages[p];
        PageTabLook look;
        look.caption = m_project.tabCaption(p);
        // Any nonzero Anchor marks the tab as anchored.
        look.anchored = page.Anchor != 0;
        // Only a page in a group gets a group colour.
        if (const QuestionGroup* group = m_project.groupOf(p))
            look.groupColor = group->Color;
        look.description = page.Explanation;
        looks.append(look);
    }
    m_tabs->setLooks(looks);
    m_tabs->setCurrentIndex(m_project.CurrentPage - 1);
    showPageList();
}

// The list names pages by number alone, so only a change of the page count
// changes its entries.
void MainWindow::showPageList() {
    QComboBox* list = m_toolBars->pageList;
    // The blocker keeps index changes here from switching pages.
    const QSignalBlocker blocker(list);
    // Surplus entries go from the end and missing ones are appended. For example, 5 entries and 3
    // pages removes entries 4 and 5; 5 entries and 7 pages adds "Страница №6" and "Страница №7".
    while (list->count() > m_project.Questions.Count)
        list->removeItem(list->count() - 1);
    QStringList added;
    for (int p = list->count() + 1; p <= m_project.Questions.Count; ++p)
        added << QStringLiteral("Страница №%1").arg(p);
    list->addItems(added);
    list->setCurrentIndex(m_project.CurrentPage - 1);
}

void MainWindow::setProjectFile(const QString& fileName) {
    m_project.FileName = fileName;
    // The lock records the project file, empty for an unsaved test.
    if (m_workingLock)
        m_workingLock->setProjectFile(fileName);
    updateCaption();
}

void MainWindow::updateCaption() {
    QString caption = m_project.FileName.isEmpty()
                          ? kCaption
                          : QStringLiteral("Зеланто - ") + QFileInfo(m_project.FileName).fileName();
    // The check lets the caption update even when no history exists. For file "tests/quiz" with
    // changes the title reads "Зеланто - quiz *".
    if (m_history && m_history->changed())
        caption += QStringLiteral(" *");
    setWindowTitle(caption);
}

} // namespace zl
