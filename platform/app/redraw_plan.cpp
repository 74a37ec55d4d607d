/*
 * Works on rectangles and pixel counts to decide how much of a frame is drawn again. ChangedParts
 * folds what it is given into a short list of disjoint rectangles. StillLayers walks the items in
 * order and remembers the redrawn ones, so that a later item overlapping one stays out of the
 * cache; Choose must run before Take, and Holds then tests what Take stored. WayChooser compares
 * the resulting costs over successive frames.
 */
#include "platform/app/redraw_plan.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

// Widened before multiplying, so the product is not limited to the range of int.
long long AreaOf(const SDL_Rect& rect) {
    return static_cast<long long>(rect.w) * rect.h;
}

SDL_Rect UnionOf(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both{};
    SDL_UnionRect(&a, &b, &both);
    return both;
}

}  // namespace

void ChangedParts::Add(SDL_Rect part) {
    if (part.w <= 0 || part.h <= 0) {
        return;
    }
    // Parts stay apart, so no pixel is drawn twice: one that meets another takes it in, and the
    // grown part may meet more.
    for (std::size_t i = 0; i < parts_.size();) {
        if (SDL_HasIntersection(&parts_[i], &part)) {
            part = UnionOf(parts_[i], part);
            parts_.erase(parts_.begin() + static_cast<std::ptrdiff_t>(i));
            // Starts over, because the union may now reach rectangles already passed.
            i = 0;
        } else {
            ++i;
        }
    }
    if (parts_.size() < kMostParts) {
        parts_.push_back(part);
        return;
    }
    // Pixels gained by `other` if it took in the part: a 10x10 square and an equal one 10 pixels
    // to its right unite to 30x10, a growth of 200.
    auto growth = [&](const SDL_Rect& other) {
        return AreaOf(UnionOf(other, part)) - AreaOf(other);
    };
    const auto best = std::min_element(
        parts_.begin(), parts_.end(),
        [&](const SDL_Rect& a, const SDL_Rect& b) { return growth(a) < growth(b); });
    part = UnionOf(*best, part);
    parts_.erase(best);
    // The union may overlap other parts, so it goes through the merging again. The list is now
    // below kMostParts, so this second call ends by storing it.
    Add(part);
}

bool StillLayers::OverlapsRedrawn(const SDL_Rect& reach) const {
    return std::any_of(redrawn_.begin(), redrawn_.end(),
                       [&](const SDL_Rect& other) { return SDL_HasIntersection(&reach, &other); });
}

long long StillLayers::Choose(std::span<const SDL_Rect> reaches, const std::vector<bool>& settled) {
    chosen_.clear();
    redrawn_.clear();
    long long drawnEachFrame = 0;
    for (std::size_t i = 0; i < reaches.size(); ++i) {
        const SDL_Rect& reach = reaches[i];
        if (reach.w <= 0 || reach.h <= 0) {
            continue;
        }
        if (settled[i] && !OverlapsRedrawn(reach)) {
            chosen_.push_back(i);
        } else {
            // From here on this item also blocks later ones that overlap it, even settled ones.
            redrawn_.push_back(reach);
            drawnEachFrame += AreaOf(reach);
        }
    }
    // With too small a choice there is no cache, so the cost becomes that of drawing everything.
    if (chosen_.size() < kAtLeast) {
        chosen_.clear();
        drawnEachFrame = 0;
        for (const SDL_Rect& reach : reaches) {
            drawnEachFrame += std::max(0LL, AreaOf(reach));
        }
    }
    return drawnEachFrame;
}

bool StillLayers::Take() {
    cached_ = chosen_;
    return !cached_.empty();
}

std::optional<long long> StillLayers::Holds(std::span<const SDL_Rect> reaches,
                                            const std::vector<bool>& stable) {
    // Indices were chosen in ascending order, so checking the last one bounds them all.
    if (cached_.empty() || cached_.back() >= reaches.size()) {
        return std::nullopt;
    }
    inCache_.assign(reaches.size(), false);
    for (std::size_t index : cached_) {
        inCache_[index] = true;
    }
    redrawn_.clear();
    long long drawnEachFrame = 0;
    for (std::size_t i = 0; i < reaches.size(); ++i) {
        const SDL_Rect& reach = reaches[i];
        if (reach.w <= 0 || reach.h <= 0) {
            continue;
        }
        if (!inCache_[i]) {
            redrawn_.push_back(reach);
            drawnEachFrame += AreaOf(reach);
        } else if (!stable[i] || OverlapsRedrawn(reach)) {
            // One changed or newly covered-over item invalidates the whole cache, since its pixels
            // are already mixed into it.
            return std::nullopt;
        }
    }
    return drawnEachFrame;
}

WayChooser::Way WayChooser::Choose(long long changedParts, long long overStillLayers,
                                   long long output) {
    const bool parts = way_ == Way::kChangedParts;
    const long long mine = parts ? changedParts : overStillLayers;
    const long long other = parts ? overStillLayers : changedParts;
    // Clearly less: by a fifth, and by more than a sliver of the output.
    const bool otherCheaper = other * 5 < mine * 4 && mine - other > output / 50;
    // A single frame without a clear advantage restarts the count. On a 1920x1080 output, a
    // current cost of 500000 needs the other below 400000, and the gap must exceed 41472.
    cheaperFrames_ = otherCheaper ? cheaperFrames_ + 1 : 0;
    if (cheaperFrames_ >= kFramesBeforeSwitch) {
        way_ = parts ? Way::kOverStillLayers : Way::kChangedParts;
        cheaperFrames_ = 0;
    }
    return way_;
}

}  // namespace engine
