/*
 * Keeps the tab strip, the toolbar page list, and the project's page table and folders in step as
 * pages are changed, added, deleted and moved. Each change first saves the page on the canvas
 * through PageStore and stops if that save fails. Adding, deleting and moving hand the edit
 * history a callback: appendPage, removePage or relocateSavedPage. m_suppressed is raised while
 * code changes the tabs, so changePage reacts only to a selection the author makes, in the tabs or
 * the page list. An event filter on the tab strip follows a tab drag with a small arrow marker
 * and, on release, passes the target page to dropPage.
 */
#include "editor/pages/pagemanager.h"

#include "editor/canvas/pagecanvas.h"
#include "editor/pages/pagestore.h"
#include "editor/undo/edithistory.h"
#include "editor/window/mainactions.h"
#include "editor/window/maintoolbars.h"
#include "editor/window/mainwindow.h"
#include "editor/window/pagetabs.h"
#include "platform/gui/dialogservice.h"
#include "project/files/pagefolders.h"
#include "project/model/pagekinds.h"
#include "project/model/pageorder.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>

namespace zl {
namespace {

// An arrow pointing down, drawn on a transparent 11×7 pixmap, shown above the tab a dragged page
// would land on.
QPixmap markerPicture() {
    QPixmap picture(11, 7);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygon({QPoint(0, 0), QPoint(10, 0), QPoint(5, 6)}));
    return picture;
}

// rule counts from 1 in the order refusesMove checks: source is a start page, target is a start
// page, source is final, and target is final, which is the default case.
QString moveRefusal(int rule, int target) {
    const QString position = QString::number(target);
    switch (rule) {
    case 1:
        return QStringLiteral("Перемещение данной страницы невозможно, т.к. она имеет компонент "
                              "\"Якорь\" с параметрами \"быть первой\"!");
    case 2:
        return QStringLiteral("Перемещение данной страницы на позицию ") + position +
               QStringLiteral(" невозможно, так там находится страница с компонентом \"Якорь\" "
                              "и параметрами \"быть первой\"!");
    case 3:
        return QStringLiteral("Перемещение данной страницы невозможно, т.к. она имеет компонент "
                              "\"Якорь\" с параметрами \"Финальный\"!");
    default:
        return QStringLiteral("Перемещение данной страницы на позицию ") + position +
               QStringLiteral(" невозможно, так там находится страница с компонентом \"Якорь\" "
                              "и параметрами \"Финальный\"!");
    }
}

} // namespace

// The marker's parent is the tab strip's parent, so the marker can sit just above the strip
// instead of being clipped inside it.
PageManager::PageManager(MainWindow& form, PageStore& store)
    : QObject(&form), m_form(form), m_store(store),
      m_marker(new QLabel(form.pageTabs()->parentWidget())) {
    m_marker->setObjectName(QStringLiteral("ImageCur"));
    m_marker->setPixmap(markerPicture());
    m_marker->adjustSize();
    m_marker->hide();

    PageTabs* tabs = form.pageTabs();
    // Mouse moves and releases on the tabs arrive in eventFilter, which drives the drag marker.
    tabs->installEventFilter(this);
    connect(tabs, &PageTabs::currentChanged, this, &PageManager::changePage);
    // Picking a page in the list selects the tab with the same index, and that tab change reaches
    // changePage like a click.
    connect(form.toolBars().pageList, &QComboBox::activated, tabs, &PageTabs::setCurrentIndex);

    MainActions& actions = form.actions();
    actions.addPage->setEnabled(true);
    actions.deletePage->setEnabled(true);
    connect(actions.addPage, &QAction::triggered, this, &PageManager::addPage);
    connect(actions.deletePage, &QAction::triggered, this, &PageManager::deletePage);

    // The tab strip's own menu.
    auto* add = new QAction(QStringLiteral("Добавить"), tabs);
    auto* remove = new QAction(QStringLiteral("Удалить"), tabs);
    connect(add, &QAction::triggered, this, &PageManager::addPage);
    connect(remove, &QAction::triggered, this, &PageManager::deletePage);
    tabs->addActions({add, remove});
    tabs->setContextMenuPolicy(Qt::ActionsContextMenu);
}

int PageManager::currentPage() const {
    return m_form.project().CurrentPage;
}

PageFolders PageManager::folders() const {
    return PageFolders(m_form.workingDirectory());
}

void PageManager::showPages() {
    // Rebuilding the tables resets the tabs, and the tab signals this raises must not save or load
    // pages.
    const QScopedValueRollback suppress(m_suppressed, true);
    m_form.showProjectTables();
}

// Tab indexes start at 0 and page numbers at 1, so tabIndex 2 loads page 3.
void PageManager::SelectPage(int tabIndex) {
    {
        const QScopedValueRollback suppress(m_suppressed, true);
        m_form.pageTabs()->setCurrentIndex(tabIndex);
        // The list follows the tabs without emitting its own signals.
        const QSignalBlocker blocker(m_form.toolBars().pageList);
        m_form.toolBars().pageList->setCurrentIndex(tabIndex);
    }
    m_form.project().CurrentPage = tabIndex + 1;
    m_store.LoadPage(tabIndex + 1);
}

void PageManager::changePage(int tabIndex) {
    // A tab strip that is emptied reports index -1.
    if (m_suppressed || tabIndex < 0)
        return;
    PageTabs* tabs = m_form.pageTabs();
    // A page whose files could not be written stays on the canvas.
    if (!m_store.SavePage(currentPage())) {
        const QScopedValueRollback suppress(m_suppressed, true);
        // The tab goes back to the unsaved page. Suppression stops this from entering changePage
        // again.
        tabs->setCurrentIndex(currentPage() - 1);
        return;
    }
    // The tabs are disabled while the canvas is rebuilt, so no second selection arrives during the
    // load.
    tabs->setEnabled(false);
    m_store.clearCanvas();
    SelectPage(tabIndex);
    tabs->setEnabled(true);
}

void PageManager::addPage() {
    // The history runs appendPage itself, so that it can record the addition as one step.
    m_form.editHistory()->recordPageAdded([this] { appendPage(); });
}

void PageManager::appendPage() {
    // A project of more pages could not be opened again.
    if (m_form.project().Questions.Count >= kMaxTableSize) {
        DialogService::instance().information(
            &m_form, QStringLiteral("В тесте не может быть больше %1 страниц!").arg(kMaxTableSize));
        return;
    }
    PageTabs* tabs = m_form.pageTabs();
    // Kept raised for the whole append: the tab changes caused by showProjectTables and SelectPage
    // must not save or load pages.
    const QScopedValueRollback suppress(m_suppressed, true);
    if (!m_store.SavePage(currentPage()))
        return;
    tabs->hide();
    m_store.clearCanvas();
    Project& project = m_form.project();
    // zl::addPage returns the number of the new page, which becomes current.
    project.CurrentPage = zl::addPage(project, folders());
    // The cleared canvas is written into the new page's folder, so that SelectPage has files to
    // load.
    m_store.SavePage(project.CurrentPage);
    m_form.showProjectTables();
    SelectPage(project.CurrentPage - 1);
    tabs->show();
}

void PageManager::deletePage() {
    Project& project = m_form.project();
    const int page = currentPage();
    {
        const QSignalBlocker blocker(m_form.toolBars().pageList);
        // The list shows the page the question is about before it is asked.
        m_form.toolBars().pageList->setCurrentIndex(page - 1);
    }
    DialogService& dialogs = DialogService::instance();
    if (project.Questions.Count == 1) {
        dialogs.information(&m_form, QStringLiteral("Должна остаться как минимум одна страница!"));
        return;
    }
    if (dialogs.question(&m_form, QStringLiteral("Удалить страницу №%1?").arg(page),
                         MessageButtons::YesNo) != Answer::Yes)
        return;
    // The map that zl::deletePage returns goes back to the history along with the deleted page
    // number.
    m_form.editHistory()->recordPageDeleted(page, [this, page] { return removePage(page); });
}

QMap<int, QByteArray> PageManager::removePage(int page) {
    Project& project = m_form.project();
    m_store.clearCanvas();
    QMap<int, QByteArray> retargeted = zl::deletePage(project, folders(), page);
    // Deleting page 5 of 5 leaves 4 pages and shows page 4. Deleting page 2 shows the new page 2,
    // which used to be page 3.
    project.CurrentPage = qMin(page, project.Questions.Count);
    showPages();
    SelectPage(project.CurrentPage - 1);
    return retargeted;
}

bool PageManager::refusesMove(int source, int target) {
    const Project& project = m_form.project();
    // Only the first rule that applies is reported, so a move with several anchored pages shows
    // one message.
    const bool refused[] = {isStartPage(project, source), isStartPage(project, target),
                            isFinalPage(project, source), isFinalPage(project, target)};
    for (int rule = 0; rule < 4; ++rule) {
        if (refused[rule]) {
            DialogService::instance().information(&m_form, moveRefusal(rule + 1, target));
            return true;
        }
    }
    return false;
}

void PageManager::dropPage(int target) {
    const int source = currentPage();
    if (refusesMove(source, target) || target == source)
        return;
    const QString question = QStringLiteral("Вы действительно хотите переместить страницу с "
                                            "позиции %1 на позицию %2?")
                                 .arg(source)
                                 .arg(target);
    if (DialogService::instance().question(&m_form, question, MessageButtons::YesNo) != Answer::Yes)
        return;
    // relocateSavedPage needs the source page's files to be up to date.
    if (!m_store.SavePage(source))
        return;
    m_form.editHistory()->recordPageMoved(source, target,
                                          [&] { relocateSavedPage(source, target, target); });
}

void PageManager::relocateSavedPage(int source, int target, int shown) {
    PageTabs* tabs = m_form.pageTabs();
    // The tabs are hidden while the folders and the tables are rebuilt, and shown again once the
    // page is loaded.
    tabs->hide();
    Project& project = m_form.project();
    MovePage(project, folders(), source, target);
    m_store.clearCanvas();
    // Page numbers have changed, so the labels are refreshed before the tables are rebuilt from
    // them.
    project.RefreshPageLabels();
    showPages();
    SelectPage(shown - 1);
    tabs->show();
}

bool PageManager::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_form.pageTabs()) {
        if (event->type() == QEvent::MouseMove) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Only a move with the left button held counts as dragging.
            if (mouse->buttons() & Qt::LeftButton)
                trackDrag(mouse->position().toPoint());
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton)
                finishDrag(mouse->position().toPoint());
        }
    }
    // Events are only watched, never consumed: the tabs still get every click and move.
    return QObject::eventFilter(watched, event);
}

void PageManager::trackDrag(const QPoint& position) {
    PageTabs* tabs = m_form.pageTabs();
    // tabAt counts from the project's first tab, however far the strip is scrolled.
    const int tab = tabs->tabAt(position);
    // The marker is hidden off the tabs and over the current page's own tab, where a drop would
    // not move anything.
    if (tab < 0 || tab == tabs->currentIndex()) {
        m_marker->hide();
        return;
    }
    const QPoint above = tabs->mapTo(m_marker->parentWidget(), QPoint(position.x(), 0));
    // The marker is centred on the cursor's x, with its bottom edge at the top of the tab strip.
    m_marker->move(above.x() - m_marker->width() / 2, above.y() - m_marker->height());
    m_marker->raise();
    m_marker->show();
}

void PageManager::finishDrag(const QPoint& position) {
    m_form.canvas()->unsetCursor();
    // A hidden marker means the button was released off the tabs or over the current tab, so there
    // is nothing to drop.
    if (m_marker->isHidden())
        return;
    m_marker->hide();
    const int tab = m_form.pageTabs()->tabAt(position);
    // The tab index becomes a page number, counted from 1.
    if (tab >= 0)
        dropPage(tab + 1);
}

} // namespace zl
