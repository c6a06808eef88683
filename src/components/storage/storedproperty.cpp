/*
 * Concatenates declaration groups in order; a key repeated across groups is kept twice, not
 * merged.
 */
#include "components/storage/storedproperty.h"

namespace zl::stored {

PropertyList join(std::initializer_list<PropertyList> groups) {
    PropertyList joined;
    for (const PropertyList& group : groups)
        joined.insert(joined.end(), group.begin(), group.end());
    return joined;
}

} // namespace zl::stored
