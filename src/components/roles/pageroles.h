#pragma once

#include "components/core/componenttypes.h"

#include <QList>
#include <QString>
#include <functional>

class QWidget;

namespace zl {

class Project;
class TAnchor;
class Component;

// What cannot stay on a start or final page: answers, choice groups,
// timers, descriptions and groupings.
bool cannotStayOnStartOrFinalPage(ComponentType type);

QString incompatibleComponentsRemovedMessage();

// Deletes the selected components of the page: the editor's delete command,
// which also rebuilds the selection list and relabels the pages.
using DeleteSelection = std::function<void(const QList<Component*>& selected)>;

// When an anchor has made its page a start or final page: selects what
// cannot stay there, deletes it, tells the author, and selects the anchor
// again. A page without such components is left alone, silently.
void RemoveIncompatibleComponents(TAnchor& anchor, const QList<Component*>& page,
                                  const DeleteSelection& deleteSelection, QWidget* parent);

// The anchor dialog's "always show this page" choice at the page's own
// display number (1: the start page). The page stops being the final page.
void anchorAtDisplayNumber(Project& project, TAnchor& anchor, int page);

// Moves page `from` to position `to`, records and folders.
using MovePageTo = std::function<void(int from, int to)>;

// Makes `page` the final page: its anchor becomes final, the page moves to
// the end of the test when it is not there yet, and the project's final page
// is the last page. The caller saves the page before and loads the page
// that then carries its old number after. Returns the page's new number.
int makeFinalPage(Project& project, TAnchor& anchor, int page, const MovePageTo& movePage);

} // namespace zl
