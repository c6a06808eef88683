#pragma once

#include <QList>
#include <QString>

namespace zl {

// A button of the formula window's palette: what it shows and the TeX it
// puts at the cursor. A template's first pair of empty braces takes the
// selected text, or the cursor when nothing is selected.
struct FormulaTemplate {
    QString label;
    QString tex;
};

struct FormulaTemplateGroup {
    QString title;
    QList<FormulaTemplate> templates;
};

// The palette for authors who do not write TeX, group by group.
const QList<FormulaTemplateGroup>& formulaPalette();

// `source` with `tex` put in place of the characters from `start` to `end`
// (the selection), and where the cursor goes afterwards.
struct TemplateInsertion {
    QString text;
    int cursor = 0;
};
TemplateInsertion insertTemplate(const QString& source, int start, int end, const QString& tex);

} // namespace zl
