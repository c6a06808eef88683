#pragma once

#include "components/labels/animatedlabel.h"
#include "components/labels/labelsamples.h"

namespace zl {

// A label that alternates between two pairs of text and background colour.
// The first pair is what the label shows while it stands still, so the page
// file keeps it as the font colour and the background colour.
class TExtTextLabel : public AnimatedLabel {
    Q_OBJECT
public:
    // Longer intervals leave the live timer off.
    static constexpr int kLongestInterval = 3599999;

    explicit TExtTextLabel(EditorState* editor);

    ColorPair firstPair() const { return m_first; }
    void setFirstPair(const ColorPair& pair) { assign(m_first, pair); }
    ColorPair secondPair() const { return m_second; }
    void setSecondPair(const ColorPair& pair) { assign(m_second, pair); }

    int firstColor() const { return m_first.text; }
    int firstBGroundColor() const { return m_first.background; }
    int secondColor() const { return m_second.text; }
    void setSecondColor(int color) { assign(m_second.text, color); }
    int secondBGroundColor() const { return m_second.background; }
    void setSecondBGroundColor(int color) { assign(m_second.background, color); }

    // Shows the second pair while the first is shown, otherwise the first.
    void step() override;

    // The sample's look, then the first pair shown, the second pair kept,
    // no live flashing and the player's interval in Tag.
    void applyDefaults(const LabelSample& sample, const FlashingSample& flashing);

    static const PropertyList& declaration();
    const PropertyList& storedProperties() const override { return declaration(); }

private:
    ColorPair m_first{wincolor::clBlack, wincolor::clWhite};
    ColorPair m_second{wincolor::clRed, wincolor::clBlue};
};

} // namespace zl
