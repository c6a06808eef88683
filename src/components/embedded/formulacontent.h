#pragma once

#include "project/files/equationdocument.h"

#include <QByteArray>
#include <QSize>
#include <optional>

namespace zl {

class PicturePart;

// What a formula and a formula answer show and keep: the embedded object of
// their `.ole` file and its snapshot picture.
//
// The object is our equation document, or the storage of an older program,
// which is kept byte for byte and shown by the snapshot it came with. Our
// document is drawn again from its SVG whenever its size or colours change;
// the other is only recoloured, pixel by pixel, as the older program did.
// Loading shows the stored snapshot and asks no server.
class FormulaContent {
public:
    explicit FormulaContent(PicturePart* snapshot);

    bool hasObject() const { return m_document || !m_foreignOle.isEmpty(); }
    // True when the object is our equation document.
    bool isOurs() const { return m_document.has_value(); }
    const std::optional<EquationDocument>& document() const { return m_document; }
    // Takes a new document (a new formula, or the author's edit): the
    // snapshot is drawn anew on the next refresh.
    void setDocument(const EquationDocument& document);

    // The `.ole` file: our document written anew, an older one as it came;
    // empty without an object.
    QByteArray oleData() const;
    // False when the bytes are not an object stream; they are kept as they
    // are all the same, as an object this program cannot read.
    bool loadOleData(const QByteArray& bytes);
    // The snapshot as a Windows bitmap, as the page file keeps it.
    QByteArray snapshotData() const;
    // The stored snapshot, shown as it is until something changes.
    bool loadSnapshotData(const QByteArray& bytes);

    // The formula's own size in pixels; empty when it is not ours (an older
    // program's storage does not say).
    QSize naturalSize() const;
    // The size a formula that sizes itself takes: a tenth wider than the
    // formula, so that its last stroke is never cut.
    QSize autoSize() const;

    int fontColor() const { return m_fontColor; }
    int bgColor() const { return m_bgColor; }
    // False when the colour is the one held.
    bool setFontColor(int color);
    bool setBgColor(int color);

    // Brings the snapshot to `size`: our document is drawn again when its
    // snapshot is stale or of another size.
    void refresh(const QSize& size);

private:
    void recolourForeign(int oldColor, int newColor);

    PicturePart* m_snapshot;
    std::optional<EquationDocument> m_document;
    QByteArray m_foreignOle;
    int m_fontColor = 0;
    int m_bgColor = 0;
    bool m_stale = false;
};

} // namespace zl
