/*
 * Runs the text command for the page editor. It collects the selected text components whose type
 * shows an editable text, builds the dialog's starting state from the first of them, and runs the
 * text dialog. It then writes the dialog's size to the settings file whether or not the author
 * confirmed. On OK it gives the entered text and font to every collected component.
 */
#include "editor/commands/textcommand.h"

#include "components/core/textcomponent.h"
#include "editor/canvas/pageeditor.h"
#include "editor/dialogs/textinputdialog.h"
#include "editor/window/mainwindow.h"
#include "platform/inifile.h"

namespace zl {
namespace {

using T = ComponentType;

// The types whose text the dialog edits; the others keep theirs.
bool showsEditableText(ComponentType type) {
    switch (type) {
    case T::TextLabel:
    case T::ExtTextLabel:
    case T::ScrollTextLabel:
    case T::TextAnswer:
    case T::EditAnswer:
    case T::UniversalButton:
        return true;
    default:
        return false;
    }
}

// With no component, hasText is false and the dialog only shows its message. EditAnswer gets
// capitals and a single line, and ScrollTextLabel only a single line. The caption is raised for
// EditAnswer so the box opens showing what the component keeps.
TextInputSubject subjectOf(const TextComponent* first) {
    TextInputSubject subject;
    subject.hasText = first != nullptr;
    if (!first)
        return subject;
    subject.font = first->fontSpec();
    subject.upperCase = first->type() == T::EditAnswer;
    subject.singleLine = subject.upperCase || first->type() == T::ScrollTextLabel;
    subject.text = subject.upperCase ? first->caption().toUpper() : first->caption();
    return subject;
}

} // namespace

TextCommand::TextCommand(MainWindow& form) : QObject(&form), m_form(form) {
    form.pageEditor().commands().add(EditorCommand::Text, [this] { editSelection(); });
}

// Keeps the order of the editor's targets, so the first entry is the one the dialog opens with;
// components of other types are skipped.
QList<TextComponent*> TextCommand::selectedTexts() const {
    const PageEditor& editor = m_form.pageEditor();
    QList<TextComponent*> texts;
    for (Component* target : editor.targets()) {
        auto* text = qobject_cast<TextComponent*>(target);
        if (text && showsEditableText(text->type()))
            texts.append(text);
    }
    return texts;
}

void TextCommand::editSelection() {
    // value(0) yields nullptr on an empty list, which turns the subject into the no-text case.
    const QList<TextComponent*> texts = selectedTexts();
    const std::optional<TextInputResult> result = TextInputDialog::edit(
        subjectOf(texts.value(0)), m_form.project(), m_form.settings().textDialog, &m_form);
    // Runs before the result check so a cancelled dialog still stores its size, which done() has
    // already put into settings().textDialog.
    keepDialogSize();
    if (!result)
        return;
    for (TextComponent* text : texts) {
        LabelText look = text->text();
        // Set per component because the selection can mix types: only EditAnswer captions are
        // raised to capitals. The other LabelText fields are kept.
        look.caption = text->type() == T::EditAnswer ? result->text.toUpper() : result->text;
        look.font = result->font;
        text->setText(look);
    }
}

void TextCommand::keepDialogSize() {
    const ProgramSettings::TextDialogSize& size = m_form.settings().textDialog;
    m_form.writeSettingsFile(
        [&size](IniFile& ini) { ProgramSettings::writeTextDialogSize(ini, size); });
}

} // namespace zl
