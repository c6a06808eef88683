#pragma once

#include "components/core/barcomponent.h"

namespace zl {

// Pins its page at a fixed place in the test: the start page (1), the
// final page (-1) or always the n-th page (n >= 2); 0 pins nothing.
class TAnchor : public BarComponent {
    Q_OBJECT
public:
    static constexpr int kFinal = -1;
    static constexpr int kNone = 0;
    static constexpr int kStart = 1;

    // Takes its kind from its page's entry in the page table.
    explicit TAnchor(EditorState* editor);

    int anchor() const { return m_anchor; }
    // Below -1 it is 0. Writes the kind into the current page's entry of
    // the page table.
    void setAnchor(int kind);

    static const PropertyList& declaration();
    const PropertyList& storedProperties() const override { return declaration(); }

protected:
    int barWidth() const override;

private:
    void showKind();

    int m_anchor = kNone;
};

} // namespace zl
