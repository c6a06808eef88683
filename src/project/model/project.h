#pragma once

#include "project/model/groups.h"
#include "project/model/pagegeometry.h"
#include "project/model/pagetable.h"
#include "project/model/placeholders.h"
#include "project/model/testparameters.h"

#include <QString>

namespace zl {

// The most pages, and placeholders, a project holds: a config.ini that
// counts more is damaged, and the editor adds no page beyond it.
inline constexpr int kMaxTableSize = 10000;

// The open project in memory: everything but the components of the pages,
// which live in the page folders of the working directory.
class Project {
public:
    // A new one-page test with the first-start page geometry.
    Project();

    // Resets the model to an empty one-page test. The page geometry is kept:
    // a new test looks like the one before.
    void newTest();

    // The number of page p among the ungrouped pages, or among the pages of
    // its group, counting pages 1..p; 0 for a number that is no page.
    int DisplayNumber(int p) const;
    // Every page's display number at once, by page number (slot 0 unused):
    // the count so far of the pages sharing its group, or of ungrouped ones.
    QList<int> displayNumbers() const;

    // Relabels every page by its display number; the first page of a group
    // takes the group's name and becomes the group's QParent. Each group's
    // page count is counted again on the way.
    void RefreshPageLabels();

    // The caption of page p's tab: grouped pages get a trailing blank, so
    // that a group's "2" never reads like the ungrouped "2".
    QString tabCaption(int p) const;

    // The first page with this label in this group (-1 for ungrouped pages),
    // or -1. The label "1" of a group stands for the group's name.
    int findPageByLabel(const QString& label, int group) const;

    // The group of page p, or nullptr when p is no page, or the page has
    // no group or names one the project does not hold.
    const QuestionGroup* groupOf(int p) const;
    QuestionGroup* groupOf(int p);

    PageTable Questions;
    QuestionGroupList Groups;
    int GroupCount = 0;
    PlaceholderTable Scripts;
    int ScriptCount = kBuiltInScriptCount;
    TestParameters Parameters;
    PageGeometry Geometry;
    int CurrentPage = 1; // 0 while the header and footer band is edited
    QString FileName;    // empty until the project is saved or opened
    // The page that was current when band editing began: where the band
    // editing returns to and where a preview started from the band begins.
    int PageBeforeBand = 1;

    bool operator==(const Project&) const = default;
};

} // namespace zl
