#pragma once

#include <QDialog>
#include <QList>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace zl {

class Project;
class TInput;

// "Настройка компонента "Поле ввода"": the name of the data field, what the
// test taker may type into it and whether it must be filled in. The field's
// text placeholder follows its name.
class InputFieldDialog : public QDialog {
    Q_OBJECT
public:
    // The project's placeholder table, when given, is what a new name is
    // checked against.
    explicit InputFieldDialog(const TInput& input, const Project* project = nullptr,
                              QWidget* parent = nullptr);

    // OK refuses a name that cannot name a placeholder, with a message, and
    // the dialog stays open.
    void accept() override;

    // OK: the kind, template and "Обязательно", the placeholder entry, and
    // last the new name (the entry is found by the old one).
    void applyTo(TInput& input, Project* project) const;

    QLineEdit* nameBox() const { return m_name; }
    QLineEdit* templateBox() const { return m_template; }
    QCheckBox* requiredBox() const { return m_required; }
    // Indexed by the field's kind.
    QRadioButton* kindButton(int kind) const { return m_kinds.at(kind); }

private:
    int checkedKind() const;
    bool nameIsAcceptable();

    QString m_oldName;
    const Project* m_project;

    QLineEdit* m_name;
    QLineEdit* m_template;
    QCheckBox* m_required;
    QList<QRadioButton*> m_kinds;
};

} // namespace zl
