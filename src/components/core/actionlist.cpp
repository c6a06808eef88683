/*
 * Resizes the actions to the number of slots actionSlotsFor gives.
 */
#include "components/core/actionlist.h"

namespace zl {

void ActionList::setCount(int count) {
    actions.resize(actionSlotsFor(count));
}

} // namespace zl
