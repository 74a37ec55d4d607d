// AdsList: the advert list answer of the cross-promotion server, sorted into placement lists.
//
// Built from any JSON value without failing: wrong types read as defaults, at most kMaxAdsItems
// items are taken, and weights are clamped to 0..kMaxAdsWeight so that the sum of every weight
// of a list stays inside an int. A plain value.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "crossad/market.h"
#include "platform/services/json.h"

namespace CrossAd {

// Items of "items" beyond this count are ignored.
inline constexpr std::size_t kMaxAdsItems = 1000;
// kMaxAdsItems * kMaxAdsWeight fits in a signed 32-bit integer.
inline constexpr int kMaxAdsWeight = 2'000'000;

struct AdsList {
    bool hasMembers = false;  // the body had at least one member
    std::string webviewurl;
    int webview_orientation = 0;
    std::vector<ads> iconList;    // "ads_type" 1
    std::vector<ads> bannerList;  // "ads_type" 2
    std::vector<ads> videoList;   // "ads_type" 3, shown by no placement

    // Sorts the answer `body` into the lists (see the header comment for the limits).
    static AdsList FromJson(const engine::Json& body);
};

}  // namespace CrossAd
