#pragma once

#include <QString>

namespace zl {

// One page of the project as the page table keeps it. A record read from a
// page section without keys comes out as this default record.
struct TPartOfMyQuestion {
    int Index = 0;
    QString Name;   // the label on the page tab
    int Group = -1; // question group index, -1 for none
    bool Explanation = false;
    int Anchor = 0; // 0 none, 1 start page, -1 final page, n > 1 always shown as the n-th
    bool PanelIf = false;
    bool Big = false;
    bool MyElse = false;
    int Value = 0;
    int Value2 = 0;
    int Value3 = 0;

    bool hasGroup() const { return Group >= 0; }

    bool operator==(const TPartOfMyQuestion&) const = default;
};

} // namespace zl
