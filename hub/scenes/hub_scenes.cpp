/*
 * Builds the hub's three scenes in code: the opening splash, the main menu with its game cards,
 * and the splash of the house game. Each builder makes a camera carrying the scene's logic
 * components, ensures the hub singletons, and then fills a canvas. On the menu, a card's tap goes
 * to the card's own LockedGameController, while the corner buttons send their message to the
 * canvas. The emoji and sizes of the opening splash are shared constants, because PaintSplashAhead
 * prepares the same pictures before BuildSplashScene asks for them.
 */
#include "hub/scenes/hub_scenes.h"

#include "hub/intro_loading.h"
#include "hub/locked_game_controller.h"
#include "hub/splash.h"
#include "hub/splash_scene.h"
#include "kit/analytics_game_launch_counter.h"
#include "kit/analytics_send_event.h"
#include "kit/goto_other_game.h"
#include "kit/more_games_button.h"
#include "kit/scenes/scene_kit.h"
#include "kit/scenes/template_art.h"
#include "kit/scenes/template_builders.h"
#include "platform/core/transform.h"
#include "platform/render/art_kit.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace palette = engine::palette;

namespace {

// UTF-8 emoji the hub shows.
constexpr const char* kHouse = "\xF0\x9F\x8F\xA0";          // 🏠
constexpr const char* kSunflower = "\xF0\x9F\x8C\xBB";      // 🌻
constexpr const char* kBaby = "\xF0\x9F\x91\xB6";           // 👶
constexpr const char* kFish = "\xF0\x9F\x90\xA0";           // 🐠
constexpr const char* kSun = "\xF0\x9F\x8C\x9E";            // 🌞
constexpr const char* kCloud = "\xE2\x98\x81\xEF\xB8\x8F";  // ☁️
constexpr const char* kRainbow = "\xF0\x9F\x8C\x88";        // 🌈
constexpr const char* kSparkles = "\xE2\x9C\xA8";           // ✨
constexpr const char* kBroom = "\xF0\x9F\xA7\xB9";          // 🧹
constexpr const char* kSpeaker = "\xF0\x9F\x94\x8A";        // 🔊
constexpr const char* kStar = "\xE2\xAD\x90";               // ⭐
constexpr const char* kBubbles = "\xF0\x9F\xAB\xA7";        // 🫧
constexpr const char* kGames = "\xF0\x9F\x8E\xAE";          // 🎮

// `scene` becomes the controller's gameName, so it must be a name the scene loader knows.
struct GameButton {
    const char* name;
    const char* emoji;
    const char* scene;
    Color face;
};

// The order here is the order on screen, from left to right.
constexpr GameButton kGameButtons[] = {
    {"ButtonHouse", kHouse, "GameSplash", palette::kButtonOrange},
    {"ButtonGarden", kSunflower, "CleaningGardenSplash", palette::kButtonGreen},
    {"ButtonBaby", kBaby, "BabySitterSplash", palette::kPink},
    {"ButtonAquarium", kFish, "AquariumSplash", palette::kButtonBlue},
};

GameObject& Grass(GameObject& canvas) {
    GameObject& grass = engine::CreateUIObject(canvas.engine(), "Grass", &canvas.transform());
    auto* rect = grass.GetComponent<engine::RectTransform>();
    // The anchors span the canvas's bottom edge, so the width of 0 below means no extra beyond the
    // full width, and 230 is the real height.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect->SetPivot({0.5f, 0.0f});
    rect->SetSizeDelta({0.0f, 230.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    auto& image = grass.AddComponent<engine::Image>();
    image.sprite = GradientSprite(canvas.engine(), palette::kGrass, palette::kGrassDark);
    // Decoration must not catch taps meant for the buttons.
    image.raycastTarget = false;
    return grass;
}

void AddSky(GameObject& canvas) {
    AddBackground(canvas, palette::kSky, palette::kSkyLight);
    // The last pair is the corner the offset is measured from: the sun keeps its distance to the
    // top left and CloudRight to the top right on any canvas width.
    AddEmoji(canvas, "Sun", kSun, {170.0f, -150.0f}, 230.0f, {0.0f, 1.0f});
    AddEmoji(canvas, "CloudLeft", kCloud, {420.0f, -260.0f}, 200.0f, {0.0f, 1.0f});
    AddEmoji(canvas, "CloudRight", kCloud, {-300.0f, -170.0f}, 240.0f, {1.0f, 1.0f});
    GameObject& grass = Grass(canvas);
    const struct {
        const char* emoji;
        float x;
        float size;
    } flowers[] = {{"\xF0\x9F\x8C\xB7", 360.0f, 110.0f},  {"\xF0\x9F\x8C\xBC", 520.0f, 90.0f},
                   {"\xF0\x9F\x8C\xB8", 700.0f, 100.0f},  {"\xF0\x9F\x8C\xB7", 1220.0f, 100.0f},
                   {"\xF0\x9F\x8C\xBC", 1400.0f, 110.0f}, {"\xF0\x9F\x8C\xB8", 1560.0f, 90.0f}};
    // Offsets count from the lower left corner of the grass. The x values leave a gap between 700
    // and 1220, so the middle stays free of flowers.
    for (const auto& flower : flowers) {
        AddEmoji(grass, "Flower", flower.emoji, {flower.x, 95.0f}, flower.size, {0.0f, 0.0f});
    }
}

constexpr float kFirstCardX = -690.0f;
// Cards are 370 wide, so 420 leaves 50 between them. Four cards stand at -690, -270, 150 and 570,
// and the row reaches from -875 to 755.
constexpr float kCardSpacing = 420.0f;
constexpr Vec2 kCardSize{370.0f, 460.0f};

// Makes one menu card: a picture button whose icon carries the lock, plus a controller that
// reports and loads the game.
void AddGameButton(GameObject& canvas, const GameButton& game, float x) {
    GameObject& button = AddPictureButton(canvas, game.name, game.emoji, {x, -40.0f}, kCardSize,
                                          game.face, canvas, "LoadScene", std::string(game.scene));
    // The button's picture, with its lock icon as first child (hidden by the controller).
    GameObject& icon = RequireChild(button, "Icon");
    icon.GetComponent<engine::RectTransform>()->SetSizeDelta({310.0f, 310.0f});
    // The lock has to be child 0 of the icon, because LockedGameController::Start hides exactly
    // that child.
    AddEmoji(icon, "Lock", "\xF0\x9F\x94\x92", {100.0f, -100.0f}, 120.0f);
    auto& controller = button.AddComponent<LockedGameController>();
    controller.buttonImage = icon.GetComponent<engine::Image>();
    // The icon's own sprite is given as the play look, so the controller's start leaves the
    // picture as it is.
    controller.playButton = icon.GetComponent<engine::Image>()->sprite;
    controller.gameName = game.scene;
    // The bound message goes to the button's own controller, not to the canvas.
    auto* press = button.GetComponent<engine::Button>();
    // AddPictureButton has already bound the tap to the canvas; without the removal one tap would
    // send LoadScene to both objects.
    press->onClick.RemoveAllListeners();
    // Sent without an argument, as the controller takes the scene from gameName.
    press->onClick.AddListener(engine::Ref<GameObject>(button), "LoadScene");
    // The value depends on x, so the cards do not pulse alike: 1.3275 for the first card at -690
    // and 1.6425 for the last at 570.
    AddPulse(button, 1.5f + x / 4000.0f, 1.04f);
}

// What the splash shows; its pictures are painted ahead while the window opens.
constexpr float kSplashSunSize = 260.0f;
constexpr float kSplashRainbowSize = 300.0f;
constexpr float kSplashFriendSize = 340.0f;
constexpr float kSplashSpinnerSize = 140.0f;
// Friends stand 400 apart and are 340 in size, which leaves 60 between neighbours.
constexpr struct {
    const char* name;
    const char* emoji;
    float x;
} kSplashFriends[] = {{"House", kHouse, -600.0f},
                      {"Garden", kSunflower, -200.0f},
                      {"Baby", kBaby, 200.0f},
                      {"Fish", kFish, 600.0f}};

}  // namespace

// Must ask for the same emoji and sizes as BuildSplashScene, or the pictures painted here are of
// no use to it. An emoji added there needs a line here too.
void PaintSplashAhead() {
    PaintEmojiSpriteAhead(kSun, EmojiPixels(kSplashSunSize));
    PaintEmojiSpriteAhead(kRainbow, EmojiPixels(kSplashRainbowSize));
    for (const auto& helper : kSplashFriends) {
        PaintEmojiSpriteAhead(helper.emoji, EmojiPixels(kSplashFriendSize));
    }
    PaintEmojiSpriteAhead(kSparkles, EmojiPixels(kSplashSpinnerSize));
}

void BuildSplashScene(engine::Engine& engine) {
    GameObject& camera = BuildMainCamera(engine, palette::kSkyLight);
    camera.AddComponent<Splash>();
    camera.AddComponent<AnalyticsSendEvent>();
    EnsureHubSingletons(engine);

    GameObject& canvas = BuildTemplateCanvas(engine, {}, {});
    AddBackground(canvas, palette::kLemon, palette::kOrange);
    AddEmoji(canvas, "Sun", kSun, {190.0f, -170.0f}, kSplashSunSize, {0.0f, 1.0f});
    AddEmoji(canvas, "Rainbow", kRainbow, {-200.0f, -190.0f}, kSplashRainbowSize, {1.0f, 1.0f});
    GameObject& ribbon = engine::CreateUIObject(engine, "TitleRibbon", &canvas.transform());
    ribbon.GetComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 260.0f},
                                                      {1250.0f, 250.0f});
    auto& ribbonImage = ribbon.AddComponent<engine::Image>();
    ribbonImage.sprite = ButtonSprite(engine, palette::kButtonPurple);
    // Slicing stretches the middle of the sprite and keeps its corners in shape on this wide
    // ribbon.
    ribbonImage.type = engine::ImageType::Sliced;
    ribbonImage.raycastTarget = false;
    AddTitle(ribbon, "Title", "Little Helpers", {0.0f, 8.0f}, 150, palette::kTextLight);
    for (const auto& helper : kSplashFriends) {
        GameObject& holder =
            AddEmoji(canvas, helper.name, helper.emoji, {helper.x, -150.0f}, kSplashFriendSize);
        // Gives each friend its own pulse value, from 0.8 at x = -600 to 1.0 at x = 600.
        AddPulse(holder, 0.9f + helper.x / 6000.0f, 1.1f);
    }
    GameObject& spinner =
        AddEmoji(canvas, "Spinner", kSparkles, {0.0f, -420.0f}, kSplashSpinnerSize);
    spinner.AddComponent<Loading>();
}

void BuildMainScene(engine::Engine& engine) {
    GameObject& camera = BuildMainCamera(engine, palette::kSky);
    camera.AddComponent<AnalyticsSendEvent>();
    // The counter is told that the hub itself is not one of the mini games.
    camera.AddComponent<AnalyticsGameLaunchCounter>().isMiniGame = false;
    EnsureHubSingletons(engine);
    EnsureSoundManager(engine);

    GameObject& canvas = BuildTemplateCanvas(engine);
    AddSky(canvas);
    AddTitle(canvas, "Title", "Little Helpers", {0.0f, -130.0f}, 110, palette::kTextLight,
             {0.5f, 1.0f});
    // The cards leave the right edge to the advert column (and the corners to the banner and
    // icon), so no advert ever lies on a card.
    float x = kFirstCardX;
    // x moves on by one spacing per card, so a fifth entry would stand at 990, in the space kept
    // for adverts.
    for (const GameButton& game : kGameButtons) {
        AddGameButton(canvas, game, x);
        x += kCardSpacing;
    }
    AddPictureButton(canvas, "ButtonSettings", kSpeaker, {-130.0f, 120.0f}, {190.0f, 170.0f},
                     palette::kButtonPurple, canvas, "ShowPopUpMenu",
                     std::string("PopUps/PopUpSettings"), {1.0f, 0.0f});
    AddPictureButton(canvas, "ButtonRate", kStar, {130.0f, 120.0f}, {190.0f, 170.0f},
                     palette::kGold, canvas, "ShowPopUpMenu", std::string("PopUps/PopUpRate"),
                     {0.0f, 0.0f});

    // Centred 210 to the left of the settings button; both are 190 wide, so 20 remains between
    // them.
    GameObject& moreGames =
        AddPictureButton(canvas, "ButtonMoreGames", kGames, {-340.0f, 120.0f}, {190.0f, 170.0f},
                         palette::kButtonBlue, canvas, "ShowPopUpMenu",
                         std::string("PopUps/PopUpMoreGames"), {1.0f, 0.0f});
    canvas.AddComponent<MoreGamesButton>().button = &moreGames;

    // The three corner buttons send ShowPopUpMenu to the canvas, the same object these pop-ups are
    // built on.
    BuildMessagePopUp(canvas);
    BuildRatePopUp(canvas);
    BuildSoundSettingsPopUp(canvas);
    BuildMoreGamesPopUp(canvas);
    BuildBlockAll(canvas);
}

void BuildGameSplashScene(engine::Engine& engine) {
    GameObject& camera = BuildMainCamera(engine, palette::kWallPeach);
    camera.AddComponent<SplashScene>();
    camera.AddComponent<AnalyticsSendEvent>();
    EnsureHubSingletons(engine);
    EnsureSoundManager(engine);
    engine.CreateObject("GotoOtherGame").AddComponent<GotoOtherGame>();

    GameObject& canvas = BuildTemplateCanvas(engine);
    AddBackground(canvas, palette::kWallPeach, palette::kWallYellow);
    GameObject& house = AddEmoji(canvas, "House", kHouse, {0.0f, 120.0f}, 520.0f);
    AddPulse(house, 1.2f, 1.05f);
    AddEmoji(canvas, "Broom", kBroom, {330.0f, 20.0f}, 260.0f);
    AddEmoji(canvas, "Bubbles", kBubbles, {-330.0f, 60.0f}, 220.0f);

    GameObject& frame = engine::CreateUIObject(engine, "ProgressFrame", &canvas.transform());
    frame.GetComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -330.0f},
                                                     {1000.0f, 110.0f});
    auto& frameImage = frame.AddComponent<engine::Image>();
    frameImage.sprite = ProgressFrameSprite(engine);
    frameImage.raycastTarget = false;
    GameObject& bar = engine::CreateUIObject(engine, "ProgressBar", &frame.transform());
    // Centred in the 1000 by 110 frame, the bar leaves a border of 16 on every side.
    bar.GetComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                                                   {968.0f, 78.0f});
    auto& fill = bar.AddComponent<engine::Image>();
    fill.sprite = ProgressFillSprite(engine);
    // A filled image shows only the fillAmount share of its sprite: 0.25 would show 242 of the 968
    // units. It starts at 0, so the bar is empty until something raises the amount.
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    fill.raycastTarget = false;
    BuildBlockAll(canvas);
}
