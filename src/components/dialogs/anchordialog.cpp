/*
 * Offers an anchor's page either at its own number or as the final page.
 */
#include "components/dialogs/anchordialog.h"

#include "components/dialogs/dialogbuttons.h"
#include "components/roles/anchor.h"
#include "project/model/pagekinds.h"
#include "project/model/project.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace zl {

AnchorDialog::AnchorDialog(const Project& project, int page, int anchorKind, QWidget* parent)
    : QDialog(parent), m_choice(new QComboBox),
      m_finalCaption(new QLabel(QStringLiteral("Финальная страница №"))),
      m_finalNumber(new QLabel) {
    setWindowTitle(QStringLiteral("Дополнительная настройка"));
    const int last = finalPage(project);
    // finalPage gives 0 when the test has no final page; the caption and number are then hidden.
    if (last != 0) {
        m_finalNumber->setText(QString::number(project.DisplayNumber(last)));
    } else {
        m_finalCaption->hide();
        m_finalNumber->hide();
    }
    m_choice->addItem(QString::number(project.DisplayNumber(page)));
    // The final entry is offered only when no other page is final. For example, with page index 7
    // final, page 3's list holds only its own number.
    if (last == 0 || last == page)
        m_choice->addItem(finalEntry());
    // When the anchor is final but the entry was not added, the combo box finds no such text and
    // stays on its first item.
    m_choice->setCurrentText(anchorKind == TAnchor::kFinal ? finalEntry() : m_choice->itemText(0));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Данный вопрос всегда показывать:")), 0, 0);
    grid->addWidget(m_choice, 0, 1);
    grid->addWidget(m_finalCaption, 1, 0);
    grid->addWidget(m_finalNumber, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    addOkCancel(*this, layout);
}

bool AnchorDialog::finalChosen() const {
    return m_choice->currentText() == finalEntry();
}

} // namespace zl
