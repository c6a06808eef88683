#pragma once

#include <QHash>
#include <QTabBar>
#include <QVector>
#include <optional>

namespace zl {

// What one page tab shows.
struct PageTabLook {
    QString caption;
    bool anchored = false;         // red dot: the page has an anchor
    std::optional<int> groupColor; // square in the group's Windows colour
    bool description = false;      // bold caption: a description page
};

// The page tabs `TabSet1` under the canvas, drawn by the editor itself: the
// selected tab takes the page colour.
class PageTabs : public QTabBar {
    Q_OBJECT
public:
    explicit PageTabs(QWidget* parent = nullptr);

    // Makes the tab count match and sets every tab's caption and marks.
    void setLooks(const QVector<PageTabLook>& looks);
    const QVector<PageTabLook>& looks() const { return m_looks; }
    void setPageColor(int winColor);
    int pageColor() const { return m_pageColor; }

protected:
    void paintEvent(QPaintEvent* event) override;
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void changeEvent(QEvent* event) override;

private:
    void paintMarks(QPainter& painter, const QRect& tab, const PageTabLook& look) const;

    QVector<PageTabLook> m_looks;
    mutable QHash<QString, QSize> m_sizes; // tab size by caption
    int m_pageColor;
};

} // namespace zl
