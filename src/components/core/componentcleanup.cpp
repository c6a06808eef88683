/*
 * Undoes what a deleted component added to its page and project, choosing by the component's type.
 * It removes an input's placeholder entry, closes the gap in the numbering of choice answers, or
 * resets the answer type that a choice group set. For any other type it clears the page role kept
 * in the edited page's record.
 */
#include "components/core/componentcleanup.h"

#include "components/answers/choiceanswer.h"
#include "components/dialogs/answersettingsdialog.h"
#include "components/roles/input.h"
#include "components/roles/inputplaceholders.h"
#include "project/model/pagekinds.h"
#include "project/model/project.h"
#include "project/model/questiongroups.h"

namespace zl {
namespace {

// The answers after a deleted one close the gap in the numbering.
void closeSequenceGap(const ChoiceAnswer& deleted, const QList<Component*>& page) {
    for (ChoiceAnswer* answer : choiceAnswersOf(page)) {
        // E.g. deleting answer 2 of sequences 1, 2, 3, 4 turns 3 into 2 and 4 into 3; the deleted
        // answer is skipped by address because it is still among the page's components.
        if (answer != &deleted && answer->sequence() > deleted.sequence())
            answer->setSequence(answer->sequence() - 1);
    }
}

void makeAnswersPlain(const QList<Component*>& page) {
    for (ChoiceAnswer* answer : choiceAnswersOf(page))
        answer->setAnswerType(AnswerType::taNormal);
}

void forgetPageRole(ComponentType type, Project& project) {
    PageRecord* page = editedPageRecord(project);
    // Without an edited page record there is no role to clear.
    if (!page)
        return;
    switch (type) {
    case ComponentType::Anchor:
        if (isFinalPage(project, project.CurrentPage))
            project.Questions.Last = 0;
        page->Anchor = 0;
        break;
    case ComponentType::Description:
        page->Explanation = false;
        break;
    case ComponentType::Group:
        removePagesFromGroup(project, {project.CurrentPage});
        break;
    default:
        break;
    }
}

} // namespace

void cleanUpAfterDeleting(const Component& deleted, const QList<Component*>& page,
                          Project& project) {
    switch (deleted.type()) {
    case ComponentType::Input:
        removeInputPlaceholder(project, static_cast<const TInput&>(deleted).caption());
        break;
    case ComponentType::TextAnswer:
    case ComponentType::ImageAnswer:
    case ComponentType::FormulaAnswer:
        // An answer of these types that is not a ChoiceAnswer leaves the numbering as it is.
        if (const auto* answer = dynamic_cast<const ChoiceAnswer*>(&deleted))
            closeSequenceGap(*answer, page);
        break;
    case ComponentType::Checked:
    case ComponentType::Number:
        // Removing a selective or numbered group puts every choice answer on the page back to
        // taNormal.
        makeAnswersPlain(page);
        break;
    default:
        forgetPageRole(deleted.type(), project);
        break;
    }
}

} // namespace zl
