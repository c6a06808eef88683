/*
 * Nothing else in the list changes when its count is set.
 */
#include "components/storage/actionlist.h"

namespace zl {

void ActionList::setCount(int count) {
    // QStringList::resize fills the new entries with empty strings and cuts off the extra ones.
    actions.resize(actionSlotsFor(count));
}

} // namespace zl
