/*
 * Turns each kept section into a picture on the canvas. The section's lines are read back through
 * a scratch IniFile, its Image key names a payload, and that payload is loaded into a PicturePart
 * owned by the canvas. show replaces whatever was shown before. The pictures are held through
 * QPointer, so clear and pictures() skip any that the canvas has already destroyed.
 */
#include "editor/pages/keptsnapshots.h"

#include "components/parts/picturepart.h"
#include "platform/inifile.h"

namespace zl {
namespace {

// Every section is written under this one name into a fresh IniFile, so the reads below use the
// same section.
const QString kSection = QStringLiteral("0");

// The stored place and snapshot of a kept section; no picture when the
// section names none or its file is not a picture.
PicturePart* snapshotOf(const StoredSection& section, QWidget* canvas) {
    IniFile ini;
    ini.writeSectionLines(kSection, section.lines);
    const QString image = ini.readString(kSection, QStringLiteral("Image"));
    // The Image key and a payload of that name must both be present; either one alone gives no
    // picture.
    if (image.isEmpty() || !section.payloads.contains(image))
        return nullptr;
    auto picture = std::make_unique<PicturePart>();
    if (!picture->load(image, section.payloads.value(image)) || picture->isEmpty())
        return nullptr;
    picture->setStretch(false);
    const QRect bounds(ini.readInteger(kSection, QStringLiteral("Left"), 0),
                       ini.readInteger(kSection, QStringLiteral("Top"), 0),
                       ini.readInteger(kSection, QStringLiteral("Width"), 0),
                       ini.readInteger(kSection, QStringLiteral("Height"), 0));
    picture->setParent(canvas);
    picture->setGeometry(bounds);
    // Below the canvas's other children, so built components stay on top of snapshots.
    picture->lower();
    picture->show();
    return picture.release();
}

} // namespace

KeptSnapshots::~KeptSnapshots() {
    clear();
}

void KeptSnapshots::show(QWidget* canvas, const QList<StoredSection>& kept) {
    clear();
    for (const StoredSection& section : kept) {
        if (PicturePart* picture = snapshotOf(section, canvas))
            m_pictures.append(picture);
    }
}

void KeptSnapshots::clear() {
    for (const QPointer<PicturePart>& picture : m_pictures)
        delete picture.data();
    m_pictures.clear();
}

QList<PicturePart*> KeptSnapshots::pictures() const {
    QList<PicturePart*> shown;
    for (const QPointer<PicturePart>& picture : m_pictures) {
        if (picture)
            shown.append(picture);
    }
    return shown;
}

} // namespace zl
