/*
 * Moves the page on the canvas to and from its folder in the working directory. Saving builds one
 * section writer for each live component plus the kept sections, and writes them together with the
 * page's actions. Loading reads the folder back, rebuilds the components and shows snapshots for
 * those it could not build. m_matchedFolder records the folder the canvas was last read from or
 * written to; while it matches and the editor reports no edits, a save writes nothing. clearCanvas
 * empties the canvas and all of that page state. Page 0 is never added to the page list.
 */
#include "editor/pages/pagestore.h"

#include "components/core/component.h"
#include "components/core/editorstate.h"
#include "components/embedded/objectwithoutserver.h"
#include "components/media/flash.h"
#include "components/storage/pagecomponents.h"
#include "editor/canvas/pagecanvas.h"
#include "editor/canvas/pageeditor.h"
#include "editor/undo/edithistory.h"
#include "editor/window/maintoolbars.h"
#include "editor/window/mainwindow.h"
#include "editor/window/progressdisplay.h"
#include "platform/gui/dialogservice.h"
#include "project/files/cipher.h"
#include "project/files/pagefolders.h"

#include <QComboBox>
#include <QFileInfo>

namespace zl {
namespace {

const QString kSaving = QStringLiteral("Подождите, сохранение вопроса...");
const QString kLoading = QStringLiteral("Подождите, загрузка вопроса...");

using SettingOf = int (*)(const ProgramSettings&);

// The program settings that stand in for keys a page file lacks, by name.
// Built once: a page asks for them for every component it reads.
const QHash<QString, SettingOf>& pageDefaults() {
    // A function-local static: the table is built on first use and shared by every later lookup.
    static const QHash<QString, SettingOf> table{
        {QStringLiteral("DefWidth"), [](const ProgramSettings& s) { return s.general.defWidth; }},
        {QStringLiteral("DefHeight"), [](const ProgramSettings& s) { return s.general.defHeight; }},
        {QStringLiteral("ExtTextFirstColor"),
         [](const ProgramSettings& s) { return s.extTextLabel.firstColor; }},
        {QStringLiteral("ExtTextFirstBGroundColor"),
         [](const ProgramSettings& s) { return s.extTextLabel.firstBackground; }},
        {QStringLiteral("ExtTextLabelSecondColor"),
         [](const ProgramSettings& s) { return s.extTextLabel.secondColor; }},
        {QStringLiteral("ExtTextSecondBGroundColor"),
         [](const ProgramSettings& s) { return s.extTextLabel.secondBackground; }},
        {QStringLiteral("ExtTextLabelInterval"),
         [](const ProgramSettings& s) { return s.extTextLabel.interval; }},
        {QStringLiteral("ScrollTextLabelInterval"),
         [](const ProgramSettings& s) { return s.scrollTextLabel.interval; }},
        {QStringLiteral("ImageLabelTransparent"),
         [](const ProgramSettings& s) { return int(s.imageLabel.transparent); }},
        {QStringLiteral("ImageLabelAutoSize"),
         [](const ProgramSettings& s) { return int(s.imageLabel.autoSize); }},
    };
    return table;
}

QVariant settingValue(const ProgramSettings& settings, const QString& name) {
    const SettingOf setting = pageDefaults().value(name);
    // A name that is not in the table gives a null function and so an invalid QVariant.
    return setting ? QVariant(setting(settings)) : QVariant();
}

} // namespace

PageStore::PageStore(MainWindow& form, EditorState& state, ProgressDisplay& progress)
    : m_form(form), m_state(state), m_progress(progress) {}

SectionContext PageStore::sectionContext() const {
    SectionContext context;
    context.encipher = encipherText;
    context.decipher = decipherText;
    const ProgramSettings* settings = &m_form.settings();
    // The settings are read at each lookup, so a value changed after the context was made is still
    // seen.
    context.setting = [settings](const QString& name) { return settingValue(*settings, name); };
    return context;
}

bool PageStore::canRead(ComponentType type) const {
    // A component type is read either when it needs no server or when the server named by its type
    // is present.
    return readsWithoutServer(type) || m_form.serverPresentFor(componentTypeInfo(type).typeName);
}

QString PageStore::folderOf(int n) const {
    return PageFolders(m_form.workingDirectory()).folderOf(n);
}

QList<Component*> PageStore::components() const {
    return m_form.pageEditor().components();
}

std::vector<SectionWriter> PageStore::sectionWriters() const {
    const QList<Component*> live = components();
    const QList<const Component*> written(live.cbegin(), live.cend());
    return pageSectionWriters(written, m_kept, sectionContext());
}

PageDocument PageStore::pageDocument(int n) const {
    return writePage(n, m_actions, sectionWriters());
}

PageActions& PageStore::pageActions() {
    // The actions may change through this reference, so the next save must write instead of
    // trusting the match.
    m_matchedFolder.clear();
    return m_actions;
}

bool PageStore::isUnchangedIn(const QString& folder) const {
    // Both must hold: the folder is the one last read or written, and the editor has seen no edits
    // since then.
    return !m_matchedFolder.isEmpty() && folder == m_matchedFolder &&
           !m_form.pageEditor().pageEdited();
}

void PageStore::matchFolder(const QString& folder) {
    m_matchedFolder = folder;
    // The editor's edit flag starts again from here, so isUnchangedIn sees only later edits.
    m_form.pageEditor().forgetEdits();
}

bool PageStore::SavePage(int n) {
    // What changed before the page is written is a step of its own.
    if (EditHistory* history = m_form.editHistory())
        history->commit();
    m_form.pageEditor().deselectAll();
    const QString error = writeToFolder(n, true);
    if (!error.isEmpty()) {
        // On failure the page's old files are kept, and false tells the caller to keep the page
        // and its mode.
        m_progress.showUnfinished(QStringLiteral("Страница не сохранена"));
        DialogService::instance().error(
            &m_form, QStringLiteral("Не могу создать каталог %1. Страница не сохранена, ее "
                                    "прежние файлы остались без изменений.\n%2")
                         .arg(folderOf(n), error));
        return false;
    }
    return true;
}

QString PageStore::writePageQuietly(int n) {
    return writeToFolder(n, false);
}

QString PageStore::writeToFolder(int n, bool showProgress) {
    const QString folder = folderOf(n);
    // Nothing is written, but the movies still count as saved.
    if (isUnchangedIn(folder)) {
        markMoviesSaved();
        return QString();
    }
    std::vector<SectionWriter> writers = sectionWriters();
    if (showProgress)
        showProgressOf(writers);
    const QString error = writePage(n, m_actions, writers).writeFolder(folder);
    if (!error.isEmpty())
        return error;
    // Recorded only after a successful write; a failed write leaves the match as it was.
    matchFolder(folder);
    markMoviesSaved();
    // Page 0 is not a numbered page, so it never goes into the page list.
    if (n != 0)
        listPage(n);
    return QString();
}

void PageStore::showProgressOf(std::vector<SectionWriter>& writers) {
    const int count = int(writers.size());
    for (SectionWriter& writer : writers) {
        // Each writer is wrapped so that progress is shown before its section is written: with 4
        // writers, index 0 shows step 1 of 4.
        writer = [this, count, inner = std::move(writer)](IniFile& ini, const QString& section,
                                                          int index,
                                                          QMap<QString, QByteArray>& payloads) {
            m_progress.ShowProgress(kSaving, count, index + 1);
            inner(ini, section, index, payloads);
        };
    }
}

void PageStore::markMoviesSaved() {
    for (Component* component : components()) {
        if (auto* flash = qobject_cast<TFlash*>(component))
            flash->setMovieSaved(true);
    }
}

void PageStore::listPage(int n) {
    QComboBox* pageList = m_form.toolBars().pageList;
    const QString item = QStringLiteral("Страница №%1").arg(n);
    // The item is added only if it is not there yet, and without a signal, so adding it selects no
    // page.
    if (pageList->findText(item) < 0) {
        const QSignalBlocker blocker(pageList);
        pageList->addItem(item);
    }
}

void PageStore::LoadPage(int n) {
    showFolder(n);
    // The page as read is where the author's next step starts.
    if (EditHistory* history = m_form.editHistory())
        history->rebase();
}

void PageStore::showFolder(int n) {
    // Set before the folder is checked, so a page without a folder still leaves the canvas current
    // and the counter reset.
    m_form.pageEditor().makeCanvasCurrent();
    m_state.resetComponentCounter();
    const QString folder = folderOf(n);
    // A page without a folder shows an empty canvas, with no message.
    if (!QFileInfo(folder).isDir())
        return;
    PageDocument document;
    if (!document.readFolder(folder)) {
        DialogService::instance().information(
            &m_form, QStringLiteral("Файл %1/struct.ini не найден!").arg(folder));
        return;
    }
    showDocument(n, document);
    matchFolder(folder);
}

void PageStore::showDocument(int n, const PageDocument& document) {
    const PageContent content = readPage(n, document);
    // A page of another version shows empty; left untouched, its files stay.
    if (!content.versionOk)
        return;
    m_actions = content.actions;
    PageComponents page = buildPageComponents(content, document, &m_state, sectionContext(),
                                              [this](ComponentType type) { return canRead(type); });
    // One beep for each component that could only be read in part.
    for (qsizetype i = 0; i < page.incomplete.size(); ++i)
        DialogService::instance().beep();
    // The kept sections are held so that sectionWriters writes them back unchanged with the next
    // save.
    m_kept = page.kept;
    m_keptSnapshots.show(m_form.canvas(), m_kept);
    const int count = int(page.built.size());
    for (int i = 0; i < count; ++i) {
        // Components are added one at a time, with a progress step for each.
        m_progress.ShowProgress(kLoading, count, i + 1);
        m_form.pageEditor().addComponent(std::move(page.built[i]));
    }
}

void PageStore::clearCanvas() {
    m_form.pageEditor().clearPage();
    m_state.resetComponentCounter();
    // Every piece of page state goes, including the folder match, so the next save always writes.
    m_actions = PageActions{};
    m_kept.clear();
    m_keptSnapshots.clear();
    m_matchedFolder.clear();
}

} // namespace zl
