#pragma once

#include "platform/fontspec.h"
#include "shell/programsettings.h"

#include <QDialog>
#include <optional>

class QLabel;
class QPushButton;

namespace zl {

class Project;
class TextInputBox;

// The text and font the dialog opens with, and how the text may be edited.
struct TextInputSubject {
    QString text;
    FontSpec font;
    // Typed answers and running texts stay on one line: Enter is refused.
    bool singleLine = false;
    // Typed answers are kept in capitals.
    bool upperCase = false;
    // "Добавить скрипт" is offered; samples of the preferences have no
    // placeholders.
    bool scriptsAllowed = true;
    // False when nothing selected has a text: the dialog only says so.
    bool hasText = true;
};

struct TextInputResult {
    QString text;
    FontSpec font;

    bool operator==(const TextInputResult&) const = default;
};

// "Изменение текста": edits one text and its font. A text that is exactly
// the name of one of the project's placeholders is not edited by hand; it
// is put in and taken away through "Добавить скрипт".
//
// The window's size comes from, and goes back to, size; the caller writes it
// to the settings file.
class TextInputDialog : public QDialog {
    Q_OBJECT
public:
    TextInputDialog(const TextInputSubject& subject, const Project& project,
                    ProgramSettings::TextDialogSize& size, QWidget* parent = nullptr);

    // Runs the dialog modally: the text and the font at its start on OK;
    // nothing on "Отмена", Escape, or when the subject has no text.
    static std::optional<TextInputResult> edit(const TextInputSubject& subject,
                                               const Project& project,
                                               ProgramSettings::TextDialogSize& size,
                                               QWidget* parent = nullptr);

    static QString noTextMessage() {
        return QStringLiteral("Выбранные компоненты не поддерживают это свойство!");
    }

    // What OK gives now.
    TextInputResult entered() const;

    TextInputBox* textBox() const { return m_box; }
    QPushButton* fontButton() const { return m_fontButton; }
    QPushButton* scriptButton() const { return m_scriptButton; }
    QPushButton* cutButton() const { return m_cutButton; }
    QPushButton* copyButton() const { return m_copyButton; }
    QPushButton* pasteButton() const { return m_pasteButton; }
    QPushButton* okButton() const;
    QPushButton* cancelButton() const;
    QLabel* hint() const { return m_hint; }

    void done(int result) override;

private:
    void buildLayout();
    void addQuickEntryKeys();
    void showSubject(const TextInputSubject& subject);
    void setEditable(bool editable);
    bool holdsPlaceholder() const;
    void changeFont();
    void addScript();

    const Project& m_project;
    ProgramSettings::TextDialogSize& m_size;
    TextInputBox* m_box;
    QPushButton* m_fontButton;
    QPushButton* m_scriptButton;
    QPushButton* m_cutButton;
    QPushButton* m_copyButton;
    QPushButton* m_pasteButton;
    QLabel* m_hint;
};

} // namespace zl
