/*
 * Implements a raised button with text that carries an action list and a score condition. It lays
 * its text one pixel inside a bevel and declares the order of the keys in its section.
 */
#include "components/roles/universalbutton.h"

#include "components/labels/textlabel.h"
#include "components/parts/bevelpart.h"
#include "components/parts/textpart.h"
#include "components/storage/scoreconditionkeys.h"

namespace zl {
TUniversalButton::TUniversalButton(EditorState* editor)
    : TextComponent(ComponentType::UniversalButton, editor, boxedText()),
      m_bevel(new BevelPart(BevelPart::Style::Raised)) {
    addContentPart(m_bevel);
    Paint();
}

void TUniversalButton::applyDefaults(const LabelSample& sample, const QStringList& actions) {
    const UpdateGuard guard(*this);
    setText(labelTextOf(sample));
    setScoreCondition(ScoreCondition::placed());
    // Default actions beyond the slot count are dropped, and fewer actions leave the list shorter.
    m_actions.actions = actions.mid(0, ActionList::kSlots);
}

void TUniversalButton::layoutParts() {
    // With autosize, the bounds are the text's natural size within the width less the 2-pixel
    // border, plus that border. For example, width 100 wraps the text at 98, and a 98x20 text
    // gives 100x22; qMax stops a narrow button from passing a negative width.
    if (autoSize())
        resizeBounds(text().naturalSize(qMax(0, width() - 2)) + QSize(2, 2));
    // The text sits one pixel inside the bevel, which covers the whole geometry.
    textPart()->setGeometry(geometry().adjusted(1, 1, -1, -1));
    m_bevel->setGeometry(geometry());
}

const PropertyList& TUniversalButton::declaration() {
    using Condition = stored::ConditionKeys<TUniversalButton>;
    const auto list = stored::actionKeys<TUniversalButton>(&TUniversalButton::actionList,
                                                           &TUniversalButton::setActionList);
    // The order of the groups is the order of the keys in the file, so the tag key sits among the
    // look keys, apart from the other action keys. typeCondition(2) makes a missing key the file
    // code of kBetween, and condition2(100) makes a missing upper bound 100, matching
    // ScoreCondition::placed().
    static const PropertyList keys = stored::join({
        boundsKeys(),
        {autosizeKey(), wordWrapKey(), transparentKey(), list.tag(QStringLiteral("Tag")),
         alignmentKey(), layoutKey(), captionKey(), colorKey()},
        fontGroup(),
        {list.count(QStringLiteral("ActionCount")), list.backLimit(QStringLiteral("BackLimit")),
         Condition::percents(), Condition::typeCondition(2), Condition::condition1(),
         Condition::condition2(100), list.actions(QStringLiteral("Action"))},
    });
    return keys;
}

} // namespace zl
