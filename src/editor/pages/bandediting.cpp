#include "editor/pages/bandediting.h"

#include "editor/canvas/pagecanvas.h"
#include "editor/pages/pagemanager.h"
#include "editor/pages/pagestore.h"
#include "editor/window/mainactions.h"
#include "editor/window/mainwindow.h"
#include "editor/window/pagetabs.h"
#include "platform/inifile.h"

#include <QAction>
#include <algorithm>

namespace zl {

BandEditing::BandEditing(MainWindow& form, PageStore& store, PageManager& pages)
    : QObject(&form), m_form(form), m_store(store), m_pages(pages) {
    QAction* entry = form.actions().bandEdit;
    entry->setEnabled(true);
    connect(entry, &QAction::triggered, this, &BandEditing::toggle);
}

void BandEditing::toggle(bool editBand) {
    if (editBand == m_form.bandEditing())
        return;
    if (editBand)
        enterBand();
    else
        leaveBand();
}

// The page is saved before anything changes: a page that cannot be written
// stays on the canvas, and the mode with it.
void BandEditing::enterBand() {
    Project& project = m_form.project();
    if (!m_store.SavePage(project.CurrentPage)) {
        m_form.setBandEditing(false);
        return;
    }
    // Written again when the editor closes, from the settings.
    m_form.settings().general.pageHeight = m_form.canvas()->height();
    writeHeightSetting(QStringLiteral("MyPanelHeight"));
    project.PageBeforeBand = project.CurrentPage;
    project.CurrentPage = 0;
    m_store.clearCanvas();
    m_form.setBandEditing(true);
    PageCanvas* canvas = m_form.canvas();
    canvas->setCanvasSize(QSize(canvas->width(), project.Geometry.HeaderHeight));
    m_store.LoadPage(0);
}

void BandEditing::leaveBand() {
    Project& project = m_form.project();
    if (!m_store.SavePage(0)) {
        m_form.setBandEditing(true);
        return;
    }
    writeHeightSetting(QStringLiteral("ColontHeight"));
    m_store.clearCanvas();
    const int page = std::clamp(project.PageBeforeBand, 1, project.Questions.Count);
    project.CurrentPage = page;
    m_form.setBandEditing(false);
    PageCanvas* canvas = m_form.canvas();
    canvas->setCanvasSize(QSize(canvas->width(), project.Geometry.Height));
    m_form.pageTabs()->setFixedWidth(canvas->width());
    m_pages.SelectPage(page - 1);
}

// The program settings keep the last height of each mode for the next
// project.
void BandEditing::writeHeightSetting(const QString& key) {
    const int height = m_form.canvas()->height();
    m_form.writeSettingsFile(
        [&](IniFile& ini) { ini.writeInteger(QStringLiteral("General"), key, height); });
}

} // namespace zl
