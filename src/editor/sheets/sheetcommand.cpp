/*
 * Handles the Text and Load editor commands for TExcel sheets and passes any other component to
 * the given fallbacks. A sheet is edited by writing its workbook into a temporary folder and
 * opening that file with the desktop's program for it. A file system watcher restarts a short
 * single-shot timer on each change; when the timer fires, changed workbooks are sent to the sheet
 * server to be drawn. Requests wait in m_drawings under their id until serverReplied hands the
 * workbook and picture to the sheet. m_edited maps each written file to its sheet and the workbook
 * last taken.
 */
#include "editor/sheets/sheetcommand.h"

#include "components/embedded/sheet.h"
#include "editor/canvas/editorcommands.h"
#include "editor/canvas/pageeditor.h"
#include "editor/window/mainwindow.h"
#include "platform/gui/dialogservice.h"
#include "platform/objectservers.h"
#include "platform/sheetserver.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QUrl>

namespace zl {
namespace {

const QString kNoServer =
    QStringLiteral("Сервер листов zelanto-sheet не установлен: лист нельзя изменить.");
const QString kForeign =
    QStringLiteral("Этот лист создан другой программой и не может быть изменен здесь. "
                   "Загрузите в него книгу командой «Загрузить».");
const QString kLoadCaption = QStringLiteral("Загрузить лист");
const QString kTemplate = QStringLiteral("/Samples/Excel.xlsx");
// A burst of change notifications closer than 300 ms apart leads to one redraw, because each
// notification restarts the timer.
constexpr int kSettleMs = 300;

QString unreadableWorkbook(const QString& path, const QString& why) {
    return QStringLiteral("Не удалось загрузить лист из файла %1: %2").arg(path, why);
}

QString noSpreadsheetProgram(const QString& path) {
    return QStringLiteral("Не найдена программа, которая открывает книгу %1.").arg(path);
}

// An unreadable file and an empty file both give empty bytes, which callers take as nothing to
// draw.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

SheetCommand::SheetCommand(MainWindow& form, std::function<void()> otherText,
                           std::function<void(Component&)> otherLoad)
    : QObject(&form), m_form(form), m_otherText(std::move(otherText)),
      m_otherLoad(std::move(otherLoad)), m_watcher(new QFileSystemWatcher(this)) {
    EditorCommands& commands = form.pageEditor().commands();
    commands.add(EditorCommand::Text, [this] { editCurrent(); });
    commands.add(EditorCommand::Load, [this] { loadCurrent(); });
    connect(&form.pageEditor(), &PageEditor::componentPlaced, this, &SheetCommand::takeTemplate);
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &SheetCommand::drawEditedFiles);
    // Starting a single-shot timer that is already running restarts it, so drawing waits until
    // writes have stopped for kSettleMs.
    connect(m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    // An editor that saves by writing a new file and renaming it over the
    // old one changes the folder, not the file.
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle,
            qOverload<>(&QTimer::start));
}

SheetCommand::~SheetCommand() = default;

QString SheetCommand::workbookFilter() {
    return QStringLiteral("Книги электронных таблиц (*.xlsx *.xls *.ods *.XLSX *.XLS *.ODS);;"
                          "Все файлы (*)");
}

// The server is created only when the form reports the TExcel server present and its program is
// found; until then every call tries again. Once created, it is returned without any further
// check.
SheetServer* SheetCommand::server() {
    if (!m_server && m_form.serverPresentFor(QStringLiteral("TExcel"))) {
        const QString program = findObjectServer(ObjectServer::Sheet, m_form.folders().program);
        if (!program.isEmpty()) {
            m_server = std::make_unique<SheetServer>(program);
            connect(m_server.get(), &SheetServer::replied, this, &SheetCommand::serverReplied);
            connect(m_server.get(), &SheetServer::failed, this, &SheetCommand::serverFailed);
        }
    }
    return m_server.get();
}

// Searches linearly; the result is empty when the sheet has no file being edited.
QString SheetCommand::editedFile(const TExcel* sheet) const {
    for (auto it = m_edited.cbegin(); it != m_edited.cend(); ++it) {
        if (it->sheet == sheet)
            return it.key();
    }
    return {};
}

// A sheet placed by the author starts from the template workbook; one
// pasted or read from a page comes with its own.
void SheetCommand::takeTemplate(Component* component) {
    auto* sheet = qobject_cast<TExcel*>(component);
    // Skips non-sheets, sheets that already hold an object, and the case where no server is
    // available.
    if (!sheet || sheet->hasObject() || !server())
        return;
    const QByteArray workbook = fileBytes(m_form.folders().program + kTemplate);
    if (workbook.isEmpty())
        return;
    // Drawing is asynchronous: the sheet receives the template only when serverReplied arrives
    // with this id.
    m_drawings.insert(m_server->requestRender(workbook), {sheet, workbook});
}

void SheetCommand::loadCurrent() {
    Component* component = m_form.pageEditor().currentComponent();
    if (!component)
        return;
    if (auto* sheet = qobject_cast<TExcel*>(component))
        return loadWorkbook(*sheet);
    m_otherLoad(*component);
}

// The author waits for the workbook, as for any file he loads.
void SheetCommand::loadWorkbook(TExcel& sheet) {
    DialogService& dialogs = DialogService::instance();
    if (!server()) {
        dialogs.information(&m_form, kNoServer);
        return;
    }
    const QString path =
        dialogs.openFile(&m_form, kLoadCaption, workbookFilter(), m_form.project().FileName);
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        dialogs.error(&m_form, unreadableWorkbook(path, file.errorString()));
        return;
    }
    // A server that failed to start is given another chance here, and convert blocks until it
    // answers.
    m_server->retryStart();
    // The cursor is restored before any dialog, so an error never shows under a wait cursor.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const SheetReply reply = m_server->convert(file.readAll(), path);
    QGuiApplication::restoreOverrideCursor();
    if (!reply.ok) {
        dialogs.error(&m_form, unreadableWorkbook(path, reply.error));
        return;
    }
    sheet.setWorkbook(reply.workbook, reply.png);
}

void SheetCommand::editCurrent() {
    auto* sheet = qobject_cast<TExcel*>(m_form.pageEditor().currentComponent());
    if (!sheet)
        return m_otherText();
    DialogService& dialogs = DialogService::instance();
    if (!server()) {
        dialogs.information(&m_form, kNoServer);
        return;
    }
    if (!sheet->isOurs()) {
        dialogs.information(&m_form, kForeign);
        return;
    }
    startEditing(*sheet);
}

void SheetCommand::startEditing(TExcel& sheet) {
    // A sheet already being edited reopens its existing file, so the author's changes there are
    // not overwritten with the sheet's workbook.
    QString path = editedFile(&sheet);
    if (path.isEmpty()) {
        const QString folder = editingFolder();
        if (folder.isEmpty())
            return;
        path = QDir(folder).filePath(sheet.objectName() + QStringLiteral(".xlsx"));
        QFile file(path);
        // A short write counts as a failure just like a failed open.
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(sheet.workbook()) != sheet.workbook().size()) {
            DialogService::instance().error(&m_form, unreadableWorkbook(path, file.errorString()));
            return;
        }
        file.close();
        // The workbook as written is recorded, so drawEditedFiles redraws only when the file's
        // bytes differ from it.
        m_edited.insert(path, {&sheet, sheet.workbook()});
        m_watcher->addPath(path);
    }
    // Marked as being edited before the program opens the file; the mark is taken back when no
    // program can open it.
    sheet.setBeingEdited(true);
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        sheet.setBeingEdited(false);
        DialogService::instance().error(&m_form, noSpreadsheetProgram(path));
    }
}

QString SheetCommand::editingFolder() {
    if (!m_editingFolder) {
        // Created once; QTemporaryDir fills in the XXXXXX and by default removes the folder when
        // it is destroyed.
        m_editingFolder = std::make_unique<QTemporaryDir>(m_form.folders().temporary +
                                                          QStringLiteral("/sheets-XXXXXX"));
        if (!m_editingFolder->isValid()) {
            DialogService::instance().error(&m_form, m_editingFolder->errorString());
            m_editingFolder.reset();
            return {};
        }
        m_watcher->addPath(m_editingFolder->path());
    }
    return m_editingFolder->path();
}

// Every edited file whose workbook differs from the one last taken is drawn;
// the sheet takes it with its picture. A file the editor replaced is
// watched again under its name.
void SheetCommand::drawEditedFiles() {
    for (auto it = m_edited.begin(); it != m_edited.end();) {
        // An entry whose sheet pointer has become null is unwatched and dropped.
        if (!it->sheet) {
            m_watcher->removePath(it.key());
            it = m_edited.erase(it);
            continue;
        }
        const QByteArray workbook = fileBytes(it.key());
        // A file replaced by renaming drops out of the watcher, so it is added again once it
        // exists under its name.
        if (!m_watcher->files().contains(it.key()) && QFileInfo::exists(it.key()))
            m_watcher->addPath(it.key());
        // Empty reads are skipped, such as a file caught mid-write. The recorded workbook is
        // updated before the reply arrives, so the same bytes are not requested twice.
        if (!workbook.isEmpty() && workbook != it->workbook && server()) {
            it->workbook = workbook;
            m_drawings.insert(m_server->requestRender(workbook), {it->sheet, workbook});
        }
        ++it;
    }
}

void SheetCommand::serverReplied(int id, const SheetReply& reply) {
    // take removes the entry; an unknown id gives a Drawing with no sheet, which is ignored.
    const Drawing drawing = m_drawings.take(id);
    if (!drawing.sheet)
        return;
    // A failed drawing only beeps: the sheet keeps its workbook and stays marked as being edited.
    if (!reply.ok) {
        DialogService::instance().beep();
        return;
    }
    drawing.sheet->setBeingEdited(false);
    drawing.sheet->setWorkbook(drawing.workbook, reply.png);
}

// A server that cannot start at all (LibreOffice gone) places no new sheets
// until a later command starts it after all.
void SheetCommand::serverFailed() {
    // Only a failure to start marks the server absent; other failures leave the presence flag as
    // it is.
    if (!m_server->startFailure().isEmpty())
        m_form.setSheetServerPresent(false);
}

} // namespace zl
