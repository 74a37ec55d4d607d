// The music corner at bedtime: the crying baby, a gramophone with a turning platter and notes
// rising from its horn, the records in the top menu, a night lamp and three toy instruments.
#pragma once

#include "platform/core/engine.h"

namespace BabySitter {

void BuildMinigame8Scene(engine::Engine& engine);

}  // namespace BabySitter
