#pragma once

#include <QString>

namespace zl {

// One page of the project as the page table keeps it. A record read from a
// page section without keys comes out as this default record. The fields are
// named after the keys they are stored under.
struct PageRecord {
    int Index = 0;            // the page's own number, given when it is made
    QString Name;             // the label on the page tab
    int Group = -1;           // question group index, -1 for none
    bool Explanation = false; // a description page; its tab caption is bold
    int Anchor = 0;           // 0 none, 1 start page, -1 final page, n > 1 always shown as the n-th
    // The page's points condition: when PanelIf is on and the points are
    // below (Big off) or above (Big on) Value, they become Value2; otherwise,
    // when MyElse is on, they become Value3.
    bool PanelIf = false;
    bool Big = false;
    bool MyElse = false;
    int Value = 0;
    int Value2 = 0;
    int Value3 = 0;

    bool hasGroup() const { return Group >= 0; }

    bool operator==(const PageRecord&) const = default;
};

} // namespace zl
