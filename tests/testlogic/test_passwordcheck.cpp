/*
 * Tests checkPassword and changePassword, using a scripted prompt in place of the password dialog
 * and a ScriptedDialogService that records the messages shown. ScriptedPrompt hands out queued
 * answers in order and records the mode of each request. Once its queue is empty it answers
 * nullopt, which counts as a cancel. Each row gives the typed answers and expects a result, the
 * exact order of prompt modes and the messages shown, with one beep per message. Password
 * comparison is exact, so case and trailing blanks matter, and a new password with characters the
 * file cannot store is refused.
 */
#include "platform/gui/scripteddialogservice.h"
#include "testlogic/passwordcheck.h"

#include <QtTest>

using namespace zl;

namespace {

using Typed = QList<std::optional<QString>>;

// Answers the prompts in turn and notes the modes they were asked in.
struct ScriptedPrompt {
    // Taken from the front, and a nullopt entry stands for the user cancelling that prompt.
    Typed answers;
    QList<int> modes;

    PasswordPrompt prompt() {
        // The lambda captures this, so the ScriptedPrompt must outlive every call, which the local
        // in each test does.
        return [this](QWidget*, PasswordDialog::Mode mode) -> std::optional<QString> {
            modes.append(mode);
            return answers.isEmpty() ? std::nullopt : answers.takeFirst();
        };
    }
};

const QString kWrong = QStringLiteral("Пароль неверен!");
const QString kRemoved = QStringLiteral("Пароль снят!");
const QString kNotSet = QStringLiteral("Пароль не установлен!");
const QString kDiffer = QStringLiteral("Введенные пароли не совпадают!");
const QString kSet = QStringLiteral("Пароль установлен!");
const QString kNotStorable =
    QStringLiteral("В пароле есть знаки, которые нельзя сохранить в тесте! Используйте русские "
                   "и латинские буквы, цифры и обычные знаки.");

// Stored as int so the recorded modes compare directly with QList<int> columns.
constexpr int kConfirm = PasswordDialog::Confirm;
constexpr int kNew = PasswordDialog::NewPassword;
constexpr int kOld = PasswordDialog::OldPassword;

} // namespace

class TestPasswordCheck : public QObject {
    Q_OBJECT

private slots:
    void check_data() {
        QTest::addColumn<std::optional<QString>>("typed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("right") << std::optional<QString>("Секрет") << int(PasswordAnswer::Right)
                               << QStringList();
        QTest::newRow("other case") << std::optional<QString>("секрет")
                                    << int(PasswordAnswer::Wrong) << QStringList{kWrong};
        QTest::newRow("trailing blank") << std::optional<QString>("Секрет ")
                                        << int(PasswordAnswer::Wrong) << QStringList{kWrong};
        QTest::newRow("cancelled")
            << std::optional<QString>() << int(PasswordAnswer::Cancelled) << QStringList();
    }
    void check() {
        QFETCH(std::optional<QString>, typed);
        QFETCH(int, answer);
        QFETCH(QStringList, messages);
        ScriptedDialogService::Scope dialogs;
        ScriptedPrompt prompt{{typed}, {}};
        // The expected hashed password is "Секрет", so only an exact match gives Right.
        QCOMPARE(int(checkPassword(prompt.prompt(), nullptr, PasswordDialog::TestPassword,
                                   QStringLiteral("Секрет"))),
                 answer);
        // Exactly one prompt is asked for even after a wrong answer, so a wrong password is never
        // asked for again.
        QCOMPARE(prompt.modes, QList<int>{PasswordDialog::TestPassword});
        QCOMPARE(dialogs->texts(), messages);
        QCOMPARE(dialogs->beeps, messages.size());
    }

    void change_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<Typed>("typed");
        QTest::addColumn<std::optional<QString>>("result");
        QTest::addColumn<QList<int>>("modes");
        QTest::addColumn<QStringList>("messages");
        // An empty optional means the password stays unchanged.
        const std::optional<QString> kept;
        // With no current password, no old-password prompt comes first, only a new one and then a
        // confirmation.
        QTest::newRow("set") << QString() << Typed{"новый", "новый"}
                             << std::optional<QString>("новый") << QList<int>{kNew, kConfirm}
                             << QStringList{kSet};
        QTest::newRow("set, new prompt cancelled")
            << QString() << Typed{std::nullopt} << kept << QList<int>{kNew} << QStringList();
        // Cancelling the confirmation shows the "not set" message, while cancelling the first
        // prompt shows nothing.
        QTest::newRow("set, confirmation cancelled")
            << QString() << Typed{"новый", std::nullopt} << kept << QList<int>{kNew, kConfirm}
            << QStringList{kNotSet};
        QTest::newRow("set, confirmation differs")
            << QString() << Typed{"новый", "Новый"} << kept << QList<int>{kNew, kConfirm}
            << QStringList{kDiffer};
        QTest::newRow("change") << QString("старый") << Typed{"старый", "x1", "x1"}
                                << std::optional<QString>("x1") << QList<int>{kOld, kNew, kConfirm}
                                << QStringList{kSet};
        // The case differs, so the old password is wrong and the change stops after one prompt.
        QTest::newRow("change, wrong old password") << QString("старый") << Typed{"Старый"} << kept
                                                    << QList<int>{kOld} << QStringList{kWrong};
        QTest::newRow("change, old prompt cancelled") << QString("старый") << Typed{std::nullopt}
                                                      << kept << QList<int>{kOld} << QStringList();
        // An empty new password removes the password without asking for a confirmation, and the
        // result is an empty string rather than nullopt.
        QTest::newRow("remove") << QString("старый") << Typed{"старый", ""}
                                << std::optional<QString>("") << QList<int>{kOld, kNew}
                                << QStringList{kRemoved};
        // A password the file cannot store is refused right after the new-password prompt, before
        // any confirmation is asked for.
        QTest::newRow("letters the file cannot hold")
            << QString() << Typed{QStringLiteral("café")} << kept << QList<int>{kNew}
            << QStringList{kNotStorable};
        QTest::newRow("a sign the file cannot hold")
            << QString("старый") << Typed{"старый", QStringLiteral("ключ😀")} << kept
            << QList<int>{kOld, kNew} << QStringList{kNotStorable};
        // Cyrillic letters and the signs №, «, » and € are storable, so this password is set.
        QTest::newRow("Cyrillic and signs the file holds")
            << QString() << Typed{"Ёжик №5 «€»", "Ёжик №5 «€»"}
            << std::optional<QString>("Ёжик №5 «€»") << QList<int>{kNew, kConfirm}
            << QStringList{kSet};
    }
    void change() {
        QFETCH(QString, current);
        QFETCH(Typed, typed);
        QFETCH(std::optional<QString>, result);
        QFETCH(QList<int>, modes);
        QFETCH(QStringList, messages);
        ScriptedDialogService::Scope dialogs;
        ScriptedPrompt prompt{typed, {}};
        QCOMPARE(changePassword(prompt.prompt(), nullptr, current), result);
        QCOMPARE(prompt.modes, modes);
        QCOMPARE(dialogs->texts(), messages);
        QCOMPARE(dialogs->beeps, messages.size());
        // Every message uses the Information icon, including the refusals and mismatches.
        for (const ScriptedDialogService::Message& message : dialogs->messages)
            QCOMPARE(message.icon, MessageIcon::Information);
    }
};

QTEST_MAIN(TestPasswordCheck)
#include "test_passwordcheck.moc"
