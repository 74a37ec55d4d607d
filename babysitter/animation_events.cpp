#include "babysitter/animation_events.h"

#include "babysitter/level_transition.h"

namespace BabySitter {

void AnimationEvents::AnimEventHideSceneAnimStarted() {
    if (LevelTransition* transition = LevelTransition::Instance(engine())) {
        transition->AnimEventHideSceneAnimStarted();
    }
}

void AnimationEvents::AnimEventShowSceneAnimFinished() {
    if (LevelTransition* transition = LevelTransition::Instance(engine())) {
        transition->AnimEventShowSceneAnimFinished();
    }
}

const engine::MessageTable& AnimationEvents::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("AnimEventHideSceneAnimStarted", &AnimationEvents::AnimEventHideSceneAnimStarted);
        t.On("AnimEventShowSceneAnimFinished", &AnimationEvents::AnimEventShowSceneAnimFinished);
        return t;
    }();
    return table;
}

}  // namespace BabySitter
