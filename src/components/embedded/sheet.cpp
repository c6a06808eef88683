#include "components/embedded/sheet.h"

#include "components/embedded/formularender.h"
#include "components/parts/picturepart.h"
#include "project/files/olestream.h"
#include "project/files/sheetdocument.h"

#include <QImage>
#include <QLabel>

namespace zl {
namespace {

// The snapshot is a bitmap the page file stores under the key `Image`.
const QString kSnapshotName = QStringLiteral("Image.bmp");
const QString kEditingNote = QStringLiteral("Редактируется…");

} // namespace

TExcel::TExcel(EditorState* editor)
    : Component(ComponentType::Excel, editor), m_snapshot(new PicturePart),
      m_editingNote(new QLabel(kEditingNote)) {
    m_snapshot->setStretch(false);
    m_editingNote->setAlignment(Qt::AlignCenter);
    m_editingNote->setAutoFillBackground(true);
    m_editingNote->setAttribute(Qt::WA_TransparentForMouseEvents);
    addContentPart(m_snapshot);
    addContentPart(m_editingNote);
    setPartShown(m_editingNote, false);
    Paint();
}

void TExcel::setWorkbook(const QByteArray& xlsx, const QByteArray& picture) {
    m_workbook = xlsx;
    m_foreignOle.clear();
    const QImage image = QImage::fromData(picture);
    m_snapshot->load(kSnapshotName, image.isNull() ? QByteArray() : bitmapBytes(image));
    Paint();
}

QSize TExcel::naturalSize() const {
    return m_snapshot->naturalSize();
}

bool TExcel::isBeingEdited() const {
    return !m_editingNote->isHidden();
}

// The note is laid out with the other parts whether it shows or not, and the
// page file does not keep it.
void TExcel::setBeingEdited(bool edited) {
    setPartShown(m_editingNote, edited);
}

void TExcel::layoutParts() {
    m_snapshot->setGeometry(geometry());
    // The note stands over the middle of the bounds, narrower than they are
    // where they are wide enough.
    const QSize note = m_editingNote->sizeHint().grownBy({6, 3, 6, 3}).boundedTo(size());
    QRect box(QPoint(), note);
    box.moveCenter(geometry().center());
    m_editingNote->setGeometry(box);
}

QByteArray TExcel::oleData() const {
    if (isOurs())
        return writeOleStream({OleStream::kContentAspect, writeSheetDocument(m_workbook)});
    return m_foreignOle;
}

// What is not our document is kept as it came, to go back to the file.
bool TExcel::loadOleData(const QString&, const QByteArray& bytes) {
    const std::optional<OleStream> stream = readOleStream(bytes);
    const std::optional<QByteArray> workbook =
        stream ? readSheetDocument(stream->storage) : std::nullopt;
    m_workbook = workbook.value_or(QByteArray());
    m_foreignOle = workbook ? QByteArray() : bytes;
    // The page holds another object now, whoever gave it.
    noteEdited();
    return stream.has_value();
}

QByteArray TExcel::snapshotData() const {
    return m_snapshot->bytes();
}

bool TExcel::loadSnapshotData(const QString&, const QByteArray& bytes) {
    if (!m_snapshot->load(kSnapshotName, bytes))
        return false;
    Paint();
    return true;
}

const PropertyList& TExcel::declaration() {
    using C = TExcel;
    const auto bmp = [](const C&) { return QStringLiteral(".bmp"); };
    const auto ole = [](const C&) { return QStringLiteral(".ole"); };
    static const PropertyList keys = stored::join({
        boundsKeys(),
        {
            stored::payload<C>(QStringLiteral("Image"), bmp, &C::snapshotData,
                               &C::loadSnapshotData),
            stored::payload<C>(QStringLiteral("Ole"), ole, &C::oleData, &C::loadOleData),
        },
    });
    return keys;
}

} // namespace zl
