/*
 * The anchor kind lives in m_anchor and is mirrored into the current page's entry in the page
 * table. The bar text and bar width follow the kind.
 */
#include "components/roles/anchor.h"

#include "components/core/editorstate.h"
#include "project/model/project.h"

namespace zl {
namespace {

PageRecord* currentPageOf(const EditorState* editor) {
    return editor ? editor->currentPageEntry() : nullptr;
}

} // namespace

TAnchor::TAnchor(EditorState* editor)
    : BarComponent(ComponentType::Anchor, IconPart::Picture::Anchor, editor) {
    // Shows the default kind first, so the bar has text even when there is no editor or current
    // page.
    showKind();
    // setAnchor also writes the value back into the same entry.
    if (const PageRecord* page = currentPageOf(editor))
        setAnchor(page->Anchor);
}

void TAnchor::setAnchor(int kind) {
    // Values below -1 become 0: -5 becomes "none", while 3 stays "always the 3rd page".
    m_anchor = kind < kFinal ? kNone : kind;
    showKind();
    if (PageRecord* page = currentPageOf(editor()))
        page->Anchor = m_anchor;
}

void TAnchor::showKind() {
    switch (m_anchor) {
    case kFinal:
        return setBarText(QStringLiteral("Финальная страница"));
    case kStart:
        return setBarText(QStringLiteral("Стартовая страница"));
    case kNone:
        return setBarText(QStringLiteral("Всегда быть: НЕТ"));
    default:
        return setBarText(QStringLiteral("Всегда быть: %1").arg(m_anchor));
    }
}

// A fixed bar width per kind, wider for the longer start and final captions.
int TAnchor::barWidth() const {
    switch (m_anchor) {
    case kFinal:
        return 140;
    case kStart:
        return 135;
    default:
        return 125;
    }
}

// The kind is written for the player; the editor takes it from the page
// table, which the project file keeps.
const PropertyList& TAnchor::declaration() {
    static const PropertyList keys = {
        topKey(),
        leftKey(),
        stored::integer<TAnchor>(QStringLiteral("Width"), 0, &TAnchor::width, &TAnchor::setWidth),
        stored::integer<TAnchor>(QStringLiteral("Anchor"), 0, &TAnchor::anchor, &TAnchor::setAnchor)
            .neverRead(),
    };
    return keys;
}

} // namespace zl
