#pragma once

#include "components/embedded/formulacontent.h"

namespace zl {

// A component that shows a formula (the formula and the formula answer):
// what the editor's formula commands need of it.
class FormulaHolder {
public:
    virtual ~FormulaHolder() = default;

    virtual const FormulaContent& formula() const = 0;

    virtual int fontColor() const = 0;
    virtual void setFontColor(int color) = 0;
    virtual int bgColor() const = 0;
    virtual void setBgColor(int color) = 0;
    virtual bool transparent() const = 0;
    virtual void setTransparent(bool transparent) = 0;
    virtual bool autoSize() const = 0;
    virtual void setAutoSize(bool autoSize) = 0;
    // Takes the author's new formula: drawn anew, and sized to it when the
    // component sizes itself.
    virtual void setEquation(const EquationDocument& document) = 0;
};

} // namespace zl
