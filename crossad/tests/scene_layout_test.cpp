// The edge placements never lie over what a finger uses, in any scene of the application at any
// screen shape, with every placement turned on everywhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "crossad/placement_fit.h"
#include "crossad/tests/cross_ad_world.h"
#include "launcher/scene_table.h"
#include "platform/core/game_object.h"
#include "platform/core/pointer_handler.h"
#include "platform/core/transform.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace CrossAd {
namespace {

using crossad_test::CrossAdWorld;

constexpr const char* kPanel = "CrossAds/AdsCanvas/Panel/";
constexpr float kSampleStep = 24.0f;  // window pixels between the points tried in an advert

struct ShapeCase {
    const char* name;
    engine::Vec2 window;
};
constexpr ShapeCase kShapes[] = {
    {"4:3", {1440.0f, 1080.0f}}, {"16:9", {1920.0f, 1080.0f}}, {"21:9", {2520.0f, 1080.0f}}};

bool Under(const engine::GameObject& object, const std::string& rootName) {
    const engine::Transform* t = &object.transform();
    while (t->parent() != nullptr) {
        t = t->parent();
    }
    return t->gameObject().name() == rootName;
}

// Whether a tap on `hit` would reach a handler of the scene (not the adverts' own).
bool Interactive(const engine::GameObject& hit) {
    if (Under(hit, "CrossAds")) {
        return false;
    }
    for (const engine::Transform* t = &hit.transform(); t != nullptr; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            if (component->enabled() && dynamic_cast<engine::PointerHandler*>(component.get())) {
                return true;
            }
        }
    }
    return false;
}

// The adverts drawn now: each slot button with its picture, in a placement that is shown.
std::vector<const engine::GameObject*> ShownAdverts(CrossAdWorld& ads) {
    std::vector<const engine::GameObject*> shown;
    for (const char* kind : {"Banner", "Icon", "vertical", "Horizontal"}) {
        const engine::GameObject* holder = ads.world->Find(std::string(kPanel) + kind);
        if (holder == nullptr || engine::CanvasGroup::AlphaOf(*holder) <= 0.0f) {
            continue;
        }
        for (const engine::Transform* slot : holder->transform().children()) {
            const auto* image = slot->gameObject().GetComponent<engine::Image>();
            if (slot->gameObject().activeInHierarchy() && image && image->enabled()) {
                shown.push_back(&slot->gameObject());
            }
        }
    }
    return shown;
}

// What a finger would reach under `advert`, anywhere on it, instead of the advert.
std::vector<std::string> Covered(CrossAdWorld& ads, const engine::GameObject& advert) {
    engine::Engine& engine = ads.engine();
    const engine::Screen& screen = engine.GetSystem<engine::Screen>();
    const auto corners = advert.GetComponent<engine::RectTransform>()->GetWorldCorners();
    const engine::Vec2 a = screen.WorldToWindow(corners[0]), b = screen.WorldToWindow(corners[2]);
    const engine::Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
    const engine::Vec2 high{std::max(a.x, b.x), std::max(a.y, b.y)};
    std::vector<std::string> covered;
    auto& events = engine.GetSystem<engine::EventSystem>();
    for (float y = low.y + 1.0f; y < high.y; y += kSampleStep) {
        for (float x = low.x + 1.0f; x < high.x; x += kSampleStep) {
            for (const engine::GameObject* hit : events.RaycastAll({x, y})) {
                if (Interactive(*hit)) {
                    covered.push_back(hit->name());
                }
            }
        }
    }
    return covered;
}

TEST(SceneLayout, NoAdvertLiesOverAnythingAFingerUsesInAnySceneAtAnyShape) {
    CrossAdWorld ads(crossad_test::EveryPlacementEverywhere(), true, false, true);
    ASSERT_TRUE(ads.StartInHub());
    int overlaps = 0, shownAdverts = 0;
    for (const engine::SceneTableRow& row : ApplicationSceneTable()) {
        ASSERT_TRUE(ads.world->LoadScene(row.name));
        ads.Advance(1.5f);  // the refill comes back and the slots slide in
        const std::string scene = ads.engine().scenes().ActiveSceneName();
        for (const ShapeCase& shape : kShapes) {
            ads.engine().GetSystem<engine::Screen>().SetWindowSize(shape.window);
            ads.world->Step(0.6f);  // a refit at this shape
            for (const engine::GameObject* advert : ShownAdverts(ads)) {
                ++shownAdverts;
                for (const std::string& name : Covered(ads, *advert)) {
                    ++overlaps;
                    ADD_FAILURE() << scene << " at " << shape.name << ": "
                                  << advert->transform().parent()->gameObject().name() << "/"
                                  << advert->name() << " lies over " << name;
                }
            }
        }
    }
    EXPECT_EQ(overlaps, 0);
    // Not a layout that simply hides everything: most scenes keep room for adverts.
    EXPECT_GT(shownAdverts, static_cast<int>(ApplicationSceneTable().size()) * 3 * 4);
    std::cout << "[ layout ] " << shownAdverts << " adverts shown over "
              << ApplicationSceneTable().size() << " scenes x 3 shapes, " << overlaps
              << " overlaps\n";
}

// The room's pause button sits where the banner's hub band would be: with every advert on, a
// tap on it pauses the room and taps no advert.
TEST(SceneLayout, ATapOnTheRoomsPauseButtonReachesIt) {
    CrossAdWorld ads(crossad_test::EveryPlacementEverywhere(), true, false, true);
    ASSERT_TRUE(ads.StartInHub());
    ads.world->preferences().SetInt("TUTORIAL", 1);  // a player who has done the house tutorial
    ASSERT_TRUE(ads.world->LoadScene("Room"));
    ads.Advance(3.0f);  // play starts after 2 s; the refill is back
    ASSERT_TRUE(ads.world->Tap("BtnPause"));
    ads.Advance(1.0f);
    EXPECT_NE(ads.world->Find("PopUpPause"), nullptr);
    for (const std::string& name : ads.world->analytics().EventNames()) {
        EXPECT_EQ(name.find("_ad_click_"), std::string::npos) << name;
    }
}

}  // namespace
}  // namespace CrossAd
