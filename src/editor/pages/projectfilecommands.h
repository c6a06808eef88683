#pragma once

#include "platform/inifile.h"
#include "project/files/archiverunner.h"
#include "project/files/projectarchive.h"
#include "testlogic/passwordcheck.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace zl {

class PageManager;
struct PasswordSettings;
class PageStore;
class ProgressDisplay;
class MainWindow;

// The filter of the project file dialogs.
inline const QString kProjectFileFilter = QStringLiteral("Файлы \"Зеланто 2.0\" (*.zlt)");

// "Открыть...", "Сохранить" and "Сохранить как...": a project file is the
// working directory packed by the archiver.
class ProjectFileCommands : public QObject {
    Q_OBJECT
public:
    ProjectFileCommands(MainWindow& form, PageStore& store, PageManager& pages,
                        ProgressDisplay& progress);

    // Asks for the password of a project that protects editing.
    void setPasswordPrompt(PasswordPrompt prompt) { m_askPassword = std::move(prompt); }
    // The folder that holds the archiver; the editor's own folder by default.
    void setArchiverFolder(const QString& folder) { m_archiverFolder = folder; }
    // The archiver of that folder with the project files' password.
    ArchiveRunner runner() const;

    // While compiling, saving leaves the project's file name, the window
    // caption and the recent list as they are.
    void setCompileMode(bool on) { m_compileMode = on; }
    bool compileMode() const { return m_compileMode; }

    // Replaces the open project with the one in the file. Returns whether
    // it was opened.
    bool OpenProject(const QString& fileName);
    // Opens the project the working directory already holds as the one of
    // the file (empty for none), showing the page written last; false after
    // telling the author why not, with an empty project open.
    bool openWorkingDirectory(const QString& fileName);
    // Saves the project under the name (its extension becomes ".zlt"). Not
    // quiet: an existing file is overwritten only when the author agrees.
    bool SaveProject(const QString& fileName, bool quiet);

    // Rewrites the working directory's config.ini from the model, the page
    // look taken from the canvas; false after telling the author.
    bool writeProjectSettingsFile();
    // Rewrites config.ini without a word to the author, and only when it no
    // longer holds the model; the reason when it could not be written.
    QString refreshProjectSettingsFile();

    void open();
    bool save();
    bool saveAs();

signals:
    // The author's project was saved under this full name (never while
    // compiling).
    void projectSaved(const QString& fileName);

private:
    bool archiverPresent(const ArchiveRunner& runner);
    void failOpen(const QString& message, bool error);
    bool unpacked(const ArchiveResult& result, const QString& file);
    bool writeProjectFiles();
    // The page width and colour are stored as the canvas shows them.
    void takePageLookFromCanvas();
    bool passwordAccepted(const PasswordSettings& password);
    bool readWorkingDirectory(const QString& fileName);
    void showOpenedProject(int page);
    QString configPath() const;
    // config.ini of the working directory with the model written into it.
    IniFile projectSettingsDocument();
    // Writes the project files and packs them into the target; false when
    // the author refused or after telling why it failed.
    bool packedInto(const QString& target, bool quiet);
    QString askFileName();
    // False when the project's own file changed on disk since this editor
    // read or wrote it and the author would rather keep that version.
    bool mayReplaceChangedFile(const QString& target);

    MainWindow& m_form;
    PageStore& m_store;
    PageManager& m_pages;
    ProgressDisplay& m_progress;
    PasswordPrompt m_askPassword;
    QString m_archiverFolder;
    bool m_compileMode = false;
    // The project file as this editor last read or wrote it.
    QString m_knownFile;
    std::optional<FileStamp> m_knownStamp;
};

} // namespace zl
