/*
 * The base of both choice groups, which holds the scoring mode, the points and the right and wrong
 * action lists. SetVisibleMark pushes the group's mode and answer type onto every ChoiceAnswer in
 * a page list. applyDefaults only sets fields, so the caller still has to apply the group to the
 * page afterwards.
 */
#include "components/choicegroups/choicegroup.h"

#include "components/answers/choiceanswer.h"

namespace zl {

ChoiceGroup::ChoiceGroup(ComponentType type, IconPart::Picture picture, EditorState* editor)
    : IconComponent(type, picture, editor) {}

void ChoiceGroup::SetVisibleMark(const QList<Component*>& page) const {
    for (Component* component : page) {
        auto* answer = dynamic_cast<ChoiceAnswer*>(component);
        // Components that are not ChoiceAnswer, such as labels and pointers, are skipped.
        if (!answer)
            continue;
        // The mode is set before the type on each answer.
        answer->setMarkVisible(m_markVisible);
        answer->setAnswerType(answerType());
        if (answerType() == AnswerType::taNumber)
            answer->setSequence(answer->sequence());
    }
}

void ChoiceGroup::applyDefaults(int balls) {
    // These fields are written directly, not through their setters.
    m_rightList.backLimit = true;
    m_wrongList.backLimit = true;
    m_allRight = balls;
    m_wrongPoints = balls;
    m_markVisible = false;
}

// A missing MarkVisible key reads as true, although a new group starts at false.
PropertyList ChoiceGroup::scoringKeys() {
    return {
        stored::integer<ChoiceGroup>(QStringLiteral("AllRight"), 0, &ChoiceGroup::allRight,
                                     &ChoiceGroup::setAllRight),
        stored::integer<ChoiceGroup>(QStringLiteral("Wrong"), 0, &ChoiceGroup::wrong,
                                     &ChoiceGroup::setWrong),
        stored::boolean<ChoiceGroup>(QStringLiteral("MarkVisible"), true, &ChoiceGroup::markVisible,
                                     &ChoiceGroup::setMarkVisible),
    };
}

auto ChoiceGroup::rightKeys()
    -> stored::ActionKeys<ChoiceGroup, const ActionList& (ChoiceGroup::*)() const,
                          void (ChoiceGroup::*)(const ActionList&)> {
    // The right and wrong keys differ only in which list's getter and setter they bind.
    return stored::actionKeys<ChoiceGroup>(&ChoiceGroup::rightActions,
                                           &ChoiceGroup::setRightActions);
}

auto ChoiceGroup::wrongKeys()
    -> stored::ActionKeys<ChoiceGroup, const ActionList& (ChoiceGroup::*)() const,
                          void (ChoiceGroup::*)(const ActionList&)> {
    return stored::actionKeys<ChoiceGroup>(&ChoiceGroup::wrongActions,
                                           &ChoiceGroup::setWrongActions);
}

} // namespace zl
