/*
 * Builds the fixed palette of TeX templates for the formula window, grouped under Russian titles.
 * It also works out how inserting a template changes the TeX source. Each template pairs a UTF-16
 * label with ASCII TeX. insertTemplate splices the TeX over the selection, moving the selected
 * text into the template's first empty braces, and returns the new text with the new cursor
 * position.
 */
#include "editor/formulas/formulapalette.h"

namespace zl {
namespace {

FormulaTemplateGroup group(const char16_t* title, QList<FormulaTemplate> templates) {
    return {QString::fromUtf16(title), std::move(templates)};
}

// The TeX literals are plain ASCII, so reading them as Latin-1 keeps every character as written.
FormulaTemplate entry(const char16_t* label, const char* tex) {
    return {QString::fromUtf16(label), QString::fromLatin1(tex)};
}

// Greek letters: the small ones, then the capitals TeX draws unlike Latin.
QList<FormulaTemplate> greekLetters() {
    static const std::pair<const char16_t*, const char*> letters[] = {
        {u"α", "alpha"},   {u"β", "beta"},   {u"γ", "gamma"},   {u"δ", "delta"},
        {u"ε", "epsilon"}, {u"ζ", "zeta"},   {u"η", "eta"},     {u"θ", "theta"},
        {u"ι", "iota"},    {u"κ", "kappa"},  {u"λ", "lambda"},  {u"μ", "mu"},
        {u"ν", "nu"},      {u"ξ", "xi"},     {u"π", "pi"},      {u"ρ", "rho"},
        {u"σ", "sigma"},   {u"τ", "tau"},    {u"υ", "upsilon"}, {u"φ", "varphi"},
        {u"χ", "chi"},     {u"ψ", "psi"},    {u"ω", "omega"},   {u"Γ", "Gamma"},
        {u"Δ", "Delta"},   {u"Θ", "Theta"},  {u"Λ", "Lambda"},  {u"Ξ", "Xi"},
        {u"Π", "Pi"},      {u"Σ", "Sigma"},  {u"Φ", "Phi"},     {u"Ψ", "Psi"},
        {u"Ω", "Omega"},
    };
    QList<FormulaTemplate> templates;
    // The table holds bare command names and the backslash is prepended here, so alpha becomes
    // \alpha.
    for (const auto& [label, name] : letters)
        templates.append({QString::fromUtf16(label), QLatin1Char('\\') + QLatin1String(name)});
    return templates;
}

} // namespace

const QList<FormulaTemplateGroup>& formulaPalette() {
    // Built once, on the first call, as a function-local static, so the returned reference stays
    // valid after the call.
    static const QList<FormulaTemplateGroup> palette{
        group(u"Дроби и корни",
              {entry(u"a/b", "\\frac{}{}"), entry(u"√x", "\\sqrt{}"),
               entry(u"ⁿ√x", "\\sqrt[n]{}"), entry(u"a÷b", "{}\\div{}")}),
        group(u"Степени и индексы",
              {entry(u"xⁿ", "{}^{}"), entry(u"xₙ", "{}_{}"), entry(u"xₙᵐ", "{}_{}^{}"),
               entry(u"x̄", "\\overline{}"), entry(u"x⃗", "\\vec{}"), entry(u"x̂", "\\hat{}")}),
        group(u"Греческие буквы", greekLetters()),
        group(u"Отношения",
              {entry(u"=", "="), entry(u"≠", "\\neq "), entry(u"<", "<"), entry(u">", ">"),
               entry(u"≤", "\\leq "), entry(u"≥", "\\geq "), entry(u"≈", "\\approx "),
               entry(u"≡", "\\equiv "), entry(u"∼", "\\sim "), entry(u"∈", "\\in "),
               entry(u"∉", "\\notin "), entry(u"⊂", "\\subset "), entry(u"⊆", "\\subseteq "),
               entry(u"∥", "\\parallel "), entry(u"⊥", "\\perp ")}),
        group(u"Операторы",
              {entry(u"+", "+"), entry(u"−", "-"), entry(u"±", "\\pm "),
               entry(u"×", "\\times "), entry(u"·", "\\cdot "), entry(u"∞", "\\infty "),
               entry(u"∪", "\\cup "), entry(u"∩", "\\cap "), entry(u"→", "\\to "),
               entry(u"⇒", "\\Rightarrow "), entry(u"⇔", "\\Leftrightarrow "),
               entry(u"∂", "\\partial "), entry(u"∇", "\\nabla "), entry(u"°", "^{\\circ}"),
               entry(u"sin", "\\sin "), entry(u"cos", "\\cos "), entry(u"log", "\\log_{}")}),
        group(u"Суммы и интегралы",
              {entry(u"Σ", "\\sum_{}^{}"), entry(u"Π", "\\prod_{}^{}"),
               entry(u"∫", "\\int_{}^{}"), entry(u"∬", "\\iint "), entry(u"∮", "\\oint "),
               entry(u"lim", "\\lim_{}")}),
        group(u"Скобки",
              {entry(u"( )", "\\left( {} \\right)"), entry(u"[ ]", "\\left[ {} \\right]"),
               entry(u"{ }", "\\left\\{ {} \\right\\}"), entry(u"| |", "\\left| {} \\right|"),
               entry(u"‖ ‖", "\\left\\| {} \\right\\|"),
               entry(u"⟨ ⟩", "\\left\\langle {} \\right\\rangle")}),
        group(u"Матрицы",
              {entry(u"(2×2)", "\\begin{pmatrix} {} & \\\\  &  \\end{pmatrix}"),
               entry(u"[2×2]", "\\begin{bmatrix} {} & \\\\  &  \\end{bmatrix}"),
               entry(u"|2×2|", "\\begin{vmatrix} {} & \\\\  &  \\end{vmatrix}"),
               entry(u"(3×3)",
                     "\\begin{pmatrix} {} & & \\\\  &  & \\\\  &  &  \\end{pmatrix}"),
               entry(u"{ система", "\\begin{cases} {} \\\\  \\end{cases}")}),
    };
    return palette;
}

TemplateInsertion insertTemplate(const QString& source, int start, int end, const QString& tex) {
    // The selection runs from start up to but not including end; an empty selection gives an empty
    // string.
    const QString selected = source.mid(start, end - start);
    // Only the first empty pair of braces takes the selection; any later pairs in the template
    // stay empty.
    const int braces = tex.indexOf(QLatin1String("{}"));
    QString inserted = tex;
    // This is the default when nothing goes into braces: the cursor lands right after the
    // template.
    int cursor = start + tex.size();
    if (braces >= 0) {
        // Example: source ab with a selected (start 0, end 1) and template \frac{}{}. braces is 5,
        // inserted becomes \frac{a}{}, the text is \frac{a}{}b, and the cursor is 0+5+1+1 = 7,
        // just after a inside the first braces. With no selection, the cursor lands between the
        // braces.
        inserted.insert(braces + 1, selected);
        cursor = start + braces + 1 + selected.size();
    } else if (!selected.isEmpty()) {
        inserted = selected + tex;
        cursor = start + inserted.size();
    }
    return {source.left(start) + inserted + source.mid(end), cursor};
}

} // namespace zl
