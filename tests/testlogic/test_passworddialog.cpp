/*
 * Checks the password dialog's four modes, its show-password toggle and the static ask call. The
 * tests for ask queue a zero-delay timer through answerPrompt first, because ask does not return
 * until its modal dialog closes. The timer fires inside that dialog's event loop, where
 * activeModalWidget finds the form to fill in and press.
 */
#include "platform/gui/passworddialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace zl;

namespace {

// Answers the prompt once it is shown: types the text, then presses the button.
void answerPrompt(const QString& text, const QString& button) {
    // A zero timeout runs the lambda on the next pass of the event loop, which is the modal loop
    // inside ask. The lambda captures by value because the strings must outlive answerPrompt's
    // return.
    QTimer::singleShot(0, [=] {
        auto* form = qobject_cast<PasswordDialog*>(QApplication::activeModalWidget());
        QVERIFY(form);
        form->field()->setText(text);
        // Buttons are matched by caption, so a button whose caption differs from the one given is
        // never clicked.
        for (QPushButton* push : form->findChildren<QPushButton*>()) {
            if (push->text() == button)
                push->click();
        }
    });
}

} // namespace

class TestPasswordDialog : public QObject {
    Q_OBJECT

private slots:
    void modes_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("prompt");
        // The int in each row is cast straight to PasswordDialog::Mode, so the rows depend on the
        // enum's numbering, here 1 to 4.
        QTest::newRow("1") << 1 << "Подтвердите пароль";
        QTest::newRow("2") << 2 << "Введите новый пароль";
        QTest::newRow("3") << 3 << "Введите старый пароль";
        QTest::newRow("4") << 4 << "Введите пароль на данный тест";
    }
    void modes() {
        QFETCH(int, mode);
        QFETCH(QString, prompt);
        PasswordDialog form{PasswordDialog::Mode(mode)};
        QCOMPARE(form.windowTitle(), QStringLiteral("Ввод пароля"));
        // findChild returns the first QLabel it finds, so this assumes the prompt is the dialog's
        // only label, or the first one.
        QCOMPARE(form.findChild<QLabel*>()->text(), prompt);
        QCOMPARE(form.field()->echoMode(), QLineEdit::Password);
    }

    // The password shows in the clear only while the author asks for it.
    void showToggle() {
        PasswordDialog form{PasswordDialog::NewPassword};
        QCOMPARE(form.showToggle()->text(), QStringLiteral("Показать пароль"));
        QVERIFY(!form.showToggle()->isChecked());
        // Checking the box alone switches the field's echo mode, with no other call needed.
        form.showToggle()->setChecked(true);
        QCOMPARE(form.field()->echoMode(), QLineEdit::Normal);
        form.showToggle()->setChecked(false);
        QCOMPARE(form.field()->echoMode(), QLineEdit::Password);
    }

    void okGivesTheTypedText() {
        answerPrompt(QStringLiteral("Пароль 1"), QStringLiteral("OK"));
        // The typed text, with its space and Cyrillic letters, reaches ask's result unchanged
        // inside the optional.
        QCOMPARE(PasswordDialog::ask(nullptr, PasswordDialog::TestPassword),
                 std::optional<QString>(QStringLiteral("Пароль 1")));
    }

    void cancelGivesNothing() {
        answerPrompt(QStringLiteral("abc"), QStringLiteral("Отмена"));
        // Cancel gives an empty optional even though text was typed into the field.
        QCOMPARE(PasswordDialog::ask(nullptr, PasswordDialog::TestPassword), std::nullopt);
    }
};

QTEST_MAIN(TestPasswordDialog)
#include "test_passworddialog.moc"
