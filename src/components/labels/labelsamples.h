#pragma once

#include "components/parts/labeltext.h"
#include "platform/fontspec.h"
#include "platform/wincolor.h"

#include <QString>

namespace zl {

// The defaults that new labels take, as the program settings keep them for
// the preferences' samples. Filled from the settings by whoever owns them.

// The label-style key set of a sample section.
struct LabelSample {
    QString caption = QStringLiteral("Надпись");
    TextArrangement arrangement;
    int color = wincolor::clBtnFace;
    FontSpec font;
};

// The flashing-label extras: the player's interval and the two colour pairs.
struct FlashingSample {
    int interval = 500;
    int firstColor = wincolor::clBlack;
    int firstBGroundColor = wincolor::clWhite;
    int secondColor = wincolor::clRed;
    int secondBGroundColor = wincolor::clBlue;
};

// The running-label defaults: the running text, its look and the interval.
struct RunningSample {
    QString caption = QStringLiteral("Бегущая надпись ");
    bool transparent = false;
    int color = wincolor::clBtnFace;
    FontSpec font;
    int interval = 100;
};

} // namespace zl
