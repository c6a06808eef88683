#pragma once

#include <QString>

namespace zl {

// The share of the work done in whole per cent, rounded half to even.
int progressPercent(int total, int position);

// "Подождите, загрузка вопроса... 40%": the figure follows the text on the
// one line a status panel has.
QString progressText(const QString& text, int total, int position);

} // namespace zl
