#pragma once

#include <QDialog>
#include <QStringList>
#include <optional>

class QComboBox;
class QPushButton;

namespace zl {

class Project;

// "Добавление скрипта": picks one of the project's text placeholders by its
// description, or "Нет скрипта" to take the placeholder away.
class PlaceholderPicker : public QDialog {
    Q_OBJECT
public:
    // The list starts at the entry whose name is text, else at "Нет скрипта".
    PlaceholderPicker(const Project& project, const QString& text, QWidget* parent = nullptr);

    static QString noScript() { return QStringLiteral("Нет скрипта"); }

    // Runs the picker modally: the chosen entry's name, noScript(), or
    // nothing when the author cancels.
    static std::optional<QString> pick(const Project& project, const QString& text,
                                       QWidget* parent = nullptr);

    // What OK returns for the current list item.
    QString choice() const;

    QComboBox* scriptList() const { return m_list; }
    QPushButton* okButton() const;
    QPushButton* cancelButton() const;

private:
    QComboBox* m_list;
    // The entry names by list item; the first item stands for no entry.
    QStringList m_names;
};

} // namespace zl
