/*
 * Keeps start and final pages free of components that cannot stay there, and moves a page into the
 * final position. RemoveIncompatibleComponents filters the page with cannotStayOnStartOrFinalPage,
 * hands the result to the caller's delete command and reports it. anchorAtDisplayNumber and
 * makeFinalPage change the anchor together with the project's final page number, Questions.Last.
 */
#include "components/roles/pageroles.h"

#include "components/roles/anchor.h"
#include "platform/gui/dialogservice.h"
#include "project/model/pagekinds.h"
#include "project/model/project.h"

namespace zl {

bool cannotStayOnStartOrFinalPage(ComponentType type) {
    using T = ComponentType;
    switch (type) {
    case T::TextAnswer:
    case T::ImageAnswer:
    case T::FormulaAnswer:
    case T::EditAnswer:
    case T::MyPointer:
    case T::Checked:
    case T::Number:
    case T::QTimer:
    case T::Description:
    case T::Group:
        return true;
    default:
        return false;
    }
}

QString incompatibleComponentsRemovedMessage() {
    return QStringLiteral("Несовместимые компоненты были удалены!");
}

void RemoveIncompatibleComponents(TAnchor& anchor, const QList<Component*>& page,
                                  const DeleteSelection& deleteSelection, QWidget* parent) {
    QList<Component*> incompatible;
    for (Component* component : page) {
        if (cannotStayOnStartOrFinalPage(component->type()))
            incompatible.append(component);
    }
    // Returning here leaves the current selection and the anchor's selection untouched.
    if (incompatible.isEmpty())
        return;
    // The anchor is deselected first so that only the incompatible components are selected when
    // the delete command runs; it is selected again after the dialog closes.
    anchor.setSelect(false);
    for (Component* component : incompatible)
        component->setSelect(true);
    deleteSelection(incompatible);
    DialogService::instance().information(parent, incompatibleComponentsRemovedMessage());
    anchor.setSelect(true);
}

void anchorAtDisplayNumber(Project& project, TAnchor& anchor, int page) {
    anchor.setAnchor(project.DisplayNumber(page));
    // Last is cleared only when this page held it; otherwise the project's final page stays as it
    // was.
    if (isFinalPage(project, page))
        project.Questions.Last = 0;
}

int makeFinalPage(Project& project, TAnchor& anchor, int page, const MovePageTo& movePage) {
    anchor.setAnchor(TAnchor::kFinal);
    // Count serves as the last page's number. With Count 5, page 3 moves to 5, and both Last and
    // the return value become 5; page 5 itself is not moved.
    const int last = project.Questions.Count;
    if (page != last)
        movePage(page, last);
    project.Questions.Last = last;
    return last;
}

} // namespace zl
