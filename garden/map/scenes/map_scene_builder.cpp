/*
 * Builds the garden map scene from code: a sideways scrolling path of level stones with decor,
 * minigame pop-ups, one shared reward panel and a back button. LevelPosition gives the places for
 * stones, pebbles, plants and pop-ups, so they move together. Names and child order are a contract
 * with Map and LevelOnMapScript, which find their parts by path, position or name. Stones are
 * built locked; Map sets their real state when the scene starts.
 */
#include <cmath>
#include <string>

#include "garden/global_variables.h"
#include "garden/map/level_on_map_script.h"
#include "garden/map/map.h"
#include "garden/map/reward_video_script.h"
#include "garden/menu.h"
#include "garden/scenes/garden_art.h"
#include "garden/scenes/garden_scene_kit.h"
#include "garden/scenes/garden_scenes.h"
#include "garden/scenes/level_design.h"
#include "garden/start_mini_game.h"
#include "kit/reward_video_panel.h"
#include "kit/scenes/scene_kit.h"
#include "kit/scenes/template_art.h"
#include "platform/anim/animation_looks.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/core/transform.h"
#include "platform/render/art_kit.h"
#include "platform/services/service_access.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace CleaningGarden {

namespace {

namespace palette = engine::palette;
using engine::GameObject;
using engine::Vec2;

constexpr const char* kBack = "\xE2\xAC\x85\xEF\xB8\x8F";   // ⬅️
constexpr const char* kPointDown = "\xF0\x9F\x91\x87";      // 👇
constexpr const char* kSparkle = "\xE2\x9C\xA8";            // ✨
constexpr const char* kBlossom = "\xF0\x9F\x8C\xB8";        // 🌸
constexpr const char* kTv = "\xF0\x9F\x93\xBA";             // 📺
constexpr const char* kCards = "\xF0\x9F\x83\x8F";          // 🃏
constexpr const char* kMelon = "\xF0\x9F\x8D\x89";          // 🍉
constexpr const char* kClose = "\xE2\x9C\x96\xEF\xB8\x8F";  // ✖️
constexpr const char* kDecor[] = {"\xF0\x9F\x8C\xB7", "\xF0\x9F\x8C\xBC", "\xF0\x9F\x8C\xB3",
                                  "\xF0\x9F\x8D\x84", "\xF0\x9F\x8C\xBB", "\xF0\x9F\x90\x9E"};
// Distance between neighbouring stones. kFirstX is the margin before the first stone and, in the
// content width, also after the last.
constexpr float kStep = 380.0f;
constexpr float kFirstX = 300.0f;
constexpr float kScreenWidth = 1920.0f;
constexpr float kScreenHeight = 1080.0f;
constexpr Vec2 kLevelSize{260.0f, 260.0f};

// The position is measured from the anchor, by default the parent's centre. Map parts pass {0,
// 0.5} instead, which makes x count from the left edge as LevelPosition does.
GameObject& Place(GameObject& parent, const std::string& name, Vec2 position, Vec2 size,
                  Vec2 anchor = {0.5f, 0.5f}, Vec2 pivot = {0.5f, 0.5f}) {
    GameObject& object = engine::CreateUIObject(parent.engine(), name, &parent.transform());
    object.GetComponent<engine::RectTransform>()->Set(anchor, pivot, position, size);
    return object;
}

// Pictures let touches through unless told otherwise, so that an icon or a stone does not take the
// tap meant for the button below it.
engine::Image& Picture(GameObject& object, engine::SpritePtr sprite, bool takesTouches = false) {
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = std::move(sprite);
    image.raycastTarget = takesTouches;
    return image;
}

// Where map level `level` lies on the winding path (content space, left edge at x = 0).
Vec2 LevelPosition(int level) {
    // Level 1 lies at (300, -40), level 2 at about (680, 125) and level 3 at about (1060, 190).
    // The sine keeps y between -270 and 190.
    const float x = kFirstX + static_cast<float>(level - 1) * kStep;
    const float y = std::sin(static_cast<float>(level - 1) * 0.8f) * 230.0f - 40.0f;
    return {x, y};
}

// Map::Refresh drives the bool. Both transitions start from any state, so the stone begins or
// stops bouncing whichever state it is in.
engine::AnimatorControllerPtr NextToPlayBounce() {
    engine::AnimationState bounce = engine::BounceState("Bounce", 0.8f, 0.25f);
    return engine::AnimatorController::Builder("GardenLevelState")
        .Bool("bNextToPlay")
        .State("Still", 0.0f)
        .Add(bounce)
        .AnyState("Bounce")
        .If("bNextToPlay")
        .AnyState("Still")
        .IfNot("bNextToPlay")
        .Default("Still")
        .Decorative()
        .Build();
}

void AddNumber(GameObject& parent, int level) {
    AddGardenText(parent, "Number", std::to_string(level), {0.0f, -8.0f}, {200.0f, 120.0f}, 96);
}

// Children must be made in the order Stone, State, Finished, because Map::Refresh uses them as
// children 0, 1 and 2. The video badge comes after them and is looked up by its name
// "VideoButton".
void AddLevelButton(GameObject& levels, engine::Engine& engine, int level, const MapLevelDef& def,
                    bool withVideo, GameObject* rewardPanel) {
    const Vec2 position = LevelPosition(level);
    GameObject& root =
        Place(levels, "Level" + std::to_string(level), position, kLevelSize, {0.0f, 0.5f});
    // The root takes the touches for the whole button, and its children let them through.
    Picture(root, GrassPatchSprite(engine), true);
    auto& script = root.AddComponent<LevelOnMapScript>();
    script.levelToLoad = def.levelToLoad;
    script.levelType = def.levelType;
    script.mapLevelNumber = level;
    script.openWithRewardVideo = withVideo;
    script.rewardPanel = rewardPanel;
    root.AddComponent<engine::Button>().onClick.AddListener(engine::Ref<GameObject>(&root),
                                                            "OnClick");

    GameObject& stone = Place(root, "Stone", {0.0f, -10.0f}, {230.0f, 195.0f});
    Picture(stone, StoneSprite(engine));
    AddNumber(stone, level);

    GameObject& state = Place(root, "State", {0.0f, 130.0f}, {130.0f, 130.0f});
    // The lock is the starting picture, matching the script's default of locked; Map::Refresh
    // replaces both for open levels.
    Picture(state, LockSprite(engine));
    state.AddComponent<engine::Animator>(NextToPlayBounce());

    GameObject& finished = Place(root, "Finished", {0.0f, -10.0f}, {230.0f, 195.0f});
    Picture(finished, StoneSprite(engine));
    AddNumber(finished, level);
    Picture(Place(finished, "Flower", {70.0f, 80.0f}, {130.0f, 130.0f}),
            GardenEmoji(engine, kBlossom, 192));
    // The number is on this stone as well, since Map::Refresh hides the plain stone when it shows
    // the finished one.
    finished.SetActive(false);

    GameObject& video = Place(root, "VideoButton", {-100.0f, 90.0f}, {100.0f, 100.0f});
    Picture(video, GardenEmoji(engine, kTv, 128));
    const std::string key =
        LevelOnMapScript::RewardUnlockKey(def.levelType, def.levelToLoad, level);
    // Uses the same key and test as LevelOnMapScript::LoadLevel, so the badge shows exactly when a
    // tap would ask for the video.
    video.SetActive(withVideo && engine::PreferencesOf(engine).GetInt(key, 0) == 0);
}

void AddMiniPopUp(GameObject& popUps, engine::Engine& engine, int level) {
    const Vec2 at = LevelPosition(level);
    // Puts the pop-up on the side of the stone with more room: level 1 at y = -40 gets it above at
    // 290, level 2 at about 125 gets it below at about -205.
    const float y = at.y < 0.0f ? at.y + 330.0f : at.y - 330.0f;
    GameObject& popUp = Place(popUps, "MiniPopUp" + std::to_string(level), {at.x, y},
                              {440.0f, 300.0f}, {0.0f, 0.5f});
    popUp.SetActive(false);
    // The empty, hidden object is still needed: OnClick takes child mapLevelNumber - 1, so leaving
    // it out would shift the pop-ups of the later levels.
    if (level < 5) {
        return;  // levels 1 to 4 open by finishing the one before
    }
    GameObject& body = Place(popUp, "Body", {0.0f, 0.0f}, {440.0f, 300.0f});
    // The panel takes touches itself, so a tap beside its buttons does not reach a stone
    // underneath.
    auto& panel = Picture(body, PanelSprite(engine), true);
    panel.type = engine::ImageType::Sliced;
    panel.color = palette::kCream;

    GameObject& play = Place(body, "ButtonMiniGame", {-50.0f, 0.0f}, {260.0f, 230.0f});
    auto& face = Picture(play, ButtonSprite(engine, palette::kButtonGreen), true);
    face.type = engine::ImageType::Sliced;
    auto& launcher = play.AddComponent<StartMiniGame>();
    GameObject& icon = Place(play, "Icon", {0.0f, 4.0f}, {180.0f, 180.0f});
    // The launcher gets the image itself along with both pictures; the cards are what the icon
    // shows at first.
    launcher.icon = &Picture(icon, GardenEmoji(engine, kCards, 192));
    launcher.memorySprite = GardenEmoji(engine, kCards, 192);
    launcher.fruitSliceSprite = GardenEmoji(engine, kMelon, 192);
    play.AddComponent<engine::Button>().onClick.AddListener(engine::Ref<GameObject>(&play),
                                                            "OnClick");
    AddPulse(icon, 1.0f, 1.08f);

    GameObject& close = Place(body, "ButtonClose", {150.0f, 60.0f}, {130.0f, 130.0f});
    Picture(close, RoundSprite(engine, palette::kButtonRed), true);
    Picture(Place(close, "Icon", {0.0f, 0.0f}, {80.0f, 80.0f}), GardenEmoji(engine, kClose, 128));
    // The listener keeps a Ref and not a pointer, and does nothing if the pop-up no longer exists.
    engine::Ref<GameObject> target(&popUp);
    close.AddComponent<engine::Button>().onClick.AddListener([target] {
        if (GameObject* shown = target.Get()) {
            shown->SetActive(false);
        }
    });
}

void AddDecor(GameObject& map, engine::Engine& engine, int levels) {
    // Both holders have no size and sit on the left edge, so LevelPosition values can be used in
    // them unchanged. Plants are made first and therefore lie under the pebbles.
    GameObject& decor = Place(map, "Decor", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.5f});
    GameObject& path = Place(map, "Path", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.5f});
    for (int level = 1; level < levels; ++level) {
        const Vec2 from = LevelPosition(level);
        const Vec2 to = LevelPosition(level + 1);
        // Two pebbles divide each gap in three. Between levels 1 and 2 they lie at about (427, -5)
        // and (553, 50), each lowered by 20 from the straight line.
        for (int step = 1; step <= 2; ++step) {
            const float t = static_cast<float>(step) / 3.0f;
            const Vec2 at{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t - 20.0f};
            Picture(Place(path, "Pebble", at, {70.0f, 48.0f}), PebbleSprite(engine));
        }
        // Plants stand halfway along the gap, above the path after even levels and below it after
        // odd ones. After level 1 that is x = 490, y = -342.
        const float side = level % 2 == 0 ? 330.0f : -330.0f;
        const Vec2 at{from.x + kStep * 0.5f, from.y * 0.3f + side};
        // The remainder keeps the index inside the table however many levels there are.
        Picture(Place(decor, "Plant", at, {130.0f, 130.0f}),
                GardenEmoji(engine, kDecor[level % std::size(kDecor)], 160));
    }
}

// One panel serves every video level. LoadLevel sets the reward callback to the tapped button
// before opening it, so the panel itself need not know the level.
GameObject& BuildRewardPanel(GardenScene& scene) {
    engine::Engine& engine = scene.canvas->engine();
    GameObject& panel = BuildPopUp(*scene.canvas,
                                   {.name = "PopUpRewardVideo",
                                    .title = "Watch a video?",
                                    .emoji = kTv,
                                    .panel = palette::kWallBlue,
                                    .size = {1000.0f, 700.0f}},
                                   QuietGardenParts());
    auto& video = panel.AddComponent<RewardVideoPanel>();
    video.menuCleaningGarden = panel.GetComponent<Menu>();
    AddPopUpButton(panel, "ButtonClose", kClose, panel, "ClosePanel", {}, palette::kButtonGrey,
                   QuietGardenParts());
    GameObject& watch = AddPopUpButton(panel, "ButtonWatch", kTv, panel, "ShowVideo", {},
                                       palette::kButtonGreen, QuietGardenParts());
    // The button has two listeners: ShowVideo goes to the panel, while "OnClick" goes to the
    // button's own script, which plays the sound.
    watch.AddComponent<RewardVideoScript>();
    watch.GetComponent<engine::Button>()->onClick.AddListener(engine::Ref<GameObject>(&watch),
                                                              "OnClick");
    (void)engine;
    return panel;
}

}  // namespace

void BuildGardenMapScene(engine::Engine& engine) {
    GardenScene scene = BuildGardenSceneBase(engine, {palette::kSkyLight, palette::kGrass});
    auto& map = scene.camera->AddComponent<Map>();
    map.lockedSprite = LockSprite(engine);
    map.nextToPlaySprite = GardenEmoji(engine, kPointDown, 192);
    map.playedSprite = GardenEmoji(engine, kSparkle, 192);

    const std::vector<MapLevelDef>& levels = GardenMapLevels();
    const int count = static_cast<int>(levels.size());
    // The margin counts at both ends: eleven levels give 600 + 10 * 380 = 4400.
    const float width = kFirstX * 2.0f + kStep * static_cast<float>(count - 1);

    // The chain of names from here down to "Levels" must spell kMapLevelsPath, or Map finds no
    // stones and leaves them locked.
    GameObject& menu = Place(*scene.canvas, "MapMenu", {0.0f, 0.0f}, {kScreenWidth, kScreenHeight});
    GameObject& holder =
        Place(menu, "AnimationHolder", {0.0f, 0.0f}, {kScreenWidth, kScreenHeight});
    GameObject& body = Place(holder, "Body", {0.0f, 0.0f}, {kScreenWidth, kScreenHeight});
    GameObject& scrollView =
        Place(body, "Scroll View", {0.0f, 0.0f}, {kScreenWidth, kScreenHeight});
    GameObject& viewport =
        Place(scrollView, "Viewport", {0.0f, 0.0f}, {kScreenWidth, kScreenHeight});
    viewport.AddComponent<engine::RectMask2D>();
    // Anchor and pivot lie on the left edge, so content x = 0 is the left end of the map whatever
    // its width.
    GameObject& content =
        Place(viewport, "Map", {0.0f, 0.0f}, {width, kScreenHeight}, {0.0f, 0.5f}, {0.0f, 0.5f});
    // The whole map takes touches, so a drag that starts on the grass or the sky scrolls it as
    // well as one that starts on a stone.
    Picture(content, nullptr, true).color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    auto& scroll = scrollView.AddComponent<engine::ScrollRect>();
    scroll.content = content.GetComponent<engine::RectTransform>();
    scroll.viewport = viewport.GetComponent<engine::RectTransform>();
    scroll.vertical = false;
    scroll.movementType = engine::MovementType::Clamped;
    map.scroll = &scroll;

    AddDecor(content, engine, count);
    // Built before the stones, because every level button is given a pointer to it.
    GameObject& rewardPanel = BuildRewardPanel(scene);
    const std::vector<int> videoLevels = RewardVideoLevels(engine::SettingsOf(engine));
    GameObject& levelButtons = Place(content, "Levels", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.5f});
    // Made after "Levels" so the pop-ups are drawn over the stones. It has to be a sibling of
    // "Levels", where LevelOnMapScript::OnClick looks for it.
    GameObject& miniPopUps = Place(content, "MiniPopUps", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.5f});
    for (int level = 1; level <= count; ++level) {
        // Each pass adds one stone and one pop-up, which keeps child level - 1 of both holders on
        // the same map level.
        const bool withVideo = GlobalVariables::Contains(videoLevels, level);
        AddLevelButton(levelButtons, engine, level, levels[static_cast<std::size_t>(level - 1)],
                       withVideo, &rewardPanel);
        AddMiniPopUp(miniPopUps, engine, level);
    }

    AddGardenButton(*scene.canvas,
                    {.name = "ButtonBack",
                     .emoji = kBack,
                     .position = {130.0f, -110.0f},
                     .size = {200.0f, 180.0f},
                     .color = palette::kButtonOrange,
                     .anchor = {0.0f, 1.0f}},
                    *scene.canvas, "LoadScene", std::string(kGardenHomeScene));
    // Pop-ups lie over the map.
    rewardPanel.transform().parent()->SetAsLastSibling();
    FinishGardenScene(scene);
}

}  // namespace CleaningGarden
