#pragma once

#include <QList>
#include <QString>

namespace zl {

// One question group. A default record is an unused slot.
struct QuestionGroup {
    int Color = 0; // Windows colour of the group's square on the page tabs
    bool Random = true;
    int Vis = 0; // how many of the group's pages the test shows
    QString Name;
    int QParent = -1; // the group's first page, -1 while it has none
    int Count = 0;    // pages in the group

    bool operator==(const QuestionGroup&) const = default;
};

// Groups are addressed from 0; the project keeps the group count apart.
using QuestionGroupList = QList<QuestionGroup>;

} // namespace zl
