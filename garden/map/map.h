// CleaningGarden::Map: refreshes the level buttons of the garden map when the map starts.
//
// The buttons are the children of "MapMenu/AnimationHolder/Body/Scroll View/Viewport/Map/Levels",
// child i - 1 being map level i. An unlocked level opens and its child 1 shows `nextToPlaySprite`
// (the level to play next, which also bounces: animator bool "bNextToPlay") or `playedSprite`; a
// finished one hides children 0 and 1 and shows child 2. A locked level shows `lockedSprite`,
// except the one a minigame opens next (map level `lastFinished` + 1, from 5 on) once every open
// level is finished: the hand points there too, since that stone is what the child plays next.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

namespace engine {
class ScrollRect;
}

namespace CleaningGarden {

struct GardenProgress;

// The map level a child plays next among `levels`: the next-to-play level while it is open and
// not finished, else the first open unfinished one, else the stone a minigame opens next; 0 when
// there is none (a finished garden).
int StoneToPlayNext(const GardenProgress& progress, int levels);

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
