/*
 * Holds the editing state that is shared through one object: the current object, announced by
 * currentObjectChanged, and a string list model whose first row is always the background entry,
 * followed by the components' display names. The constructor fills that first row, so the model is
 * never empty.
 */
#include "components/core/editorstate.h"

#include "project/model/pagekinds.h"
#include "project/model/project.h"

#include "components/core/componenttypes.h"

namespace zl {

EditorState::EditorState(QObject* parent) : QObject(parent) {
    resetObjectList();
}

void EditorState::setCurrentObject(QObject* object) {
    if (m_currentObject == object)
        return;
    m_currentObject = object;
    emit currentObjectChanged(object);
}

void EditorState::giveBackCurrentObject(QObject* object) {
    m_currentObject = object;
    emit currentObjectChanged(object);
}

void EditorState::addObjectListEntry(const QString& displayName) {
    const int row = m_objectList.rowCount();
    m_objectList.insertRows(row, 1);
    m_objectList.setData(m_objectList.index(row), displayName);
}

void EditorState::removeObjectListEntry(const QString& displayName) {
    const int row = objectListRow(displayName);
    // Row 0 is the background entry and -1 means the name is not listed, so neither is removed.
    // When names repeat, only the first match goes.
    if (row > 0)
        m_objectList.removeRows(row, 1);
}

void EditorState::resetObjectList() {
    m_objectList.setStringList({kPageBackgroundEntry});
}

int EditorState::objectListRow(const QString& displayName) const {
    return m_objectList.stringList().indexOf(displayName);
}

PageRecord* EditorState::currentPageEntry() const {
    return m_project ? editedPageRecord(*m_project) : nullptr;
}

} // namespace zl
