/*
 * Builds the button row that each settings dialog here ends with, pushed to the right by a stretch
 * and appended to the caller's layout.
 */
#include "components/dialogs/dialogbuttons.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

namespace zl {

void addOkCancel(QDialog& dialog, QBoxLayout* layout) {
    auto* ok = new QPushButton(QStringLiteral("OK"));
    auto* cancel = new QPushButton(QStringLiteral("Отмена"));
    // The object names let the buttons be looked up by name, for example with findChild.
    ok->setObjectName(QStringLiteral("ok"));
    cancel->setObjectName(QStringLiteral("cancel"));
    // As the default button, OK is pressed by Enter anywhere in the dialog.
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
}

} // namespace zl
