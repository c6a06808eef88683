/*
 * Maps a component type to a constructor for the three text-label kinds only. isComponentBuilt and
 * createComponent must list the same types: any other type gives false and nullptr.
 */
#include "components/componentfactory.h"

#include "components/exttextlabel.h"
#include "components/scrolltextlabel.h"
#include "components/textlabel.h"

namespace zl {

bool isComponentBuilt(ComponentType type) {
    switch (type) {
    case ComponentType::TextLabel:
    case ComponentType::ExtTextLabel:
    case ComponentType::ScrollTextLabel:
        return true;
    default:
        return false;
    }
}

// The caller owns the result and must check it for nullptr.
std::unique_ptr<TComponent> createComponent(ComponentType type, EditorState* editor) {
    switch (type) {
    case ComponentType::TextLabel:
        return std::make_unique<TTextLabel>(editor);
    case ComponentType::ExtTextLabel:
        return std::make_unique<TExtTextLabel>(editor);
    case ComponentType::ScrollTextLabel:
        return std::make_unique<TScrollTextLabel>(editor);
    default:
        return nullptr;
    }
}

} // namespace zl
