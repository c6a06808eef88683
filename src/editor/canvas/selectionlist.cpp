/*
 * Keeps the selected components of a page and the box around them. rebuild marks the components
 * overlapping a band as selected and records each selected one with its page index and bounds.
 * computeBox then turns each record into offsets from the box's corner and differences from the
 * box's size. moveBox puts each component at a new corner plus its offset, so it needs computeBox
 * to have run after the last rebuild.
 */
#include "editor/canvas/selectionlist.h"

#include "components/core/component.h"

#include <algorithm>
#include <climits>

namespace zl {

bool overlaps(const QRect& a, const QRect& b) {
    return a.top() < b.top() + b.height() && a.top() + a.height() > b.top() &&
           a.left() < b.left() + b.width() && a.left() + a.width() > b.left();
}

void SelectionList::rebuild(const QList<Component*>& page, const QRect& band) {
    m_records.clear();
    m_records.reserve(page.size() + 1);
    // A band of zero width and height selects nothing new, but components already selected are
    // still listed.
    if (band.width() != 0 || band.height() != 0) {
        for (Component* component : page) {
            if (overlaps(component->bounds(), band))
                component->setSelect(true);
        }
    }
    for (int i = 0; i < page.size(); ++i) {
        const Component* component = page[i];
        if (!component->select())
            continue;
        const QRect bounds = component->bounds();
        // Until computeBox runs, these fields hold the component's absolute position and plain
        // size.
        m_records.append({i, component->componentName(), bounds.left(), bounds.top(),
                          bounds.height(), bounds.width()});
    }
}

void SelectionList::clear() {
    m_records.clear();
    m_box = QRect();
}

void SelectionList::computeBox(const QList<Component*>& page) {
    if (m_records.isEmpty()) {
        m_box = QRect();
        return;
    }
    // The empty case returned above, so these sentinels never reach the box.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const SelectionRecord& record : m_records) {
        const QRect bounds = page[record.index]->bounds();
        left = std::min(left, bounds.left());
        top = std::min(top, bounds.top());
        right = std::max(right, bounds.left() + bounds.width());
        bottom = std::max(bottom, bounds.top() + bounds.height());
    }
    m_box = QRect(left, top, right - left, bottom - top);
    for (SelectionRecord& record : m_records) {
        const QRect bounds = page[record.index]->bounds();
        record.left = bounds.left() - left;
        record.top = bounds.top() - top;
        // Example: a box 100 high around a component 40 high gives 60.
        record.height = m_box.height() - bounds.height();
        record.width = m_box.width() - bounds.width();
    }
}

void SelectionList::moveBox(const QList<Component*>& page, const QPoint& topLeft) {
    m_box.moveTopLeft(topLeft);
    for (const SelectionRecord& record : m_records) {
        Component* component = page[record.index];
        component->setBounds(
            QRect(topLeft + QPoint(record.left, record.top), component->bounds().size()));
    }
}

} // namespace zl
