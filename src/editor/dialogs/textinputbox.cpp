/*
 * Makes a QTextEdit keep two rules on every input path: Enter refused for single-line texts, and
 * capitals for upper-case texts. The paths are key presses, input-method commits, and paste or
 * drop through insertFromMimeData. setWholeFont paints the whole document in one format and
 * remembers the font in m_font. fontAtStart reads the first character's format back over that
 * font. The context menu is its own, with entries enabled afresh each time it opens.
 */
#include "editor/dialogs/textinputbox.h"

#include "platform/gui/dialogservice.h"
#include "platform/gui/guiconvert.h"

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextCursor>

namespace zl {
namespace {

bool isEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

bool isLineBreak(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator ||
           c == QChar::LineSeparator;
}

// FontPropertiesAll writes every font property, so none is left to the document's default.
QTextCharFormat formatOf(const FontSpec& font) {
    QTextCharFormat format;
    format.setFont(toQFont(font), QTextCharFormat::FontPropertiesAll);
    format.setForeground(toQColor(font.color));
    return format;
}

} // namespace

TextInputBox::TextInputBox(QWidget* parent) : QTextEdit(parent), m_menu(new QMenu(this)) {
    // A caption carries one font: pasted text takes the box's.
    setAcceptRichText(false);
    buildMenu();
}

void TextInputBox::buildMenu() {
    m_menu->addAction(QStringLiteral("Вырезать"), this, &QTextEdit::cut);
    m_menu->addAction(QStringLiteral("Копировать"), this, &QTextEdit::copy);
    m_menu->addAction(QStringLiteral("Вставить"), this, &QTextEdit::paste);
    m_menu->addAction(QStringLiteral("Удалить"), this,
                      [this] { textCursor().removeSelectedText(); });
    connect(m_menu, &QMenu::aboutToShow, this, &TextInputBox::updateMenu);
}

void TextInputBox::updateMenu() {
    const QList<QAction*> actions = m_menu->actions();
    const bool selected = textCursor().hasSelection();
    // The indices follow the order of the entries added in buildMenu; reordering there breaks
    // this.
    actions[0]->setEnabled(selected);
    actions[1]->setEnabled(selected);
    actions[2]->setEnabled(canPaste());
    actions[3]->setEnabled(selected);
}

void TextInputBox::contextMenuEvent(QContextMenuEvent* event) {
    m_menu->popup(event->globalPos());
    event->accept();
}

// "\r\n" is replaced first so it becomes one space rather than two; for example "a\r\nb" gives "a
// b".
QString TextInputBox::fitted(const QString& text) const {
    QString result = m_upperCase ? text.toUpper() : text;
    if (m_singleLine) {
        result.replace(QLatin1String("\r\n"), QLatin1String(" "));
        for (QChar& c : result) {
            if (isLineBreak(c))
                c = QLatin1Char(' ');
        }
    }
    return result;
}

void TextInputBox::keyPressEvent(QKeyEvent* event) {
    // Return and keypad Enter both count, and the event is consumed so no line break is inserted.
    if (isEnter(*event) && m_singleLine) {
        DialogService::instance().beep();
        event->accept();
        return;
    }
    // Only when the typed text changes on raising, for example "a" to "A". The key code and
    // modifiers are kept, and the copy's acceptance is passed back.
    if (m_upperCase && event->text() != event->text().toUpper()) {
        QKeyEvent raised(event->type(), event->key(), event->modifiers(), event->text().toUpper(),
                         event->isAutoRepeat(), ushort(event->count()));
        QTextEdit::keyPressEvent(&raised);
        event->setAccepted(raised.isAccepted());
        return;
    }
    QTextEdit::keyPressEvent(event);
}

// An unchanged commit passes the original event through. Otherwise the event is rebuilt with the
// same preedit, attributes and replacement range but the fitted commit.
void TextInputBox::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = fitted(event->commitString());
    if (commit == event->commitString())
        return QTextEdit::inputMethodEvent(event);
    QInputMethodEvent fittedEvent(event->preeditString(), event->attributes());
    fittedEvent.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QTextEdit::inputMethodEvent(&fittedEvent);
}

// Only the plain-text part of a paste or drop is inserted; data without text inserts nothing.
void TextInputBox::insertFromMimeData(const QMimeData* source) {
    if (source->hasText())
        insertPlainText(fitted(source->text()));
}

void TextInputBox::showText(const QString& text) {
    // setPlainText drops all formatting, so the font must be applied again.
    setPlainText(m_upperCase ? text.toUpper() : text);
    setWholeFont(m_font);
}

QString TextInputBox::text() const {
    // toRawText keeps characters such as non-breaking spaces, which toPlainText would turn into
    // spaces. Only paragraph and line separators are mapped.
    QString result = document()->toRawText();
    for (QChar& c : result) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    }
    return result;
}

void TextInputBox::setWholeFont(const FontSpec& font) {
    m_font = font;
    const QTextCharFormat format = formatOf(font);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.setCharFormat(format);
    setCurrentCharFormat(format);
    // What an emptied box shows when typed into again.
    document()->setDefaultFont(toQFont(font));
}

// Starts from m_font so properties missing from the character format keep their stored values.
// Colour is taken from the text only when a brush is set and differs from m_font's colour, so a
// stored colour that shows the same colour is kept.
FontSpec TextInputBox::fontAtStart() const {
    QTextCharFormat format = formatOf(m_font);
    if (!document()->isEmpty())
        format.merge(QTextCursor(document()).charFormat());
    FontSpec spec = toFontSpec(format.font().resolve(document()->defaultFont()), m_font);
    if (format.foreground().style() != Qt::NoBrush &&
        format.foreground().color() != toQColor(m_font.color))
        spec.color = toWinColor(format.foreground().color());
    return spec;
}

} // namespace zl
