/*
 * Keeps a formula's object and its snapshot picture in step. The .ole bytes fill the object and
 * the stored bitmap fills the snapshot; setDocument and the colour setters mark our snapshot
 * stale. refresh then redraws the SVG at the laid-out size. A foreign object is never redrawn: its
 * snapshot's pixels are recoloured instead.
 */
#include "components/embedded/formulacontent.h"

#include "components/core/replacecolor.h"
#include "components/embedded/formularender.h"
#include "components/parts/picturepart.h"
#include "platform/gui/guiconvert.h"
#include "project/files/olestream.h"

#include <QImage>
#include <cmath>

namespace zl {
namespace {

// The snapshot is a bitmap the page file stores under the key `Image`.
const QString kSnapshotName = QStringLiteral("Image.bmp");

} // namespace

FormulaContent::FormulaContent(PicturePart* snapshot) : m_snapshot(snapshot) {}

void FormulaContent::setDocument(const EquationDocument& document) {
    m_document = document;
    // Clearing the foreign bytes makes the object ours, so oleData writes the new document from
    // then on.
    m_foreignOle.clear();
    m_stale = true;
}

QByteArray FormulaContent::oleData() const {
    if (m_document)
        return writeOleStream({OleStream::kContentAspect, writeEquationDocument(*m_document)});
    return m_foreignOle;
}

bool FormulaContent::loadOleData(const QByteArray& bytes) {
    const std::optional<OleStream> stream = readOleStream(bytes);
    if (!stream) {
        // Not ours to read, but not ours to drop either: it goes back to the
        // file as it came.
        m_document.reset();
        m_foreignOle = bytes;
        return false;
    }
    m_document = readEquationDocument(stream->storage);
    // A readable stream whose storage is not our document still returns true below, but it is kept
    // as foreign bytes.
    m_foreignOle = m_document ? QByteArray() : bytes;
    // A document read without a snapshot beside it has to be drawn.
    m_stale = m_document && m_snapshot->isEmpty();
    return true;
}

QByteArray FormulaContent::snapshotData() const {
    return m_snapshot->bytes();
}

bool FormulaContent::loadSnapshotData(const QByteArray& bytes) {
    if (!m_snapshot->load(kSnapshotName, bytes))
        return false;
    m_stale = false;
    return true;
}

QSize FormulaContent::naturalSize() const {
    if (!m_document)
        return {};
    return {int(std::ceil(m_document->size.width())), int(std::ceil(m_document->size.height()))};
}

QSize FormulaContent::autoSize() const {
    const QSize natural = naturalSize();
    // A tenth of the width is added, rounded: a natural 18 by 33 becomes 18 + 2 = 20 by 33.
    return {natural.width() + int(std::lround(natural.width() / 10.0)), natural.height()};
}

bool FormulaContent::setFontColor(int color) {
    if (color == m_fontColor)
        return false;
    recolourForeign(m_fontColor, color);
    m_fontColor = color;
    // A foreign snapshot has already been recoloured in place; ours is only marked to be drawn
    // again.
    m_stale = m_stale || isOurs();
    return true;
}

bool FormulaContent::setBgColor(int color) {
    if (color == m_bgColor)
        return false;
    recolourForeign(m_bgColor, color);
    m_bgColor = color;
    m_stale = m_stale || isOurs();
    return true;
}

void FormulaContent::recolourForeign(int oldColor, int newColor) {
    if (isOurs() || m_snapshot->isEmpty())
        return;
    QImage image = QImage::fromData(m_snapshot->bytes());
    ReplaceColor(image, oldColor, newColor);
    m_snapshot->load(kSnapshotName, bitmapBytes(image));
}

void FormulaContent::refresh(const QSize& size) {
    if (!m_document || size.isEmpty())
        return;
    // A current snapshot of the asked size is kept, so a plain layout pass renders nothing.
    if (!m_stale && m_snapshot->naturalSize() == size)
        return;
    const QImage image =
        renderFormula(m_document->svg, size, toQColor(m_fontColor), toQColor(m_bgColor));
    // A failed render keeps the old snapshot and leaves it stale, so the next refresh tries again.
    if (image.isNull())
        return;
    m_snapshot->load(kSnapshotName, bitmapBytes(image));
    m_stale = false;
}

} // namespace zl
