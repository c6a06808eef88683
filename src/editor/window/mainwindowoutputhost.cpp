/*
 * Implements the output host by forwarding each call to the main window it was built with, so the
 * preview and the compile reach the project, settings, folders, page store, file commands and
 * actions through this one object. It keeps no state of its own: every call reads the window at
 * the moment it is made, so results follow whatever project and page are open then.
 */
#include "editor/window/mainwindowoutputhost.h"

#include "editor/canvas/pageeditor.h"
#include "editor/pages/pagestore.h"
#include "editor/pages/projectfilecommands.h"
#include "editor/window/mainactions.h"
#include "editor/window/mainwindow.h"
#include "editor/window/pagetabs.h"
#include "editor/window/progressdisplay.h"

namespace zl {

QWidget& MainWindowOutputHost::window() {
    return m_form;
}

Project& MainWindowOutputHost::project() {
    return m_form.project();
}

ProgramSettings& MainWindowOutputHost::settings() {
    return m_form.settings();
}

QString MainWindowOutputHost::settingsFilePath() const {
    return m_form.settingsFilePath();
}

void MainWindowOutputHost::writeSettingsFile(const std::function<void(IniFile&)>& write) {
    m_form.writeSettingsFile(write);
}

QString MainWindowOutputHost::temporaryFolder() const {
    return m_form.folders().temporary;
}

QString MainWindowOutputHost::workingDirectory() const {
    return m_form.workingDirectory();
}

QString MainWindowOutputHost::exchangeDirectory() const {
    return m_form.exchangeDirectory();
}

// Saves the page the project marks as current through the page store, and returns the store's
// answer unchanged.
bool MainWindowOutputHost::saveCurrentPage() {
    return m_form.pageStore().SavePage(m_form.project().CurrentPage);
}

bool MainWindowOutputHost::writeProjectSettingsFile() {
    return m_form.fileCommands().writeProjectSettingsFile();
}

// Compile mode is on only for the length of this one save, and it is turned off again whether the
// save succeeded or failed.
bool MainWindowOutputHost::saveProjectCopy(const QString& fileName) {
    ProjectFileCommands& files = m_form.fileCommands();
    files.setCompileMode(true);
    const bool saved = files.SaveProject(fileName, true);
    files.setCompileMode(false);
    return saved;
}

void MainWindowOutputHost::showUnfinished(const QString& status) {
    m_form.progress().showUnfinished(status);
}

void MainWindowOutputHost::preparePageForPreview() {
    m_form.pageEditor().deselectAll();
    m_form.pageEditor().makeCanvasCurrent();
}

QAction* MainWindowOutputHost::previewAction() {
    return m_form.actions().preview;
}

QAction* MainWindowOutputHost::compileAction() {
    return m_form.actions().fileCompile;
}

QAction* MainWindowOutputHost::exportWorkbookAction() {
    return m_form.actions().exportExcel;
}

QAction* MainWindowOutputHost::exportPdfAction() {
    return m_form.actions().fileExportPdf;
}

QWidget* MainWindowOutputHost::pageTabs() {
    return m_form.pageTabs();
}

} // namespace zl
