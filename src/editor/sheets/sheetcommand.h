#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

class QFileSystemWatcher;

namespace zl {

class Component;
class MainWindow;
class SheetServer;
class TExcel;
struct SheetReply;

// What the editor does with sheets through the sheet server, started on
// first use and kept:
// - a sheet just placed takes the template workbook and its picture;
// - "Загрузить" on a sheet takes an .xls, .xlsx or .ods workbook, converted
//   to .xlsx;
// - "Текст" on a sheet writes its workbook to a private temporary file and
//   opens it with the desktop's spreadsheet program; whenever that file
//   changes the sheet takes it back and is drawn again. The sheet says it is
//   being edited until the first change comes back.
// Any other current object goes to the other handlers of the two commands.
// Without the server the sheets stay as they are, shown by their snapshots.
class SheetCommand : public QObject {
    Q_OBJECT
public:
    SheetCommand(MainWindow& form, std::function<void()> otherText,
                 std::function<void(Component&)> otherLoad);
    ~SheetCommand() override;

    // The server, made on first use; null when none is installed.
    SheetServer* server();
    // The file the sheet is edited in; empty when it is not edited.
    QString editedFile(const TExcel* sheet) const;

    // The file dialog's filter of workbooks.
    static QString workbookFilter();

private:
    void editCurrent();
    void loadCurrent();
    void loadWorkbook(TExcel& sheet);
    void startEditing(TExcel& sheet);
    void takeTemplate(Component* component);
    void drawEditedFiles();
    void serverReplied(int id, const SheetReply& reply);
    void serverFailed();
    QString editingFolder();

    // A workbook sent to be drawn for a sheet; taken with its picture.
    struct Drawing {
        QPointer<TExcel> sheet;
        QByteArray workbook;
    };

    MainWindow& m_form;
    std::function<void()> m_otherText;
    std::function<void(Component&)> m_otherLoad;
    std::unique_ptr<SheetServer> m_server;
    QHash<int, Drawing> m_drawings;
    std::unique_ptr<QTemporaryDir> m_editingFolder;
    QFileSystemWatcher* m_watcher;
    // Edited files by path, with the workbook last taken from each.
    QHash<QString, Drawing> m_edited;
    // Programs write a file in several steps: it is read once they stop.
    QTimer m_settle;
};

} // namespace zl
