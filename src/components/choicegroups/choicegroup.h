#pragma once

#include "components/core/answertype.h"
#include "components/core/iconcomponent.h"
#include "components/storage/actionlist.h"

namespace zl {

// A choice group turns the answers of its page into one question: a
// selective group into check-box answers, a numbered choice into answers
// put in order. It carries how the question is scored and what follows a
// right and a wrong answer.
class ChoiceGroup : public IconComponent {
    Q_OBJECT
public:
    // True: each answer's own points count ("каждый ответ индивидуально");
    // false: the group scores as a whole with AllRight and Wrong.
    bool markVisible() const { return m_markVisible; }
    void setMarkVisible(bool visible) { assign(m_markVisible, visible); }
    int allRight() const { return m_allRight; }
    void setAllRight(int points) { assign(m_allRight, points); }
    int wrong() const { return m_wrongPoints; }
    void setWrong(int points) { assign(m_wrongPoints, points); }

    const ActionList& rightActions() const { return m_rightList; }
    void setRightActions(const ActionList& list) { assign(m_rightList, list); }
    const ActionList& wrongActions() const { return m_wrongList; }
    void setWrongActions(const ActionList& list) { assign(m_wrongList, list); }

    // The answer type the group gives its page's answers.
    virtual AnswerType answerType() const = 0;

    // Applies the group to every text, picture and formula answer of the
    // page, in page order: the scoring mode, then the answer type; numbered
    // answers show their number again.
    void SetVisibleMark(const QList<Component*>& page) const;

    // Both lists without return, both points the default points, scored as
    // a whole; the caller then applies the group to the page.
    void applyDefaults(int balls);

protected:
    ChoiceGroup(ComponentType type, IconPart::Picture picture, EditorState* editor);

    // The keys both groups share, before their lists.
    static PropertyList scoringKeys();
    static stored::ActionKeys<ChoiceGroup, const ActionList& (ChoiceGroup::*)() const,
                              void (ChoiceGroup::*)(const ActionList&)>
    rightKeys();
    static stored::ActionKeys<ChoiceGroup, const ActionList& (ChoiceGroup::*)() const,
                              void (ChoiceGroup::*)(const ActionList&)>
    wrongKeys();

private:
    bool m_markVisible = false;
    int m_allRight = 0;
    int m_wrongPoints = 0;
    ActionList m_rightList;
    ActionList m_wrongList;
};

} // namespace zl
