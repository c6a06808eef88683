/*
 * Implements a timer component drawn as a bar whose caption reports the set time, and declares the
 * keys of its section.
 */
#include "components/roles/qtimer.h"

#include <algorithm>

namespace zl {

TQTimer::TQTimer(EditorState* editor)
    : BarComponent(ComponentType::QTimer, IconPart::Picture::Timer, editor) {
    // Calling setTime(0) rather than relying on the member default gives the bar its not-set
    // caption at construction.
    setTime(0);
}

void TQTimer::setTime(int seconds) {
    m_time = std::clamp(seconds, 0, kMaxTime);
    if (m_time == 0)
        setBarText(QStringLiteral("Время срабатывания: не установлено"));
    else
        setBarText(QStringLiteral("Время срабатывания: %1 сек.").arg(m_time));
}

int TQTimer::barWidth() const {
    // The width follows the caption setTime chose: 220 for the unset text and 190 for a set time.
    return m_time == 0 ? 220 : 190;
}

const PropertyList& TQTimer::declaration() {
    // The list is rebuilt on every call, but only the first call uses it, when the static keys are
    // initialized.
    const auto list = stored::actionKeys<TQTimer>(&TQTimer::actionList, &TQTimer::setActionList);
    static const PropertyList keys = {
        topKey(),
        leftKey(),
        stored::integer<TQTimer>(QStringLiteral("Time"), 0, &TQTimer::time, &TQTimer::setTime),
        list.count(QStringLiteral("ActionCount")),
        list.backLimit(QStringLiteral("BackLimit")),
        list.tag(QStringLiteral("Tag")),
        list.actions(QStringLiteral("Action")),
    };
    return keys;
}

} // namespace zl
