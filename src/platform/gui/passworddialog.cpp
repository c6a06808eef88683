/*
 * Builds the modal password prompt from a label worded by the mode, a masked field, a "Показать
 * пароль" toggle and OK/Отмена buttons, all parented to the dialog so they go with it. ask()
 * builds the dialog on the stack, runs it with exec() and returns the field's text only when it
 * was accepted. The object names "PasswordForm", "Edit1" and "CheckBoxShow" let findChild locate
 * the form and its widgets by name.
 */
#include "platform/gui/passworddialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zl {

PasswordDialog::PasswordDialog(Mode mode, QWidget* parent)
    : QDialog(parent), m_label(new QLabel(prompt(mode), this)), m_field(new QLineEdit(this)) {
    setObjectName(QStringLiteral("PasswordForm"));
    setWindowTitle(QStringLiteral("Ввод пароля"));
    m_field->setEchoMode(QLineEdit::Password);
    m_field->setObjectName(QStringLiteral("Edit1"));
    // Someone may be looking over the author's shoulder: the password shows
    // only while the author asks for it.
    m_show = new QCheckBox(QStringLiteral("Показать пароль"), this);
    m_show->setObjectName(QStringLiteral("CheckBoxShow"));
    // The dialog is the connection's context, so the lambda that captures this is disconnected
    // when the dialog is destroyed; each toggle switches the echo mode either way.
    connect(m_show, &QCheckBox::toggled, this, [this](bool shown) {
        m_field->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    // As the default button, OK is pressed by Enter typed in the field.
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_field);
    layout->addWidget(m_show);
    layout->addWidget(buttons);
}

// TestPassword, and any other value a Mode may hold, leaves the switch and gets the test-password
// wording.
QString PasswordDialog::prompt(Mode mode) {
    switch (mode) {
    case Confirm:
        return QStringLiteral("Подтвердите пароль");
    case NewPassword:
        return QStringLiteral("Введите новый пароль");
    case OldPassword:
        return QStringLiteral("Введите старый пароль");
    case TestPassword:
        break;
    }
    return QStringLiteral("Введите пароль на данный тест");
}

QString PasswordDialog::text() const {
    return m_field->text();
}

// An accepted empty field yields an empty string, which differs from the nullopt given for Отмена
// or closing.
std::optional<QString> PasswordDialog::ask(QWidget* parent, Mode mode) {
    PasswordDialog form(mode, parent);
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    return form.text();
}

} // namespace zl
