/*
 * Constructing a description flags the current page's entry as an explanation page, when an editor
 * and a current page exist, and only its position is stored.
 */
#include "components/roles/description.h"

#include "components/core/editorstate.h"
#include "project/model/project.h"

namespace zl {

TDescription::TDescription(EditorState* editor)
    : IconComponent(ComponentType::Description, IconPart::Picture::Description, editor) {
    if (PageRecord* page = editor ? editor->currentPageEntry() : nullptr)
        page->Explanation = true;
    Paint();
}

const PropertyList& TDescription::declaration() {
    static const PropertyList keys = {topKey(), leftKey()};
    return keys;
}

} // namespace zl
