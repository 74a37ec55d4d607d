// The templates the top menu makes its pieces from: one button ("BabySitter/TopMenuButton": a
// soft tile, its item picture as first child, a lock marker as second) and the copy a finger
// drags ("BabySitter/TopMenuCopy").
#pragma once

#include "platform/core/engine.h"

namespace BabySitter {

void RegisterTopMenuTemplates(engine::Engine& engine);

}  // namespace BabySitter
