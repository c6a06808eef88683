#pragma once

#include "components/core/iconcomponent.h"

namespace zl {

// Marks its page as a description page: a page that tells, not asks.
class TDescription : public IconComponent {
    Q_OBJECT
public:
    // Sets the current page's description flag in the page table.
    explicit TDescription(EditorState* editor);

    static const PropertyList& declaration();
    const PropertyList& storedProperties() const override { return declaration(); }
};

} // namespace zl
