#pragma once

#include "project/files/equationdocument.h"

namespace zl {

// The formula a newly placed formula or formula answer starts with.
EquationDocument defaultEquation();

} // namespace zl
