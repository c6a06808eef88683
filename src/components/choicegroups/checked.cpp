/*
 * Builds the selective group, whose answer type is taChecked. Its section holds the position, the
 * scoring keys, then the right and wrong action-list keys. The order is the one declared here,
 * with TagWrong written between the right list's back limit and its actions.
 */
#include "components/choicegroups/checked.h"

namespace zl {

TChecked::TChecked(EditorState* editor)
    : ChoiceGroup(ComponentType::Checked, IconPart::Picture::Checked, editor) {
    Paint();
}

const PropertyList& TChecked::declaration() {
    const auto right = rightKeys();
    const auto wrong = wrongKeys();
    // The Number group uses the same keys in a different order, so the two lists must not be
    // merged.
    static const PropertyList keys = stored::join({
        {topKey(), leftKey()},
        scoringKeys(),
        {right.tag(QStringLiteral("TagRight")), right.count(QStringLiteral("ActionCountRight")),
         right.backLimit(QStringLiteral("BackLimitRight")), wrong.tag(QStringLiteral("TagWrong")),
         right.actions(QStringLiteral("ActionRight")),
         wrong.count(QStringLiteral("ActionCountWrong")),
         wrong.backLimit(QStringLiteral("BackLimitWrong")),
         wrong.actions(QStringLiteral("ActionWrong"))},
    });
    return keys;
}

} // namespace zl
