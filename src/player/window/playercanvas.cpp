#include "player/window/playercanvas.h"

#include "components/core/component.h"
#include "components/parts/bevelpart.h"
#include "components/roles/universalbutton.h"

#include <QChildEvent>
#include <QMouseEvent>

namespace zl {
namespace {

bool isLeftButton(const QEvent* event, QEvent::Type type) {
    return event->type() == type &&
           static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
}

// A universal button is lowered while the left button holds it down, as a
// button on screen is.
void showPressed(TUniversalButton& button, const QEvent* event) {
    if (isLeftButton(event, QEvent::MouseButtonPress))
        button.bevel()->setStyle(BevelPart::Style::Lowered);
    else if (isLeftButton(event, QEvent::MouseButtonRelease) || event->type() == QEvent::Leave)
        button.bevel()->setStyle(BevelPart::Style::Raised);
}

} // namespace

PlayerCanvas::PlayerCanvas(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
}

void PlayerCanvas::setColor(const QColor& color) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color);
    setPalette(palette);
}

void PlayerCanvas::mousePressEvent(QMouseEvent* event) {
    if (!handOn(event, this))
        QWidget::mousePressEvent(event);
}

void PlayerCanvas::childEvent(QChildEvent* event) {
    if (event->added() && qobject_cast<Component*>(event->child()))
        event->child()->installEventFilter(this);
    QWidget::childEvent(event);
}

bool PlayerCanvas::eventFilter(QObject* watched, QEvent* event) {
    if (auto* button = qobject_cast<TUniversalButton*>(watched))
        showPressed(*button, event);
    if (event->type() == QEvent::MouseButtonPress && qobject_cast<Component*>(watched))
        return handOn(static_cast<QMouseEvent*>(event), static_cast<QWidget*>(watched));
    return QWidget::eventFilter(watched, event);
}

// A press may change the page and so delete the component it landed on:
// it is handed on once Qt has finished delivering it.
bool PlayerCanvas::handOn(QMouseEvent* event, const QWidget* receiver) {
    if (event->button() != Qt::LeftButton || !onPress)
        return false;
    const QPoint point = receiver->mapTo(this, event->position().toPoint());
    QMetaObject::invokeMethod(
        this, [this, point] { onPress(point); }, Qt::QueuedConnection);
    return true;
}

} // namespace zl
