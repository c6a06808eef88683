#pragma once

#include "components/core/componenttypes.h"
#include "components/storage/componentsection.h"
#include "project/files/pagefile.h"

#include <QList>
#include <functional>
#include <memory>
#include <vector>

namespace zl {

class EditorState;
class Component;

// The writers of a page's sections in index order: the live components in
// their stacking order (bottom first), with each kept section put back at
// its old index as far as the page still reaches there.
std::vector<SectionWriter> pageSectionWriters(const QList<const Component*>& components,
                                              const QList<StoredSection>& kept,
                                              const SectionContext& context);

// The components read from a page, not yet on a canvas, and the sections
// that could not be built here.
struct PageComponents {
    std::vector<std::unique_ptr<Component>> built;
    QList<StoredSection> kept;
    // Sections built without a picture file that is missing or cannot be
    // shown: the editor beeps, the player only notes them.
    QList<int> incomplete;
};

// Whether this installation can build a component of the type: its class is
// written and, for embedded objects, their server is installed.
using TypeAvailable = std::function<bool(ComponentType)>;

// Builds every section whose type can be built, in section order, each from
// its own section; the others are kept whole. The insertion point is moved
// off the page while they are built, so no component shows at a stale
// place, and is left at the page's top left corner. Components
// are numbered from the editor state's counter; a kept section takes no
// number.
PageComponents buildPageComponents(const PageContent& content, const PageDocument& document,
                                   EditorState* editor, const SectionContext& context,
                                   const TypeAvailable& available);

} // namespace zl
