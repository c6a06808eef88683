#pragma once

#include "components/storage/actionlist.h"
#include "components/storage/scorecondition.h"
#include "project/files/pagefile.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

namespace zl {

class Component;

// How the respondent answers a page. The placement rules keep one kind
// per page; the components present decide it, not the answers' stored type.
enum class AnswerKind { None, Plain, Checked, Numbered, Typed, Pointer };

// A text, picture or formula answer, or a pointer.
struct AnswerFact {
    int section = 0;
    int balls = 0;
    int sequence = 1;
    ActionList actions;
    QString caption; // the text, or the picture's file name
    QRect bounds;
};

struct TypedFact {
    int section = -1;
    QString separator;
    std::array<int, 10> rowBalls{};
    std::array<QStringList, 10> variants;
    QString caption;
};

// A component with an action list that the respondent or time sets off.
struct ListOwnerFact {
    int section = 0;
    ActionList actions;
    int time = 0;             // timers only
    ScoreCondition condition; // buttons only
};

// What the player needs to know of a page without showing it.
struct PlayerPageFacts {
    AnswerKind kind = AnswerKind::None;
    QList<AnswerFact> answers; // choice or plain answers, or pointers, in section order
    bool individual = false;   // choice: each answer's points count
    int allRight = 0;
    int wrong = 0;
    ActionList rightList;
    ActionList wrongList;
    TypedFact typed;
    QList<ListOwnerFact> timers;
    QList<ListOwnerFact> buttons;
    QStringList fields; // the names of the respondent's input fields, in section order
    PageActions pageActions;
    bool versionOk = true;

    const AnswerFact* answerAt(int section) const;
};

// The components of a page built from its files as they are, with what
// was learnt of them.
struct LoadedPage {
    std::vector<std::unique_ptr<Component>> components; // in section order
    QList<int> sections;                                // the section of each
    PlayerPageFacts facts;
    QList<int> incomplete; // sections shown without their missing or unreadable picture
};

// Reads the page folder and builds its components with no editor state.
// A missing folder or page file gives an empty page.
LoadedPage loadPage(const QString& folder, int page);

// The facts of already built components.
PlayerPageFacts factsOf(const std::vector<std::unique_ptr<Component>>& components,
                        const QList<int>& sections);

} // namespace zl
