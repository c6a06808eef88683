#pragma once

#include "platform/wincolor.h"

namespace zl {

// Size and colour shared by every page of the project. The defaults are the
// canvas of a first start.
struct PageGeometry {
    int Width = 505;
    int Height = 273; // the page height, kept apart from the canvas height
    int Color = wincolor::clBtnFace;
    int HeaderHeight = 50;

    bool operator==(const PageGeometry&) const = default;
};

} // namespace zl
