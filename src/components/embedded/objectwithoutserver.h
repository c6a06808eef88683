#pragma once

#include "components/core/componenttypes.h"

namespace zl {

// Formulas are read whether or not the equation server is installed: each
// keeps its object and shows its stored snapshot, so only the commands that
// make or change a formula need the server. Nothing here plays Flash, with or
// without a server: a Flash component shows its placeholder either way.
inline bool readsWithoutServer(ComponentType type) {
    return type == ComponentType::Formula || type == ComponentType::FormulaAnswer ||
           type == ComponentType::Flash;
}

} // namespace zl
