#pragma once

#include "components/labelsamples.h"

namespace zl {

class TComponent;

// The defaults a newly placed component takes, per class, as the program
// settings hold them.
struct PlacementDefaults {
    LabelSample textLabel;
    LabelSample extTextLabel = [] {
        LabelSample sample;
        sample.caption = QStringLiteral("Мигающая надпись");
        return sample;
    }();
    FlashingSample flashing;
    RunningSample running;
};

// Gives a component just placed by the author its class's defaults.
void applyPlacementDefaults(TComponent& component, const PlacementDefaults& defaults);

} // namespace zl
