#pragma once

#include "components/parts/labeltext.h"

#include <QWidget>

namespace zl {

// The text label part of a component: a widget that shows a LabelText. With
// autosize on it takes the text's size whenever the text changes, keeping its
// top left corner. As a component part it lets the mouse through to the
// component above it.
class TextPart : public QWidget {
    Q_OBJECT
public:
    explicit TextPart(QWidget* parent = nullptr);

    const LabelText& text() const { return m_text; }
    void setText(const LabelText& text);
    // The text's size at the current width.
    QSize naturalSize() const { return m_text.naturalSize(width()); }

signals:
    void textChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LabelText m_text;
};

} // namespace zl
