/*
 * Draws the strip of page tabs itself, using the style's south-facing tab shapes rather than a
 * QTabBar. Each caption is measured once and cached. layOutTabs turns those widths into running
 * right edges in m_rights, which tabRect, tabAt, scrolling and painting all search. m_first is the
 * leftmost tab in view, and every drawn position is shifted left by that tab's left edge. Two
 * arrow buttons appear at the right end only when the tabs are wider than the strip. Clicks change
 * the page and emit currentChanged; the wheel and the arrows only scroll.
 */
#include "editor/window/pagetabs.h"

#include "platform/gui/guiconvert.h"
#include "platform/wincolor.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>

namespace zl {
namespace {

// A floor for a tab's size, so even an empty caption yields a tab that can be clicked.
constexpr int kLeastTabWidth = 28;
constexpr int kLeastTabHeight = 22;

QToolButton* scrollButton(QWidget* strip, Qt::ArrowType arrow) {
    auto* button = new QToolButton(strip);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->hide();
    return button;
}

} // namespace

PageTabs::PageTabs(QWidget* parent)
    : QWidget(parent), m_pageColor(wincolor::clBtnFace), m_back(scrollButton(this, Qt::LeftArrow)),
      m_forward(scrollButton(this, Qt::RightArrow)) {
    setObjectName(QStringLiteral("TabSet1"));
    setFont(QFont(QStringLiteral("Times New Roman"), 10));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(m_back, &QToolButton::clicked, this, [this] { scrollTo(m_first - 1); });
    connect(m_forward, &QToolButton::clicked, this, [this] { scrollTo(m_first + 1); });
    // Lays out the empty strip, so m_height is already the empty caption's height before any looks
    // arrive.
    layOutTabs();
}

void PageTabs::setLooks(const QVector<PageTabLook>& looks) {
    m_looks = looks;
    // The current index is kept where it can be: clamped into the new range, -1 with no tabs, and
    // 0 when there was none before. No currentChanged is emitted here.
    m_current = looks.isEmpty() ? -1 : std::clamp(m_current, 0, count() - 1);
    layOutTabs();
    if (m_current >= 0)
        makeVisible(m_current);
}

void PageTabs::setPageColor(int winColor) {
    m_pageColor = winColor;
    update();
}

void PageTabs::setCurrentIndex(int index) {
    // Indexes that are out of range or unchanged are ignored, so currentChanged fires only on a
    // real change.
    if (index < 0 || index >= count() || index == m_current)
        return;
    m_current = index;
    makeVisible(index);
    update();
    emit currentChanged(index);
}

QRect PageTabs::tabRect(int index) const {
    if (index < 0 || index >= count())
        return QRect();
    const int left = tabLeft(index);
    // Strip coordinates are shifted by the first visible tab's left edge, so the tab at m_first
    // starts at x = 0.
    return QRect(left - tabLeft(m_first), 0, m_rights[index] - left, m_height);
}

int PageTabs::tabAt(const QPoint& position) const {
    if (position.x() < 0 || position.x() >= viewWidth() || position.y() < 0 ||
        position.y() >= m_height)
        return -1;
    const int x = position.x() + tabLeft(m_first);
    // upper_bound finds the first right edge past x, which belongs to the tab covering x. With
    // rights {40, 80, 130}, x = 80 lands on index 2, because tab 1 covers 40 to 79. Any x at or
    // beyond 130 gives -1.
    const auto right = std::upper_bound(m_rights.cbegin(), m_rights.cend(), x);
    return right == m_rights.cend() ? -1 : int(right - m_rights.cbegin());
}

QSize PageTabs::sizeHint() const {
    return QSize(tabsWidth(), m_height);
}

QSize PageTabs::minimumSizeHint() const {
    // Twice the height leaves room for the two square arrow buttons.
    return QSize(2 * m_height, m_height);
}

// A caption's tab is measured as the style measures a tab bar's tab, once
// per caption: most captions are page numbers that recur after every change.
QSize PageTabs::captionSize(const QString& caption) const {
    const auto known = m_sizes.constFind(caption);
    if (known != m_sizes.cend())
        return *known;
    QStyleOptionTab option;
    option.initFrom(this);
    option.shape = QTabBar::RoundedSouth;
    option.text = caption;
    const int hspace = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
    const int vspace = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
    const QSize contents(fontMetrics().horizontalAdvance(caption) + hspace,
                         fontMetrics().height() + vspace);
    const QSize size = style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, this);
    const QSize least(qMax(size.width(), kLeastTabWidth), qMax(size.height(), kLeastTabHeight));
    m_sizes.insert(caption, least);
    return least;
}

void PageTabs::layOutTabs() {
    m_rights.resize(m_looks.size());
    int right = 0;
    // Starting from the empty caption's height keeps the strip's height when there are no tabs.
    m_height = captionSize(QString()).height();
    for (qsizetype i = 0; i < m_looks.size(); ++i) {
        const QSize size = captionSize(m_looks[i].caption);
        right += size.width();
        m_rights[i] = right;
        m_height = qMax(m_height, size.height());
    }
    updateGeometry();
    // The arrows are placed before scrolling because scrollTo reads viewWidth, which depends on
    // whether they are shown.
    placeScrollButtons();
    scrollTo(m_first);
}

int PageTabs::tabsWidth() const {
    return m_rights.isEmpty() ? 0 : m_rights.last();
}

// The arrows take the strip's right end when the tabs do not fit.
int PageTabs::viewWidth() const {
    return m_back->isVisibleTo(this) ? m_back->x() : width();
}

void PageTabs::placeScrollButtons() {
    const bool needed = tabsWidth() > width();
    const int buttonWidth = m_height;
    // Both buttons are squares of the strip's height at its right end, so viewWidth becomes the
    // width minus two heights while they are shown.
    m_back->setGeometry(width() - 2 * buttonWidth, 0, buttonWidth, m_height);
    m_forward->setGeometry(width() - buttonWidth, 0, buttonWidth, m_height);
    m_back->setVisible(needed);
    m_forward->setVisible(needed);
}

// The strip scrolls no further than shows the last tab whole.
void PageTabs::scrollTo(int firstTab) {
    const int hiddenWidth = tabsWidth() - viewWidth();
    int lastFirst = 0;
    if (hiddenWidth > 0) {
        // lastFirst is the first tab whose left edge is at least the hidden width. With rights
        // {40, 80, 130} and a view of 70, 60 is hidden, lower_bound gives 1 and lastFirst is 2,
        // whose span from 80 to 130 fits in 70.
        lastFirst = int(std::lower_bound(m_rights.cbegin(), m_rights.cend(), hiddenWidth) -
                        m_rights.cbegin()) +
                    1;
        lastFirst = qMin(lastFirst, count() - 1);
    }
    m_first = std::clamp(firstTab, 0, lastFirst);
    m_back->setEnabled(m_first > 0);
    m_forward->setEnabled(m_first < lastFirst);
    update();
}

void PageTabs::makeVisible(int index) {
    if (index < m_first) {
        scrollTo(index);
        return;
    }
    // overflow is how far the strip must shift for this tab's right edge to come into view;
    // nothing moves when the current shift already covers it. With rights {40, 80, 130}, a view of
    // 70 and index 2, overflow is 60 and the strip scrolls to tab 2.
    const int overflow = m_rights[index] - viewWidth();
    if (overflow > tabLeft(m_first)) {
        // The first tab whose left edge leaves the tab's right edge in view.
        scrollTo(int(std::lower_bound(m_rights.cbegin(), m_rights.cend(), overflow) -
                     m_rights.cbegin()) +
                 1);
    }
}

void PageTabs::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int index = tabAt(event->position().toPoint());
    if (index >= 0)
        setCurrentIndex(index);
    event->accept();
}

// The wheel scrolls the strip; it never changes the page.
void PageTabs::wheelEvent(QWheelEvent* event) {
    // Either axis counts, and a turn of any size moves the strip by one tab.
    const int steps = event->angleDelta().y() + event->angleDelta().x();
    if (steps != 0)
        scrollTo(m_first + (steps > 0 ? -1 : 1));
    event->accept();
}

void PageTabs::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeScrollButtons();
    scrollTo(m_first);
}

void PageTabs::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // The cached sizes depend on the font and the style, so they are dropped and every tab is
        // measured again.
        m_sizes.clear();
        layOutTabs();
    }
    QWidget::changeEvent(event);
}

void PageTabs::initTabOption(QStyleOptionTab& option, int index) const {
    option.initFrom(this);
    option.shape = QTabBar::RoundedSouth;
    option.rect = tabRect(index);
    option.position = count() == 1           ? QStyleOptionTab::OnlyOneTab
                      : index == 0           ? QStyleOptionTab::Beginning
                      : index == count() - 1 ? QStyleOptionTab::End
                                             : QStyleOptionTab::Middle;
    option.selectedPosition = m_current == index - 1   ? QStyleOptionTab::PreviousIsSelected
                              : m_current == index + 1 ? QStyleOptionTab::NextIsSelected
                                                       : QStyleOptionTab::NotAdjacent;
    if (index == m_current) {
        option.state |= QStyle::State_Selected;
        option.palette.setColor(QPalette::Window, toQColor(m_pageColor));
    }
}

// Only the tabs in view are drawn, the current one last, over its
// neighbours.
void PageTabs::paintEvent(QPaintEvent* event) {
    QStylePainter painter(this);
    // Clipping to viewWidth keeps tabs from being drawn under the arrow buttons.
    painter.setClipRect(QRect(0, 0, viewWidth(), height()) & event->rect());
    QList<int> shown;
    // The loop stops at the first tab that starts past the view's right edge; the current tab is
    // held back so it can be appended last.
    for (int i = m_first; i < count() && tabRect(i).left() < viewWidth(); ++i) {
        if (tabRect(i).intersects(event->rect()) && i != m_current)
            shown.append(i);
    }
    if (m_current >= 0 && tabRect(m_current).intersects(event->rect()))
        shown.append(m_current);
    for (int i : std::as_const(shown)) {
        QStyleOptionTab option;
        initTabOption(option, i);
        painter.drawControl(QStyle::CE_TabBarTabShape, option);
        if (i == m_current)
            painter.fillRect(option.rect.adjusted(2, 0, -2, -2), toQColor(m_pageColor));
        paintMarks(painter, option.rect, m_looks[i]);
    }
}

void PageTabs::paintMarks(QPainter& painter, const QRect& tab, const PageTabLook& look) const {
    const int centre = tab.center().x();
    painter.setPen(Qt::NoPen);
    // The anchor dot and the group square share one spot, centred horizontally 12 pixels below the
    // tab's top.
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
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(tab.translated(1, 0), Qt::AlignHCenter | Qt::AlignTop, look.caption);
}

} // namespace zl
