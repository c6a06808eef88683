/*
 * Builds the sample test inside a live editor window by driving the editor's own actions, as an
 * author would. It names the test, adds a second page holding a score label, returns to the first
 * page and fills it with a question label, three scored answers and a hint button. place sets the
 * insertion point, places the component from the menu and reads back the editor's current
 * component. placeText casts that to a text component and sets its caption. Only the hint button
 * is handed back to the caller.
 */
#include "sampleproject.h"

#include "components/answers/choiceanswer.h"
#include "components/core/component.h"
#include "components/core/componenttypes.h"
#include "components/core/textcomponent.h"
#include "components/roles/universalbutton.h"
#include "editor/canvas/pageeditor.h"
#include "editor/window/mainactions.h"
#include "editor/window/mainwindow.h"
#include "editor/window/pagetabs.h"

#include <QAction>
#include <QStringList>

namespace zl {
namespace {

// Places a component by the rules and defaults of the menu "Компоненты",
// then gives it the place and size an author would drag it to.
Component* place(MainWindow& form, ComponentType type, const QRect& bounds) {
    PageEditor& editor = form.pageEditor();
    // Set before placeFromMenu so that the new component starts at the rectangle's top-left
    // corner.
    form.editorState().setInsertionPoint(bounds.topLeft());
    editor.placeFromMenu(type);
    // The placed component is read back as the editor's current one; when it is null, the resize
    // is skipped and null is returned.
    Component* placed = editor.currentComponent();
    if (placed)
        editor.resizeOnCanvas(*placed, bounds.size());
    return placed;
}

TextComponent* placeText(MainWindow& form, ComponentType type, const QRect& bounds,
                         const QString& text) {
    // dynamic_cast gives null when nothing was placed or the component has no caption, and then
    // the caption is skipped.
    auto* placed = dynamic_cast<TextComponent*>(place(form, type, bounds));
    if (placed)
        placed->setCaption(text);
    return placed;
}

} // namespace

SampleQuestion placeSampleQuestion(MainWindow& form) {
    Project& project = form.project();
    project.Parameters.NameOfTest = QStringLiteral("География: столицы");
    project.Parameters.CommentOfTest = QStringLiteral("Контрольная работа для 6 класса");

    // A second page first, so jumps have a target; then back to the first.
    form.actions().addPage->trigger();
    placeText(form, ComponentType::TextLabel, QRect(20, 20, 560, 40),
              QStringLiteral("Вы набрали #NowBalls# из #MaxBalls# баллов."));
    // Back to the first tab, so every component placed below lands on the first page.
    form.pageTabs()->setCurrentIndex(0);

    placeText(form, ComponentType::TextLabel, QRect(20, 20, 560, 40),
              QStringLiteral("Какой город является столицей России?"));
    const QList<std::pair<QString, int>> answers{{QStringLiteral("Москва"), 10},
                                                 {QStringLiteral("Санкт-Петербург"), 0},
                                                 {QStringLiteral("Казань"), 0}};
    for (int i = 0; i < answers.size(); ++i) {
        // The answers are stacked 50 pixels apart and 36 tall: i = 0 gives y = 90, i = 1 gives
        // 140, i = 2 gives 190.
        const QRect bounds(40, 90 + 50 * i, 260, 36);
        const auto& [caption, points] = answers[i];
        // A placed answer that is not a ChoiceAnswer keeps its default points.
        if (auto* answer = dynamic_cast<ChoiceAnswer*>(
                placeText(form, ComponentType::TextAnswer, bounds, caption)))
            answer->setBalls(points);
    }

    SampleQuestion sample;
    sample.hintButton = static_cast<TUniversalButton*>(
        place(form, ComponentType::UniversalButton, QRect(420, 290, 140, 36)));
    // Without a placed button, the caption and actions stay unset and the sample carries a null
    // hintButton.
    if (sample.hintButton) {
        sample.hintButton->setCaption(QStringLiteral("Подсказка"));
        // The list is fetched, its actions are replaced by a single Show entry, and it is set back
        // on the button.
        ActionList hint = sample.hintButton->actionList();
        hint.actions = QStringList{QStringLiteral("ShowЭтот город стоит на Москве-реке.")};
        sample.hintButton->setActionList(hint);
    }
    // Chosen last, so the editor shots show this object as the current one.
    form.pageEditor().chooseObject(QStringLiteral("Ответ 3"));
    return sample;
}

} // namespace zl
