#include "components/choicegroups/number.h"

namespace zl {

TNumber::TNumber(EditorState* editor)
    : ChoiceGroup(ComponentType::Number, IconPart::Picture::Number, editor) {
    Paint();
}

// The same keys as the selective group, but the right list's jump target
// follows the wrong one's.
const PropertyList& TNumber::declaration() {
    const auto right = rightKeys();
    const auto wrong = wrongKeys();
    static const PropertyList keys = stored::join({
        {topKey(), leftKey()},
        scoringKeys(),
        {right.count(QStringLiteral("ActionCountRight")),
         right.backLimit(QStringLiteral("BackLimitRight")), wrong.tag(QStringLiteral("TagWrong")),
         right.tag(QStringLiteral("TagRight")), right.actions(QStringLiteral("ActionRight")),
         wrong.count(QStringLiteral("ActionCountWrong")),
         wrong.backLimit(QStringLiteral("BackLimitWrong")),
         wrong.actions(QStringLiteral("ActionWrong"))},
    });
    return keys;
}

} // namespace zl
