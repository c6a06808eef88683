#pragma once

#include <QMap>
#include <QObject>

class QLabel;

namespace zl {

class PageFolders;
class PageStore;
class MainWindow;

// Changing, adding, deleting and moving pages: the page tabs, the page list
// `ComboBoxQ`, the page table and the page folders kept in step.
class PageManager : public QObject {
    Q_OBJECT
public:
    PageManager(MainWindow& form, PageStore& store);

    // Shows page tabIndex + 1: selects its page-list item and loads it onto
    // the cleared canvas.
    void SelectPage(int tabIndex);

    // A tab was selected: saves the page being left and loads the new one.
    void changePage(int tabIndex);
    // "Добавить страницу"
    void addPage();
    // "Удалить страницу"
    void deletePage();
    // Dropping the current page's tab onto page `target`'s tab: the refusals
    // for anchored pages, the question, then the move.
    void dropPage(int target);

    // Moves page `source`, whose files are up to date, to position `target`
    // and then shows page `shown`.
    void relocateSavedPage(int source, int target, int shown);
    // Rebuilds tabs and page list from the project without changing pages.
    void showPages();

    QLabel* dragMarker() const { return m_marker; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void appendPage();
    QMap<int, QByteArray> removePage(int page);
    int currentPage() const;
    PageFolders folders() const;
    void trackDrag(const QPoint& position);
    void finishDrag(const QPoint& position);
    bool refusesMove(int source, int target);

    MainWindow& m_form;
    PageStore& m_store;
    QLabel* m_marker;
    bool m_suppressed = false;
};

} // namespace zl
