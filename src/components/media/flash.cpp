/*
 * Builds the Flash component as a placeholder part that shows the movie's file name. Besides the
 * bounds it declares two keys: the alignment code and the movie's random name.
 */
#include "components/media/flash.h"

#include "components/parts/placeholderpart.h"

namespace zl {

TFlash::TFlash(EditorState* editor)
    : Component(ComponentType::Flash, editor), m_placeholder(new PlaceholderPart) {
    addContentPart(m_placeholder);
    Paint();
}

void TFlash::setFlashPosition(int position) {
    assign(m_flashPosition, position);
}

void TFlash::setRandomName(const QString& name) {
    // The placeholder's file name follows the new name at once. An empty name gives an empty file
    // name, because movieFileName adds ".swf" only to a non-empty name.
    assign(m_randomName, name);
    m_placeholder->setFileName(movieFileName());
}

QString TFlash::movieFileName() const {
    return m_randomName.isEmpty() ? QString() : m_randomName + QStringLiteral(".swf");
}

void TFlash::layoutParts() {
    m_placeholder->setGeometry(geometry());
}

const PropertyList& TFlash::declaration() {
    static const PropertyList keys = stored::join({
        boundsKeys(),
        {
            stored::integer<TFlash>(QStringLiteral("FlashPosition"), 0, &TFlash::flashPosition,
                                    &TFlash::setFlashPosition),
            stored::text<TFlash>(QStringLiteral("RandomName"), QString(), false,
                                 &TFlash::randomName, &TFlash::setRandomName),
        },
    });
    return keys;
}

} // namespace zl
