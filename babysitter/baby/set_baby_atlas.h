// BabySitter::SetBabyAtlas: makes a baby figure one of the four babies and dresses it for a
// minigame.
//
// Each set holds 22 sprites (entries: 0 head, 1 body, 2 eyeballs, 3 eyebrows, 4-7 the four eyelid
// shapes, 8 eye whites, 10-17 the mouths, 18 nose, 19 diaper, 20 clothes, 21 bib; 9 unused).
// Babies 1 to 3 use Baby1 to Baby3, baby 0 uses Baby4. Images and objects missing on a figure
// are skipped.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/sprite.h"

namespace BabySitter {

inline constexpr int kBabySpriteCount = 22;
using BabySpriteSet = std::array<engine::SpritePtr, kBabySpriteCount>;

class SetBabyAtlas : public engine::Component {
  public:
    BabySpriteSet Baby1, Baby2, Baby3, Baby4;

    // Fills every image of the figure from the set of `babyIndex` (0 to 3; others ignored).
    void SetBaby(int babyIndex);
    // Shows and hides clothes, bib, rash, diaper, dirt, nose mark and poop for minigame
    // `mgIndex` (0 to 7; others ignored).
    void SetMinigame(int mgIndex);
    // The baby shown now (-1 before SetBaby).
    int baby() const { return baby_; }

    std::string TypeName() const override { return "BabySitter.SetBabyAtlas"; }

  private:
    void SetShown(const std::string& name, bool shown);
    int baby_ = -1;
};

// The images each sprite-set entry fills (entry 9 fills none).
const std::vector<std::string>& ImagesOfBabyEntry(int entry);
// The first descendant of `root` (or root itself) named `name`, active or not; null if none.
engine::GameObject* FindInFigure(engine::GameObject& root, const std::string& name);

}  // namespace BabySitter
