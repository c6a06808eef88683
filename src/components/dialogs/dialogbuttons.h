#pragma once

class QBoxLayout;
class QDialog;

namespace zl {

// OK and "Отмена" at the foot of a settings dialog: OK accepts, "Отмена"
// rejects.
void addOkCancel(QDialog& dialog, QBoxLayout* layout);

} // namespace zl
