// Market and ads: the store a build is for, and one advert of the cross-promotion server's list.
//
// Plain values; nothing here owns or outlives anything.
#pragma once

#include <string>

namespace CrossAd {

// The store a build is for; sent to the server as its number.
enum class Market { Bazaar = 0, Myket = 1, Googleplay = 2, gamedistribution = 3, yandex = 4 };

// One advert of the list answer. `start_weight`/`end_weight` are the working range of a weighted
// pick (see weighted_pick.h).
struct ads {
    int id = 0;
    std::string icon;
    std::string url;
    int weight = 0;
    int start_weight = 0;
    int end_weight = 0;
};

}  // namespace CrossAd
