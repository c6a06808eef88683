#pragma once

#include "output/compilesettings.h"

#include <QDialog>
#include <QObject>
#include <QPointer>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zl {

class OutputHost;
class PackageStaging;

// The filter of the save dialog for a compiled test: a program file, which
// gets no suffix of its own.
inline const QString kCompiledTestFilter = QStringLiteral("Тест (исполняемый файл) (*)");

// "Параметры компиляции": the player settings of a compiled test, and the
// compile itself on "ОК".
class CompileDialog : public QDialog {
    Q_OBJECT
public:
    // `programFolder` holds the archiver, the player, the module and the
    // cursors.
    CompileDialog(OutputHost& host, const QString& programFolder);

    CompileSettings settings() const;
    void setSettings(const CompileSettings& settings);

    // "ОК": builds the package and asks where the compiled test goes.
    void compile();

private:
    enum class Outcome { Saved, Discarded, Failed };

    void chooseResultsFolder();
    Outcome build();
    Outcome saveCompiledTest(const PackageStaging& staging);
    // Names the compiled test's file and opens its folder when asked.
    void announceCompiledTest();
    void fail(const QString& message);
    void showStatus(const QString& status);
    void keepSettings();

    OutputHost& m_host;
    QString m_programFolder;
    QLineEdit* m_computerName;
    QLineEdit* m_resultsFolder;
    QCheckBox* m_soundsOff;
    QCheckBox* m_showLoading;
    QLabel* m_status;
    QPushButton* m_ok;
    QString m_compiledFile;
};

// "Компилировать проект...": one compile dialog at a time.
class CompileCommand : public QObject {
    Q_OBJECT
public:
    explicit CompileCommand(OutputHost& host);

    // The folder of the programs a package is built from; the editor's own
    // by default.
    void setProgramFolder(const QString& folder) { m_programFolder = folder; }

    // Shows the dialog, or brings the open one forward.
    CompileDialog* showDialog();
    CompileDialog* dialog() const { return m_dialog; }

private:
    OutputHost& m_host;
    QString m_programFolder;
    QPointer<CompileDialog> m_dialog;
};

} // namespace zl
