/*
 * Decides which editing-toolbar controls suit the current object. Formatting controls follow the
 * properties the component type takes, while settings, actions and condition follow the items its
 * menu offers. Pages, multiple selections, text samples and preference samples each have rules of
 * their own.
 */
#include "editor/inspector/editingcontrols.h"

#include "components/core/formatsupport.h"

namespace zl {
namespace {

using P = FormatProperty;

// Every formatting control: the commands skip the components that do not
// take their property.
EditingControls allFormatting() {
    EditingControls controls;
    // Settings, actions and condition stay off for several components and for text samples.
    controls.fillColor = controls.fontColor = controls.font = controls.alignment = true;
    controls.transparency = controls.wordWrap = controls.autoSize = true;
    return controls;
}

EditingControls forComponent(const ComponentMenu::Subject& subject) {
    const ComponentType type = subject.type;
    EditingControls controls;
    controls.fillColor = offersFormat(type, P::FillColor);
    controls.fontColor = offersFormat(type, P::FontColor);
    controls.font = offersFormat(type, P::Font);
    // One alignment control serves both text alignment and flash position.
    controls.alignment = offersFormat(type, P::Alignment) || offersFormat(type, P::FlashPosition);
    controls.transparency = offersFormat(type, P::Transparency);
    controls.wordWrap = offersFormat(type, P::WordWrap);
    controls.autoSize = offersFormat(type, P::AutoSize);
    // Each of these three is on when the component's menu offers the item of that name.
    controls.settings = ComponentMenu::offers(subject, QStringLiteral("Настройка"));
    controls.actions = ComponentMenu::offers(subject, QStringLiteral("Действия"));
    controls.condition = ComponentMenu::offers(subject, QStringLiteral("Условие"));
    return controls;
}

EditingControls forPreferenceSample(ComponentType type) {
    EditingControls controls = forComponent({.type = type});
    // A preference sample has a menu of its own, so its settings and actions come from that menu,
    // and it never gets a condition.
    controls.settings = ComponentMenu::offersForSample(type, QStringLiteral("Настройка"));
    controls.actions = ComponentMenu::offersForSample(type, QStringLiteral("Действия"));
    controls.condition = false;
    return controls;
}

} // namespace

EditingControls editingControlsFor(const CurrentObjectFacts& facts) {
    using K = CurrentObjectFacts::Kind;
    switch (facts.kind) {
    case K::Component:
        return facts.preferenceSample ? forPreferenceSample(facts.component.type)
                                      : forComponent(facts.component);
    case K::Several:
    case K::Sample:
        return allFormatting();
    case K::Page: {
        EditingControls controls;
        controls.fillColor = true; // the page colour
        // The page offers actions and a condition only when it has a record in the page table.
        controls.actions = controls.condition = facts.pageHasRecord;
        return controls;
    }
    case K::Nothing:
        break;
    }
    // Nothing is current, so every control is off.
    return {};
}

} // namespace zl
