#pragma once

#include "components/core/componenttypes.h"

#include <algorithm>
#include <initializer_list>

namespace zl {

// Editing commands apply to some component types and skip the others.
inline bool isOneOf(ComponentType type, std::initializer_list<ComponentType> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

} // namespace zl
