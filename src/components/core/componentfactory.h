#pragma once

#include "components/core/componenttypes.h"

#include <memory>

namespace zl {

class EditorState;
class Component;

// True for the classes that can be built so far; the palette and the menu
// offer only these, and the page reader skips the others.
bool isComponentBuilt(ComponentType type);

// A new component of the type, named from the editor state's counter and
// placed at its insertion point; null for a class not built yet. Without an
// editor state the component has no editing parts (the player).
std::unique_ptr<Component> createComponent(ComponentType type, EditorState* editor);

} // namespace zl
