/*
 * Edits a running label's speed and previews it on a sample whose caption is passed through
 * rotatedLeft on each timer tick. lookOf and applyLook move the font, colour, transparency and
 * interval between a TScrollTextLabel and a RunningLook. look() reads the font and colours from
 * the sample, because the editor's menu may restyle the sample while the dialog is open.
 */
#include "components/dialogs/runninglabeldialog.h"

#include "components/labels/scrolltextlabel.h"
#include "components/parts/textpart.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace zl {

RunningLabelDialog::RunningLabelDialog(const RunningLook& look, EditorState& state, QWidget* parent)
    : LabelSettingsDialog(state, parent), m_speed(new QSpinBox),
      m_stop(new QCheckBox(QStringLiteral("Стоп"))) {
    LabelText sampleText;
    sampleText.caption = QStringLiteral("Пример бегущей строки. Зеланто версия 2. ");
    sampleText.alignment = TextAlignment::taCenter;
    sampleText.autoSize = false;
    sampleText.font = look.font;
    sampleText.color = look.color;
    sampleText.transparent = look.transparent;
    sample()->setText(sampleText);
    fitSample();

    m_speed->setRange(0, 60000);
    m_speed->setSingleStep(20);
    m_speed->setValue(look.interval);
    drivePreview(m_speed, m_stop, [this] {
        LabelText text = sample()->text();
        text.caption = rotatedLeft(text.caption);
        sample()->setText(text);
    });
    // The editor's font command may change the sample's font.
    connect(sample(), &TextPart::textChanged, this, &RunningLabelDialog::fitSample);
    buildLayout();
}

void RunningLabelDialog::buildLayout() {
    sampleGroup()->setMinimumSize(320, 64);
    auto* speed = new QHBoxLayout;
    speed->addWidget(m_speed);
    speed->addWidget(new QLabel(QStringLiteral("- Скорость движения текста")));
    speed->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sampleGroup());
    layout->addLayout(speed);
    layout->addWidget(m_stop);
    addButtons(layout);
}

void RunningLabelDialog::fitSample() {
    // The width is fixed and only the height follows the font, so a larger font gives a taller
    // one-line sample.
    sample()->setGeometry(12, 22, 296, oneLineHeight(sample()->text().font));
}

RunningLook RunningLabelDialog::look() const {
    const LabelText& text = sample()->text();
    // A checked "Стоп" stores 0 whatever the speed box holds; for example, speed 120 with "Стоп"
    // gives an interval of 0.
    return {text.font, text.color, text.transparent, m_stop->isChecked() ? 0 : m_speed->value()};
}

RunningLook RunningLabelDialog::lookOf(const TScrollTextLabel& label) {
    return {label.fontSpec(), label.color(), label.transparent(), label.tag()};
}

void RunningLabelDialog::applyLook(TScrollTextLabel& label, const RunningLook& look) {
    LabelText text = label.text();
    text.font = look.font;
    text.color = look.color;
    text.transparent = look.transparent;
    label.setText(text);
    // The tag carries the step interval, which lookOf reads back from it.
    label.setTag(look.interval);
}

} // namespace zl
