#pragma once

#include "testlogic/passwordcheck.h"

#include <QObject>

namespace zl {

class MainWindow;

// "Настройка теста...": the test settings dialog on the open project.
class TestParameterCommands : public QObject {
    Q_OBJECT
public:
    explicit TestParameterCommands(MainWindow& form);

    // Tests answer the password prompts through their own.
    void setPasswordPrompt(PasswordPrompt prompt) { m_askPassword = std::move(prompt); }

    void editParameters();

private:
    MainWindow& m_form;
    PasswordPrompt m_askPassword;
};

} // namespace zl
