#pragma once

#include <QDialog>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace zl {

// The small password prompt "Ввод пароля": a label naming what to type and a
// field that shows "*" for every character.
class PasswordDialog : public QDialog {
    Q_OBJECT
public:
    enum Mode {
        Confirm = 1,      // "Подтвердите пароль"
        NewPassword = 2,  // "Введите новый пароль"
        OldPassword = 3,  // "Введите старый пароль"
        TestPassword = 4, // "Введите пароль на данный тест"
    };

    explicit PasswordDialog(Mode mode, QWidget* parent = nullptr);

    static QString prompt(Mode mode);
    QString text() const;
    QLineEdit* field() const { return m_field; }
    // "Показать пароль": off, so the field shows "*" until the author asks.
    QCheckBox* showToggle() const { return m_show; }

    // Shows the prompt modally: the typed text after "OK", nothing after
    // "Отмена" or closing.
    static std::optional<QString> ask(QWidget* parent, Mode mode);

private:
    QLabel* m_label;
    QLineEdit* m_field;
    QCheckBox* m_show;
};

} // namespace zl
