/*
 * Gives freshly placed or pasted components their class defaults and the page-dependent state they
 * need. Both entry points switch on the component's type and cast to the concrete class, so type()
 * must match the real class. Placement applies the look from PlacementDefaults and then the page
 * facts; pasting applies only the page facts. The page facts come from the other components (the
 * answer kind and visible marks) and from the project (anchor numbers and input placeholders), and
 * project work is skipped when no project is given. The last helpers clamp bounds to the page and
 * look up sample pictures on disk.
 */
#include "components/placement/placementdefaults.h"

#include "components/answers/editanswer.h"
#include "components/answers/imageanswer.h"
#include "components/answers/mypointer.h"
#include "components/answers/textanswer.h"
#include "components/choicegroups/choicegroup.h"
#include "components/embedded/defaultequation.h"
#include "components/embedded/formula.h"
#include "components/embedded/formulaanswer.h"
#include "components/labels/exttextlabel.h"
#include "components/labels/scrolltextlabel.h"
#include "components/labels/textlabel.h"
#include "components/media/imagelabel.h"
#include "components/media/mybevel.h"
#include "components/placement/placementrules.h"
#include "components/roles/anchor.h"
#include "components/roles/input.h"
#include "components/roles/inputplaceholders.h"
#include "components/roles/universalbutton.h"
#include "project/model/project.h"

#include <QFileInfo>
#include <QRect>
#include <algorithm>

namespace zl {
namespace {

// Each component yields its type and whether it is a choice group whose mark is visible;
// components that are not choice groups count as not visible.
NewAnswerKind answerKindOf(const QList<Component*>& page) {
    QList<PageComponent> facts;
    for (const Component* component : page) {
        const auto* group = dynamic_cast<const ChoiceGroup*>(component);
        facts.append({component->type(), group && group->markVisible()});
    }
    return newAnswerKind(facts);
}

void placeChoiceGroup(ChoiceGroup& group, const PlacementDefaults& defaults,
                      const PlacementPage& page) {
    // The points default is applied before the mark is set from the page's answers.
    group.applyDefaults(defaults.ball);
    group.SetVisibleMark(page.components);
}

void placeAnchor(TAnchor& anchor, const PlacementPage& page) {
    // The anchor is left unchanged with no project, or when the current page index is not above
    // zero.
    if (page.project && page.project->CurrentPage > 0)
        anchor.setAnchor(page.project->DisplayNumber(page.project->CurrentPage));
}

void placeInput(TInput& input, const PlacementDefaults& defaults, const PlacementPage& page) {
    input.applyDefaults(defaults.input);
    // The placeholder is added under the field's caption, which comes from the defaults just
    // applied.
    if (page.project)
        addInputPlaceholder(*page.project, input.caption());
}

} // namespace

void applyPastedDefaults(Component& component, const PlacementPage& page) {
    using T = ComponentType;
    switch (component.type()) {
    case T::TextAnswer:
    case T::ImageAnswer:
    case T::FormulaAnswer:
        // A reference dynamic_cast throws std::bad_cast when the component is not a ChoiceAnswer;
        // the other cases use static_cast and rely on type().
        return dynamic_cast<ChoiceAnswer&>(component).takeAnswerKind(answerKindOf(page.components));
    case T::Checked:
    case T::Number:
        return static_cast<ChoiceGroup&>(component).SetVisibleMark(page.components);
    case T::Anchor:
        return placeAnchor(static_cast<TAnchor&>(component), page);
    case T::Input:
        // Pasting keeps an existing placeholder of that name with the field's input type, instead
        // of adding one as placement does.
        if (page.project) {
            const auto& input = static_cast<const TInput&>(component);
            keepInputPlaceholder(*page.project, input.caption(), input.typeInput());
        }
        return;
    // Every other type keeps everything it was pasted with.
    default:
        return;
    }
}

void applyPlacementDefaults(Component& component, const PlacementDefaults& defaults,
                            const PlacementPage& page) {
    using T = ComponentType;
    switch (component.type()) {
    case T::TextLabel:
        // Each static_cast here relies on type() naming the component's real class.
        return static_cast<TTextLabel&>(component).applyDefaults(defaults.textLabel);
    case T::ExtTextLabel:
        return static_cast<TExtTextLabel&>(component).applyDefaults(defaults.extTextLabel,
                                                                    defaults.flashing);
    case T::ScrollTextLabel:
        return static_cast<TScrollTextLabel&>(component).applyDefaults(defaults.running);
    case T::ImageLabel:
        return static_cast<TImageLabel&>(component).applyDefaults(defaults.imageLabelAutoSize,
                                                                  defaults.imageLabelTransparent,
                                                                  defaults.imageLabelPicture);
    case T::MyBevel:
        return static_cast<TMyBevel&>(component).applyDefaults(defaults.bevelShape,
                                                               defaults.bevelStyle);
    case T::TextAnswer:
        return static_cast<TTextAnswer&>(component).applyDefaults(
            defaults.textAnswer, answerKindOf(page.components), defaults.ball,
            defaults.textAnswerActions);
    case T::ImageAnswer:
        return static_cast<TImageAnswer&>(component).applyDefaults(
            defaults.imageAnswerAutoSize, defaults.imageAnswerTransparent,
            defaults.imageAnswerPicture, answerKindOf(page.components), defaults.ball,
            defaults.imageAnswerActions);
    case T::Formula:
        return static_cast<TFormula&>(component).applyDefaults(
            defaults.formulaAutoSize, defaults.formulaTransparent, defaults.formulaBackground,
            defaultEquation());
    case T::FormulaAnswer:
        return static_cast<TFormulaAnswer&>(component).applyDefaults(
            defaults.formulaAnswerAutoSize, defaults.formulaAnswerTransparent,
            defaults.formulaBackground, defaultEquation(), answerKindOf(page.components),
            defaults.ball, defaults.formulaAnswerActions);
    case T::EditAnswer:
        return static_cast<TEditAnswer&>(component).applyDefaults(defaults.editAnswer);
    case T::MyPointer:
        // Each pointer placed gets a colour from a fresh random pick, so two placed pointers can
        // differ.
        return static_cast<TMyPointer&>(component).applyDefaults(randomPointerColor(),
                                                                 defaults.ball);
    case T::Checked:
    case T::Number:
        return placeChoiceGroup(static_cast<ChoiceGroup&>(component), defaults, page);
    case T::Anchor:
        return placeAnchor(static_cast<TAnchor&>(component), page);
    case T::UniversalButton:
        return static_cast<TUniversalButton&>(component).applyDefaults(
            defaults.universalButton, defaults.universalButtonActions);
    case T::Input:
        return placeInput(static_cast<TInput&>(component), defaults, page);
    default:
        return;
    }
}

QRect keptOnPage(const QRect& bounds, const QSize& page) {
    QRect kept = bounds;
    // Bounds at left 700 and 200 wide on a page 800 wide move to left 600; bounds wider than the
    // page get a negative bound, which max raises to 0.
    kept.moveLeft(std::max(0, std::min(bounds.left(), page.width() - bounds.width())));
    kept.moveTop(std::max(0, std::min(bounds.top(), page.height() - bounds.height())));
    return kept;
}

const QStringList& samplePictureExtensions() {
    // Built once at first use, and the order in which the extensions are tried.
    static const QStringList extensions{".bmp", ".gif", ".jpg", ".jpeg",
                                        ".ico", ".emf", ".wmf", ".png"};
    return extensions;
}

QString samplePicture(const QStringList& roots, const QString& baseName) {
    for (const QString& root : roots) {
        QString found;
        // The loop does not stop at the first match, so the latest extension found wins: with both
        // Image.bmp and Image.png present, the .png is taken.
        for (const QString& extension : samplePictureExtensions()) {
            const QString path = root + QStringLiteral("/Samples/") + baseName + extension;
            if (QFileInfo(path).isFile())
                found = path;
        }
        // Later roots are tried only when this root has no match.
        if (!found.isEmpty())
            return found;
    }
    return {};
}

} // namespace zl
