#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QVector>

namespace zl {

class Component;

// One selected component. Once the selection box is computed, left and top
// are the component's offsets from the box's corner, height and width its
// differences from the box's size.
struct SelectionRecord {
    int index = 0; // among the page's components, in page order
    QString name;
    int left = 0;
    int top = 0;
    int height = 0;
    int width = 0;
};

// True when the rectangles share an area; touching edges do not count.
bool overlaps(const QRect& a, const QRect& b);

// The selected components of the page and the box around them, which moves
// them as one block.
class SelectionList {
public:
    // Selects every component overlapping `band` (none for an empty band),
    // then lists the selected ones in page order.
    void rebuild(const QList<Component*>& page, const QRect& band);
    void clear();

    const QVector<SelectionRecord>& records() const { return m_records; }
    int count() const { return int(m_records.size()); }

    // The box around the listed components, which turns the records into
    // offsets from its corner.
    void computeBox(const QList<Component*>& page);
    const QRect& box() const { return m_box; }
    // Moves every listed component to the box's new corner plus its offset.
    void moveBox(const QList<Component*>& page, const QPoint& topLeft);

private:
    QVector<SelectionRecord> m_records;
    QRect m_box;
};

} // namespace zl
