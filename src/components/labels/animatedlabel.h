#pragma once

#include "components/core/simpletimer.h"
#include "components/core/textcomponent.h"

namespace zl {

// A label that a timer animates: the flashing and the running label.
//
// On the page canvas a label never animates: its live interval stays 0 and
// the interval the player uses is kept in Tag. Labels are therefore built
// with the live interval at 0, and only the player sets it.
class AnimatedLabel : public TextComponent {
    Q_OBJECT
public:
    // The live interval in milliseconds. The timer runs exactly while it is
    // above 0 and at most the class's longest interval.
    int interval() const { return m_interval; }
    void setInterval(int milliseconds);

    // The interval the player animates the label with; 0: no animation.
    int tag() const { return m_tag; }
    void setTag(int milliseconds) { assign(m_tag, milliseconds); }

    const SimpleTimer& timer() const { return m_timer; }

    // One tick of the animation.
    virtual void step() = 0;

protected:
    AnimatedLabel(ComponentType type, EditorState* editor, const LabelText& initial,
                  int longestInterval);

    static StoredProperty tagKey(const QString& absentSetting, int fallback);

private:
    int m_interval = 0;
    int m_tag = 0;
    int m_longestInterval;
    SimpleTimer m_timer;
};

} // namespace zl
