#include "editor/window/pagetabs.h"

#include "platform/gui/guiconvert.h"
#include "platform/wincolor.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace zl {

PageTabs::PageTabs(QWidget* parent) : QTabBar(parent), m_pageColor(wincolor::clBtnFace) {
    setObjectName(QStringLiteral("TabSet1"));
    setShape(QTabBar::RoundedSouth);
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideNone);
    setFont(QFont(QStringLiteral("Times New Roman"), 10));
}

void PageTabs::setLooks(const QVector<PageTabLook>& looks) {
    const QSignalBlocker blocker(this);
    QList<int> renamed;
    for (int i = 0; i < qMin(count(), int(looks.size())); ++i) {
        if (tabText(i) != looks[i].caption)
            renamed.append(i);
    }
    // Each tab added, removed or renamed lays every tab out again while the
    // bar shows; hidden, the bar lays them out once when it shows again.
    const bool laysOutOften = isVisible() && (count() != looks.size() || renamed.size() > 1);
    if (laysOutOften)
        hide();
    m_looks = looks;
    while (count() > looks.size())
        removeTab(count() - 1);
    for (int i : renamed)
        setTabText(i, looks[i].caption);
    while (count() < looks.size())
        addTab(looks[count()].caption);
    if (laysOutOften)
        show();
    update();
}

void PageTabs::setPageColor(int winColor) {
    m_pageColor = winColor;
    update();
}

// The bar lays every tab out again for each tab added, so a size is measured
// once per caption and looked up after that.
QSize PageTabs::tabSizeHint(int index) const {
    const QString caption = tabText(index);
    const auto known = m_sizes.constFind(caption);
    if (known != m_sizes.cend())
        return *known;
    const QSize base = QTabBar::tabSizeHint(index);
    const QSize size(qMax(base.width(), 28), qMax(base.height(), 22));
    m_sizes.insert(caption, size);
    return size;
}

// Captions are never elided, so the least size is the size.
QSize PageTabs::minimumTabSizeHint(int index) const {
    return tabSizeHint(index);
}

void PageTabs::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_sizes.clear();
    QTabBar::changeEvent(event);
}

void PageTabs::paintEvent(QPaintEvent* event) {
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
        if (!tabRect(i).intersects(event->rect()))
            continue;
        QStyleOptionTab option;
        initStyleOption(&option, i);
        option.text.clear();
        if (i == currentIndex())
            option.palette.setColor(QPalette::Window, toQColor(m_pageColor));
        painter.drawControl(QStyle::CE_TabBarTabShape, option);
        if (i == currentIndex())
            painter.fillRect(option.rect.adjusted(2, 0, -2, -2), toQColor(m_pageColor));
        if (i < m_looks.size())
            paintMarks(painter, option.rect, m_looks[i]);
    }
}

void PageTabs::paintMarks(QPainter& painter, const QRect& tab, const PageTabLook& look) const {
    const int centre = tab.center().x();
    painter.setPen(Qt::NoPen);
    if (look.anchored) {
        painter.setBrush(Qt::red);
        painter.drawEllipse(QRect(centre - 2, tab.top() + 12, 5, 6));
    }
    if (look.groupColor) {
        // Drawn over the anchor's dot: the group colour wins.
        painter.setBrush(toQColor(*look.groupColor));
        painter.drawRect(QRect(centre - 2, tab.top() + 12, 5, 5));
    }
    QFont captionFont = font();
    captionFont.setBold(look.description);
    painter.setFont(captionFont);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(tab.translated(1, 0), Qt::AlignHCenter | Qt::AlignTop, look.caption);
}

} // namespace zl
