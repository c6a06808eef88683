#pragma once

#include "editor/canvas/componentmenu.h"

namespace zl {

// The controls of the editing toolbar that follow the current object. The
// value box "Значение" is not among them: the scoring commands set it up
// with the range the object takes.
struct EditingControls {
    bool fillColor = false;
    bool fontColor = false;
    bool font = false; // the name and size boxes and the three styles
    bool alignment = false;
    bool transparency = false;
    bool wordWrap = false;
    bool autoSize = false;
    bool settings = false; // "Индивидуальная настройка компонента"
    bool actions = false;
    bool condition = false;

    bool operator==(const EditingControls&) const = default;
};

// What the controls depend on.
struct CurrentObjectFacts {
    enum class Kind {
        Nothing,   // no object, or one that is gone
        Page,      // the page canvas
        Component, // one component, alone in the selection
        Several,   // several selected components
        Sample,    // a sample label of a settings dialog
    };
    Kind kind = Kind::Nothing;
    ComponentMenu::Subject component; // of Kind::Component
    // The component is a sample of the preferences: it stands for the look
    // new components take, so it has no points, no condition and no place
    // of its own, and the commands its sample menu offers.
    bool preferenceSample = false;
    // The page on the canvas has a record of the page table: false while the
    // header and footer band is edited, which has no actions and no condition.
    bool pageHasRecord = true;
};

EditingControls editingControlsFor(const CurrentObjectFacts& facts);

} // namespace zl
