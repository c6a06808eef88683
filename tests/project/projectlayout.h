#pragma once

#include "project/model/project.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zl {

// A project whose page p is of kind kinds[p-1]: 'Q' a question page, 'D' a
// description page, 'S' the start page, 'F' the final one; page p belongs to
// group groups[p-1] (-1 none), and the groups are named by `groupNames`.
inline Project projectOf(const QString& kinds, const QList<int>& groups = {},
                         const QStringList& groupNames = {}) {
    Project project;
    project.Questions.Count = int(kinds.size());
    project.Questions.fitPages();
    if (project.Groups.size() < groupNames.size())
        project.Groups.resize(groupNames.size());
    for (int i = 0; i < groupNames.size(); ++i)
        project.Groups[i].Name = groupNames[i];
    project.GroupCount = int(groupNames.size());
    for (int p = 1; p <= kinds.size(); ++p) {
        PageRecord& page = project.Questions.Pages[p];
        page = PageRecord{};
        page.Index = p;
        page.Group = p - 1 < groups.size() ? groups[p - 1] : -1;
        const QChar kind = kinds[p - 1];
        page.Explanation = kind == 'D';
        if (kind == 'S')
            page.Anchor = 1;
        if (kind == 'F') {
            page.Anchor = -1;
            project.Questions.Last = p;
        }
    }
    project.RefreshPageLabels();
    return project;
}

} // namespace zl
