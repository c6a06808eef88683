/*
 * The timer is single-shot and is started only by the first page change after it last fired. write
 * saves the current page without dialogs and refreshes the settings file only if that save
 * succeeded. report keeps a flag so that the status text is set once for each run of failures.
 */
#include "editor/pages/pageautosave.h"

#include "editor/canvas/pageeditor.h"
#include "editor/pages/pagestore.h"
#include "editor/pages/projectfilecommands.h"
#include "editor/window/mainwindow.h"

#include <QLabel>

namespace zl {

PageAutosave::PageAutosave(MainWindow& form, PageStore& store, ProjectFileCommands& files)
    : QObject(&form), m_form(form), m_store(store), m_files(files) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDelay);
    connect(&m_timer, &QTimer::timeout, this, &PageAutosave::write);
    connect(&form.pageEditor(), &PageEditor::pageChanged, this, &PageAutosave::noteChange);
}

void PageAutosave::noteChange() {
    // Not restarted: a steady stream of edits is still written in time.
    if (!m_timer.isActive())
        m_timer.start();
}

void PageAutosave::write() {
    QString error = m_store.writePageQuietly(m_form.project().CurrentPage);
    if (error.isEmpty())
        error = m_files.refreshProjectSettingsFile();
    report(error);
}

void PageAutosave::report(const QString& error) {
    if (error.isEmpty()) {
        // A success re-arms the message for the next failure.
        m_failureShown = false;
        return;
    }
    if (m_failureShown)
        return;
    m_failureShown = true;
    m_form.statusPanel(1)->setText(
        QStringLiteral("Копия проекта для восстановления после сбоя не записана: ") + error);
}

} // namespace zl
