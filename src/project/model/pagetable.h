#pragma once

#include "project/model/pagerecord.h"

#include <QList>

namespace zl {

// The page table: pages are addressed 1..Count, slot 0 holds no page.
struct PageTable {
    int Count = 1;
    QList<PageRecord> Pages;
    int Last = 0; // the final page, 0 when the test has none

    // The table always keeps a few spare slots past Count, so that a page
    // can be added before the table is resized.
    void fitPages() { Pages.resize(Count + 5); }

    bool operator==(const PageTable&) const = default;
};

} // namespace zl
