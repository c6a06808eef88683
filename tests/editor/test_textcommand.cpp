/*
 * Checks the editor's text command, which opens the text input dialog for the selected text
 * components and writes the confirmed text back. Each test gets a fresh page fixture in init,
 * which cleanup drops; components are added directly with a caption and selected by a click or
 * Ctrl+A. typeInto answers the dialog, recording its text and whether its box was enabled before
 * typing over it. The last test checks that the dialog's size lands in the settings file.
 */
#include "editor/pagefixture.h"

#include "components/core/componentfactory.h"
#include "components/core/textcomponent.h"
#include "editor/canvas/componentmenu.h"
#include "editor/dialogs/textinputbox.h"
#include "editor/dialogs/textinputdialog.h"
#include "platform/inifile.h"

#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace zl;
using namespace zl::test;

namespace {

using T = ComponentType;

// What the dialog showed before typeInto touched it; a disabled box means nothing was typed over.
struct Seen {
    QString text;
    bool boxEnabled = false;
};

} // namespace

class TestTextCommand : public QObject {
    Q_OBJECT

    std::unique_ptr<PageFixture> page;

    // Adds the component directly at `bounds`, not through the palette; the unchecked cast assumes
    // a text type.
    TextComponent* add(ComponentType type, const QRect& bounds, const QString& caption) {
        auto* text = static_cast<TextComponent*>(page->add(type, bounds));
        text->setCaption(caption);
        return text;
    }

    // Opens the text dialog with `open`, notes what it shows, puts `typed`
    // in place of its text and confirms.
    Seen typeInto(const std::function<void()>& open, const QString& typed) {
        Seen seen;
        const QString shown = answerDialog(open, [&](QDialog& dialog) {
            auto& form = static_cast<TextInputDialog&>(dialog);
            seen.text = form.textBox()->toPlainText();
            seen.boxEnabled = form.textBox()->isEnabled();
            // A disabled box is left as it is and the dialog is still confirmed, so a placeholder
            // test sees OK leave the caption unchanged.
            if (seen.boxEnabled) {
                form.textBox()->selectAll();
                form.textBox()->insertPlainText(typed);
            }
            form.okButton()->click();
        });
        // A wrong dialog only warns here; the caller's comparisons then fail on the empty Seen.
        if (shown != QLatin1String("zl::TextInputDialog"))
            qWarning() << "no text dialog, but" << shown;
        return seen;
    }

private slots:
    // Each test function gets a new fixture, so components and settings do not carry over between
    // tests.
    void init() { page = std::make_unique<PageFixture>(); }
    void cleanup() { page.reset(); }

    void aDoubleClickEditsTheTextOfEachTextType_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::newRow("label") << int(T::TextLabel) << "Вопрос"
                               << "Вопрос"
                               << "Сколько?";
        QTest::newRow("flashing label") << int(T::ExtTextLabel) << "Внимание"
                                        << "Внимание"
                                        << "Сколько?";
        QTest::newRow("running label") << int(T::ScrollTextLabel) << "Бег"
                                       << "Бег"
                                       << "Сколько?";
        QTest::newRow("answer") << int(T::TextAnswer) << "Да"
                                << "Да"
                                << "Сколько?";
        QTest::newRow("button") << int(T::UniversalButton) << "Далее"
                                << "Далее"
                                << "Сколько?";
        // A typed answer shows and stores its text in capitals: "ответ" shows as "ОТВЕТ" and the
        // typed "Сколько?" is stored as "СКОЛЬКО?".
        QTest::newRow("typed answer: capitals") << int(T::EditAnswer) << "ответ"
                                                << "ОТВЕТ"
                                                << "СКОЛЬКО?";
    }

    void aDoubleClickEditsTheTextOfEachTextType() {
        QFETCH(int, type);
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        TextComponent* text = add(ComponentType(type), QRect(40, 40, 160, 40), caption);
        // (50, 50) lies inside the 160 x 40 rectangle at (40, 40), so the click selects the
        // component.
        page->click(QPoint(50, 50));
        const bool opensSettings = type == int(T::EditAnswer); // its double click: "Настройка"
        const Seen seen = typeInto(
            [&] {
                // A typed answer's double click opens its settings instead, so its text is reached
                // through the "Текст" entry of the component menu.
                if (opensSettings)
                    page->editor().componentMenu().entry(QStringLiteral("Текст"))->trigger();
                else
                    page->doubleClick(QPoint(50, 50));
            },
            QStringLiteral("Сколько?"));
        QCOMPARE(seen.text, shown);
        QVERIFY(seen.boxEnabled);
        QCOMPARE(text->caption(), stored);
    }

    void severalSelectedTakeTheSameTextAndFont() {
        TextComponent* first = add(T::TextAnswer, QRect(8, 8, 120, 30), QStringLiteral("Один"));
        TextComponent* second = add(T::TextAnswer, QRect(8, 60, 120, 30), QStringLiteral("Два"));
        TextComponent* field = add(T::Input, QRect(8, 120, 120, 30), QStringLiteral("Фамилия"));
        FontSpec font = first->fontSpec();
        font.size = 18;
        font.bold = true;
        first->setFontSpec(font);
        // Ctrl+A in the editor's key field selects all three components.
        QTest::keyClick(page->editor().keyField(), Qt::Key_A, Qt::ControlModifier);

        const Seen seen =
            typeInto([&] { page->editor().commands().run(EditorCommand::Text); }, "Три");
        // With several selected, the dialog shows the first one's text.
        QCOMPARE(seen.text, QStringLiteral("Один"));
        QCOMPARE(first->caption(), QStringLiteral("Три"));
        QCOMPARE(second->caption(), QStringLiteral("Три"));
        // The second answer also takes the first one's 18-point bold font.
        QCOMPARE(second->fontSpec().size, 18);
        QVERIFY(second->fontSpec().bold);
        QCOMPARE(field->caption(), QStringLiteral("Фамилия")); // an input field keeps its name
    }

    void aPlaceholderTextIsNotEditedByHand() {
        TextComponent* label =
            add(T::TextLabel, QRect(40, 40, 160, 40), QStringLiteral("#TestName#"));
        page->click(QPoint(50, 50));
        // "#TestName#" is a placeholder, so the box opens disabled and the typed "x" is never
        // inserted.
        const Seen seen = typeInto([&] { page->doubleClick(QPoint(50, 50)); }, "x");
        QVERIFY(!seen.boxEnabled);
        QCOMPARE(label->caption(), QStringLiteral("#TestName#"));
    }

    void theDialogsSizeIsKeptInTheSettingsFile() {
        add(T::TextLabel, QRect(40, 40, 160, 40), QStringLiteral("Вопрос"));
        page->click(QPoint(50, 50));
        int width = 0;
        answerDialog([&] { page->doubleClick(QPoint(50, 50)); },
                     [&width](QDialog& dialog) {
                         // 30 pixels above the least width, so the stored width cannot come from
                         // the minimum alone; the dialog is rejected, which shows the size is
                         // stored on cancel as well.
                         width = dialog.minimumWidth() + 30;
                         dialog.resize(width, 260);
                         dialog.reject();
                     });
        // Read from Config.INI in the fixture's config folder, section InputText.
        const IniFile settings(
            QDir(page->form->folders().config).filePath(QStringLiteral("Config.INI")));
        QCOMPARE(settings.readInteger(QStringLiteral("InputText"), QStringLiteral("Width"), 0),
                 width);
        QCOMPARE(settings.readInteger(QStringLiteral("InputText"), QStringLiteral("Height"), 0),
                 260);
    }
};

QTEST_MAIN(TestTextCommand)
#include "test_textcommand.moc"
