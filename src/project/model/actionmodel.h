#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace zl {

class IniFile;
class Project;

// What an action string does: its first four characters, compared exactly.
enum class ActionKind { Back, Next, Goto, Play, Run, Show, Unknown };

struct Action {
    ActionKind kind = ActionKind::Unknown;
    QString parameter; // everything from the fifth character on

    bool operator==(const Action&) const = default;
};

// The author fills at most nine entries of a list.
constexpr int kMaxActions = 9;
// "Run_" and "Show" texts are typed into fields of this length.
constexpr int kActionTextLength = 255;

Action parseAction(const QString& text);
QString actionString(ActionKind kind, const QString& parameter = QString());

// The line the list dialog shows for an action. Right after it is added, a
// "Back" reads "...предыдущей странице"; every later showing reads
// "...предыдущему вопросу".
QString actionDescription(const QString& text, bool justAdded = false);

// "Play" keeps only the file's name: the file itself lies in the project's
// `Sounds` folder.
QString withBareSoundName(const QString& text);

// How every place that shows a jump target names page p: the final page, the
// page's group, a description page, the start page, or the question number.
QString targetLabel(const Project& project, int page);

// A page the chooser offers as a jump target, under its label.
struct JumpTarget {
    QString label;
    int page = 0;

    bool operator==(const JumpTarget&) const = default;
};

// The chooser's target list: every page by its label, once per label (so a
// group is offered by its first page), leaving out `editedPage` (pass 0 while
// the header and footer are edited: every page is then offered).
QList<JumpTarget> jumpTargets(const Project& project, int editedPage);

bool holdsGoto(const QStringList& actions);

// A target that names a page of the project.
bool isValidTarget(const Project& project, int target);

// Every "Goto" of a list rewritten to the label its target has now, so that
// the stored label follows renumbering and group renames. A list whose
// target names no page is left as it is.
QStringList relabelGotos(const Project& project, const QStringList& actions, int target);

// The same for every action list of a page file's struct.ini: the page's
// own and its components'. Returns whether any label changed.
bool relabelGotos(IniFile& structIni, const Project& project);

// Where each page went when pages moved, were added or were deleted:
// newNumber[old] is the page's new number, 0 when it was deleted; slot 0 is
// unused. A target outside the table is left as it is.
using PageRenumbering = QList<int>;

int remapTarget(int target, const PageRenumbering& newNumber);

// Page `from` of `count` pages moved to position `to`, the pages between
// closing up behind it.
PageRenumbering renumberingForMove(int count, int from, int to);
// Page `n` of `count` pages deleted.
PageRenumbering renumberingForDelete(int count, int n);

// Remaps the stored jump targets of a page file's struct.ini: the page's own
// `Tag` and those of the components that own action lists. Other components'
// `Tag` keys mean something else and are left alone. Returns whether any
// target changed.
bool remapTargets(IniFile& structIni, const PageRenumbering& newNumber);

// The same with any change of target: each stored target t becomes
// newTarget(t). Returns whether any target changed.
bool mapTargets(IniFile& structIni, const std::function<int(int target)>& newTarget);

// Whether the bytes of a struct.ini may hold a target the renumbering
// moves: some `Tag…` key names such a page. Most pages hold no jump, and
// looking at the bytes costs far less than reading the file; a false
// answer is certain, a true one is for `remapTargets` to settle.
bool mayHoldMovedTarget(const QByteArray& structIni, const PageRenumbering& newNumber);

} // namespace zl
