// CleaningGarden::Map: refreshes the level buttons of the garden map when the map starts.
//
// The buttons are the children of "MapMenu/AnimationHolder/Body/Scroll View/Viewport/Map/Levels",
// child i - 1 being map level i. An unlocked level opens and its child 1 shows `nextToPlaySprite`
// (the level to play next, which also bounces: animator bool "bNextToPlay") or `playedSprite`; a
// finished one hides children 0 and 1 and shows child 2. A locked level shows `lockedSprite`.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

namespace engine {
class ScrollRect;
}

namespace CleaningGarden {

inline constexpr const char* kMapLevelsPath =
    "MapMenu/AnimationHolder/Body/Scroll View/Viewport/Map/Levels";

class Map : public engine::Component {
  public:
    engine::SpritePtr lockedSprite, nextToPlaySprite, playedSprite;
    // The map's scroll view (optional): it starts with the level to play next in view.
    engine::Ref<engine::ScrollRect> scroll;

    void Start() override;
    // Applies the progress to every level button.
    void Refresh();

  private:
    void ScrollToNext();

    std::string TypeName() const override { return "CleaningGarden.Map"; }
};

}  // namespace CleaningGarden
