/*
 * Gives a just-placed label of the three label classes the matching part of the settings, through
 * its own class's applyDefaults. The cast relies on type() naming the component's class, and every
 * other type is left as it is.
 */
#include "components/placementdefaults.h"

#include "components/exttextlabel.h"
#include "components/scrolltextlabel.h"
#include "components/textlabel.h"

namespace zl {

void applyPlacementDefaults(TComponent& component, const PlacementDefaults& defaults) {
    switch (component.type()) {
    case ComponentType::TextLabel:
        static_cast<TTextLabel&>(component).applyDefaults(defaults.textLabel);
        break;
    case ComponentType::ExtTextLabel:
        static_cast<TExtTextLabel&>(component).applyDefaults(defaults.extTextLabel,
                                                             defaults.flashing);
        break;
    case ComponentType::ScrollTextLabel:
        static_cast<TScrollTextLabel&>(component).applyDefaults(defaults.running);
        break;
    default:
        break;
    }
}

} // namespace zl
