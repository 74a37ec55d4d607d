// Tutorial: the first-time lessons of the house rooms. Its static state is read and set by the
// room's items and tools, which accept only the gesture of the current lesson while it runs.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"

class Tutorial : public engine::Component {
public:
    // The tutorial runs (set at every room start from the stored "TUTORIAL" mark).
    static inline bool bTutorial = false;
    // The lesson step: 0 reset, 1..8 the lessons, 10 and 100 over.
    static inline int TutorialPhase = 0;
    // The running tutorial of the room, or null.
    static inline Tutorial* Instance = nullptr;

    // Start anchors of the item to tap and of the item to drag (each item is the first child).
    engine::Ref<engine::GameObject> F2Start;
    engine::Ref<engine::GameObject> F3Start;
};
