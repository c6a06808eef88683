#pragma once

#include "components/dialogs/labelsettingsdialog.h"
#include "components/parts/labeltext.h"

class QCheckBox;
class QSpinBox;

namespace zl {

class ColorSwatch;
class TExtTextLabel;

// What the flashing-label dialog edits, for a flashing label or for the
// preferences' flashing sample.
struct FlashingLook {
    TextArrangement arrangement;
    ColorPair main;   // shown while the label stands still
    ColorPair extra;  // alternates with the main pair
    int interval = 0; // milliseconds; 0: the label does not flash

    bool operator==(const FlashingLook&) const = default;
};

// "Дополнительная настройка" of flashing labels: the two colour pairs and the
// flashing period, previewed on a flashing sample.
class FlashingLabelDialog : public LabelSettingsDialog {
    Q_OBJECT
public:
    // `defaultInterval` (the setting ExtTextLabelInterval) fills the period
    // box when the label does not flash.
    FlashingLabelDialog(const FlashingLook& look, int defaultInterval, EditorState& state,
                        QWidget* parent = nullptr);

    // What the dialog holds now; OK applies it.
    FlashingLook look() const;

    static FlashingLook lookOf(const TExtTextLabel& label);
    static void applyLook(TExtTextLabel& label, const FlashingLook& look);

    ColorSwatch* mainTextSwatch() const { return m_mainText; }
    ColorSwatch* mainBackgroundSwatch() const { return m_mainBackground; }
    ColorSwatch* extraTextSwatch() const { return m_extraText; }
    ColorSwatch* extraBackgroundSwatch() const { return m_extraBackground; }
    QSpinBox* periodBox() const { return m_period; }
    QCheckBox* noFlashBox() const { return m_noFlash; }

private:
    void buildLayout();
    ColorPair mainPair() const;
    ColorPair extraPair() const;
    void showMainPair();
    void flash();

    ColorSwatch* m_mainText;
    ColorSwatch* m_mainBackground;
    ColorSwatch* m_extraText;
    ColorSwatch* m_extraBackground;
    QSpinBox* m_period;
    QCheckBox* m_noFlash;
};

} // namespace zl
