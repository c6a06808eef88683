#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace zl {

// A transparent label that shows one short text centred in a given colour
// and font: an answer's points in lime, its check mark or number in red.
class MarkPart : public QWidget {
    Q_OBJECT
public:
    explicit MarkPart(const QColor& color, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    QString fontName() const { return m_fontName; }
    int pointSize() const { return m_pointSize; }
    void setFont(const QString& name, int pointSize);
    QColor color() const { return m_color; }

    // The size in points for a label of this widget's width: the wanted
    // size while it is less than the width, else the component's width.
    int fittedSize(int wanted, int componentWidth) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QString m_fontName = QStringLiteral("Times New Roman");
    int m_pointSize = 8;
    QColor m_color;
};

} // namespace zl
