/*
 * Answers which formatting properties each component type takes, using one table of letter
 * strings, and maps the alignment menu's entries to text alignment, layout and Flash position. A
 * type's string is found by linear search, and each property is turned into its letter. A property
 * counts as supported when its letter is present in either case, but as offered only when it is
 * present in upper case.
 */
#include "components/core/formatsupport.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace zl {
namespace {

using T = ComponentType;
using P = FormatProperty;

// One row per type that takes any formatting; a property is supported where
// its letter stands: A alignment, P Flash position, F font, C font colour,
// B fill colour, T transparency, W word wrap, S autosize. A lower-case
// letter is supported in a selection but not offered for the type alone.
struct FormatRow {
    ComponentType type;
    const char* properties;
};

// A type missing from this table supports and offers nothing, since its string is empty. For
// example, ScrollTextLabel has 'a', so Alignment is supported in a selection but not offered.
const FormatRow kRows[] = {
    {T::TextLabel, "AFCBTWS"},
    {T::ExtTextLabel, "AFCBTWS"},
    {T::ScrollTextLabel, "aFCBTs"},
    {T::TextAnswer, "AFCBTWS"},
    {T::UniversalButton, "AFCBTWS"},
    {T::EditAnswer, "FC"},
    {T::Input, "FC"},
    {T::ImageLabel, "TS"},
    {T::ImageAnswer, "TS"},
    {T::Formula, "CBTS"},
    {T::FormulaAnswer, "CBTS"},
    {T::MyPointer, "B"},
    {T::Flash, "P"},
};

char letterOf(FormatProperty property) {
    switch (property) {
    case P::Alignment:
        return 'A';
    case P::FlashPosition:
        return 'P';
    case P::Font:
        return 'F';
    case P::FontColor:
        return 'C';
    case P::FillColor:
        return 'B';
    case P::Transparency:
        return 'T';
    case P::WordWrap:
        return 'W';
    case P::AutoSize:
        return 'S';
    }
    // Reached only for a value outside the enumerators; the zero letter matches no table
    // character.
    return 0;
}

std::string_view propertiesOf(ComponentType type) {
    const auto row = std::find_if(std::begin(kRows), std::end(kRows),
                                  [type](const FormatRow& r) { return r.type == type; });
    return row == std::end(kRows) ? std::string_view() : std::string_view(row->properties);
}

bool holds(std::string_view properties, char letter) {
    return properties.find(letter) != std::string_view::npos;
}

} // namespace

bool supportsFormat(ComponentType type, FormatProperty property) {
    const std::string_view properties = propertiesOf(type);
    const char letter = letterOf(property);
    // The lower-case form admits letters marked as selection-only. For example, ScrollTextLabel
    // with AutoSize looks for 'S', misses it, then finds 's' and returns true.
    return holds(properties, letter) || holds(properties, char(std::tolower(letter)));
}

bool offersFormat(ComponentType type, FormatProperty property) {
    // Only the exact upper-case letter counts, so selection-only properties are refused here.
    return holds(propertiesOf(type), letterOf(property));
}

bool fontNameResetsCharset(ComponentType type) {
    return type == T::TextLabel || type == T::ExtTextLabel || type == T::ScrollTextLabel;
}

using A = TextAlignment;
using L = TextLayout;

// Rows go top, centre, bottom, each as left, centre, right. Both index functions return positions
// in this order, and the fifth field is what flashPositionEntryIndex matches.
const std::array<AlignmentEntry, kAlignmentEntryCount> kAlignmentEntries{{
    {u"Сверху по левому краю", u"Сверху по левому краю", A::taLeftJustify, L::tlTop, 5,
     "align-top-left"},
    {u"Сверху по центру", u"Сверху по центу", A::taCenter, L::tlTop, 4, "align-top-center"},
    {u"Сверху по правому краю", u"Сверху по правому краю", A::taRightJustify, L::tlTop, 6,
     "align-top-right"},
    {u"По центру по левому краю", u"По центру по левому краю", A::taLeftJustify, L::tlCenter, 1,
     "align-center-left"},
    {u"По центру", u"По центру", A::taCenter, L::tlCenter, 0, "align-center-center"},
    {u"По центру по правому краю", u"По центру по правому краю", A::taRightJustify, L::tlCenter, 2,
     "align-center-right"},
    {u"Снизу по левому краю", u"Снизу по левому краю", A::taLeftJustify, L::tlBottom, 9,
     "align-bottom-left"},
    {u"Снизу по центру", u"Снизу по центу", A::taCenter, L::tlBottom, 8, "align-bottom-center"},
    {u"Снизу по правому краю", u"Снизу по правому краю", A::taRightJustify, L::tlBottom, 10,
     "align-bottom-right"},
}};

int alignmentEntryIndex(TextAlignment alignment, TextLayout layout) {
    const auto entry = std::find_if(
        kAlignmentEntries.begin(), kAlignmentEntries.end(),
        [&](const AlignmentEntry& e) { return e.alignment == alignment && e.layout == layout; });
    return int(entry - kAlignmentEntries.begin());
}

int flashPositionEntryIndex(int flashPosition) {
    const auto entry = std::find_if(
        kAlignmentEntries.begin(), kAlignmentEntries.end(),
        [flashPosition](const AlignmentEntry& e) { return e.flashPosition == flashPosition; });
    // For example, position 4 matches the second row and returns 1; a position that no row carries
    // returns -1.
    return entry == kAlignmentEntries.end() ? -1 : int(entry - kAlignmentEntries.begin());
}

} // namespace zl
