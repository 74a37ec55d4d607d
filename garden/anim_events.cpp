/*
 * Maps the message name "SelfDestroy" to a handler that asks the engine to destroy the component's
 * own game object.
 */
#include "garden/anim_events.h"

#include "platform/core/engine.h"

namespace CleaningGarden {

void AnimEvents::SelfDestroy() {
    engine().Destroy(&gameObject());
}

const engine::MessageTable& AnimEvents::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("SelfDestroy", &AnimEvents::SelfDestroy);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
