#pragma once

#include "components/labels/animatedlabel.h"
#include "components/labels/labelsamples.h"

namespace zl {

// Running text: a one-line label whose text scrolls sideways in the player.
class TScrollTextLabel : public AnimatedLabel {
    Q_OBJECT
public:
    // Longer intervals leave the live timer off.
    static constexpr int kLongestInterval = 59999;

    explicit TScrollTextLabel(EditorState* editor);

    // Moves the first character of the text to its end.
    void step() override;

    // The running text and its look, no live scrolling, and the player's
    // interval in Tag.
    void applyDefaults(const RunningSample& sample);

    // Always one text line high, whatever its autosize says.
    bool sizesItself() const override { return false; }
    bool offersHeightZone() const override { return false; }

    static const PropertyList& declaration();
    const PropertyList& storedProperties() const override { return declaration(); }

protected:
    void layoutParts() override;
};

} // namespace zl
