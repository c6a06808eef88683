#pragma once

#include "components/core/componenttypes.h"
#include "components/parts/labeltext.h"

#include <array>

namespace zl {

// What the formatting commands change. A command applies to the selected
// components whose type supports its property and skips the others.
enum class FormatProperty {
    Alignment,     // alignment and layout of the text
    FlashPosition, // where a Flash movie sits, set by the alignment entries
    Font,          // the font dialog, name, size and the three styles
    FontColor,
    FillColor,
    Transparency,
    WordWrap,
    AutoSize,
};

// The one table of which component type takes which formatting property;
// the commands, the editing toolbar and the inspector all ask it.
// A command changes the property of every selected component whose type
// supports it.
bool supportsFormat(ComponentType type, FormatProperty property);
// The toolbar and the inspector offer the property while a component of the
// type is the one current object. A running label takes the alignment and
// the autosize of a selection, yet is not offered them alone.
bool offersFormat(ComponentType type, FormatProperty property);

// Labels take a font name together with the default character set; the
// other text-bearing types keep their character set.
bool fontNameResetsCharset(ComponentType type);

// One of the nine entries of the alignment list, in menu order.
struct AlignmentEntry {
    const char16_t* caption;
    const char16_t* rowText; // what the inspector's "Выравнивание" row shows
    TextAlignment alignment;
    TextLayout layout;
    int flashPosition;
    const char* icon; // own icon name
};

inline constexpr int kAlignmentEntryCount = 9;
extern const std::array<AlignmentEntry, kAlignmentEntryCount> kAlignmentEntries;

// The entry matching a text's alignment and layout.
int alignmentEntryIndex(TextAlignment alignment, TextLayout layout);
// The entry that puts a Flash movie at this position, -1 for none.
int flashPositionEntryIndex(int flashPosition);

} // namespace zl
