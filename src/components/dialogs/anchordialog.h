#pragma once

#include <QDialog>

class QComboBox;
class QLabel;

namespace zl {

class Project;

// "Дополнительная настройка" of an anchor: the page is always shown at its
// own display number (1: the start page) or, where the test has no other
// final page, as the final page.
class AnchorDialog : public QDialog {
    Q_OBJECT
public:
    static QString finalEntry() { return QStringLiteral("Финальным"); }

    AnchorDialog(const Project& project, int page, int anchorKind, QWidget* parent = nullptr);

    // What OK chose.
    bool finalChosen() const;

    QComboBox* choiceList() const { return m_choice; }
    QLabel* finalCaption() const { return m_finalCaption; }
    QLabel* finalNumber() const { return m_finalNumber; }

private:
    QComboBox* m_choice;
    QLabel* m_finalCaption;
    QLabel* m_finalNumber;
};

} // namespace zl
