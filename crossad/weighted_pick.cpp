/*
 * Lays the positive weights end to end as half-open ranges and finds an advert by scanning for the
 * range that holds a drawn number. Weights 3, 0 and 2 give [0, 3) and [3, 5) with a total of 5, so
 * a draw of 3 picks the third advert.
 */
#include "crossad/weighted_pick.h"

namespace CrossAd {

WeightedPool::WeightedPool(const std::vector<ads>& list) {
    for (const ads& ad : list) {
        if (ad.weight <= 0) {
            continue;
        }
        ads candidate = ad;
        candidate.start_weight = total_;
        candidate.end_weight = total_ + ad.weight;
        total_ = candidate.end_weight;
        candidates_.push_back(std::move(candidate));
    }
}

std::size_t WeightedPool::IndexOf(int r) const {
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        if (candidates_[i].start_weight <= r && r < candidates_[i].end_weight) {
            return i;
        }
    }
    return candidates_.size() - 1;  // unreachable while the ranges tile [0, total)
}

std::optional<ads> WeightedPool::Pick(engine::Random& random) const {
    if (candidates_.empty()) {
        return std::nullopt;
    }
    return candidates_[IndexOf(random.Range(0, total_))];
}

std::optional<ads> WeightedPool::Take(engine::Random& random) {
    // IndexOf needs at least one candidate, since size() - 1 would wrap around on an empty pool.
    if (candidates_.empty()) {
        return std::nullopt;
    }
    const std::size_t index = IndexOf(random.Range(0, total_));
    ads taken = candidates_[index];
    // Closes the gap, so later draws below the reduced total still hit a range.
    for (std::size_t i = index + 1; i < candidates_.size(); ++i) {
        candidates_[i].start_weight -= taken.weight;
        candidates_[i].end_weight -= taken.weight;
    }
    candidates_.erase(candidates_.begin() + static_cast<std::ptrdiff_t>(index));
    total_ -= taken.weight;
    return taken;
}

}  // namespace CrossAd
