/*
 * Fills a combo box with the captions of the project's scripts and, in step with it, m_names with
 * their names. Item 0 is "Нет скрипта". The list opens at the script whose name is the given text.
 * pick runs the dialog modally and maps the chosen item back to a name.
 */
#include "editor/dialogs/placeholderpicker.h"

#include "components/dialogs/dialogbuttons.h"
#include "project/model/project.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace zl {

PlaceholderPicker::PlaceholderPicker(const Project& project, const QString& text, QWidget* parent)
    : QDialog(parent), m_list(new QComboBox) {
    setWindowTitle(QStringLiteral("Добавление скрипта"));
    m_list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_list->addItem(noScript());
    m_names << noScript();
    // Starts at 1 because slot 0 is not a script, and stops at the smaller of ScriptCount and the
    // array's last index. For example, ScriptCount 3 with a three-slot array lists scripts 1 and 2
    // only.
    for (int n = 1; n <= project.ScriptCount && n < project.Scripts.size(); ++n) {
        m_list->addItem(project.Scripts[n].Caption);
        m_names << project.Scripts[n].Name;
    }
    // Entry n is list item n: "Нет скрипта" takes the place of the empty slot 0.
    m_list->setCurrentIndex(findScript(project.Scripts, project.ScriptCount, text));

    auto* group = new QGroupBox(QStringLiteral("Выберите необходимый скрипт: "));
    (new QVBoxLayout(group))->addWidget(m_list);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    addOkCancel(*this, layout);
}

std::optional<QString> PlaceholderPicker::pick(const Project& project, const QString& text,
                                               QWidget* parent) {
    PlaceholderPicker picker(project, text, parent);
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    return picker.choice();
}

QString PlaceholderPicker::choice() const {
    // An index of -1, or one past m_names, falls back to noScript().
    return m_names.value(m_list->currentIndex(), noScript());
}

QPushButton* PlaceholderPicker::okButton() const {
    // Looks up the button by object name; nullptr when no child carries it.
    return findChild<QPushButton*>(QStringLiteral("ok"));
}

QPushButton* PlaceholderPicker::cancelButton() const {
    return findChild<QPushButton*>(QStringLiteral("cancel"));
}

} // namespace zl
