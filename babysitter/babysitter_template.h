// The baby game's copy of the user-interface template as builder parts (its MenuManager, Menu
// and Rate, and the baby button click). Pass them to hub/scenes/template_builders.h.
#pragma once

#include "kit/scenes/template_builders.h"

namespace BabySitter {

const TemplateParts& BabySitterTemplateParts();

}  // namespace BabySitter
