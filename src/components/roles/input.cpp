/*
 * An input field stores its kind, template and required flag, and maps its kinds to and from the
 * file codes 1..6.
 */
#include "components/roles/input.h"

#include "components/parts/bevelpart.h"

namespace zl {

TInput::TInput(EditorState* editor) : TextBoxComponent(ComponentType::Input, editor) {
    addContentPart(bevel());
    Paint();
}

void TInput::applyDefaults(const FontSpec& font) {
    // The guard covers all the changes below as one update.
    const UpdateGuard guard(*this);
    setFontSpec(font);
    setCaption(newFieldName());
    m_kind = kAnything;
    m_example.clear();
    m_stop = false;
}

// The file codes do not follow the enum's order: code 2 means kDigits (4) and code 3 means
// kLetters (1).
QList<std::pair<int, int>> TInput::typeInputCodes() {
    return {{1, kAnything},     {2, kDigits},          {3, kLetters},
            {4, kLatinLetters}, {5, kCyrillicLetters}, {6, kTemplate}};
}

const PropertyList& TInput::declaration() {
    static const PropertyList keys = stored::join({
        boundsKeys(),
        {captionKey()},
        fontGroup(),
        {stored::code<TInput>(QStringLiteral("TypeInput"), 1, typeInputCodes(), &TInput::typeInput,
                              &TInput::setTypeInput),
         stored::boolean<TInput>(QStringLiteral("Stop"), true, &TInput::stop, &TInput::setStop),
         stored::text<TInput>(QStringLiteral("Example"), QStringLiteral("Ошибка"), false,
                              &TInput::example, &TInput::setExample)},
    });
    return keys;
}

} // namespace zl
