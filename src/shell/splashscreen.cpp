/*
 * Shows a fixed 400 by 200 frameless splash window that stays on top: three labels over a painted
 * gradient, an emblem and a frame. Showing it starts a one-shot timer. The timer or any mouse
 * press calls agree, which sets the agreed flag, stops the timer, hides the window and emits
 * closeAgreed, all only once. waitUntilAgreed runs a local event loop until that signal, or
 * returns at once if the signal has already been sent.
 */
#include "shell/splashscreen.h"

#include <QEventLoop>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

namespace zl {

SplashScreen::SplashScreen(int closeDelayMs, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setFixedSize(400, 200);
    setCursor(Qt::PointingHandCursor);

    m_closeTimer.setSingleShot(true);
    m_closeTimer.setInterval(closeDelayMs);
    // The time-out goes through agree just as a click does, so whichever comes first ends the
    // splash and the other does nothing.
    connect(&m_closeTimer, &QTimer::timeout, this, &SplashScreen::agree);

    addLabel(QStringLiteral("Зеланто 2.0"), 32, true, QRect(150, 38, 236, 46));
    addLabel(QStringLiteral("Конструктор"), 18, false, QRect(152, 86, 234, 26));
    addLabel(QStringLiteral("Комплекс по созданию контрольно-обучающих материалов"), 12, false,
             QRect(152, 140, 234, 40));
}

// Positions are absolute pixels inside the fixed size. Word wrap lets a text wider than its box
// break into lines within the box.
void SplashScreen::addLabel(const QString& text, int pixelSize, bool bold, const QRect& place) {
    auto* label = new QLabel(text, this);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    label->setGeometry(place);
    // A click on a label closes the splash just as a click on the picture does.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SplashScreen::centreOn(const QRect& area) {
    // Integer halves of the spare room: a 1920×1080 area at 0,0 puts the 400×200 window at
    // 760,440.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void SplashScreen::waitUntilAgreed() {
    // closeAgreed has already been emitted in this case, so a loop started now would wait for a
    // signal that never comes.
    if (m_agreed)
        return;
    QEventLoop loop;
    connect(this, &SplashScreen::closeAgreed, &loop, &QEventLoop::quit);
    loop.exec();
}

void SplashScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The timer starts only if the splash has not agreed and the timer is not already running, so
    // showing it again neither restarts nor revives the delay.
    if (!m_agreed && !m_closeTimer.isActive())
        m_closeTimer.start();
}

void SplashScreen::mousePressEvent(QMouseEvent* event) {
    event->accept();
    agree();
}

void SplashScreen::agree() {
    // Later calls return here, so closeAgreed is emitted at most once, whether the timer or a
    // click came first.
    if (m_agreed)
        return;
    m_agreed = true;
    m_closeTimer.stop();
    // The window is hidden before the signal, so it is already gone when the waiting start-up code
    // goes on.
    hide();
    emit closeAgreed();
}

void SplashScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, width(), height());
    sky.setColorAt(0.0, QColor(18, 52, 96));
    sky.setColorAt(1.0, QColor(24, 128, 120));
    painter.fillRect(rect(), sky);

    // An emblem on the left: a glowing disc with a tick, the mark of a
    // checked answer.
    const QPointF centre(78, 100);
    QRadialGradient glow(centre, 64);
    glow.setColorAt(0.0, QColor(255, 255, 255, 90));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, 64, 64);
    painter.setBrush(QColor(255, 255, 255, 40));
    painter.setPen(QPen(QColor(255, 255, 255, 200), 3));
    painter.drawEllipse(centre, 42, 42);
    painter.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(58, 102), QPointF(73, 118), QPointF(100, 84)}));

    painter.setPen(QPen(QColor(255, 255, 255, 120), 1));
    painter.drawLine(QPointF(152, 128), QPointF(386, 128));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset puts the one-pixel border on pixel centres inside the widget, so the
    // antialiased line is drawn whole rather than half clipped.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace zl
