/*
 * Exercises the text input dialog without an editor page. Each test builds a TextInputSubject from
 * a text and a fixed 14-point bold red Arial font, plus a Project and a TextDialogSize, then
 * either constructs the dialog directly or runs TextInputDialog::edit under answerDialog. The box
 * is disabled for a recognised placeholder, the script picker inserts or clears placeholders, and
 * entered() reads back the text with the font of its start. A scripted dialog service, created in
 * init and deleted in cleanup, counts beeps, records the fonts offered and answers font dialogs
 * from a queue. edit returns an empty optional when cancelled and writes the closing size back
 * into the TextDialogSize passed by reference.
 */
#include "editor/pagefixture.h"

#include "components/roles/inputplaceholders.h"
#include "editor/dialogs/placeholderpicker.h"
#include "editor/dialogs/textinputbox.h"
#include "editor/dialogs/textinputdialog.h"
#include "platform/gui/guiconvert.h"
#include "project/model/project.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

using namespace zl;
using namespace zl::test;

namespace {

// Every field set here takes part in the whole-FontSpec comparisons below.
FontSpec arialRed() {
    FontSpec font;
    font.name = "Arial";
    font.size = 14;
    font.bold = true;
    font.color = wincolor::clRed;
    font.charset = 204;
    return font;
}

// The other subject flags keep their defaults; tests set scriptsAllowed, upperCase, singleLine or
// hasText themselves.
TextInputSubject subjectOf(const QString& text) {
    TextInputSubject subject;
    subject.text = text;
    subject.font = arialRed();
    return subject;
}

// A new test with one respondent field, "Фамилия".
Project projectWithSurname() {
    // Registering "Фамилия" makes "#Фамилия#" a known placeholder and adds the picker entry "Поле
    // ввода: Фамилия".
    Project project;
    addInputPlaceholder(project, "Фамилия");
    return project;
}

// Presses "Добавить скрипт", notes the item the picker opens at and picks
// `chosen` (empty: "Отмена").
QString pickScript(TextInputDialog& dialog, const QString& chosen) {
    QString openedAt;
    answerDialog([&] { dialog.scriptButton()->click(); },
                 [&](QDialog& shown) {
                     auto& picker = static_cast<PlaceholderPicker&>(shown);
                     // The picker opens at the entry of the box's current placeholder, for example
                     // "Название теста" for "#TestName#".
                     openedAt = picker.scriptList()->currentText();
                     // Returning the cancel click leaves the callback early, so an empty `chosen`
                     // never reaches setCurrentText.
                     if (chosen.isEmpty())
                         return picker.cancelButton()->click();
                     picker.scriptList()->setCurrentText(chosen);
                     picker.okButton()->click();
                 });
    return openedAt;
}

// Types text key by key, as the keyboard would, Cyrillic letters included.
void typeInto(QWidget* widget, const QString& text) {
    // For Latin letters the upper-case code equals the Qt key value; the text argument carries the
    // character as typed, lower case included.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
}

// Key tests need the dialog active so that key events reach the focused box.
void showActive(QWidget& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

QStringList actionTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << action->text();
    return texts;
}

} // namespace

class TestTextInputDialog : public QObject {
    Q_OBJECT

private:
    // Held through a raw pointer so init and cleanup can recreate it per test; dialogs()
    // dereferences the scope to reach the service.
    ScriptedDialogService::Scope* m_dialogs = nullptr;
    ScriptedDialogService& dialogs() { return **m_dialogs; }

private slots:
    void init() { m_dialogs = new ScriptedDialogService::Scope; }
    void cleanup() {
        delete m_dialogs;
        m_dialogs = nullptr;
    }

    void theDialogShowsItsControls() {
        const Project project;
        ProgramSettings::TextDialogSize size;
        TextInputDialog dialog(subjectOf("Пример"), project, size);
        QCOMPARE(dialog.windowTitle(), "Изменение текста");
        QCOMPARE(dialog.fontButton()->text(), "Изменить шрифт");
        QCOMPARE(dialog.scriptButton()->text(), "Добавить скрипт");
        QCOMPARE(dialog.cutButton()->text(), "Вырезать");
        QCOMPARE(dialog.copyButton()->text(), "Копировать");
        QCOMPARE(dialog.pasteButton()->text(), "Вставить");
        QCOMPARE(dialog.hint()->text(), "Ctrl + Enter - быстрый ввод");
        QCOMPARE(dialog.okButton()->text(), "OK");
        QCOMPARE(dialog.cancelButton()->text(), "Отмена");
        QCOMPARE(actionTexts(*dialog.textBox()->editMenu()),
                 (QStringList{"Вырезать", "Копировать", "Вставить", "Удалить"}));
        // The least width is at least 444 pixels and the least height exactly 100.
        QVERIFY(dialog.minimumWidth() >= 444);
        QCOMPARE(dialog.minimumHeight(), 100);
        QCOMPARE(dialog.textBox()->text(), "Пример");
        // The box starts with its whole text selected.
        QCOMPARE(dialog.textBox()->textCursor().selectedText(), "Пример");
        QVERIFY(dialog.textBox()->isEnabled());
    }

    void aPlaceholderIsNotEditedByHand_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("scriptsAllowed");
        QTest::addColumn<bool>("editable");
        // Only a whole known placeholder locks the box, and only while scripts are allowed:
        // "#TestName#" always, "#Фамилия#" because the project registers that field.
        QTest::newRow("built in") << "#TestName#" << true << false;
        QTest::newRow("input field") << "#Фамилия#" << true << false;
        // A leading # alone, or an unknown name between two #, is plain text.
        QTest::newRow("starts with #") << "#1 в рейтинге" << true << true;
        QTest::newRow("between # but unknown") << "#Класс#" << true << true;
        QTest::newRow("plain") << "Пример" << true << true;
        // Without scripts even a known placeholder stays editable.
        QTest::newRow("sample without scripts") << "#TestName#" << false << true;
    }
    void aPlaceholderIsNotEditedByHand() {
        QFETCH(QString, text);
        QFETCH(bool, scriptsAllowed);
        QFETCH(bool, editable);
        const Project project = projectWithSurname();
        ProgramSettings::TextDialogSize size;
        TextInputSubject subject = subjectOf(text);
        subject.scriptsAllowed = scriptsAllowed;
        TextInputDialog dialog(subject, project, size);
        // Cut and paste follow the box; the script button follows only scriptsAllowed.
        QCOMPARE(dialog.textBox()->isEnabled(), editable);
        QCOMPARE(dialog.cutButton()->isEnabled(), editable);
        QCOMPARE(dialog.pasteButton()->isEnabled(), editable);
        QCOMPARE(dialog.scriptButton()->isEnabled(), scriptsAllowed);
        QCOMPARE(dialog.textBox()->text(), text);
    }

    void aPlaceholderOpensThePickerAtItsEntry() {
        const Project project;
        ProgramSettings::TextDialogSize size;
        TextInputDialog dialog(subjectOf("#TestName#"), project, size);
        // Cancelling the picker keeps the placeholder and the disabled box.
        QCOMPARE(pickScript(dialog, QString()), "Название теста");
        QCOMPARE(dialog.textBox()->text(), "#TestName#");
        QVERIFY(!dialog.textBox()->isEnabled());
    }

    void choosingNoScript_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::newRow("built in cleared") << "#TestName#"
                                          << "";
        QTest::newRow("input field cleared") << "#Фамилия#"
                                             << "";
        QTest::newRow("starts with # kept") << "#1 в рейтинге"
                                            << "#1 в рейтинге";
        QTest::newRow("plain kept") << "Пример"
                                    << "Пример";
        QTest::newRow("empty") << ""
                               << "";
    }
    void choosingNoScript() {
        QFETCH(QString, text);
        QFETCH(QString, after);
        const Project project = projectWithSurname();
        ProgramSettings::TextDialogSize size;
        TextInputDialog dialog(subjectOf(text), project, size);
        // The picker opens at the current placeholder's entry, or at "Нет скрипта" for other text;
        // choosing "Нет скрипта" then clears a placeholder and keeps any other text.
        QCOMPARE(pickScript(dialog, "Нет скрипта"), text.startsWith("#T") ? "Название теста"
                                                    : text == "#Фамилия#" ? "Поле ввода: Фамилия"
                                                                          : "Нет скрипта");
        QCOMPARE(dialog.textBox()->text(), after);
        // After clearing, the box and the cut button are enabled again.
        QVERIFY(dialog.textBox()->isEnabled());
        QVERIFY(dialog.cutButton()->isEnabled());
        // What is typed into the emptied box keeps the box's font.
        QCOMPARE(dialog.entered().font, arialRed());
    }

    void choosingAnEntryPutsItsNameIn_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "Пример";
        QTest::newRow("another placeholder") << "#TestName#";
        QTest::newRow("empty") << "";
    }
    void choosingAnEntryPutsItsNameIn() {
        QFETCH(QString, text);
        const Project project = projectWithSurname();
        ProgramSettings::TextDialogSize size;
        TextInputDialog dialog(subjectOf(text), project, size);
        // The chosen entry replaces any text, placeholder or plain, with "#Фамилия#" and locks the
        // box.
        pickScript(dialog, "Поле ввода: Фамилия");
        QCOMPARE(dialog.textBox()->text(), "#Фамилия#");
        QVERIFY(!dialog.textBox()->isEnabled());
        QVERIFY(!dialog.pasteButton()->isEnabled());
        // entered() carries the inserted placeholder with the subject's font.
        QCOMPARE(dialog.entered(), (TextInputResult{"#Фамилия#", arialRed()}));
        // Cancelling the picker changes nothing.
        pickScript(dialog, QString());
        QCOMPARE(dialog.textBox()->text(), "#Фамилия#");
        QVERIFY(!dialog.textBox()->isEnabled());
    }

    void typedAnswersAreKeptInCapitals() {
        const Project project;
        ProgramSettings::TextDialogSize size;
        TextInputSubject subject = subjectOf("Москва");
        // upperCase raises the initial text, typed keys and pasted text to capitals.
        subject.upperCase = true;
        subject.singleLine = true;
        TextInputDialog dialog(subject, project, size);
        TextInputBox* box = dialog.textBox();
        QCOMPARE(box->text(), "МОСКВА");
        showActive(dialog);
        // End moves the caret off the initial full selection, so typing appends instead of
        // replacing the text.
        QTest::keyClick(box, Qt::Key_End);
        typeInto(box, " и abc");
        QCOMPARE(box->text(), "МОСКВА И ABC");
        // In a single-line text the pasted line break becomes a space: "ёж\nдом" arrives as "ЁЖ
        // ДОМ".
        QGuiApplication::clipboard()->setText("ёж\nдом");
        box->paste();
        QCOMPARE(dialog.entered().text, "МОСКВА И ABCЁЖ ДОМ");
    }

    void pastedLineBreaksStayInMultiLineTexts() {
        const Project project;
        ProgramSettings::TextDialogSize size;
        TextInputDialog dialog(subjectOf("а"), project, size);
        QGuiApplication::clipboard()->setText("б\nв");
        dialog.textBox()->paste(); // replaces the selected text
        // Without singleLine the \n survives.
        QCOMPARE(dialog.entered().text, "б\nв");
    }

    void enterInAText_data() {
        QTest::addColumn<bool>("singleLine");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("beeps");
        // In a single-line text Return and keypad Enter insert nothing and beep once; with several
        // lines Return breaks the line between the two letters.
        QTest::newRow("single line, Return") << true << int(Qt::Key_Return) << "аб" << 1;
        QTest::newRow("single line, keypad Enter") << true << int(Qt::Key_Enter) << "аб" << 1;
        QTest::newRow("several lines, Return") << false << int(Qt::Key_Return) << "а\nб" << 0;
    }
    void enterInAText() {
        QFETCH(bool, singleLine);
        QFETCH(int, key);
        QFETCH(QString, after);
        QFETCH(int, beeps);
        const Project project;
        ProgramSettings::TextDialogSize size;
        TextInputSubject subject = subjectOf("аб");
        subject.singleLine = singleLine;
        TextInputDialog dialog(subject, project, size);
        showActive(dialog);
        TextInputBox* box = dialog.textBox();
        // Home then Right puts the caret between "а" and "б".
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_Right);
        QTest::keyClick(box, Qt::Key(key));
        QCOMPARE(box->text(), after);
        // Beeps are counted by the scripted dialog service.
        QCOMPARE(dialogs().beeps, beeps);
        // Enter in the box never closes the dialog.
        QVERIFY(dialog.isVisible());
    }

    void ctrlEnterActsAsOk_data() {
        QTest::addColumn<bool>("singleLine");
        QTest::addColumn<int>("key");
        QTest::newRow("single line, Return") << true << int(Qt::Key_Return);
        QTest::newRow("several lines, Return") << false << int(Qt::Key_Return);
        QTest::newRow("several lines, keypad Enter") << false << int(Qt::Key_Enter);
    }
    void ctrlEnterActsAsOk() {
        QFETCH(bool, singleLine);
        QFETCH(int, key);
        const Project project;
        ProgramSettings::TextDialogSize size;
        TextInputSubject subject = subjectOf("Пример");
        subject.singleLine = singleLine;
        std::optional<TextInputResult> result;
        answerDialog([&] { result = TextInputDialog::edit(subject, project, size); },
                     [&](QDialog& dialog) {
                         TextInputBox* box = static_cast<TextInputDialog&>(dialog).textBox();
                         QTest::keyClick(box, Qt::Key_End);
                         typeInto(box, " 2");
                         // Keypad Enter is sent with KeypadModifier as well as Ctrl; with either
                         // key Ctrl confirms the dialog as OK would.
                         const Qt::KeyboardModifiers modifiers =
                             key == Qt::Key_Enter ? Qt::ControlModifier | Qt::KeypadModifier
                                                  : Qt::ControlModifier;
                         QTest::keyClick(box, Qt::Key(key), modifiers);
                         // If the shortcut did not close the dialog, rejecting ends it, so result
                         // stays empty and QVERIFY(result) fails instead of the test hanging.
                         if (dialog.isVisible())
                             dialog.reject();
                     });
        QVERIFY(result);
        QCOMPARE(*result, (TextInputResult{"Пример 2", arialRed()}));
        // Ctrl+Enter confirms without the beep a plain Return gives in a single-line text.
        QCOMPARE(dialogs().beeps, 0);
    }

    void escapeClosesWithoutChanges() {
        const Project project;
        ProgramSettings::TextDialogSize size;
        // Starts non-empty so the check below proves edit returned an empty optional.
        std::optional<TextInputResult> result = TextInputResult{};
        answerDialog([&] { result = TextInputDialog::edit(subjectOf("Пример"), project, size); },
                     [&](QDialog& dialog) {
                         TextInputBox* box = static_cast<TextInputDialog&>(dialog).textBox();
                         typeInto(box, "Другое");
                         QTest::keyClick(box, Qt::Key_Escape);
                         // Accepting is only a fallback for when Escape left the dialog open, and
                         // it would then make the check below fail.
                         if (dialog.isVisible())
                             dialog.accept();
                     });
        QVERIFY(!result);
    }

    void okReturnsTheTextAndTheFontAtItsStart() {
        const Project project;
        ProgramSettings::TextDialogSize size;
        TextInputSubject subject = subjectOf("текст");
        subject.font.color = wincolor::clWindowText; // a system colour stays one
        std::optional<TextInputResult> result;
        answerDialog(
            [&] { result = TextInputDialog::edit(subject, project, size); },
            [&](QDialog& dialog) { static_cast<TextInputDialog&>(dialog).okButton()->click(); });
        QVERIFY(result);
        // OK without edits returns the text and the subject's font unchanged, system colour
        // included.
        QCOMPARE(*result, (TextInputResult{"текст", subject.font}));
    }

    void theFontAtTheStartCounts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<int>("color");
        QTest::newRow("Courier italic blue") << "Courier New" << 10 << true << wincolor::clBlue;
        QTest::newRow("Times large") << "Times New Roman" << 36 << false << 0x00FF00;
    }
    void theFontAtTheStartCounts() {
        QFETCH(QString, name);
        QFETCH(int, size);
        QFETCH(bool, italic);
        QFETCH(int, color);
        const Project project;
        ProgramSettings::TextDialogSize dialogSize;
        TextInputDialog dialog(subjectOf("конец"), project, dialogSize);
        FontSpec start = arialRed();
        start.name = name;
        start.size = size;
        start.bold = false;
        start.italic = italic;
        start.color = color;
        QTextCharFormat format;
        // The inserted run carries every font property and its colour, so entered() must report
        // this start font rather than the box's Arial; the charset stays the one copied from
        // arialRed.
        format.setFont(toQFont(start), QTextCharFormat::FontPropertiesAll);
        format.setForeground(toQColor(color));
        // A fresh cursor on the document sits at position 0, so "начало " goes before "конец".
        QTextCursor(dialog.textBox()->document()).insertText("начало ", format);
        QCOMPARE(dialog.entered(), (TextInputResult{"начало конец", start}));
    }

    void changingTheFontKeepsTheColour() {
        const Project project;
        ProgramSettings::TextDialogSize size;
        TextInputDialog dialog(subjectOf("Пример"), project, size);
        QFont chosen("Courier New");
        chosen.setPointSize(12);
        chosen.setItalic(true);
        // The queued font answers the next font dialog; fontsShown records what the dialog was
        // offered.
        dialogs().fontAnswers.enqueue(chosen);
        dialog.fontButton()->click();
        QCOMPARE(dialogs().fontsShown.size(), 1);
        const QFont offered = dialogs().fontsShown.first();
        QCOMPARE(offered.family(), "Arial");
        // The offered font is the subject's, with its 14 points converted to pixels.
        QCOMPARE(offered.pixelSize(), pixelSizeFromPoints(14));
        QVERIFY(offered.bold());

        // The chosen font replaces name, size, bold and italic; colour and charset stay those of
        // arialRed.
        FontSpec expected = arialRed();
        expected.name = "Courier New";
        expected.size = 12;
        expected.bold = false;
        expected.italic = true;
        QCOMPARE(dialog.entered(), (TextInputResult{"Пример", expected}));
        // The whole text took the font.
        QTextCursor end(dialog.textBox()->document());
        end.movePosition(QTextCursor::End);
        QCOMPARE(end.charFormat().font().families().value(0), "Courier New");
        QVERIFY(end.charFormat().font().italic());

        // A cancelled font dialog, queued as std::nullopt, leaves the font as it was.
        dialogs().fontAnswers.enqueue(std::nullopt);
        dialog.fontButton()->click();
        QCOMPARE(dialog.entered().font, expected);
    }

    void theSizeIsKept_data() {
        QTest::addColumn<int>("storedHeight");
        QTest::addColumn<int>("storedWidth");
        QTest::addColumn<QString>("closedBy");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("width");
        // A width of 0 stands for the least width, which the buttons' captions set.
        QTest::newRow("defaults, below the least width") << 200 << 400 << "" << 200 << 0;
        // Resizing and closing by OK or Отмена stores the new size.
        QTest::newRow("resized, OK") << 300 << 700 << "OK" << 250 << 800;
        QTest::newRow("resized, Отмена") << 300 << 700 << "Отмена" << 350 << 900;
        // No new size is chosen here: the resize to 0 x 100 is raised to the least size, and
        // Escape still stores it.
        QTest::newRow("too small, Escape") << 20 << 20 << "Escape" << 100 << 0;
    }
    void theSizeIsKept() {
        QFETCH(int, storedHeight);
        QFETCH(int, storedWidth);
        QFETCH(QString, closedBy);
        QFETCH(int, height);
        QFETCH(int, width);
        const Project project;
        // TextDialogSize lists height first, then width.
        ProgramSettings::TextDialogSize size{storedHeight, storedWidth};
        int least = 0;
        answerDialog([&] { TextInputDialog::edit(subjectOf("Пример"), project, size); },
                     [&](QDialog& shown) {
                         auto& dialog = static_cast<TextInputDialog&>(shown);
                         least = dialog.minimumWidth();
                         // On showing, the stored size is raised to the least width and a height
                         // of 100; a stored 400 below the least width shows at the least.
                         QCOMPARE(dialog.size(),
                                  QSize(qMax(storedWidth, least), qMax(storedHeight, 100)));
                         if (closedBy.isEmpty())
                             return dialog.okButton()->click();
                         dialog.resize(width, height);
                         if (closedBy == "OK")
                             dialog.okButton()->click();
                         else if (closedBy == "Отмена")
                             dialog.cancelButton()->click();
                         else
                             QTest::keyClick(dialog.textBox(), Qt::Key_Escape);
                     });
        // `size` went to edit by reference and now holds the size at closing.
        QCOMPARE(size, (ProgramSettings::TextDialogSize{height, width == 0 ? least : width}));
    }

    void atItsLeastWidthEveryCaptionFits() {
        const Project project;
        // 444 is no more than the least width checked earlier, so the dialog opens at its least
        // width.
        ProgramSettings::TextDialogSize size{100, 444};
        TextInputDialog dialog(subjectOf("Пример"), project, size);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.width(), dialog.minimumWidth());
        // Each button must be at least as wide as its size hint, the width its caption needs; a
        // failure prints that caption.
        for (const QPushButton* button :
             {dialog.fontButton(), dialog.scriptButton(), dialog.cutButton(), dialog.copyButton(),
              dialog.pasteButton(), dialog.okButton(), dialog.cancelButton()})
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
        QVERIFY(dialog.hint()->width() >= dialog.hint()->sizeHint().width());
    }

    void withoutATextTheDialogOnlySaysSo() {
        const Project project;
        ProgramSettings::TextDialogSize size;
        TextInputSubject subject = subjectOf(QString());
        // hasText false stands for a selection without a text property: the box shows a notice and
        // is disabled, and even OK returns nothing.
        subject.hasText = false;
        subject.upperCase = true; // what a selection of several kinds might ask for
        std::optional<TextInputResult> result;
        answerDialog([&] { result = TextInputDialog::edit(subject, project, size); },
                     [&](QDialog& shown) {
                         auto& dialog = static_cast<TextInputDialog&>(shown);
                         QCOMPARE(dialog.textBox()->text(),
                                  "Выбранные компоненты не поддерживают это свойство!");
                         QVERIFY(!dialog.textBox()->isEnabled());
                         QVERIFY(!dialog.fontButton()->isEnabled());
                         QVERIFY(!dialog.scriptButton()->isEnabled());
                         dialog.okButton()->click();
                     });
        QVERIFY(!result);
    }

    void thePopupMenuEditsTheSelection() {
        const Project project;
        ProgramSettings::TextDialogSize size;
        TextInputDialog dialog(subjectOf("один два"), project, size);
        TextInputBox* box = dialog.textBox();
        QMenu* menu = box->editMenu();
        QTextCursor word = box->textCursor();
        // Position 4 is just after "один", so the selection runs from the space through "два".
        word.setPosition(4);
        word.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        box->setTextCursor(word);
        // The menu's entries are checked after aboutToShow is emitted by hand, since the menu is
        // never actually shown.
        emit menu->aboutToShow();
        // Entries run Вырезать, Копировать, Вставить, Удалить, so index 3 deletes and index 0
        // cuts.
        QVERIFY(menu->actions()[3]->isEnabled());
        menu->actions()[3]->trigger(); // "Удалить"
        QCOMPARE(box->text(), "один");
        emit menu->aboutToShow();
        QVERIFY(!menu->actions()[0]->isEnabled()); // nothing selected to cut
        box->selectAll();
        dialog.copyButton()->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), "один");
        // Cut empties the box; two pastes of the copied "один" then give "одинодин".
        dialog.cutButton()->click();
        QCOMPARE(box->text(), "");
        dialog.pasteButton()->click();
        dialog.pasteButton()->click();
        QCOMPARE(box->text(), "одинодин");
    }
};

QTEST_MAIN(TestTextInputDialog)
#include "test_textinputdialog.moc"
