/*
 * Keeps the action list's size within 0 to kSlots entries.
 */
#include "components/actionlist.h"

#include <algorithm>

namespace zl {

void ActionList::setCount(int count) {
    // A negative count empties the list, and a count above kSlots stops at kSlots.
    actions.resize(std::clamp(count, 0, kSlots));
}

} // namespace zl
