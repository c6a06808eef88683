/*
 * Lays out the text box over a row of editing buttons and a row holding the hint with OK and
 * "Отмена". showSubject loads the starting text, font and rules into the box. It locks the box
 * when the text is a placeholder name, and "Добавить скрипт" switches between placeholder and free
 * text. done records the window size into the caller's settings on every close. edit turns an
 * accepted dialog into the box's text and first-character font.
 */
#include "editor/dialogs/textinputdialog.h"

#include "components/dialogs/dialogbuttons.h"
#include "editor/dialogs/placeholderpicker.h"
#include "editor/dialogs/textinputbox.h"
#include "platform/gui/dialogservice.h"
#include "platform/gui/guiconvert.h"
#include "project/model/project.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

namespace zl {
namespace {

// The box keeps the focus, and with it its selection, while these are pressed.
QPushButton* editButton(const QString& text) {
    auto* button = new QPushButton(text);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

TextInputDialog::TextInputDialog(const TextInputSubject& subject, const Project& project,
                                 ProgramSettings::TextDialogSize& size, QWidget* parent)
    : QDialog(parent), m_project(project), m_size(size), m_box(new TextInputBox),
      m_fontButton(new QPushButton(QStringLiteral("Изменить шрифт"))),
      m_scriptButton(new QPushButton(QStringLiteral("Добавить скрипт"))),
      m_cutButton(editButton(QStringLiteral("Вырезать"))),
      m_copyButton(editButton(QStringLiteral("Копировать"))),
      m_pasteButton(editButton(QStringLiteral("Вставить"))),
      m_hint(new QLabel(QStringLiteral("Ctrl + Enter - быстрый ввод"))) {
    setWindowTitle(QStringLiteral("Изменение текста"));
    buildLayout();
    addQuickEntryKeys();
    // Never so narrow that the row of buttons cuts their captions.
    setMinimumSize(std::max(444, layout()->sizeHint().width()), 100);
    // Reopens at the last stored size, which done() writes back.
    resize(size.width, size.height);

    connect(m_fontButton, &QPushButton::clicked, this, &TextInputDialog::changeFont);
    connect(m_scriptButton, &QPushButton::clicked, this, &TextInputDialog::addScript);
    connect(m_cutButton, &QPushButton::clicked, m_box, &QTextEdit::cut);
    connect(m_copyButton, &QPushButton::clicked, m_box, &QTextEdit::copy);
    connect(m_pasteButton, &QPushButton::clicked, m_box, &QTextEdit::paste);
    showSubject(subject);
}

void TextInputDialog::buildLayout() {
    // The editing buttons over the hint and the closing buttons: in one row
    // their captions would not fit the window's usual width.
    auto* editing = new QHBoxLayout;
    for (QPushButton* button :
         {m_fontButton, m_scriptButton, m_cutButton, m_copyButton, m_pasteButton})
        editing->addWidget(button);
    editing->addStretch(1);
    auto* closing = new QHBoxLayout;
    closing->addWidget(m_hint);
    closing->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_box, 1);
    layout->addLayout(editing);
    layout->addLayout(closing);
    // OK and "Отмена" end the last row.
    addOkCancel(*this, closing);
}

void TextInputDialog::addQuickEntryKeys() {
    // Both the main Return key and keypad Enter with Ctrl accept the dialog.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QDialog::accept);
}

// The font is set first and the case rules before showText, so the opening text appears in the
// right font and, for upper-case subjects, in capitals.
void TextInputDialog::showSubject(const TextInputSubject& subject) {
    m_box->setWholeFont(subject.font);
    // Requires both a text and scripts being allowed.
    m_scriptButton->setEnabled(subject.scriptsAllowed && subject.hasText);
    if (!subject.hasText) {
        m_box->showText(noTextMessage());
        m_fontButton->setEnabled(false);
        setEditable(false);
        return;
    }
    m_box->setSingleLine(subject.singleLine);
    m_box->setUpperCase(subject.upperCase);
    m_box->showText(subject.text);
    // The whole text is selected so typing replaces it.
    m_box->selectAll();
    // Without "Добавить скрипт" a locked box could never be unlocked.
    setEditable(!(subject.scriptsAllowed && holdsPlaceholder()));
}

void TextInputDialog::setEditable(bool editable) {
    // "Копировать" stays enabled, so a locked placeholder name can still be copied.
    m_box->setEnabled(editable);
    m_cutButton->setEnabled(editable);
    m_pasteButton->setEnabled(editable);
    if (editable)
        m_box->setFocus();
}

bool TextInputDialog::holdsPlaceholder() const {
    return isPlaceholderText(m_project.Scripts, m_project.ScriptCount, m_box->text());
}

std::optional<TextInputResult> TextInputDialog::edit(const TextInputSubject& subject,
                                                     const Project& project,
                                                     ProgramSettings::TextDialogSize& size,
                                                     QWidget* parent) {
    TextInputDialog dialog(subject, project, size, parent);
    // An accepted dialog with no text still yields nothing.
    if (dialog.exec() != QDialog::Accepted || !subject.hasText)
        return std::nullopt;
    return dialog.entered();
}

TextInputResult TextInputDialog::entered() const {
    return {m_box->text(), m_box->fontAtStart()};
}

QPushButton* TextInputDialog::okButton() const {
    return findChild<QPushButton*>(QStringLiteral("ok"));
}

QPushButton* TextInputDialog::cancelButton() const {
    return findChild<QPushButton*>(QStringLiteral("cancel"));
}

// Every way of closing passes through here, Escape and the quick-entry keys included, so the size
// is always stored.
void TextInputDialog::done(int result) {
    m_size.width = width();
    m_size.height = height();
    QDialog::done(result);
}

void TextInputDialog::changeFont() {
    // The font dialog opens on the first character's font; toFontSpec keeps the fields of start
    // that QFont does not carry.
    const FontSpec start = m_box->fontAtStart();
    if (const std::optional<QFont> chosen = DialogService::instance().font(this, toQFont(start)))
        m_box->setWholeFont(toFontSpec(*chosen, start));
}

// Cancelling the picker changes nothing. A named entry replaces the text with that name and locks
// the box. "Нет скрипта" clears only a placeholder text, then unlocks.
void TextInputDialog::addScript() {
    const std::optional<QString> picked = PlaceholderPicker::pick(m_project, m_box->text(), this);
    if (!picked)
        return;
    if (*picked != PlaceholderPicker::noScript()) {
        m_box->showText(*picked);
        setEditable(false);
        return;
    }
    if (holdsPlaceholder())
        m_box->showText(QString());
    // Any other text stays as it is, and stays editable.
    setEditable(true);
}

} // namespace zl
