/*
 * Builds the flashing label and declares the keys its page file stores. Each timer tick, step
 * swaps the shown colours between two pairs. applyDefaults shows the first pair, keeps the second,
 * leaves the live interval at 0 and puts the player's interval in Tag. The stored first pair is
 * read into both the shown colours and m_first, so step's comparison starts from what is on
 * screen.
 */
#include "components/labels/exttextlabel.h"

#include "components/labels/textlabel.h"

namespace zl {

TExtTextLabel::TExtTextLabel(EditorState* editor)
    : AnimatedLabel(ComponentType::ExtTextLabel, editor, LabelText(), kLongestInterval) {
    Paint();
}

void TExtTextLabel::step() {
    // Works on a copy of the text. alternateColors sets the second pair when the shown colours
    // equal m_first, and m_first in every other case, so colours matching neither pair go back to
    // the first on the next tick.
    LabelText flashed = text();
    alternateColors(flashed, m_first, m_second);
    setText(flashed);
}

void TExtTextLabel::applyDefaults(const LabelSample& sample, const FlashingSample& flashing) {
    LabelText look = labelTextOf(sample);
    // Both pairs are stored before the look is coloured, so the first step finds the shown colours
    // equal to m_first and switches to the second pair.
    m_first = {flashing.firstColor, flashing.firstBGroundColor};
    m_second = {flashing.secondColor, flashing.secondBGroundColor};
    look.setColors(m_first);
    setText(look);
    // On the canvas the timer stays off; the sample's interval is kept only in Tag for the player.
    setInterval(0);
    setTag(flashing.interval);
}

const PropertyList& TExtTextLabel::declaration() {
    // The first pair is read into the colours the label shows as well.
    auto setShownText = [](TExtTextLabel& label, int color) {
        label.setFontColor(color);
        label.m_first.text = color;
    };
    auto setShownBackground = [](TExtTextLabel& label, int color) {
        label.setColor(color);
        label.m_first.background = color;
    };
    // The first-pair keys are written from fontColor and color, the shown colours, and not from
    // m_first.
    static const PropertyList keys = stored::join({
        boundsKeys(),
        {autosizeKey(), wordWrapKey(), transparentKey(), alignmentKey(), layoutKey(), captionKey()},
        fontGroup(FontColorKey::Left),
        {
            stored::color<TExtTextLabel>(QStringLiteral("FirstColor"), wincolor::clBlack,
                                         &TExtTextLabel::fontColor, setShownText)
                .absentFromSetting(QStringLiteral("ExtTextFirstColor")),
            stored::color<TExtTextLabel>(QStringLiteral("FirstBGroundColor"), wincolor::clWhite,
                                         &TExtTextLabel::color, setShownBackground)
                .absentFromSetting(QStringLiteral("ExtTextFirstBGroundColor")),
            stored::color<TExtTextLabel>(QStringLiteral("SecondColor"), wincolor::clRed,
                                         &TExtTextLabel::secondColor,
                                         &TExtTextLabel::setSecondColor)
                .absentFromSetting(QStringLiteral("ExtTextLabelSecondColor")),
            stored::color<TExtTextLabel>(QStringLiteral("SecondBGroundColor"), wincolor::clBlue,
                                         &TExtTextLabel::secondBGroundColor,
                                         &TExtTextLabel::setSecondBGroundColor)
                .absentFromSetting(QStringLiteral("ExtTextSecondBGroundColor")),
            tagKey(QStringLiteral("ExtTextLabelInterval"), 500),
        },
    });
    return keys;
}

} // namespace zl
