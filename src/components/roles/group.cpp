/*
 * The caption is looked up from the project: the name of the group holding the current page, or
 * the undefined caption otherwise.
 */
#include "components/roles/group.h"

#include "components/core/editorstate.h"
#include "project/model/project.h"

namespace zl {
namespace {

QString groupNameOfCurrentPage(const EditorState* editor) {
    // With no editor or no current page entry the caption is empty, which setCaption shows as
    // undefined.
    if (!editor || !editor->currentPageEntry())
        return QString();
    const QuestionGroup* group = editor->project()->groupOf(editor->project()->CurrentPage);
    return group ? group->Name : QString();
}

} // namespace

TGroup::TGroup(EditorState* editor)
    : BarComponent(ComponentType::Group, IconPart::Picture::Group, editor) {
    setCaption(groupNameOfCurrentPage(editor));
}

void TGroup::setCaption(const QString& caption) {
    m_caption = caption.isEmpty() ? undefinedCaption() : caption;
    // Two spaces of padding are added after the text, since barWidth follows the text width.
    setBarText(m_caption + QStringLiteral("  "));
}

// The caption is not stored: it is the name of the page's group.
const PropertyList& TGroup::declaration() {
    static const PropertyList keys = {topKey(), leftKey()};
    return keys;
}

} // namespace zl
