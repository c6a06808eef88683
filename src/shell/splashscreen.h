#pragma once

#include <QTimer>
#include <QWidget>

namespace zl {

// The window shown while the editor starts. It agrees to close when its time
// is up or as soon as it is clicked anywhere, and hides itself then; the
// start-up code waits for that before it goes on.
class SplashScreen : public QWidget {
    Q_OBJECT

public:
    static constexpr int kCloseDelayMs = 2000;

    explicit SplashScreen(int closeDelayMs = kCloseDelayMs, QWidget* parent = nullptr);

    void centreOn(const QRect& area);
    bool agreedToClose() const { return m_agreed; }
    // Runs the event loop until the splash agrees to close.
    void waitUntilAgreed();

signals:
    void closeAgreed();

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void addLabel(const QString& text, int pixelSize, bool bold, const QRect& place);
    void agree();

    QTimer m_closeTimer;
    bool m_agreed = false;
};

} // namespace zl
