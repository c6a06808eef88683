#pragma once

#include "project/model/testparameters.h"
#include "testlogic/passwordcheck.h"
#include "testlogic/scoring.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace zl {

// What the test settings dialog works with besides the settings.
struct ParametrContext {
    bool finalPage = false; // the time limit sends the test taker there
    int questions = 0;      // what the question limit counts
    int pageCount = 1;      // the steps of the test maximum's progress
    std::function<qint64(const TestMaximumOptions&)> testMaximum;
    PasswordPrompt askPassword;
};

// "Индивидуальные настройки теста". Every way of closing it keeps what the
// author entered: parameters() then gives the settings as they may be stored.
class TestParametersDialog : public QDialog {
    Q_OBJECT
public:
    TestParametersDialog(const TestParameters& parameters, ParametrContext context,
                         QWidget* parent = nullptr);

    TestParameters parameters() const;

    // The password button: set, change or remove the password.
    void changePassword();
    // "Рассчитать": the test maximum with the dialog's order and limit.
    void calculateMaximum();

    QLineEdit* nameEdit() const { return m_name; }
    QPlainTextEdit* commentEdit() const { return m_comment; }
    QPushButton* passwordButton() const { return m_passwordButton; }
    QCheckBox* editProtection() const { return m_editTest; }
    QCheckBox* runProtection() const { return m_runTest; }
    QCheckBox* timeCheck() const { return m_timeCheck; }
    QSpinBox* minutesBox() const { return m_minutes; }
    QSpinBox* secondsBox() const { return m_seconds; }
    QCheckBox* limitCheck() const { return m_limitCheck; }
    QSpinBox* limitBox() const { return m_limit; }
    QLabel* questionsPanel() const { return m_questions; }
    QCheckBox* randomCheck() const { return m_random; }
    QCheckBox* descriptionCheck() const { return m_description; }
    QCheckBox* fullScreenCheck() const { return m_fullScreen; }
    QCheckBox* blockKeysCheck() const { return m_blockKeys; }
    QLabel* maximumPanel() const { return m_maximum; }
    QPushButton* calculateButton() const { return m_calculate; }
    QProgressBar* progressBar() const { return m_progress; }
    QPushButton* okButton() const { return m_ok; }

private:
    QWidget* createPasswordGroup();
    QWidget* createLimits();
    QWidget* createOptions();
    QWidget* createMaximum();
    void fill(const TestParameters& parameters);
    void showPassword();
    void keepCommentWithinLimit();

    ParametrContext m_context;
    QString m_password;

    QLineEdit* m_name;
    QPlainTextEdit* m_comment;
    QPushButton* m_passwordButton;
    QCheckBox* m_editTest;
    QCheckBox* m_runTest;
    QCheckBox* m_timeCheck;
    QSpinBox* m_minutes;
    QSpinBox* m_seconds;
    QCheckBox* m_limitCheck;
    QSpinBox* m_limit;
    QLabel* m_questions;
    QCheckBox* m_random;
    QCheckBox* m_description;
    QCheckBox* m_fullScreen;
    QCheckBox* m_blockKeys;
    QLabel* m_maximum;
    QPushButton* m_calculate;
    QProgressBar* m_progress;
    QPushButton* m_ok;
};

} // namespace zl
