/*
 * Builds the parts that aquarium scenes share, all in code and without a stored layout. A scene
 * first calls BuildAquariumCanvas, which makes sure the session objects exist before it creates
 * the canvas, then adds its own content, and last calls FinishAquariumCanvas for the pop-ups, the
 * transition screen and the blocker. Buttons carry only an operation name, an optional argument
 * and the object that receives it, so those strings must match the names given to objects and
 * operations elsewhere. The coin counter and the sounds depend on the session objects, which are
 * created once and then reused.
 */
#include "aquarium/scenes/aquarium_scene_kit.h"

#include "aquarium/anim_events.h"
#include "aquarium/aquarium_template.h"
#include "aquarium/global_variables.h"
#include "aquarium/menu_manager.h"
#include "aquarium/scenes/aquarium_art.h"
#include "aquarium/scenes/sounds.h"
#include "aquarium/sound_manager.h"
#include "aquarium/sound_settings.h"
#include "kit/analytics_game_launch_counter.h"
#include "kit/analytics_send_event.h"
#include "kit/scenes/scene_kit.h"
#include "kit/scenes/template_art.h"
#include "kit/scenes/template_builders.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/transform.h"
#include "platform/render/art_kit.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Aquarium {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace palette = engine::palette;

// Shared by both fades and by the LoadScene event, so the event stays on the last key of
// TransitionShow when this length changes.
constexpr float kTransitionSeconds = 0.45f;

// Creates one child with an AudioSource for each entry of kSoundSlots. Position i in
// manager.sources belongs to kSoundSlots[i], so the two must keep the same order and length. The
// slot name serves both as the child's name and as the key for its clip.
void AddSoundSlots(GameObject& managerObject, SoundManager& manager) {
    engine::Engine& engine = managerObject.engine();
    for (std::size_t i = 0; i < kSoundSlots.size(); ++i) {
        const SoundSlot& slot = kSoundSlots[i];
        GameObject& child = engine.CreateObject(slot.name, &managerObject.transform());
        auto& source = child.AddComponent<engine::AudioSource>();
        source.clip = AquariumClip(engine, slot.name);
        // Music loops, and so do effects marked stoppable; other effects play through once.
        source.loop = slot.kind == SoundKind::Music || slot.stoppable;
        source.volume = slot.kind == SoundKind::Music ? 0.45f : 0.9f;
        manager.sources[i] = &source;
    }
}

// TransitionHide is the default state, so a new scene starts covered and fades clear, and its last
// key switches Screen off. TransitionShow runs the other way: it switches Screen on at alpha 0,
// reaches full cover at 0.45 s and only then fires LoadScene, so the scene change happens behind
// an opaque picture.
engine::AnimatorControllerPtr TransitionController() {
    return engine::AnimatorController::Builder("AquariumTransition")
        .State("TransitionHide", kTransitionSeconds)
        .Child("Screen")
        .Active(0.0f, true)
        .Alpha(0.0f, 1.0f)
        .Alpha(kTransitionSeconds, 0.0f)
        .Active(kTransitionSeconds, false)
        .State("TransitionShow", kTransitionSeconds)
        .Child("Screen")
        .Active(0.0f, true)
        .Alpha(0.0f, 0.0f)
        .Alpha(kTransitionSeconds, 1.0f)
        .Self()
        .Event(kTransitionSeconds, "LoadScene")
        .Default("TransitionHide")
        .Build();
}

// Nests holder, AnimationHolder and Screen, each stretched to its parent. The animator sits on
// AnimationHolder and not on Screen, because its clips switch Screen on and off and address it as
// a child by that name.
void BuildTransitionScreen(GameObject& canvas) {
    engine::Engine& engine = canvas.engine();
    GameObject& holder =
        engine::CreateUIObject(engine, "TransitionScreenHolder", &canvas.transform());
    holder.GetComponent<engine::RectTransform>()->StretchToParent();
    GameObject& animated = engine::CreateUIObject(engine, "AnimationHolder", &holder.transform());
    animated.GetComponent<engine::RectTransform>()->StretchToParent();
    GameObject& screen = engine::CreateUIObject(engine, "Screen", &animated.transform());
    screen.GetComponent<engine::RectTransform>()->StretchToParent();
    auto& water = screen.AddComponent<engine::Image>();
    water.sprite = GradientSprite(engine, palette::kWaterLight, palette::kWaterDeep);
    // While it covers the screen it also keeps fingers off the scene that is leaving.
    water.raycastTarget = true;
    AddEmoji(screen, "Bubbles", glyph::kBubbles, {0.0f, 0.0f}, 320.0f);
    // Starts inactive; the first key of either state switches it on.
    screen.SetActive(false);
    animated.AddComponent<engine::Animator>(TransitionController());
    // Sits on the same object as the animator, whose LoadScene event is fired on that object
    // itself and not on Screen.
    animated.AddComponent<AnimEvents>();
}

// BuildPopUp has to run first, since the body and content looked up below are children it creates.
// The two toggles send their operations to the pop-up, which carries SoundSettings, while the
// close button sends its own to the canvas.
GameObject& BuildSettingsPopUp(GameObject& canvas) {
    const TemplateParts& parts = AquariumTemplateParts();
    GameObject& popUp =
        BuildPopUp(canvas, {.name = "PopUpSettings", .panel = palette::kWallBlue}, parts);
    popUp.AddComponent<SoundSettings>();
    GameObject& body = RequireChild(popUp, "AnimationHolder/Body");
    GameObject& content = RequireChild(body, "ContentHolder");
    const struct {
        const char* button;
        const char* mark;
        const char* emoji;
        const char* operation;
        float x;
        Color color;
    } toggles[] = {
        {"ButtonSound", "SoundOnOff", glyph::kSpeaker, "SoundOnOff", -220.0f, palette::kButtonBlue},
        {"ButtonMusic", "MusicOnOff", glyph::kMusic, "MusicOnOff", 220.0f, palette::kButtonOrange}};
    for (const auto& toggle : toggles) {
        GameObject& button =
            AddPictureButton(content, toggle.button, toggle.emoji, {toggle.x, 0.0f},
                             {300.0f, 280.0f}, toggle.color, popUp, toggle.operation);
        GameObject& mark = AddEmoji(button, toggle.mark, glyph::kCross, {75.0f, -60.0f}, 130.0f);
        // Disables just the Image, so the cross is hidden while its object stays active under the
        // button.
        mark.GetComponent<engine::Image>()->SetEnabled(false);
    }
    // The close button the back key presses.
    AddPictureButton(body, "ButtonExit", glyph::kCross, {-70.0f, -70.0f}, {150.0f, 150.0f},
                     palette::kButtonRed, canvas, "ClosePopUpMenu",
                     std::string("PopUps/PopUpSettings"), {1.0f, 1.0f});
    return popUp;
}

}  // namespace

void AddSceneAnalytics(GameObject& camera, bool isMode) {
    camera.AddComponent<AnalyticsSendEvent>();
    if (isMode) {
        camera.AddComponent<AnalyticsGameLaunchCounter>().isMiniGame = true;
    }
}

// The two objects are checked separately, so calling this again creates only what is absent. Sound
// slots are filled only along with a new manager, which keeps the sources from being added twice.
void EnsureAquariumSession(engine::Engine& engine) {
    if (GlobalVariables::Instance(engine) == nullptr) {
        engine.CreateObject("GlobalVariables").AddComponent<GlobalVariables>();
    }
    if (SoundManager::Instance(engine) == nullptr) {
        GameObject& object = engine.CreateObject("SoundManager");
        auto& manager = object.AddComponent<SoundManager>();
        AddSoundSlots(object, manager);
    }
}

// The session comes first because later builders read it, as AddCoinCounter does for the coins.
// The background is added before any scene content so that it lies behind it.
GameObject& BuildAquariumCanvas(engine::Engine& engine, bool background) {
    EnsureAquariumSession(engine);
    EnsureHubSingletons(engine);
    GameObject& canvas = BuildTemplateCanvas(engine, {}, AquariumTemplateParts());
    if (background) {
        AddBackground(canvas, palette::kWaterLight, palette::kWaterDeep);
    }
    return canvas;
}

// The canvas must carry a MenuManager, as one from BuildAquariumCanvas does. Pop-ups, transition
// screen and blocker are added in this order after the scene's content, so that they can cover it.
void FinishAquariumCanvas(GameObject& canvas, bool withSettings) {
    const TemplateParts& parts = AquariumTemplateParts();
    auto* manager = canvas.GetComponent<MenuManager>();
    if (withSettings) {
        manager->disabledObjects.push_back(engine::Ref<GameObject>(BuildSettingsPopUp(canvas)));
    }
    GameObject& message = BuildMessagePopUp(canvas, parts);
    manager->disabledObjects.push_back(engine::Ref<GameObject>(message));
    BuildTransitionScreen(canvas);
    BuildBlockAll(canvas);
}

// Needs the session, whose state supplies the number. The counter hangs from the top-right corner:
// its centre is 230 units in and the plate is 380 wide, which leaves a margin of 40 on the right.
GameObject& AddCoinCounter(GameObject& canvas) {
    engine::Engine& engine = canvas.engine();
    GameObject& coins = engine::CreateUIObject(engine, "Coins", &canvas.transform());
    coins.GetComponent<engine::RectTransform>()->Set({1.0f, 1.0f}, {0.5f, 0.5f}, {-230.0f, -100.0f},
                                                     {380.0f, 150.0f});
    auto& plate = coins.AddComponent<engine::Image>();
    plate.sprite = ButtonSprite(engine, palette::kButtonPurple);
    plate.type = engine::ImageType::Sliced;
    plate.raycastTarget = false;
    AddEmoji(coins, "Coin", glyph::kCoin, {-110.0f, 0.0f}, 110.0f);
    // Written once from the current coins; nothing here updates the text afterwards.
    GameObject& text = AddTitle(coins, "Text", std::to_string(GlobalVariables::State(engine).coins),
                                {60.0f, 0.0f}, 90, palette::kTextLight);
    text.GetComponent<engine::RectTransform>()->SetSizeDelta({220.0f, 140.0f});
    return coins;
}

// Every measure scales with size. For size 200 the plate is 200 by 124, the coin is 80 wide and
// centred at x -44, and the text has font size 68 in a 100 by 100 box centred at x 40, so both
// stay within the plate's width.
GameObject& AddCoinsNeededBadge(GameObject& lock, float size) {
    engine::Engine& engine = lock.engine();
    GameObject& badge = engine::CreateUIObject(engine, "CoinsNeeded", &lock.transform());
    badge.GetComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                                                     {size, size * 0.62f});
    auto& plate = badge.AddComponent<engine::Image>();
    plate.sprite = ButtonSprite(engine, palette::kButtonRed);
    plate.type = engine::ImageType::Sliced;
    plate.raycastTarget = false;
    AddEmoji(badge, "Coin", glyph::kCoin, {-size * 0.22f, 0.0f}, size * 0.4f);
    // Left empty, so the number has to be filled in before the badge is shown.
    GameObject& text = AddTitle(badge, "Text", "", {size * 0.2f, 0.0f},
                                static_cast<int>(size * 0.34f), palette::kTextLight);
    text.GetComponent<engine::RectTransform>()->SetSizeDelta({size * 0.5f, size * 0.5f});
    badge.SetActive(false);
    return badge;
}

GameObject& AddCornerButton(GameObject& canvas, const std::string& name, const std::string& emoji,
                            const std::string& operation, const std::string& arg) {
    GameObject& button =
        AddPictureButton(canvas, name, emoji, {140.0f, -130.0f}, {220.0f, 200.0f},
                         palette::kButtonOrange, canvas, operation, arg, {0.0f, 1.0f});
    AddPulse(button, 1.3f, 1.06f);
    return button;
}

// Adds a listener beside the button's own operation, so one click triggers both. Each call adds
// another listener, so call it once per button. An object without a Button is left unchanged.
void RequestInterstitialOnHome(GameObject& button, GameObject& canvas) {
    if (auto* clicks = button.GetComponent<engine::Button>()) {
        clicks->onClick.AddListener(engine::Ref<GameObject>(canvas), "ActionHomeClick");
    }
}

}  // namespace Aquarium
