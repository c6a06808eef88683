#pragma once

#include "editor/inspector/editingcontrols.h"
#include "platform/fontspec.h"

#include <QRect>
#include <QString>
#include <array>
#include <optional>

namespace zl {

// The twelve rows of the object inspector, in their order.
enum class InspectorRow {
    Top,
    Left,
    Width,
    Height,
    Font,
    Alignment,
    FillColor,
    FontColor,
    Transparency,
    WordWrap,
    AutoSize,
    Value,
};
inline constexpr int kInspectorRowCount = 12;

QString inspectorRowCaption(InspectorRow row);
// The rows that take a typed number and have an up-down.
bool isNumberRow(InspectorRow row);

// What the inspector is told of the current object.
struct InspectedObject {
    using Kind = CurrentObjectFacts::Kind;
    Kind kind = Kind::Nothing;
    // A component's bounds; the page's size.
    QRect bounds;
    // The component decides its own size (autosize is on).
    bool sizesItself = false;
    std::optional<FontSpec> font;
    std::optional<int> alignmentEntry; // in the alignment list
    std::optional<int> fillColor;      // Windows colour values
    std::optional<int> fontColor;
    std::optional<bool> transparent;
    std::optional<bool> wordWrap;
    std::optional<bool> autoSize;
    // Points or time; the value box takes a new one while it is enabled.
    std::optional<int> value;
    bool valueEditable = false;
    // A preferences sample, whose place and size are the window's.
    bool placeFixed = false;
    EditingControls controls;
};

// A "Да"/"Нет" pair: shown while the toolbar offers its switch, with the
// button of the object's state down.
struct SwitchPair {
    bool shown = false;
    std::optional<bool> on;
};

// A colour panel over a value cell: shown while its command is offered.
struct ColorPanel {
    bool shown = false;
    std::optional<int> color;
};

// The rows as the inspector shows them.
struct InspectorView {
    std::array<QString, kInspectorRowCount> texts;
    std::optional<int> alignmentEntry; // the pick list's entry
    // The typed rows and the pick list take the author's entries.
    std::array<bool, kInspectorRowCount> editable{};
    bool fontButtonEnabled = false;
    ColorPanel fill;
    ColorPanel fontColor;
    SwitchPair transparency;
    SwitchPair wordWrap;
    SwitchPair autoSize;

    QString text(InspectorRow row) const { return texts[int(row)]; }
    bool isEditable(InspectorRow row) const { return editable[int(row)]; }
};

InspectorView inspectorView(const InspectedObject& object);

// "12, Liberation Sans": the size, a comma and the name.
QString fontRowText(const FontSpec& font);

// A typed entry as a number; none for text that is not a whole number.
std::optional<int> typedNumber(const QString& text);

// A turn of the wheel over a row: towards the user adds, away subtracts. With
// the middle button held, a place or size moves to the next grid line and the
// value by ten. Places and sizes never go below 0. The grid step is at
// least 1.
int wheeledRowValue(InspectorRow row, int value, int towardsUser, bool middleHeld, int gridStep);

} // namespace zl
