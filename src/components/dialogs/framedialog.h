#pragma once

#include "components/parts/bevelpart.h"

#include <QDialog>
#include <QMap>

class QRadioButton;

namespace zl {

// The frame's settings: its shape and whether it is lowered or raised, tried
// on a sample before they are taken.
class FrameDialog : public QDialog {
    Q_OBJECT
public:
    FrameDialog(BevelPart::Shape shape, BevelPart::Style style, QWidget* parent = nullptr);

    // What the sample shows: on OK the frame (or the preferences' sample)
    // takes it.
    BevelPart::Shape shape() const { return m_sample->shape(); }
    BevelPart::Style style() const { return m_sample->style(); }

    BevelPart* sample() const { return m_sample; }
    // Null for the spacer, which has no option.
    QRadioButton* shapeOption(BevelPart::Shape shape) const { return m_shapes.value(shape); }
    QRadioButton* styleOption(BevelPart::Style style) const { return m_styles.value(style); }

private:
    QWidget* sampleGroup();
    QWidget* shapeGroup();
    QWidget* styleGroup();

    BevelPart* m_sample;
    QMap<BevelPart::Shape, QRadioButton*> m_shapes;
    QMap<BevelPart::Style, QRadioButton*> m_styles;
};

} // namespace zl
