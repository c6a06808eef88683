#pragma once

#include "components/core/barcomponent.h"
#include "components/storage/actionlist.h"

namespace zl {

// Fires its action list when the test taker has stayed on the page for its
// time.
class TQTimer : public BarComponent {
    Q_OBJECT
public:
    static constexpr int kMaxTime = 9999;

    explicit TQTimer(EditorState* editor);

    // Seconds, 0 when not set; above 9999 it is 9999, at most 0 it is 0.
    int time() const { return m_time; }
    void setTime(int seconds);

    const ActionList& actionList() const { return m_actions; }
    void setActionList(const ActionList& actions) { assign(m_actions, actions); }

    static const PropertyList& declaration();
    const PropertyList& storedProperties() const override { return declaration(); }

protected:
    int barWidth() const override;

private:
    int m_time = 0;
    ActionList m_actions;
};

} // namespace zl
