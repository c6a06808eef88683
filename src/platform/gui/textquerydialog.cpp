/*
 * Builds the one-line query box and runs it modally through ask(). The label, the field and the
 * button box are created without a parent and are reparented to the dialog once the layout that
 * holds them is set on it.
 */
#include "platform/gui/textquerydialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zl {
namespace {

// Wide enough for a name of a few words without scrolling.
constexpr int kMinimumWidth = 320;

} // namespace

TextQueryDialog::TextQueryDialog(const QString& title, const QString& prompt, const QString& text,
                                 QWidget* parent)
    : QDialog(parent), m_prompt(new QLabel(prompt)), m_field(new QLineEdit(text)) {
    setWindowTitle(title);
    setMinimumWidth(kMinimumWidth);
    // With the label as buddy, a mnemonic in the prompt (an "&" letter) moves focus to the field.
    m_prompt->setBuddy(m_field);
    m_field->selectAll();

    auto* buttons = new QDialogButtonBox;
    m_ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    m_cancel = buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    // Enter in the field presses OK.
    m_ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_field);
    layout->addWidget(buttons);
}

std::optional<QString> TextQueryDialog::ask(QWidget* parent, const QString& title,
                                            const QString& prompt, const QString& text) {
    TextQueryDialog dialog(title, prompt, text, parent);
    // Clearing the field and pressing OK gives an empty string, not nullopt.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.field()->text();
}

} // namespace zl
