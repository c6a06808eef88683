/*
 * Exercises the dialog that edits a test's individual settings. Each case builds the dialog from a
 * TestParameters value and a ParametrContext, acts on its widgets through the dialog's accessors,
 * then reads the result back through parameters(). The context supplies the callbacks the dialog
 * calls out to: askPassword replays scripted answers, and testMaximum stands in for the long
 * calculation of the maximum score. Message boxes go to a ScriptedDialogService scope, whose
 * recorded texts the password cases compare.
 */
#include "platform/gui/scripteddialogservice.h"
#include "project/model/testparameterrules.h"
#include "testlogic/testparametersdialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace zl;

namespace {

using Typed = QList<std::optional<QString>>;

// Each password prompt takes the next scripted answer in order. A missing or exhausted list yields
// nullopt, which the data below uses for a cancelled prompt. pageCount is fixed at 7, which the
// calculation case expects as the progress bar's maximum.
ParametrContext context(bool finalPage, int questions, Typed* typed = nullptr) {
    ParametrContext context;
    context.finalPage = finalPage;
    context.questions = questions;
    context.pageCount = 7;
    context.askPassword = [typed](QWidget*, PasswordDialog::Mode) -> std::optional<QString> {
        return typed && !typed->isEmpty() ? typed->takeFirst() : std::nullopt;
    };
    return context;
}

// A setting for each control, so a round trip can show any field the dialog drops or alters.
// LimitQ 2 stays below the 3 questions the round-trip case offers, and 10:30 lies within the time
// bounds, so nothing is clamped.
TestParameters everySetting() {
    TestParameters parameters;
    parameters.NameOfTest = QStringLiteral("Контрольная");
    // A CRLF break: the editor shows it as a bare newline, yet parameters() must return the CRLF
    // form for the round trip to compare equal.
    parameters.CommentOfTest = QStringLiteral("Первая строка\r\nвторая");
    parameters.PasswordOfTest = QStringLiteral("ключ");
    parameters.RunTest = true;
    parameters.EditTest = false;
    parameters.TestTimeCheck = true;
    parameters.TestTimeMin = 10;
    parameters.TestTimeSec = 30;
    parameters.LimitQCheck = true;
    parameters.LimitQ = 2;
    parameters.TestRandom = true;
    parameters.DescriptionCheck = true;
    parameters.TestFullScreen = false;
    parameters.BlockSystemKeyboard = true;
    return parameters;
}

// Red button text marks a test that already has a password.
bool passwordButtonIsRed(const TestParametersDialog& form) {
    return form.passwordButton()->palette().color(QPalette::ButtonText) == QColor(Qt::red);
}

} // namespace

class TestTestParametersDialog : public QObject {
    Q_OBJECT

private slots:
    void everySettingComesBackUnchanged() {
        TestParametersDialog form(everySetting(), context(true, 3));
        QCOMPARE(form.windowTitle(), QStringLiteral("Индивидуальные настройки теста"));
        QCOMPARE(form.commentEdit()->toPlainText(), QStringLiteral("Первая строка\nвторая"));
        QCOMPARE(form.parameters(), everySetting());
    }

    // Bounds are 0..3600 minutes, 0..59 seconds and 1..questions for the limit. With 4 questions,
    // the "beyond" row clamps 5000, 75 and 9 to 3600, 59 and 4. The "below" row raises -1, -1 and
    // 0 to 0, 0 and 1.
    void fieldsAtTheirBounds_data() {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QList<int>>("shown"); // minutes, seconds, limit
        QTest::newRow("lowest") << 0 << 0 << 1 << QList<int>{0, 0, 1};
        QTest::newRow("highest") << 3600 << 59 << 4 << QList<int>{3600, 59, 4};
        QTest::newRow("beyond") << 5000 << 75 << 9 << QList<int>{3600, 59, 4};
        QTest::newRow("below") << -1 << -1 << 0 << QList<int>{0, 0, 1};
    }
    void fieldsAtTheirBounds() {
        QFETCH(int, minutes);
        QFETCH(int, seconds);
        QFETCH(int, limit);
        QFETCH(QList<int>, shown);
        TestParameters parameters = everySetting();
        parameters.TestTimeMin = minutes;
        parameters.TestTimeSec = seconds;
        parameters.LimitQ = limit;
        // Four questions make 4 the highest limit the "highest" and "beyond" rows can reach.
        TestParametersDialog form(parameters, context(true, 4));
        const TestParameters stored = form.parameters();
        QCOMPARE((QList<int>{stored.TestTimeMin, stored.TestTimeSec, stored.LimitQ}), shown);
    }

    // The name field enforces its limit through maxLength. The plain-text comment editor has no
    // such property, so the 10500 characters are expected cut to 10000 only when read back.
    void textLimits() {
        TestParameters parameters;
        TestParametersDialog form(parameters, context(true, 1));
        QCOMPARE(form.nameEdit()->maxLength(), 2000);
        form.nameEdit()->setText(QString(2500, QLatin1Char('a')));
        form.commentEdit()->setPlainText(QString(10500, QLatin1Char('b')));
        QCOMPARE(form.parameters().NameOfTest.size(), 2000);
        QCOMPARE(form.parameters().CommentOfTest.size(), 10000);
    }

    // Without a final page the time limit cannot apply. Its checkbox is then disabled and unticked
    // even when the stored setting had it on.
    void timeLimit_data() {
        QTest::addColumn<bool>("finalPage");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("checkEnabled");
        QTest::addColumn<bool>("checked");
        QTest::newRow("with a final page") << true << true << true << true;
        QTest::newRow("without a final page, ticked before") << false << true << false << false;
        QTest::newRow("without a final page") << false << false << false << false;
    }
    void timeLimit() {
        QFETCH(bool, finalPage);
        QFETCH(bool, stored);
        QFETCH(bool, checkEnabled);
        QFETCH(bool, checked);
        TestParameters parameters = everySetting();
        parameters.TestTimeCheck = stored;
        TestParametersDialog form(parameters, context(finalPage, 3));
        QCOMPARE(form.timeCheck()->isEnabled(), checkEnabled);
        QCOMPARE(form.timeCheck()->isChecked(), checked);
        QCOMPARE(form.minutesBox()->isEnabled(), checked);
        QCOMPARE(form.secondsBox()->isEnabled(), checked);
        QCOMPARE(form.parameters().TestTimeCheck, checked);
        // The minutes survive even when the time limit is switched off.
        QCOMPARE(form.parameters().TestTimeMin, 10);
    }

    void timeBoxesFollowTheirCheckbox() {
        TestParameters parameters;
        TestParametersDialog form(parameters, context(true, 3));
        QVERIFY(!form.minutesBox()->isEnabled());
        form.timeCheck()->setChecked(true);
        QVERIFY(form.minutesBox()->isEnabled() && form.secondsBox()->isEnabled());
    }

    // The limit box keeps a minimum of 1, so with no questions its maximum stays 1. The checkbox
    // is then disabled and LimitQCheck reads false, although everySetting() had it on.
    void questionLimit_data() {
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("checkEnabled");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<bool>("storedCheck");
        QTest::newRow("one question") << 1 << true << "1" << 1 << true;
        QTest::newRow("five questions") << 5 << true << "5" << 5 << true;
        QTest::newRow("no questions") << 0 << false << "0" << 1 << false;
    }
    void questionLimit() {
        QFETCH(int, questions);
        QFETCH(bool, checkEnabled);
        QFETCH(QString, panel);
        QFETCH(int, maximum);
        QFETCH(bool, storedCheck);
        TestParametersDialog form(everySetting(), context(true, questions));
        QCOMPARE(form.limitCheck()->isEnabled(), checkEnabled);
        QCOMPARE(form.questionsPanel()->text(), panel);
        QCOMPARE(form.limitBox()->minimum(), 1);
        QCOMPARE(form.limitBox()->maximum(), maximum);
        QCOMPARE(form.limitBox()->isEnabled(), storedCheck);
        QCOMPARE(form.parameters().LimitQCheck, storedCheck);
        // Unticking the checkbox must disable the box it governs.
        form.limitCheck()->setChecked(false);
        QVERIFY(!form.limitBox()->isEnabled());
    }

    // The caption and colour of the password button depend only on whether a password is set. The
    // two protection checkboxes are enabled only when one is.
    void passwordButton_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("red");
        QTest::newRow("none") << QString() << "Установить пароль" << false;
        QTest::newRow("set") << "ключ"
                             << "Сменить пароль" << true;
    }
    void passwordButton() {
        QFETCH(QString, password);
        QFETCH(QString, caption);
        QFETCH(bool, red);
        TestParameters parameters;
        parameters.PasswordOfTest = password;
        TestParametersDialog form(parameters, context(true, 1));
        QCOMPARE(form.passwordButton()->text(), caption);
        QCOMPARE(passwordButtonIsRed(form), red);
        QCOMPARE(form.editProtection()->isEnabled(), red);
        QCOMPARE(form.runProtection()->isEnabled(), red);
    }

    // With a password already set, the first prompt asks for the old one. In the "changed" row,
    // "ключ" passes the check, then "другой" is entered and confirmed. "Ключ" differs only in case
    // and is rejected, so the comparison is case-sensitive and nothing more is asked. An empty new
    // password removes the protection and clears both RunTest and EditTest. A cancelled
    // confirmation keeps the old password.
    void changingThePassword_data() {
        QTest::addColumn<Typed>("typed");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("runTest");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("changed") << Typed{"ключ", "другой", "другой"} << "другой" << true
                                 << "Сменить пароль" << QStringList{"Пароль установлен!"};
        QTest::newRow("wrong old password") << Typed{"Ключ"} << "ключ" << true << "Сменить пароль"
                                            << QStringList{"Пароль неверен!"};
        QTest::newRow("removed") << Typed{"ключ", ""} << QString() << false << "Установить пароль"
                                 << QStringList{"Пароль снят!"};
        QTest::newRow("confirmation cancelled")
            << Typed{"ключ", "другой", std::nullopt} << "ключ" << true << "Сменить пароль"
            << QStringList{"Пароль не установлен!"};
    }
    void changingThePassword() {
        QFETCH(Typed, typed);
        QFETCH(QString, password);
        QFETCH(bool, runTest);
        QFETCH(QString, caption);
        QFETCH(QStringList, messages);
        // Collects the texts of the messages the dialog shows while this scope lives, for
        // comparison against the expected messages.
        ScriptedDialogService::Scope dialogs;
        TestParameters parameters;
        parameters.PasswordOfTest = QStringLiteral("ключ");
        parameters.RunTest = true;
        parameters.EditTest = true;
        TestParametersDialog form(parameters, context(true, 1, &typed));
        form.passwordButton()->click();
        QCOMPARE(dialogs->texts(), messages);
        QCOMPARE(form.parameters().PasswordOfTest, password);
        QCOMPARE(form.parameters().RunTest, runTest);
        // Both flags start true and are cleared together on removal, so EditTest is expected to
        // match runTest in every row.
        QCOMPARE(form.parameters().EditTest, runTest);
        QCOMPARE(form.passwordButton()->text(), caption);
        QCOMPARE(form.runProtection()->isEnabled(), !password.isEmpty());
    }

    // With no old password there is no check prompt, just the new password and its confirmation.
    // The protection checkboxes then become enabled but stay unticked until the user ticks one.
    void settingAPasswordEnablesTheProtection() {
        ScriptedDialogService::Scope dialogs;
        Typed typed{"пароль", "пароль"};
        TestParametersDialog form(TestParameters(), context(true, 1, &typed));
        QVERIFY(!form.editProtection()->isEnabled());
        form.passwordButton()->click();
        QVERIFY(form.editProtection()->isEnabled() && form.runProtection()->isEnabled());
        QVERIFY(!form.editProtection()->isChecked());
        QVERIFY(passwordButtonIsRed(form));
        form.editProtection()->setChecked(true);
        QCOMPARE(form.parameters().PasswordOfTest, QStringLiteral("пароль"));
        QVERIFY(form.parameters().EditTest);
    }

    // A limit is passed to the calculation only when its checkbox is on. Otherwise the options
    // carry an empty optional.
    void calculate_data() {
        QTest::addColumn<bool>("random");
        QTest::addColumn<bool>("limitOn");
        QTest::addColumn<std::optional<int>>("limit");
        QTest::newRow("in order, no limit") << false << false << std::optional<int>();
        QTest::newRow("at random, limit 2") << true << true << std::optional<int>(2);
    }
    void calculate() {
        QFETCH(bool, random);
        QFETCH(bool, limitOn);
        QFETCH(std::optional<int>, limit);
        // The stub checks that the bar is visible with maximum 7 (the context's pageCount) at the
        // moment of the call. It reports pages 1 to 7 and records the bar's value after each one.
        // It then reports 0 and returns 5000000000, which does not fit in 32 bits, so the panel
        // must show the full 64-bit value.
        ParametrContext with = context(true, 4);
        TestMaximumOptions seen;
        QList<int> progress;
        // The dialog pointer is set only after construction. The stub runs only on the button
        // click, by which time it points at the form.
        TestParametersDialog* dialog = nullptr;
        bool barShown = false;
        with.testMaximum = [&](const TestMaximumOptions& options) -> qint64 {
            seen = options;
            barShown =
                dialog->progressBar()->isVisibleTo(dialog) && dialog->progressBar()->maximum() == 7;
            for (int page = 1; page <= 7; ++page) {
                options.progress(page);
                progress << dialog->progressBar()->value();
            }
            // The recorded list ends at 7, because the bar's value is read before this final
            // report of 0.
            options.progress(0);
            return 5000000000LL;
        };
        TestParameters parameters;
        // Gives the limited row its expected limit of 2.
        parameters.LimitQ = 2;
        TestParametersDialog form(parameters, with);
        dialog = &form;
        // Before any calculation the panel shows "?" and the bar is hidden.
        QCOMPARE(form.maximumPanel()->text(), QStringLiteral("?"));
        QVERIFY(!form.progressBar()->isVisibleTo(&form));
        form.randomCheck()->setChecked(random);
        form.limitCheck()->setChecked(limitOn);
        form.calculateButton()->click();
        QVERIFY(barShown);
        QCOMPARE(seen.randomOrder, random);
        QCOMPARE(seen.limit, limit);
        QCOMPARE(progress, (QList<int>{1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(form.maximumPanel()->text(), QStringLiteral("5000000000"));
        // After a calculation the button stays hidden as well as the bar, so the maximum is
        // calculated only once per dialog.
        QVERIFY(!form.calculateButton()->isVisibleTo(&form));
        QVERIFY(!form.progressBar()->isVisibleTo(&form));
    }

    // Controls are found by object name. Tooltips are compared verbatim, including their line
    // breaks and trailing spaces.
    void hints_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("time") << "CheckBoxTime"
                              << "Ограничить весь тест по времени, если тестируемый в него не\n"
                                 " укладывается, то программа автоматически переводит его на \n"
                                 "\"финальную\" форму";
        QTest::newRow("limit") << "CheckBoxLimitQ"
                               << "Ограничить количество показываемых вопросов из их общего\n"
                                  "числа, \"стартовая\" и \"финальная\" страницы не учитываются";
        QTest::newRow("random") << "CheckBoxRandom"
                                << "Функция включает произвольный показ вопросов";
        QTest::newRow("full screen") << "CheckBoxFullScreen"
                                     << "Тестировать в полноэкранном режиме. На экране\n"
                                        "кроме формы теста ничего больше не будет видно";
        QTest::newRow("description") << "CheckBoxDescription"
                                     << "Перед запуском программы отображается окно с\n"
                                        "содержимым описания теста";
        QTest::newRow("keys") << "CheckBoxBlockKeys"
                              << "Блокирует сочетания клавиш такие, как Ctrl+Alt+Del, \n"
                                 "Alt+Tab... Не работает в NT!";
    }
    // Captions are looked up by object name too, as any QAbstractButton.
    void captions_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::newRow("editing password") << "CheckBoxEdit"
                                          << "На редактирование";
        QTest::newRow("random order") << "CheckBoxRandom"
                                      << "Вопросы выводятся вразброс";
    }
    void captions() {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        TestParametersDialog form(TestParameters(), context(true, 1));
        QCOMPARE(form.findChild<QAbstractButton*>(control)->text(), caption);
    }

    void hints() {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        TestParametersDialog form(TestParameters(), context(true, 1));
        QCOMPARE(form.findChild<QWidget*>(control)->toolTip(), hint);
    }
};

QTEST_MAIN(TestTestParametersDialog)
#include "test_testparametersdialog.moc"
