/*
 * Lets the author choose a frame's shape and bevel style with radio buttons that change a sample
 * BevelPart at once; shape() and style() then read the sample back. Each option group is built by
 * one template from a static list of values and captions. The template records every button in a
 * map keyed by its value so callers can look it up.
 */
#include "components/dialogs/framedialog.h"

#include "components/dialogs/dialogbuttons.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zl {
namespace {

using Shape = BevelPart::Shape;
using Style = BevelPart::Style;

// This order is the order of the buttons. A shape missing from this list gets no button and no
// entry in m_shapes.
const QList<std::pair<Shape, QString>>& shapeOptions() {
    static const QList<std::pair<Shape, QString>> options{
        {Shape::TopLine, QStringLiteral("Линия сверху")},
        {Shape::BottomLine, QStringLiteral("Линия снизу")},
        {Shape::Box, QStringLiteral("Прямоугольник")},
        {Shape::Frame, QStringLiteral("Рамкой")},
        {Shape::LeftLine, QStringLiteral("Линия слева")},
        {Shape::RightLine, QStringLiteral("Линия справа")},
    };
    return options;
}

const QList<std::pair<Style, QString>>& styleOptions() {
    static const QList<std::pair<Style, QString>> options{
        {Style::Lowered, QStringLiteral("Вогнутая")},
        {Style::Raised, QStringLiteral("Выпуклая")},
    };
    return options;
}

// One option per value; each sets the sample at once.
template <class Value, class Apply>
QGroupBox* optionGroup(const QString& title, const QList<std::pair<Value, QString>>& options,
                       Value current, QMap<Value, QRadioButton*>& buttons, Apply apply) {
    auto* group = new QGroupBox(title);
    auto* layout = new QVBoxLayout(group);
    for (const auto& option : options) {
        const Value value = option.first;
        auto* button = new QRadioButton(option.second);
        // Only the button matching the current value starts checked; if none matches, the group
        // starts with nothing checked.
        button->setChecked(value == current);
        // Checking one radio button also toggles the previous one off. Reacting only to the "on"
        // toggle applies each choice once.
        QObject::connect(button, &QRadioButton::toggled, group, [apply, value](bool on) {
            if (on)
                apply(value);
        });
        layout->addWidget(button);
        buttons.insert(value, button);
    }
    return group;
}

} // namespace

FrameDialog::FrameDialog(Shape shape, Style style, QWidget* parent)
    : QDialog(parent), m_sample(new BevelPart(style)) {
    setWindowTitle(QStringLiteral("Настройка компонента \"Рамка\""));
    m_sample->setShape(shape);
    auto* options = new QHBoxLayout;
    options->addWidget(shapeGroup());
    options->addWidget(styleGroup());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sampleGroup());
    layout->addLayout(options);
    addOkCancel(*this, layout);
}

QWidget* FrameDialog::sampleGroup() {
    auto* group = new QGroupBox(QStringLiteral(" Образец: "));
    auto* layout = new QVBoxLayout(group);
    m_sample->setFixedSize(160, 60);
    layout->addWidget(m_sample, 0, Qt::AlignCenter);
    return group;
}

QWidget* FrameDialog::shapeGroup() {
    return optionGroup(QStringLiteral(" Тип формы: "), shapeOptions(), m_sample->shape(), m_shapes,
                       [this](Shape shape) { m_sample->setShape(shape); });
}

QWidget* FrameDialog::styleGroup() {
    return optionGroup(QStringLiteral(" Тип выпуклости: "), styleOptions(), m_sample->style(),
                       m_styles, [this](Style style) { m_sample->setStyle(style); });
}

} // namespace zl
