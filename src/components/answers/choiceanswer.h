#pragma once

#include "components/core/answertype.h"
#include "components/placement/placementrules.h"
#include "components/storage/actionlist.h"
#include "components/storage/storedproperty.h"

#include <QRect>

class QWidget;

namespace zl {

class BevelPart;
class MarkPart;

// What the answers that a choice group can gather share (text, picture and
// formula answers): their points, shown in lime unless the points-visible
// mode is off; their answer type, which shows a red check mark or number over
// the box; their number in a numbered choice; and their action list.
//
// A mix-in beside the component base: each class owns the parts and tells
// the mix-in how to show them and how to lay itself out again.
class ChoiceAnswer {
public:
    static constexpr int kMaxBalls = 1000;

    virtual ~ChoiceAnswer() = default;

    int balls() const { return m_balls; }
    // Clamped to -1000..1000. A check-box answer shows its check mark while
    // the points are shown or above 0.
    void setBalls(int balls);
    AnswerType answerType() const { return m_answerType; }
    // A plain answer hides its mark and shows its points again.
    void setAnswerType(AnswerType type);
    // Off: the answer is only right (1) or wrong (0), and its points are hidden.
    bool markVisible() const { return m_markVisible; }
    void setMarkVisible(bool visible);
    int sequence() const { return m_sequence; }
    void setSequence(int sequence);

    const ActionList& actionList() const { return m_actions; }
    void setActionList(const ActionList& actions);
    int tag() const { return m_actions.tag; }

    // What a newly placed answer takes: the kind of answer its page asks
    // for, the default points and a copy of the default action list.
    void takeNewAnswerDefaults(const NewAnswerKind& kind, int balls, const QStringList& actions);
    // The kind of answer its page asks for, and its number there.
    void takeAnswerKind(const NewAnswerKind& kind);

    MarkPart* pointsLabel() const { return m_points; }
    MarkPart* markLabel() const { return m_mark; }
    BevelPart* bevel() const { return m_bevel; }

    // The answer's keys, for a class C that derives from this.
    template <class C> static StoredProperty ballsKey() {
        return stored::integer<C>(QStringLiteral("Balls"), 0, &C::balls, &C::setBalls);
    }
    template <class C> static StoredProperty answerTypeKey() {
        return stored::code<C>(QStringLiteral("AnswerType"), 1, answerTypeCodes(), &C::answerType,
                               &C::setAnswerType);
    }
    template <class C> static StoredProperty markVisibleKey() {
        return stored::boolean<C>(QStringLiteral("MarkVisible"), true, &C::markVisible,
                                  &C::setMarkVisible);
    }
    template <class C> static StoredProperty sequenceKey() {
        return stored::integer<C>(QStringLiteral("Sequence"), 1, &C::sequence, &C::setSequence);
    }
    template <class C> static auto actionKeys() {
        return stored::actionKeys<C>(&C::actionList, &C::setActionList);
    }
    static QList<std::pair<int, int>> answerTypeCodes();

protected:
    ChoiceAnswer();

    // The mark label, the points label and the bevel, bottom first: the
    // class stacks them above its content.
    QList<QWidget*> answerParts() const;
    // The points and mark labels over `inner` (the bounds shrunk by 1),
    // their font fitted to the component's size, and the bevel around
    // `content`.
    void layoutAnswerParts(const QRect& inner, const QRect& content, const QSize& component);

    virtual void showAnswerPart(QWidget* part, bool shown) = 0;
    virtual void repaintAnswer() = 0;
    // A value the answer does not show changed.
    virtual void answerEdited() = 0;

private:
    void showCheckMark();

    int m_balls = 0;
    AnswerType m_answerType = AnswerType::taNormal;
    bool m_markVisible = false;
    int m_sequence = 1;
    ActionList m_actions;
    MarkPart* m_points;
    MarkPart* m_mark;
    BevelPart* m_bevel;
};

} // namespace zl
