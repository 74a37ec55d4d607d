/*
 * Turns the object by speed times frame time, so its pace ignores the frame rate.
 */
#include "babysitter/music/play_record.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace BabySitter {

void PlayRecord::Update() {
    if (bRotate) {
        transform().Rotate(recordRotSpeed * engine().time().deltaTime);
    }
}

}  // namespace BabySitter
