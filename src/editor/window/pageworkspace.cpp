#include "editor/window/pageworkspace.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace zl {
namespace {

// The room around the sheet, enough for its shadow.
constexpr int kMargin = 12;
// The shadow falls this far to the right and below the sheet, fading out.
constexpr int kShadow = 4;

} // namespace

PageWorkspace::PageWorkspace(QWidget* canvas, QWidget* tabs, QWidget* parent)
    : QWidget(parent), m_canvas(canvas), m_tabs(tabs) {
    setObjectName(QStringLiteral("PageWorkspace"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(0);
    layout->addStretch(1);
    layout->addWidget(canvas, 0, Qt::AlignHCenter);
    layout->addWidget(tabs, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    // The shadow lies outside the sheet, on the workspace: it is painted
    // again wherever the sheet moves, grows or loses its tabs.
    canvas->installEventFilter(this);
    tabs->installEventFilter(this);
}

QRect PageWorkspace::sheet() const {
    QRect sheet = m_canvas->geometry();
    if (m_tabs->isVisible())
        sheet |= m_tabs->geometry();
    return sheet;
}

void PageWorkspace::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Painted rather than set as the background role, which the page and
    // its components would inherit.
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    const QRect page = sheet();
    // The tabs leave the strip beside them open: no shadow shows through.
    painter.setClipRegion(QRegion(rect()).subtracted(page));
    for (int step = kShadow; step > 0; --step) {
        QColor shade(Qt::black);
        shade.setAlpha(24 * (kShadow - step + 1) / kShadow);
        painter.fillRect(page.translated(step, step), shade);
    }
}

bool PageWorkspace::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        update();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zl
