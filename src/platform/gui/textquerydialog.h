#pragma once

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zl {

// A small box that asks for one line of text: a prompt over a field that
// starts with a proposed text, selected so that typing replaces it, and the
// buttons "OK" and "Отмена".
class TextQueryDialog : public QDialog {
    Q_OBJECT
public:
    TextQueryDialog(const QString& title, const QString& prompt, const QString& text,
                    QWidget* parent = nullptr);

    QLabel* promptLabel() const { return m_prompt; }
    QLineEdit* field() const { return m_field; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

    // Shows the box modally: the field's text after "OK", nothing after
    // "Отмена", Escape or closing.
    static std::optional<QString> ask(QWidget* parent, const QString& title, const QString& prompt,
                                      const QString& text);

private:
    QLabel* m_prompt;
    QLineEdit* m_field;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace zl
