#pragma once

#include <QList>

namespace zl {

class Project;
class Component;

// What the page and the project must forget when a component is deleted
// from the current page: the input field's placeholder entry, the anchor's
// page role (and the final page), the description mark, the page's group,
// the numbers of the later answers, or the answer type a choice group gave
// the page's answers. `page` is the page's components, `deleted` among them.
void cleanUpAfterDeleting(const Component& deleted, const QList<Component*>& page,
                          Project& project);

} // namespace zl
