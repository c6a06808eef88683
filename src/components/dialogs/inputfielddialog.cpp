/*
 * Edits an input field's name, allowed input kind, template and required flag. The constructor
 * fills the widgets from the TInput. accept() refuses any name that checkFieldName reports as
 * faulty and keeps the dialog open. applyTo writes the settings back and renames the project's
 * placeholder before the caption changes. Kinds are used directly as indexes into the button list,
 * so kind values must run from 0 with no gaps.
 */
#include "components/dialogs/inputfielddialog.h"

#include "components/dialogs/dialogbuttons.h"
#include "components/roles/input.h"
#include "components/roles/inputplaceholders.h"
#include "platform/gui/dialogservice.h"
#include "project/model/project.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zl {
namespace {

// The radio buttons in the order the dialog shows them, with their kinds.
const QList<std::pair<int, const char*>> kKindButtons{
    {TInput::kAnything, "Без ограничений"},
    {TInput::kDigits, "Только цифры (0-9)"},
    {TInput::kLetters, "Только буквы, любого алфавита (A-Z, А-Я)"},
    {TInput::kLatinLetters, "Только буквы, английского алфавита (A-Z)"},
    {TInput::kCyrillicLetters, "Только буквы, русского алфавита (А-Я)"},
    {TInput::kTemplate, "Только символы по шаблону:"},
};

// Turns each name fault into the message shown to the author. None yields an empty string, which
// is not shown because nameIsAcceptable returns before asking for a message.
QString refusalOf(FieldNameFault fault) {
    switch (fault) {
    case FieldNameFault::Empty:
        return QStringLiteral("Название поля не может быть пустым!");
    case FieldNameFault::HasHash:
        return QStringLiteral("Название поля не может содержать символ \"#\"!");
    case FieldNameFault::Taken:
        return QStringLiteral("Поле с таким названием уже существует!");
    case FieldNameFault::None:
        break;
    }
    return QString();
}

} // namespace

InputFieldDialog::InputFieldDialog(const TInput& input, const Project* project, QWidget* parent)
    : QDialog(parent), m_oldName(input.caption()), m_project(project),
      m_name(new QLineEdit(input.caption())), m_template(new QLineEdit(input.example())),
      m_required(new QCheckBox(QStringLiteral("Обязательно"))) {
    setWindowTitle(QStringLiteral("Настройка компонента \"Поле ввода\""));
    m_required->setToolTip(
        QStringLiteral("Ввод в это поле обязателен (иначе тест не продолжится)"));
    m_required->setChecked(input.stop());

    auto* nameGroup = new QGroupBox(QStringLiteral(" Название данного поля: "));
    (new QVBoxLayout(nameGroup))->addWidget(m_name);
    auto* kindGroup = new QGroupBox(QStringLiteral(" Вводить следующие комбинации символов: "));
    auto* kindLayout = new QVBoxLayout(kindGroup);
    // The list is sized first so that each button can be stored at the index of its kind rather
    // than in list order.
    m_kinds.resize(kKindButtons.size());
    for (const auto& [kind, text] : kKindButtons) {
        auto* button = new QRadioButton(QString::fromUtf8(text));
        m_kinds[kind] = button;
        kindLayout->addWidget(button);
    }
    kindLayout->addWidget(m_template);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(nameGroup);
    layout->addWidget(kindGroup);
    layout->addWidget(m_required);
    addOkCancel(*this, layout);

    // A stored kind outside the buttons' range falls back to kAnything; for example, kind 9 with
    // six buttons checks "Без ограничений".
    const int kind = input.typeInput() >= 0 && input.typeInput() < m_kinds.size()
                         ? input.typeInput()
                         : int(TInput::kAnything);
    m_kinds[kind]->setChecked(true);
    m_template->setEnabled(kind == TInput::kTemplate);
    // The template box is enabled only while the template kind is checked, both at start and on
    // each later toggle.
    connect(m_kinds[TInput::kTemplate], &QRadioButton::toggled, m_template, &QLineEdit::setEnabled);
}

int InputFieldDialog::checkedKind() const {
    for (int kind = 0; kind < m_kinds.size(); ++kind) {
        if (m_kinds[kind]->isChecked())
            return kind;
    }
    // This line is reached only if no button is checked, which the constructor prevents by
    // checking one.
    return TInput::kAnything;
}

bool InputFieldDialog::nameIsAcceptable() {
    // Without a project, the name is checked against a default-constructed Project.
    const Project empty;
    const FieldNameFault fault =
        checkFieldName(m_project ? *m_project : empty, m_oldName, m_name->text());
    if (fault == FieldNameFault::None)
        return true;
    DialogService::instance().information(this, refusalOf(fault));
    return false;
}

void InputFieldDialog::accept() {
    if (!nameIsAcceptable()) {
        m_name->setFocus();
        // Selecting the refused name lets the author type over it at once.
        m_name->selectAll();
        return;
    }
    QDialog::accept();
}

void InputFieldDialog::applyTo(TInput& input, Project* project) const {
    input.setTypeInput(checkedKind());
    input.setExample(m_template->text());
    input.setStop(m_required->isChecked());
    // The caption is still the old name here and changes only on the next line, so the rename
    // receives both the old and the new name.
    if (project)
        renameInputPlaceholder(*project, input.caption(), m_name->text(), checkedKind());
    input.setCaption(m_name->text());
}

} // namespace zl
