// The garden's copy of the user-interface template as builder parts: its MenuManager on
// "Canvas", its Menu on every pop-up, its Rate on "PopUpRate" and its button click. Pass them
// to the builders of hub/scenes/template_builders.h.
#pragma once

#include "kit/scenes/template_builders.h"

namespace CleaningGarden {

const TemplateParts& GardenTemplateParts();

}  // namespace CleaningGarden
