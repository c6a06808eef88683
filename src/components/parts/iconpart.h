#pragma once

#include <QWidget>

namespace zl {

// The small picture that a choice group or a page-role component shows at
// its top left corner: the picture of its palette button, 16 x 16 pixels.
class IconPart : public QWidget {
    Q_OBJECT
public:
    enum class Picture { Checked, Number, Anchor, Timer, Description, Group };
    static constexpr int kSize = 16;

    explicit IconPart(Picture picture, QWidget* parent = nullptr);

    Picture picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture m_picture;
};

} // namespace zl
