/*
 * Maps each component type to its class and builds it with the given editor state. This means
 * every component takes its number, name and place from that state's counter and insertion point,
 * and one built without an editor state gets no editing parts. isComponentBuilt answers true for
 * every type because the switch has a case for each of the 21 enumerators. Ownership of the new
 * component passes to the caller through the returned unique_ptr.
 */
#include "components/core/componentfactory.h"

#include "components/answers/editanswer.h"
#include "components/answers/imageanswer.h"
#include "components/answers/mypointer.h"
#include "components/answers/textanswer.h"
#include "components/choicegroups/checked.h"
#include "components/choicegroups/number.h"
#include "components/embedded/formula.h"
#include "components/embedded/formulaanswer.h"
#include "components/embedded/sheet.h"
#include "components/labels/exttextlabel.h"
#include "components/labels/scrolltextlabel.h"
#include "components/labels/textlabel.h"
#include "components/media/flash.h"
#include "components/media/imagelabel.h"
#include "components/media/mybevel.h"
#include "components/roles/anchor.h"
#include "components/roles/description.h"
#include "components/roles/group.h"
#include "components/roles/input.h"
#include "components/roles/qtimer.h"
#include "components/roles/universalbutton.h"

namespace zl {

// Every class is written now; the question stays for the readers that
// skip a class that is not.
bool isComponentBuilt(ComponentType) {
    return true;
}

// Each case builds a distinct class for its type; a value that names no enumerator reaches default
// and yields null, so a caller must check the result.
std::unique_ptr<Component> createComponent(ComponentType type, EditorState* editor) {
    using T = ComponentType;
    switch (type) {
    case T::TextLabel:
        return std::make_unique<TTextLabel>(editor);
    case T::ExtTextLabel:
        return std::make_unique<TExtTextLabel>(editor);
    case T::ScrollTextLabel:
        return std::make_unique<TScrollTextLabel>(editor);
    case T::TextAnswer:
        return std::make_unique<TTextAnswer>(editor);
    case T::ImageAnswer:
        return std::make_unique<TImageAnswer>(editor);
    case T::EditAnswer:
        return std::make_unique<TEditAnswer>(editor);
    case T::MyPointer:
        return std::make_unique<TMyPointer>(editor);
    case T::Checked:
        return std::make_unique<TChecked>(editor);
    case T::Number:
        return std::make_unique<TNumber>(editor);
    case T::QTimer:
        return std::make_unique<TQTimer>(editor);
    case T::Anchor:
        return std::make_unique<TAnchor>(editor);
    case T::Description:
        return std::make_unique<TDescription>(editor);
    case T::Group:
        return std::make_unique<TGroup>(editor);
    case T::UniversalButton:
        return std::make_unique<TUniversalButton>(editor);
    case T::Input:
        return std::make_unique<TInput>(editor);
    case T::ImageLabel:
        return std::make_unique<TImageLabel>(editor);
    case T::MyBevel:
        return std::make_unique<TMyBevel>(editor);
    case T::Flash:
        return std::make_unique<TFlash>(editor);
    case T::Formula:
        return std::make_unique<TFormula>(editor);
    case T::FormulaAnswer:
        return std::make_unique<TFormulaAnswer>(editor);
    case T::Excel:
        return std::make_unique<TExcel>(editor);
    default:
        return nullptr;
    }
}

} // namespace zl
