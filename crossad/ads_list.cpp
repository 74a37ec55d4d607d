/*
 * Sorts the items of a parsed JSON body into icon, banner and video lists by ads_type, keeping
 * their order within each list.
 */
#include "crossad/ads_list.h"

#include <algorithm>

namespace CrossAd {

namespace {

ads AdFromJson(const engine::Json& item) {
    ads ad;
    ad.id = engine::JsonInt(item, "id");
    ad.icon = engine::JsonString(item, "icon");
    ad.url = engine::JsonString(item, "url");
    // A negative weight becomes 0.
    ad.weight = std::clamp(engine::JsonInt(item, "weight"), 0, kMaxAdsWeight);
    return ad;
}

}  // namespace

AdsList AdsList::FromJson(const engine::Json& body) {
    AdsList list;
    list.hasMembers = engine::JsonMemberCount(body) > 0;
    // An empty body yields a default list; hasMembers tells it apart from a body that merely has
    // no items.
    if (!list.hasMembers) {
        return list;
    }
    list.webviewurl = engine::JsonString(body, "game_url");
    list.webview_orientation = engine::JsonInt(body, "webview_orientation");
    const engine::Json& items = engine::JsonArray(body, "items");
    // The cap counts raw items, so one with an unknown ads_type uses up a place although the
    // switch drops it.
    const std::size_t count = std::min(items.size(), kMaxAdsItems);
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Json& item = items[i];
        switch (engine::JsonInt(item, "ads_type")) {
            case 1:
                list.iconList.push_back(AdFromJson(item));
                break;
            case 2:
                list.bannerList.push_back(AdFromJson(item));
                break;
            case 3:
                list.videoList.push_back(AdFromJson(item));
                break;
            default:
                break;
        }
    }
    return list;
}

}  // namespace CrossAd
