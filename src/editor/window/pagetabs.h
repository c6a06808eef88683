#pragma once

#include <QHash>
#include <QVector>
#include <QWidget>
#include <optional>

class QStyleOptionTab;
class QToolButton;

namespace zl {

// What one page tab shows.
struct PageTabLook {
    QString caption;
    bool anchored = false;         // red dot: the page has an anchor
    std::optional<int> groupColor; // square in the group's Windows colour
    bool description = false;      // bold caption: a description page
};

// The page tabs `TabSet1` under the canvas, drawn by the editor itself: the
// selected tab takes the page colour. A test may have thousands of pages, so
// the strip keeps each tab's place in one table laid out once per change of
// the looks, finds a tab under a point by halving, and draws only the tabs
// in view; two arrow buttons scroll it when the tabs do not fit.
class PageTabs : public QWidget {
    Q_OBJECT
public:
    explicit PageTabs(QWidget* parent = nullptr);

    // Makes the tab count match and sets every tab's caption and marks.
    void setLooks(const QVector<PageTabLook>& looks);
    const QVector<PageTabLook>& looks() const { return m_looks; }
    void setPageColor(int winColor);
    int pageColor() const { return m_pageColor; }

    int count() const { return int(m_looks.size()); }
    QString tabText(int index) const { return m_looks.value(index).caption; }
    int currentIndex() const { return m_current; }
    // Where the tab shows now, scrolled; empty for a tab out of range.
    QRect tabRect(int index) const;
    // The tab under a point of the strip, -1 for none.
    int tabAt(const QPoint& position) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void setCurrentIndex(int index);

signals:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QSize captionSize(const QString& caption) const;
    void layOutTabs();
    void placeScrollButtons();
    int tabsWidth() const;
    int viewWidth() const;
    int tabLeft(int index) const { return index == 0 ? 0 : m_rights[index - 1]; }
    void scrollTo(int firstTab);
    void makeVisible(int index);
    void initTabOption(QStyleOptionTab& option, int index) const;
    void paintMarks(QPainter& painter, const QRect& tab, const PageTabLook& look) const;

    QVector<PageTabLook> m_looks;
    QVector<int> m_rights; // each tab's right edge, unscrolled
    int m_height = 0;
    mutable QHash<QString, QSize> m_sizes; // tab size by caption
    int m_current = -1;
    int m_first = 0; // the first tab in view
    int m_pageColor;
    QToolButton* m_back;
    QToolButton* m_forward;
};

} // namespace zl
