#pragma once

#include "components/core/answertype.h"
#include "components/core/componenttypes.h"

#include <QList>
#include <QString>
#include <optional>

namespace zl {

class Project;

// The rules that keep each page one consistent question, by the message
// each one gives when it refuses a new component.
enum class PlacementRule {
    R1,
    R2,
    R3,
    R4,
    R5,
    R6,
    R7,
    R8,
    R9,
    R10,
    R11,
    R12,
    R13,
    R14,
    R15,
    R16,
    R17,
};

QString placementMessage(PlacementRule rule);

// What the rules need to know about the page beyond its components.
struct PageFacts {
    bool startPage = false;
    bool finalPage = false;
    bool headerBand = false; // the header and footer band is being edited
};

// The facts of the page being edited; the header band is neither the start
// nor the final page.
PageFacts pageFactsOf(const Project& project);

// Whether a component of the type may go on the header and footer band:
// answers, choice groups, the pointer and the page roles that mark a page
// (anchor, description, grouping) and input fields belong to pages only.
bool placeableOnBand(ComponentType type);

// The rule that refuses a new component of type `placed` on a page holding
// components of the types `page`, in page order; nothing when it may go there.
std::optional<PlacementRule> placementRefusal(const QList<ComponentType>& page,
                                              const PageFacts& facts, ComponentType placed);

// The message that refuses a pasted component of type `pasted` on a page
// holding components of the types `page`, in page order; nothing when it may
// go there. A paste tests the header band itself, and its rules differ from
// placement's in their wording and some details.
std::optional<QString> pasteRefusal(const QList<ComponentType>& page, const PageFacts& facts,
                                    ComponentType pasted);

// A component already on the page, as far as a new answer cares.
struct PageComponent {
    ComponentType type;
    bool markVisible = false; // of a choice group
};

// How a new text, picture or formula answer joins its page's question.
struct NewAnswerKind {
    AnswerType answerType = AnswerType::taNormal;
    bool markVisible = true;
    int sequence = 1;

    bool operator==(const NewAnswerKind&) const = default;
};

// A plain answer unless the page holds a choice group, the last one in page
// order deciding; numbered after the answers already there.
NewAnswerKind newAnswerKind(const QList<PageComponent>& page);

} // namespace zl
