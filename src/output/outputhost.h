#pragma once

#include <QString>
#include <functional>

class QAction;
class QWidget;

namespace zl {

class IniFile;
class ProgramSettings;
class Project;

// What the preview, the compile and the export need of the editor they serve: its
// project, folders and settings, the saving they rely on, and the places
// their commands hook into.
class OutputHost {
public:
    virtual ~OutputHost() = default;

    // The window the commands' dialogs and messages belong to.
    virtual QWidget& window() = 0;

    virtual Project& project() = 0;
    virtual ProgramSettings& settings() = 0;
    // The program's settings file, Config.INI.
    virtual QString settingsFilePath() const = 0;
    // Writes keys into the settings file at once, keeping the others; a
    // failure is reported.
    virtual void writeSettingsFile(const std::function<void(IniFile&)>& write) = 0;

    // The user's private temporary folder.
    virtual QString temporaryFolder() const = 0;
    // The folder the open project is unpacked in.
    virtual QString workingDirectory() const = 0;
    // The exchange folder the clipboard and the preview share.
    virtual QString exchangeDirectory() const = 0;

    // Each saving reports its own failure and returns whether it succeeded.
    virtual bool saveCurrentPage() = 0;
    // Rewrites the working directory's config.ini.
    virtual bool writeProjectSettingsFile() = 0;
    // Packs the project into `fileName` for a package without asking about
    // an existing file; the project's own file name stays.
    virtual bool saveProjectCopy(const QString& fileName) = 0;

    // The status bar's note that a command did not get done.
    virtual void showUnfinished(const QString& status) = 0;
    // Leaves the page as the player shows it: nothing selected, the canvas
    // current.
    virtual void preparePageForPreview() = 0;

    virtual QAction* previewAction() = 0;
    virtual QAction* compileAction() = 0;
    virtual QAction* exportWorkbookAction() = 0;
    virtual QAction* exportPdfAction() = 0;
    // The page tabs, whose context menu offers the preview too.
    virtual QWidget* pageTabs() = 0;
};

} // namespace zl
