#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QStringListModel>

namespace zl {

class Project;
struct PageRecord;

// The editing state that the main window, the placer, the page reader and the
// components share: the component counter, the insertion point, the current
// object and the object list. The main window owns the one instance.
class EditorState : public QObject {
    Q_OBJECT
public:
    explicit EditorState(QObject* parent = nullptr);

    // Every component constructor takes the next number; loading or adding a
    // page starts again from 1.
    int componentCounter() const { return m_componentCounter; }
    int nextComponentNumber() { return ++m_componentCounter; }
    void resetComponentCounter() { m_componentCounter = 0; }

    // Where a new component's top left corner goes.
    QPoint insertionPoint() const { return m_insertionPoint; }
    void setInsertionPoint(const QPoint& point) { m_insertionPoint = point; }

    // A component, the page canvas or a sample of the preferences window;
    // null once that object is gone.
    QObject* currentObject() const { return m_currentObject; }
    void setCurrentObject(QObject* object);
    // Makes the object current again after a window that showed other
    // objects closes: the panels hear of it even when it is the object
    // that was current before.
    void giveBackCurrentObject(QObject* object);

    // "Фон" followed by one display name per component. The object list of
    // the main window and the inspector's list both show this one model, so
    // they always hold the same entries.
    QStringListModel* objectList() { return &m_objectList; }
    QStringList objectListEntries() const { return m_objectList.stringList(); }
    void addObjectListEntry(const QString& displayName);
    void removeObjectListEntry(const QString& displayName);
    // Back to "Фон" alone, before another page is loaded.
    void resetObjectList();
    // The row of an entry, -1 when it is not listed.
    int objectListRow(const QString& displayName) const;

    // The open project, whose page table the page-role components write:
    // an anchor its page's anchor value, a description its page's flag.
    // Null where no project is open (the player, tests of single classes).
    Project* project() const { return m_project; }
    void setProject(Project* project) { m_project = project; }
    // The page table's entry of the current page; null without a project
    // and while the header and footer band is edited.
    PageRecord* currentPageEntry() const;

    // The smallest size of an answer's box (the settings MinWidth, MinHeight).
    QSize minimumSize() const { return m_minimumSize; }
    void setMinimumSize(const QSize& size) { m_minimumSize = size; }

signals:
    void currentObjectChanged(QObject* object);

private:
    int m_componentCounter = 0;
    QPoint m_insertionPoint;
    QPointer<QObject> m_currentObject;
    QStringListModel m_objectList;
    Project* m_project = nullptr;
    QSize m_minimumSize{10, 10};
};

} // namespace zl
