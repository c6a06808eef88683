#pragma once

#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace zl {

// A text display whose text changes by fading: the text shown fades out,
// then the new one fades in. Given several lines, it shows them one after
// another and starts again after the last.
//
//     auto* help = new FadingText(parent);
//     help->setTiming(2, 10, 300);
//     help->setText(QStringLiteral("..."));   // fades from the old text
//     about->setLines({first, second, third}); // cycles through them
class FadingText : public QWidget {
    Q_OBJECT
public:
    explicit FadingText(QWidget* parent = nullptr);

    // fadeDelay: milliseconds between two steps of a fade; fadeStep: how much
    // opacity (0..255) one step adds or takes; lineDelay: milliseconds a line
    // of setLines() stays fully shown before the next one comes.
    void setTiming(int fadeDelay, int fadeStep, int lineDelay);
    // Where the text stands in the widget; centred by default. Long text wraps.
    void setAlignment(Qt::Alignment alignment);

    // Fades the shown text out and this one in; ends a cycle of lines. The
    // same text as the one shown or coming changes nothing.
    void setText(const QString& text);
    // Shows the lines one after another, over and over.
    void setLines(const QStringList& lines);

    // The text shown, or the one being faded to.
    QString text() const { return m_target; }
    // What is drawn at this moment and how opaque it is (0..255).
    QString shownText() const { return m_shown; }
    int opacity() const { return m_opacity; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fadeTo(const QString& text);
    void step();
    void showNextLine();

    QTimer m_fadeTimer;
    QTimer m_lineTimer;
    int m_fadeStep = 10;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    QString m_target;
    QString m_shown;
    int m_opacity = 0;
    QStringList m_lines;
    int m_lineIndex = 0;
};

} // namespace zl
