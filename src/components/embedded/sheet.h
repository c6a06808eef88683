#pragma once

#include "components/core/component.h"

#include <QByteArray>

class QLabel;

namespace zl {

class PicturePart;

// A spreadsheet on the page: its workbook, kept in the `.ole` file as our
// sheet document, shown by its snapshot picture. The snapshot keeps the
// workbook's natural size whatever the component's size: it lies at the
// bounds' corner, cut by them. The sheet server draws the snapshot; the
// component itself never asks it, so a page loads without the server.
//
// A storage of an older program is kept byte for byte and shown by the
// snapshot it came with.
class TExcel : public Component {
    Q_OBJECT
public:
    explicit TExcel(EditorState* editor);

    // True when the object is our document, with its .xlsx workbook.
    bool isOurs() const { return !m_workbook.isEmpty(); }
    bool hasObject() const { return isOurs() || !m_foreignOle.isEmpty(); }
    const QByteArray& workbook() const { return m_workbook; }
    // Takes a workbook and the picture the server drew of it (PNG or any
    // picture format): the object becomes ours.
    void setWorkbook(const QByteArray& xlsx, const QByteArray& picture);

    // The size the server drew the workbook at; empty without a snapshot.
    QSize naturalSize() const;
    PicturePart* snapshot() const { return m_snapshot; }

    // While the workbook is open in the desktop's spreadsheet program the
    // snapshot carries a note that says so.
    bool isBeingEdited() const;
    void setBeingEdited(bool edited);

    static const PropertyList& declaration();
    const PropertyList& storedProperties() const override { return declaration(); }

protected:
    void layoutParts() override;

private:
    QByteArray oleData() const;
    bool loadOleData(const QString& fileName, const QByteArray& bytes);
    QByteArray snapshotData() const;
    bool loadSnapshotData(const QString& fileName, const QByteArray& bytes);

    PicturePart* m_snapshot;
    QLabel* m_editingNote;
    QByteArray m_workbook;
    QByteArray m_foreignOle;
};

} // namespace zl
