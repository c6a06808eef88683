#pragma once

#include "components/placement/placementdefaults.h"

namespace zl {

class Component;
class ProgramSettings;

// The program settings hold the default look of every component kind; the
// preferences show each as a sample component. These two functions are the
// two directions between them, so that a new component and the sample
// always agree.

// What a new component takes from the settings: the samples' looks, the
// default points and actions, and the sample pictures.
PlacementDefaults placementDefaultsOf(const ProgramSettings& settings);

// Writes the look a sample component has into the settings of its kind; a
// component of a kind without a sample leaves the settings alone.
void takeSampleLook(const Component& sample, ProgramSettings& settings);

} // namespace zl
