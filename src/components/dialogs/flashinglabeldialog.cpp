/*
 * Edits how a flashing label looks: its arrangement, its main and extra colour pairs and its
 * flashing period. lookOf reads these from a label and applyLook writes them back. The constructor
 * puts the main pair on the sample, and the base class's preview timer calls flash at the chosen
 * period. Any swatch change puts the main pair back on the sample. look() gathers the result from
 * the sample's arrangement, the four swatches and the timer.
 */
#include "components/dialogs/flashinglabeldialog.h"

#include "components/dialogs/colorswatch.h"
#include "components/labels/exttextlabel.h"
#include "components/parts/textpart.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

namespace zl {

FlashingLabelDialog::FlashingLabelDialog(const FlashingLook& look, int defaultInterval,
                                         EditorState& state, QWidget* parent)
    : LabelSettingsDialog(state, parent), m_mainText(new ColorSwatch(look.main.text)),
      m_mainBackground(new ColorSwatch(look.main.background)),
      m_extraText(new ColorSwatch(look.extra.text)),
      m_extraBackground(new ColorSwatch(look.extra.background)), m_period(new QSpinBox),
      m_noFlash(new QCheckBox(QStringLiteral("Не мигать"))) {
    LabelText sampleText;
    sampleText.caption = QStringLiteral("Пример");
    sampleText.setArrangement(look.arrangement);
    sampleText.setColors(look.main);
    sample()->setGeometry(12, 22, 176, 40);
    sample()->setText(sampleText);

    m_period->setRange(0, 3600000);
    m_period->setSingleStep(100);
    // A label that does not flash stores 0, so the box shows defaultInterval instead and "Не
    // мигать" is checked. For example, an interval of 0 with a default of 500 shows 500 with the
    // box checked.
    m_period->setValue(look.interval != 0 ? look.interval : defaultInterval);
    m_noFlash->setChecked(look.interval == 0);
    // drivePreview reads the period box and the checkbox now and again on each change, so the
    // timer starts with these values.
    drivePreview(m_period, m_noFlash, [this] { flash(); });

    for (ColorSwatch* swatch : {m_mainText, m_mainBackground, m_extraText, m_extraBackground})
        connect(swatch, &ColorSwatch::colorChanged, this, &FlashingLabelDialog::showMainPair);
    buildLayout();
}

void FlashingLabelDialog::buildLayout() {
    sampleGroup()->setMinimumSize(200, 76);
    auto* colors = new QGridLayout;
    const QList<std::pair<ColorSwatch*, const char*>> rows{
        {m_mainText, "- основной цвет шрифта"},
        {m_mainBackground, "- основной цвет фона"},
        {m_extraText, "- дополнительный цвет шрифта"},
        {m_extraBackground, "- дополнительный цвет фона"},
    };
    for (int row = 0; row < rows.size(); ++row) {
        colors->addWidget(rows[row].first, row, 0);
        colors->addWidget(new QLabel(QString::fromUtf8(rows[row].second)), row, 1);
    }
    colors->addWidget(m_period, rows.size(), 0);
    colors->addWidget(new QLabel(QStringLiteral("- период мерцания (мс)")), rows.size(), 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sampleGroup());
    layout->addLayout(colors);
    layout->addWidget(m_noFlash);
    addButtons(layout);
}

ColorPair FlashingLabelDialog::mainPair() const {
    return {m_mainText->color(), m_mainBackground->color()};
}

ColorPair FlashingLabelDialog::extraPair() const {
    return {m_extraText->color(), m_extraBackground->color()};
}

void FlashingLabelDialog::showMainPair() {
    LabelText text = sample()->text();
    text.setColors(mainPair());
    sample()->setText(text);
}

void FlashingLabelDialog::flash() {
    LabelText text = sample()->text();
    // Each tick copies the sample's text, hands it to alternateColors with both pairs, and sets
    // the text back so the sample repaints.
    alternateColors(text, extraPair(), mainPair());
    sample()->setText(text);
}

FlashingLook FlashingLabelDialog::look() const {
    FlashingLook look;
    look.arrangement = sample()->text().arrangement();
    look.main = mainPair();
    look.extra = extraPair();
    // The period is taken from the timer, not from the box, so a checked "Не мигать" gives 0
    // whatever the box holds.
    look.interval = previewTimer().enabled() ? previewTimer().interval() : 0;
    return look;
}

FlashingLook FlashingLabelDialog::lookOf(const TExtTextLabel& label) {
    FlashingLook look;
    look.arrangement = label.text().arrangement();
    look.main = label.text().colors();
    look.extra = label.secondPair();
    // The label's tag holds the flashing interval; applyLook writes it back the same way.
    look.interval = label.tag();
    return look;
}

void FlashingLabelDialog::applyLook(TExtTextLabel& label, const FlashingLook& look) {
    LabelText text = label.text();
    text.setArrangement(look.arrangement);
    text.setColors(look.main);
    label.setText(text);
    // Besides the text colours, the main and extra pairs are also stored on the label as its first
    // and second pair.
    label.setFirstPair(look.main);
    label.setSecondPair(look.extra);
    label.setTag(look.interval);
}

} // namespace zl
