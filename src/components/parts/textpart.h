#pragma once

#include "components/parts/labeltext.h"

#include <QWidget>

namespace zl {

// The text label part of a component: a widget that shows a LabelText. With
// autosize on it takes the text's size whenever the text changes, keeping its
// top left corner, unless its owner sizes it. As a component part it lets
// the mouse through to the component above it.
class TextPart : public QWidget {
    Q_OBJECT
public:
    explicit TextPart(QWidget* parent = nullptr);

    const LabelText& text() const { return m_text; }
    void setText(const LabelText& text);
    // Off for the part of a component, which lays its parts out over its
    // bounds after each change: sized here as well, the text would be
    // measured once more for every property a page file sets.
    void setSizesItself(bool sizesItself) { m_sizesItself = sizesItself; }
    // The text's size at the current width.
    QSize naturalSize() const { return m_text.naturalSize(width()); }

signals:
    void textChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LabelText m_text;
    bool m_sizesItself = true;
};

} // namespace zl
