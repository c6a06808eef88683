#include "components/componentfactory.h"

#include "components/anchor.h"
#include "components/checked.h"
#include "components/description.h"
#include "components/editanswer.h"
#include "components/exttextlabel.h"
#include "components/group.h"
#include "components/imageanswer.h"
#include "components/input.h"
#include "components/mypointer.h"
#include "components/number.h"
#include "components/qtimer.h"
#include "components/scrolltextlabel.h"
#include "components/textanswer.h"
#include "components/textlabel.h"
#include "components/universalbutton.h"

namespace zl {

bool isComponentBuilt(ComponentType type) {
    using T = ComponentType;
    switch (type) {
    case T::ImageLabel:
    case T::Formula:
    case T::FormulaAnswer:
    case T::Excel:
    case T::MyBevel:
    case T::Flash:
        return false;
    default:
        return true;
    }
}

std::unique_ptr<TComponent> createComponent(ComponentType type, EditorState* editor) {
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
    default:
        return nullptr;
    }
}

} // namespace zl
