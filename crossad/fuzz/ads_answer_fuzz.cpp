// libFuzzer target for the cross-promotion list answer: any body must decode, parse or fail
// cleanly, and a parsed answer must sort into lists within their limits.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "crossad/ads_list.h"
#include "crossad/unicode_escapes.h"
#include "platform/services/json.h"

namespace {

bool WithinLimits(const std::vector<CrossAd::ads>& list) {
    if (list.size() > CrossAd::kMaxAdsItems) {
        return false;
    }
    for (const CrossAd::ads& advert : list) {
        if (advert.weight < 0 || advert.weight > CrossAd::kMaxAdsWeight) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const std::optional<engine::Json> parsed = engine::ParseJson(CrossAd::DecodeUnicodeEscapes(body));
    if (!parsed) {
        return 0;
    }
    const CrossAd::AdsList lists = CrossAd::AdsList::FromJson(*parsed);
    if (!WithinLimits(lists.iconList) || !WithinLimits(lists.bannerList) || !WithinLimits(lists.videoList)) {
        std::abort();
    }
    return 0;
}
