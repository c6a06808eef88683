#pragma once

#include "components/dialogs/labelsettingsdialog.h"
#include "platform/fontspec.h"

class QCheckBox;
class QSpinBox;

namespace zl {

class TScrollTextLabel;

// What the running-text dialog edits, for a running label or for the
// preferences' running sample.
struct RunningLook {
    FontSpec font;
    int color = wincolor::clBtnFace;
    bool transparent = false;
    int interval = 0; // milliseconds per step; 0: the text stands still

    bool operator==(const RunningLook&) const = default;
};

// "Дополнительная настройка" of running labels: the speed, previewed on a
// running sample.
class RunningLabelDialog : public LabelSettingsDialog {
    Q_OBJECT
public:
    RunningLabelDialog(const RunningLook& look, EditorState& state, QWidget* parent = nullptr);

    // What the dialog holds now; OK applies it.
    RunningLook look() const;

    static RunningLook lookOf(const TScrollTextLabel& label);
    static void applyLook(TScrollTextLabel& label, const RunningLook& look);

    QSpinBox* speedBox() const { return m_speed; }
    QCheckBox* stopBox() const { return m_stop; }

private:
    void buildLayout();
    void fitSample();

    QSpinBox* m_speed;
    QCheckBox* m_stop;
};

} // namespace zl
