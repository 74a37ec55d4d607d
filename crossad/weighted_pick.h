// WeightedPool: the weighted random pick of adverts, with and without replacement.
//
// The pool keeps the adverts of weight above 0 in list order, each with the range
// [start_weight, end_weight) of the running total. Pick draws r in [0, total) and returns the
// advert whose range holds r; Take does the same, then removes that advert, shifts the ranges of
// the adverts after it down by its weight and reduces the total. A plain value over copies.
#pragma once

#include <optional>
#include <vector>

#include "crossad/market.h"
#include "platform/core/random.h"

namespace CrossAd {

class WeightedPool {
  public:
    // The candidates of `list` (weight > 0) with their ranges.
    explicit WeightedPool(const std::vector<ads>& list);

    bool empty() const { return candidates_.empty(); }
    int total() const { return total_; }
    const std::vector<ads>& candidates() const { return candidates_; }

    // A weighted pick; nullopt when the pool is empty.
    std::optional<ads> Pick(engine::Random& random) const;
    // A weighted pick that removes the advert from the pool; nullopt when empty.
    std::optional<ads> Take(engine::Random& random);

  private:
    // The index of the candidate whose range holds `r`.
    std::size_t IndexOf(int r) const;

    std::vector<ads> candidates_;
    int total_ = 0;
};

}  // namespace CrossAd
