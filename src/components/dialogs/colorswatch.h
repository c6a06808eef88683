#pragma once

#include <QPushButton>

namespace zl {

// A button that shows a colour; a click opens the colour dialog preset to it
// and takes the colour the author confirms.
class ColorSwatch : public QPushButton {
    Q_OBJECT
public:
    explicit ColorSwatch(int color, QWidget* parent = nullptr);

    // A Windows colour value.
    int color() const { return m_color; }
    void setColor(int color);

signals:
    void colorChanged(int color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void chooseColor();

    int m_color;
};

} // namespace zl
