/*
 * Shows check findings as a flat tree, one row per finding in the order it is given, with a
 * summary line above it. A copy of the findings is kept so that a double click can emit the
 * finding behind the clicked row. The extra button only emits checkAgain; the caller is expected
 * to run the check and call showFindings again. Close rejects the dialog.
 */
#include "testlogic/checkwindow.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace zl {
namespace {

QString weightWord(CheckFinding::Weight weight) {
    return weight == CheckFinding::Weight::Error ? QStringLiteral("ошибка")
                                                 : QStringLiteral("предупреждение");
}

// Page 0 gets a fixed word instead of a number; every other page is printed as its number.
QString pageWord(int page) {
    return page == 0 ? QStringLiteral("колонтитул") : QString::number(page);
}

qsizetype countOf(const QList<CheckFinding>& findings, CheckFinding::Weight weight) {
    return std::count_if(findings.begin(), findings.end(), [weight](const CheckFinding& finding) {
        return finding.weight == weight;
    });
}

} // namespace

CheckWindow::CheckWindow(QWidget* parent)
    : QDialog(parent), m_list(new QTreeWidget(this)), m_summary(new QLabel(this)) {
    setObjectName(QStringLiteral("CheckWindow"));
    setWindowTitle(QStringLiteral("Проверка теста"));
    m_list->setHeaderLabels({QStringLiteral("Вид"), QStringLiteral("Страница"),
                             QStringLiteral("Что не так и как исправить")});
    m_list->setRootIsDecorated(false);
    m_list->setWordWrap(true);
    m_list->header()->setStretchLastSection(true);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        // Rows map to m_findings by position, because showFindings adds one top-level item per
        // finding in order; the bounds check drops items outside that range.
        const int row = m_list->indexOfTopLevelItem(item);
        if (row >= 0 && row < m_findings.size())
            emit findingChosen(m_findings[row]);
    });

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* again =
        buttons->addButton(QStringLiteral("Проверить снова"), QDialogButtonBox::ActionRole);
    buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole);
    connect(again, &QPushButton::clicked, this, &CheckWindow::checkAgain);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    resize(760, 360);
}

void CheckWindow::showFindings(const QList<CheckFinding>& findings) {
    // Stored before the rows are rebuilt, so the row positions and the m_findings positions stay
    // equal.
    m_findings = findings;
    m_list->clear();
    for (const CheckFinding& finding : findings) {
        auto* item = new QTreeWidgetItem(
            m_list, {weightWord(finding.weight), pageWord(finding.page), finding.text});
        item->setToolTip(2, finding.text);
        item->setIcon(0, QIcon::fromTheme(finding.weight == CheckFinding::Weight::Error
                                              ? QStringLiteral("dialog-error")
                                              : QStringLiteral("dialog-warning")));
    }
    // Only the first two columns are fitted to their contents; the text column takes the rest
    // through the stretched last section.
    m_list->resizeColumnToContents(0);
    m_list->resizeColumnToContents(1);
    m_summary->setText(summary());
}

// With 2 errors and 1 warning, for example, this gives the counts 2 and 1 in the sentence; an
// empty list gives the no-findings text instead.
QString CheckWindow::summary() const {
    if (m_findings.isEmpty())
        return QStringLiteral("Ошибок и предупреждений нет.");
    return QStringLiteral("Ошибок: %1, предупреждений: %2. Двойной щелчок ведёт к месту.")
        .arg(countOf(m_findings, CheckFinding::Weight::Error))
        .arg(countOf(m_findings, CheckFinding::Weight::Warning));
}

} // namespace zl
