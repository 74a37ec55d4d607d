// How a window frame reuses the one before it. The draw-list renderer can keep the last frame
// and draw again only the output rectangles that changed (ChangedParts), or keep the items that
// stay still at the bottom in a texture and draw the rest over a copy of it each frame
// (StillLayers). The first suits a scene whose few changes lie under still items (sparkles under
// cards), the second one whose changes are on top (pulsing buttons over a sky): WayChooser takes
// whichever costs fewer pixels, once it has for a while. Geometry only: nothing here draws.
#pragma once

#include <SDL_rect.h>

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// A few disjoint output rectangles covering every pixel added to them.
class ChangedParts {
  public:
    // More separate parts than this are merged into the ones they grow least.
    static constexpr std::size_t kMostParts = 8;

    void Clear() { parts_.clear(); }
    // Adds `part` (empty ones are ignored), merging it with the parts it meets.
    void Add(SDL_Rect part);
    std::span<const SDL_Rect> Rects() const { return parts_; }
    bool Empty() const { return parts_.empty(); }

  private:
    std::vector<SDL_Rect> parts_;
};

// Which items a cache of still bottom layers holds. An item may come from the cache, drawn
// before the items drawn every frame, when it stayed the same and nothing drawn every frame lies
// under it: then the two orders give the same pixels.
class StillLayers {
  public:
    // A cache is worth it from a few items on.
    static constexpr std::size_t kAtLeast = 2;

    // Picks the items a cache made now would hold, from where each item reaches on the output
    // (empty: shows nowhere) and whether it has stayed the same long enough to be worth caching.
    // Returns the output pixels drawn each frame besides the copy of the cache.
    long long Choose(std::span<const SDL_Rect> reaches, const std::vector<bool>& settled);
    // Whether the cache made from the items `Take` took still holds for this frame, in which
    // `stable` marks the items that are the same as last frame; if it does, the output pixels
    // drawn each frame besides the copy of the cache.
    std::optional<long long> Holds(std::span<const SDL_Rect> reaches,
                                   const std::vector<bool>& stable);
    // The items last chosen become the ones the cache holds; false when too few to be worth it.
    bool Take();
    void Forget() { cached_.clear(); }
    bool Empty() const { return cached_.empty(); }
    // Per item: true for those the cache holds.
    const std::vector<bool>& InCache() const { return inCache_; }

  private:
    bool OverlapsRedrawn(const SDL_Rect& reach) const;

    std::vector<std::size_t> chosen_, cached_;
    std::vector<bool> inCache_;
    std::vector<SDL_Rect> redrawn_;
};

// Picks the way to draw frames from what each would cost, in output pixels drawn, switching
// only when the other way has cost clearly less for a while so that a scene does not flip from
// one to the other.
class WayChooser {
  public:
    enum class Way { kChangedParts, kOverStillLayers };
    static constexpr int kFramesBeforeSwitch = 30;

    // Notes this frame's costs (besides the full-output copy both ways make) and returns the
    // way to draw it. `output` is the output's area in pixels.
    Way Choose(long long changedParts, long long overStillLayers, long long output);
    Way way() const { return way_; }

  private:
    Way way_ = Way::kChangedParts;
    int cheaperFrames_ = 0;
};

}  // namespace engine
