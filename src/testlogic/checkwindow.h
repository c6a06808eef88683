#pragma once

#include "testlogic/testcheck.h"

#include <QDialog>

class QLabel;
class QTreeWidget;

namespace zl {

// "Проверка теста": the findings of the last check, errors first, each
// with its weight, its page and what to do. A double click on one asks to
// be taken to it; "Проверить снова" asks for a new check.
class CheckWindow : public QDialog {
    Q_OBJECT
public:
    explicit CheckWindow(QWidget* parent = nullptr);

    void showFindings(const QList<CheckFinding>& findings);
    QTreeWidget* list() const { return m_list; }
    QString summary() const;

signals:
    void findingChosen(const CheckFinding& finding);
    void checkAgain();

private:
    QTreeWidget* m_list;
    QLabel* m_summary;
    QList<CheckFinding> m_findings;
};

} // namespace zl
