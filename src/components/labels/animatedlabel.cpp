/*
 * A text label stepped by a timer. The interval is stored as set, but the timer runs only for
 * values from 1 up to the longest interval given at construction.
 */
#include "components/labels/animatedlabel.h"

namespace zl {

AnimatedLabel::AnimatedLabel(ComponentType type, EditorState* editor, const LabelText& initial,
                             int longestInterval)
    : TextComponent(type, editor, initial), m_longestInterval(longestInterval) {
    m_timer.setHandler([this](SimpleTimer&) { step(); });
    m_timer.setInterval(0);
}

void AnimatedLabel::setInterval(int milliseconds) {
    m_interval = milliseconds;
    m_timer.setInterval(milliseconds);
    // With a longest interval of 1000, both 0 and 1500 stop the timer, while 250 runs it.
    m_timer.setEnabled(milliseconds > 0 && milliseconds <= m_longestInterval);
}

StoredProperty AnimatedLabel::tagKey(const QString& absentSetting, int fallback) {
    return stored::integer<AnimatedLabel>(QStringLiteral("Tag"), fallback, &AnimatedLabel::tag,
                                          &AnimatedLabel::setTag)
        .absentFromSetting(absentSetting);
}

} // namespace zl
