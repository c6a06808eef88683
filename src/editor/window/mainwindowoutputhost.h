/*
 * Adapts MainWindow to the OutputHost interface: each override forwards to the window's own
 * accessors and commands, so output code works without knowing the window's types.
 */
#pragma once

#include "output/outputhost.h"

namespace zl {

class MainWindow;

// The main window as the host of the preview and the compile.
class MainWindowOutputHost : public OutputHost {
public:
    // Only a reference is kept, so the window must outlive this host; the window holds its host in
    // a unique_ptr.
    explicit MainWindowOutputHost(MainWindow& form) : m_form(form) {}

    QWidget& window() override;
    Project& project() override;
    ProgramSettings& settings() override;
    QString settingsFilePath() const override;
    void writeSettingsFile(const std::function<void(IniFile&)>& write) override;
    QString temporaryFolder() const override;
    QString workingDirectory() const override;
    QString exchangeDirectory() const override;
    bool saveCurrentPage() override;
    bool writeProjectSettingsFile() override;
    bool saveProjectCopy(const QString& fileName) override;
    void showUnfinished(const QString& status) override;
    void preparePageForPreview() override;
    QAction* previewAction() override;
    QAction* compileAction() override;
    QAction* exportWorkbookAction() override;
    QAction* exportPdfAction() override;
    QWidget* pageTabs() override;

private:
    MainWindow& m_form;
};

} // namespace zl
