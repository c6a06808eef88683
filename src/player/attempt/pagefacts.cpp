/*
 * Loads one page from its folder and condenses its components into the facts the player judges and
 * times the page by. loadPage builds the components with playerContext, lists each built
 * component's section index, and passes both lists to factsOf, which walks them once and picks the
 * answer kind by precedence. A missing or unreadable folder, or a page whose version check fails,
 * comes back with versionOk false and no components.
 */
#include "player/attempt/pagefacts.h"

#include "components/answers/choiceanswer.h"
#include "components/answers/editanswer.h"
#include "components/answers/imageanswer.h"
#include "components/answers/mypointer.h"
#include "components/choicegroups/choicegroup.h"
#include "components/core/component.h"
#include "components/core/componentfactory.h"
#include "components/embedded/formulaholder.h"
#include "components/roles/input.h"
#include "components/roles/qtimer.h"
#include "components/roles/universalbutton.h"
#include "components/storage/pagecomponents.h"
#include "project/files/cipher.h"
#include "project/files/pagedocument.h"

#include <QFileInfo>

namespace zl {
namespace {

// The built-in values of the settings a page file may leave to the
// editor's preferences: a test looks the same on every machine.
QVariant builtInSetting(const QString&) {
    // Answers a null QVariant for every name, so no preference of the running machine reaches the
    // components.
    return QVariant();
}

// Text passes through the project cipher in both directions, and every setting comes from
// builtInSetting.
SectionContext playerContext() {
    SectionContext context;
    context.encipher = encipherText;
    context.decipher = decipherText;
    context.setting = builtInSetting;
    return context;
}

// The teacher reads a formula answer in the results by its TeX source; an
// older program's formula has none, so its snapshot's file name stands in.
QString formulaCaption(int section, const FormulaContent& formula) {
    // The TeX source is used only when the formula has a document with non-empty source; otherwise
    // section 7, say, gets the caption "7.bmp".
    if (formula.document() && !formula.document()->tex.isEmpty())
        return formula.document()->tex;
    return QString::number(section) + QStringLiteral(".bmp");
}

// The caption follows the component's class: a text component's caption, the section number
// followed by pictureExtension() for a picture, formulaCaption for a formula, and empty for any
// other class.
AnswerFact answerFact(int section, const Component& component, const ChoiceAnswer& answer) {
    AnswerFact fact;
    fact.section = section;
    fact.balls = answer.balls();
    fact.sequence = answer.sequence();
    fact.actions = answer.actionList();
    fact.bounds = component.bounds();
    if (const auto* text = dynamic_cast<const TextComponent*>(&component))
        fact.caption = text->caption();
    else if (const auto* picture = dynamic_cast<const TImageAnswer*>(&component))
        fact.caption = QString::number(section) + picture->pictureExtension();
    else if (const auto* formula = dynamic_cast<const FormulaHolder*>(&component))
        fact.caption = formulaCaption(section, formula->formula());
    return fact;
}

} // namespace

// Returns the first answer with that section, or null; the pointer is only good while answers is
// unchanged.
const AnswerFact* PlayerPageFacts::answerAt(int section) const {
    for (const AnswerFact& answer : answers) {
        if (answer.section == section)
            return &answer;
    }
    return nullptr;
}

// Expects sections to hold an entry for every component, read by the same index; each component
// counts under the first class in the chain it matches.
PlayerPageFacts factsOf(const std::vector<std::unique_ptr<Component>>& components,
                        const QList<int>& sections) {
    PlayerPageFacts facts;
    QList<AnswerFact> choiceAnswers;
    QList<AnswerFact> pointers;
    const ChoiceGroup* group = nullptr;
    const TEditAnswer* typed = nullptr;
    for (size_t i = 0; i < components.size(); ++i) {
        const Component* component = components[i].get();
        const int section = sections.at(qsizetype(i));
        if (const auto* answer = dynamic_cast<const ChoiceAnswer*>(component)) {
            choiceAnswers.append(answerFact(section, *component, *answer));
        } else if (const auto* choice = dynamic_cast<const ChoiceGroup*>(component)) {
            group = choice; // the last one decides, as for new answers
        } else if (const auto* edit = dynamic_cast<const TEditAnswer*>(component)) {
            // Only the first typed-answer component counts; later ones are ignored, while for
            // groups the last one is kept.
            if (!typed) {
                typed = edit;
                facts.typed.section = section;
            }
        } else if (const auto* pointer = dynamic_cast<const TMyPointer*>(component)) {
            AnswerFact fact;
            fact.section = section;
            fact.balls = pointer->balls();
            fact.bounds = pointer->bounds();
            pointers.append(fact);
        } else if (const auto* timer = dynamic_cast<const TQTimer*>(component)) {
            facts.timers.append({section, timer->actionList(), timer->time(), {}});
        } else if (const auto* button = dynamic_cast<const TUniversalButton*>(component)) {
            facts.buttons.append({section, button->actionList(), 0, button->scoreCondition()});
        } else if (const auto* input = dynamic_cast<const TInput*>(component)) {
            facts.fields.append(input->caption());
        }
    }
    // The kind goes by precedence: a group makes the choice answers numbered when its type is
    // taNumber and check-box otherwise, dropping pointers and any typed answer; without a group a
    // typed answer outranks pointers, and pointers outrank plain choice answers. With none of
    // these the kind stays None.
    if (group) {
        facts.kind = group->answerType() == AnswerType::taNumber ? AnswerKind::Numbered
                                                                 : AnswerKind::Checked;
        facts.answers = choiceAnswers;
        facts.individual = group->markVisible();
        facts.allRight = group->allRight();
        facts.wrong = group->wrong();
        facts.rightList = group->rightActions();
        facts.wrongList = group->wrongActions();
    } else if (typed) {
        facts.kind = AnswerKind::Typed;
        facts.typed.separator = typed->separator();
        facts.typed.caption = typed->caption();
        // Rows and variants count from 1 in the component and from 0 in the arrays, which hold 10
        // rows.
        for (int row = 1; row <= TEditAnswer::kRows; ++row) {
            facts.typed.rowBalls[row - 1] = typed->rowBalls(row);
            for (int v = 1; v <= TEditAnswer::kVariants; ++v)
                facts.typed.variants[row - 1].append(typed->variant(row, v));
        }
    } else if (!pointers.isEmpty()) {
        facts.kind = AnswerKind::Pointer;
        facts.answers = pointers;
    } else if (!choiceAnswers.isEmpty()) {
        facts.kind = AnswerKind::Plain;
        facts.answers = choiceAnswers;
    }
    return facts;
}

LoadedPage loadPage(const QString& folder, int page) {
    LoadedPage loaded;
    PageDocument document;
    if (!QFileInfo(folder).isDir() || !document.readFolder(folder)) {
        loaded.facts.versionOk = false;
        return loaded;
    }
    const PageContent content = readPage(page, document);
    if (!content.versionOk) {
        loaded.facts.versionOk = false;
        return loaded;
    }
    PageComponents built = buildPageComponents(content, document, nullptr, playerContext(),
                                               [](ComponentType) { return true; });
    // The components come in section order; the sections of classes not
    // written yet are left out, as the reader leaves them.
    for (const SectionType& section : content.sections) {
        const std::optional<ComponentType> type = componentTypeNamed(section.typeName);
        if (type && isComponentBuilt(*type))
            loaded.sections.append(section.index);
    }
    loaded.components = std::move(built.built);
    loaded.incomplete = built.incomplete;
    // The facts are taken from the moved vector, and page actions are set afterwards because
    // factsOf leaves them at their default.
    loaded.facts = factsOf(loaded.components, loaded.sections);
    loaded.facts.pageActions = content.actions;
    return loaded;
}

} // namespace zl
