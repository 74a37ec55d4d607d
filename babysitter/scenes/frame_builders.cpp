/*
 * Builds the parts that the baby game's scenes share, and from them the splash, transition, home
 * and placeholder minigame scenes. The splash, home and placeholder builders start with
 * BuildBabySceneBase, which gives them a camera and a canvas, then add their own pictures and
 * buttons and close with a block-all, the last two with a curtain as well. Scene logic sits on the
 * camera, and buttons reach it through a method name given as text. Animator clips find their
 * pictures by child name, so names in the controllers and in the builders have to change together.
 */
#include "babysitter/scenes/frame_builders.h"

#include <cmath>

#include "babysitter/animation_events.h"
#include "babysitter/baby/baby_controller.h"
#include "babysitter/baby/scenes/baby_art.h"
#include "babysitter/baby/scenes/baby_figure.h"
#include "babysitter/babysitter_template.h"
#include "babysitter/block_clicks.h"
#include "babysitter/escape_button_manager.h"
#include "babysitter/home_scene.h"
#include "babysitter/level_transition.h"
#include "babysitter/minigame_controller.h"
#include "babysitter/progress_bar.h"
#include "babysitter/scenes/sounds.h"
#include "babysitter/sound_manager.h"
#include "babysitter/splash_scene.h"
#include "babysitter/tutorial.h"
#include "kit/analytics_game_launch_counter.h"
#include "kit/play_area.h"
#include "kit/scenes/scene_kit.h"
#include "kit/scenes/template_builders.h"
#include "platform/anim/animation_looks.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/art_kit.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace BabySitter {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace palette = engine::palette;

constexpr const char* kHomeEmoji = "\xF0\x9F\x8F\xA0";          // 🏠
constexpr const char* kNextEmoji = "\xE2\x96\xB6\xEF\xB8\x8F";  // ▶️
constexpr const char* kHandEmoji = "\xF0\x9F\x91\x86";          // 👆
constexpr const char* kSoundOnEmoji = "\xF0\x9F\x94\x8A";       // 🔊
constexpr const char* kSoundOffEmoji = "\xF0\x9F\x94\x87";      // 🔇

// The second argument to Set stays at the centre, so position places the middle of the object
// relative to the anchor. The progress bar's anchor {0.5, 1} with y -90 puts its middle 90 units
// below the top edge of the canvas.
GameObject& Place(GameObject& parent, const std::string& name, Vec2 position, Vec2 size,
                  Vec2 anchor = {0.5f, 0.5f}) {
    GameObject& object = engine::CreateUIObject(parent.engine(), name, &parent.transform());
    object.GetComponent<engine::RectTransform>()->Set(anchor, {0.5f, 0.5f}, position, size);
    return object;
}

engine::Image& Picture(GameObject& object, engine::SpritePtr sprite) {
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = std::move(sprite);
    // Decoration must not catch taps meant for a button beneath it. A picture that is itself
    // tapped has to switch this back on, as the task button does.
    image.raycastTarget = false;
    return image;
}

// The bClose flag drives the curtain: clearing it opens, setting it closes. Open and Close run
// once and hand over to looping rest states that hold the halves in place.
engine::AnimatorControllerPtr CurtainController() {
    constexpr float kOpen = 0.9f;
    constexpr float kClose = 1.0f;
    // Each half is 980 wide, so centred at -470 the left one covers -960 to 20 and the right one
    // -20 to 960. The 40 units of overlap keep a gap from showing in the middle.
    constexpr Vec2 kLeftClosed{-470.0f, 0.0f};
    constexpr Vec2 kRightClosed{470.0f, 0.0f};
    // At -1460 the inner edge of the left half lies at -970, just outside the -960 edge of a 1920
    // wide screen.
    constexpr Vec2 kLeftOpen{-1460.0f, 0.0f};
    constexpr Vec2 kRightOpen{1460.0f, 0.0f};
    engine::AnimatorController::Builder b("Curtain");
    // Starting as true keeps a new curtain shut in DefaultClosed until other code clears the flag.
    b.Bool("bClose", true);
    b.State("DefaultClosed", 0.1f, true)
        .Child("Left")
        .Position(0.0f, kLeftClosed)
        .Child("Right")
        .Position(0.0f, kRightClosed);
    // The event sits on the last key, so whoever waits for it hears of it when the halves are
    // fully out of view.
    b.State("Open", kOpen)
        .Child("Left")
        .Position(0.0f, kLeftClosed)
        .Position(kOpen, kLeftOpen, engine::Ease::InQuad)
        .Child("Right")
        .Position(0.0f, kRightClosed)
        .Position(kOpen, kRightOpen, engine::Ease::InQuad)
        .Event(kOpen, "AnimEventShowSceneAnimFinished");
    b.State("Opened", 0.1f, true)
        .Child("Left")
        .Position(0.0f, kLeftOpen)
        .Child("Right")
        .Position(0.0f, kRightOpen);
    // The event sits at time 0, so it announces the closing before the halves have moved in.
    b.State("Close", kClose)
        .Event(0.0f, "AnimEventHideSceneAnimStarted")
        .Child("Left")
        .Position(0.0f, kLeftOpen)
        .Position(kClose, kLeftClosed, engine::Ease::OutBounce)
        .Child("Right")
        .Position(0.0f, kRightOpen)
        .Position(kClose, kRightClosed, engine::Ease::OutBounce);
    b.State("Closed", 0.1f, true)
        .Child("Left")
        .Position(0.0f, kLeftClosed)
        .Child("Right")
        .Position(0.0f, kRightClosed);
    b.Transition("DefaultClosed", "Open").IfNot("bClose");
    b.Transition("Open", "Opened").ExitTime(1.0f);
    // Open has no transition on bClose, so a close asked for during the opening waits until Opened
    // is reached, up to 0.9 s later.
    b.Transition("Opened", "Close").If("bClose");
    b.Transition("Close", "Closed").ExitTime(1.0f);
    // A closing can be called off halfway. Open begins with its keys at the shut position, so the
    // opening starts from there and not from where the halves had got to.
    b.Transition("Close", "Open").IfNot("bClose");
    b.Transition("Closed", "Open").IfNot("bClose");
    b.Default("DefaultClosed");
    return b.Build();
}

void BuildCurtain(engine::Engine& engine) {
    GameObject& canvas = engine::CreateUIObject(engine, "TransitionCanvas");
    auto& layer = canvas.AddComponent<engine::Canvas>();
    layer.sortingOrder = 90;
    canvas.AddComponent<engine::CanvasScaler>();
    GameObject& curtain = Place(canvas, kCurtainObject, {}, {1920.0f, 1080.0f});
    // Stretching takes the place of the 1920 x 1080 given above, so the curtain's root follows the
    // canvas size.
    curtain.GetComponent<engine::RectTransform>()->StretchToParent();
    Picture(Place(curtain, "Left", {-470.0f, 0.0f}, {980.0f, 1080.0f}),
            BabySprite(engine, "BabySitter/CurtainLeft"));
    Picture(Place(curtain, "Right", {470.0f, 0.0f}, {980.0f, 1080.0f}),
            BabySprite(engine, "BabySitter/CurtainRight"));
    auto& animator = curtain.AddComponent<engine::Animator>(CurtainController());
    // Shown again, the curtain goes on from where it was (open), so it can play its closing.
    animator.keepStateOnDisable = true;
    // Sits on the same object as the animator whose clips name the show and hide events.
    curtain.AddComponent<AnimationEvents>();
}

// No transition leads into Burst, so the code that shows the celebration has to play that state by
// name. It runs once for 1.6 s and falls back to Idle.
engine::AnimatorControllerPtr BurstController() {
    engine::AnimatorController::Builder b("Celebration");
    b.State("Idle", 0.1f, true);
    b.State("Burst", 1.6f);
    // Must match the ten Piece objects made in BuildCelebration, since the clip addresses them by
    // name.
    constexpr int kPieces = 10;
    for (int i = 0; i < kPieces; ++i) {
        // The pieces are spread evenly, 36 degrees apart, on an ellipse 620 wide and 380 high from
        // its centre. Piece 0 ends at (620, 0), piece 1 near (502, 223) and piece 5 at (-620, 0).
        // They arrive at 1.0 s, stay opaque until 1.1 s and have faded out by 1.6 s.
        const float angle = 6.2831853f * static_cast<float>(i) / kPieces;
        const Vec2 out{std::cos(angle) * 620.0f, std::sin(angle) * 380.0f};
        b.Child("Piece" + std::to_string(i))
            .Position(0.0f, {})
            .Position(1.0f, out, engine::Ease::OutQuad)
            .Scale(0.0f, 0.3f)
            .Scale(0.4f, 1.2f)
            .Scale(1.6f, 1.0f)
            .Alpha(0.0f, 1.0f)
            .Alpha(1.1f, 1.0f)
            .Alpha(1.6f, 0.0f);
    }
    b.Transition("Burst", "Idle").ExitTime(1.0f);
    b.Default("Idle");
    return b.Build();
}

// Two one-shot fades without transitions, so a state has to be played by name. The default
// HideTutorial starts at full alpha, but the pointer inside the holder is built inactive, so
// nothing shows during that first fade.
engine::AnimatorControllerPtr HolderController() {
    return engine::AnimatorController::Builder("HintHolder")
        .State("HideTutorial", 0.15f)
        .Alpha(0.0f, 1.0f)
        .Alpha(0.15f, 0.0f)
        .State("ShowTutorial", 0.15f)
        .Alpha(0.0f, 0.0f)
        .Alpha(0.15f, 1.0f)
        .Default("HideTutorial")
        .Build();
}

// The scale keys are on Hand and not on the pointer itself, which leaves the pointer's own
// transform free to be placed. pointerDown ends pressed at 0.8, while pointerTap dips and recovers
// within 0.5 s and then rests for the other half of its 1 s loop.
engine::AnimatorControllerPtr PointerController() {
    return engine::AnimatorController::Builder("HintPointer")
        .State("default", 0.1f)
        .Child("Hand")
        .Scale(0.0f, 1.0f)
        .State("pointerDown", 0.2f)
        .Child("Hand")
        .Scale(0.0f, 1.0f)
        .Scale(0.2f, 0.8f)
        .State("pointerTap", 1.0f, true)
        .Child("Hand")
        .Scale(0.0f, 1.0f)
        .Scale(0.25f, 0.8f)
        .Scale(0.5f, 1.0f)
        .Default("default")
        .Decorative()
        .Build();
}

engine::AnimatorControllerPtr NextPulse() {
    return engine::LoopController(engine::PulseState("Pulse", 0.9f, 1.12f));
}

}  // namespace

// Every scene base calls this, so a live manager is reused and a second set of sound sources is
// not created.
GameObject& EnsureBabySoundManager(engine::Engine& engine) {
    if (SoundManager* live = SoundManager::Instance(engine)) {
        return live->gameObject();
    }
    GameObject& object = engine.CreateObject("BabySitterSoundManager");
    auto& manager = object.AddComponent<SoundManager>();
    // Giving each slot its own child and source lets sounds overlap and keeps loop and volume
    // separate. The slot name is also the key, so a repeated name in the table would replace the
    // earlier source in the manager.
    for (const SoundSlotRow& row : SoundSlotTable()) {
        GameObject& slot = engine.CreateObject(row.slot, &object.transform());
        auto& source = slot.AddComponent<engine::AudioSource>();
        source.clip = engine::ClipLibrary::Of(engine).Get(ClipNameOf(row.slot));
        source.loop = row.loop;
        source.volume = row.volume;
        manager.slots[row.slot] = engine::Ref<engine::AudioSource>(source);
    }
    return object;
}

// Can be called for each scene, as a manager is created just when the search finds none.
void EnsureBabyEscapeButtonManager(engine::Engine& engine) {
    if (engine.FindObjectOfType<EscapeButtonManager>(true) == nullptr) {
        engine.CreateObject("BabySitterEscapeButtonManager").AddComponent<EscapeButtonManager>();
    }
}

BabySceneBase BuildBabySceneBase(engine::Engine& engine, const std::string& background) {
    GameObject& camera = BuildMainCamera(engine, palette::kWallPink);
    EnsureHubSingletons(engine);
    EnsureBabyEscapeButtonManager(engine);
    EnsureBabySoundManager(engine);
    EnsureLevelTransition(engine);
    GameObject& canvas = BuildTemplateCanvas(engine, {}, BabySitterTemplateParts());
    GameObject& back = engine::CreateUIObject(engine, "Background", &canvas.transform());
    back.GetComponent<engine::RectTransform>()->StretchToParent();
    Picture(back, BabySprite(engine, background));
    // The background is created after the template's own children and would be drawn over them, so
    // it is moved to the front of the sibling order, which is drawn first.
    back.transform().SetAsFirstSibling();
    camera.AddComponent<BlockClicks>();
    return {&camera, &canvas};
}

// Call this when the canvas is complete, as the home and placeholder builders do, so that the
// block-all comes after the pictures and buttons. The curtain has a canvas of its own with sorting
// order 90.
void FinishBabyScene(engine::Engine& engine, GameObject& canvas) {
    BuildBlockAll(canvas);
    BuildCurtain(engine);
}

// Fields a caller leaves out keep the defaults of CornerButtonDef: the home button, for one, gives
// neither an anchor nor a size.
GameObject& AddBabyButton(GameObject& canvas, GameObject& target, const CornerButtonDef& def,
                          Color face) {
    return AddPictureButton(canvas, def.name, def.emoji, def.position, def.size, face, target,
                            def.operation, def.arg, def.anchor);
}

ProgressBar& BuildProgressBar(GameObject& canvas) {
    engine::Engine& engine = canvas.engine();
    GameObject& frame = Place(canvas, "ProgressBar", {0.0f, -90.0f}, {700.0f, 70.0f}, {0.5f, 1.0f});
    Picture(frame, BabySprite(engine, "BabySitter/ProgressFrame"));
    // The fill is 680 x 52 inside a 700 x 70 frame, leaving a border of 10 units at the sides and
    // 9 above and below.
    GameObject& fill = Place(frame, "Fill", {}, {680.0f, 52.0f});
    engine::Image& image = Picture(fill, BabySprite(engine, "BabySitter/ProgressFill"));
    // A filled image shows a part of the sprite according to its fill amount, so the bar grows
    // without the picture being squeezed.
    image.type = engine::ImageType::Filled;
    image.fillMethod = engine::FillMethod::Horizontal;
    // The child watches the bar fill up to the heart: no advert over either.
    AddEmoji(frame, "Heart", "\xF0\x9F\x92\x96", {380.0f, 0.0f}, 110.0f).AddComponent<PlayArea>();
    // The frame ends 350 units right of its middle while the heart reaches from 325 to 435, so one
    // play area would not cover both.
    frame.AddComponent<PlayArea>();
    auto& bar = frame.AddComponent<ProgressBar>();
    // Without this reference the bar has no image to change and Fill reports 0.
    bar.ProgressBarFill = engine::Ref<engine::Image>(image);
    return bar;
}

GameObject& BuildCelebration(GameObject& canvas) {
    engine::Engine& engine = canvas.engine();
    GameObject& burst = Place(canvas, "psLevelCompleted", {0.0f, 60.0f}, {200.0f, 200.0f});
    const char* pieces[] = {"\xE2\xAD\x90", "\xF0\x9F\x92\x96", "\xF0\x9F\x8C\x9F",
                            "\xF0\x9F\x8E\x88", "\xE2\x9C\xA8"};
    // Five pictures serve ten pieces, so pieces 0 and 5 look alike. They fly out in opposite
    // directions, which keeps twins apart.
    for (int i = 0; i < 10; ++i) {
        GameObject& piece = Place(burst, "Piece" + std::to_string(i), {}, {130.0f, 130.0f});
        Picture(piece, BabyEmoji(engine, pieces[i % 5], 128));
    }
    burst.AddComponent<engine::Animator>(BurstController());
    // Built hidden: the object has to be made active before its Burst state can be seen.
    burst.SetActive(false);
    return burst;
}

// The holder fades the whole hint while the pointer inside it carries the hand and its tap
// movement, so the two animators work independently. The Tutorial component goes on the owner, not
// on the holder, and receives both.
Tutorial& BuildHintPointer(GameObject& canvas, GameObject& owner) {
    GameObject& holder = Place(canvas, "TutorialHolder", {}, {1920.0f, 1080.0f});
    holder.GetComponent<engine::RectTransform>()->StretchToParent();
    auto& group = holder.AddComponent<engine::CanvasGroup>();
    // The holder covers the whole canvas and is added late, so it would otherwise swallow the taps
    // for the buttons below.
    group.blocksRaycasts = false;
    group.alpha = 0.0f;
    auto& holderAnim = holder.AddComponent<engine::Animator>(HolderController());
    GameObject& pointer = Place(holder, "Pointer", {}, {160.0f, 160.0f});
    GameObject& hand = Place(pointer, "Hand", {30.0f, -70.0f}, {160.0f, 160.0f});
    Picture(hand, BabyEmoji(canvas.engine(), kHandEmoji, 160));
    auto& pointerAnim = pointer.AddComponent<engine::Animator>(PointerController());
    // The pointer stays inactive until a hint needs it.
    pointer.SetActive(false);
    auto& hints = owner.AddComponent<Tutorial>();
    hints.animTutorial = engine::Ref<engine::Animator>(pointerAnim);
    hints.animTutorialHolder = engine::Ref<engine::Animator>(holderAnim);
    return hints;
}

void BuildBabySitterSplashScene(engine::Engine& engine) {
    BabySceneBase base = BuildBabySceneBase(engine, "BabySitter/Nursery");
    GameObject& canvas = *base.canvas;
    BabyFigureDef figure{.position = {0.0f, 40.0f}, .scale = 0.95f, .baby = 0, .minigame = 1};
    BuildBabyFigure(canvas, figure).BabyIdle();
    AddEmoji(canvas, "Bear", "\xF0\x9F\xA7\xB8", {-560.0f, -160.0f}, 260.0f);
    AddEmoji(canvas, "Bottle", "\xF0\x9F\x8D\xBC", {560.0f, -160.0f}, 240.0f);
    GameObject& frame =
        Place(canvas, "ProgressBarFrame", {0.0f, 110.0f}, {900.0f, 80.0f}, {0.5f, 0.0f});
    Picture(frame, BabySprite(engine, "BabySitter/ProgressFrame"));
    // Here the object called ProgressBar is the filled image itself and carries no ProgressBar
    // component. SplashScene is given no reference to it, so keep the name when changing the
    // layout.
    GameObject& bar = Place(frame, "ProgressBar", {}, {870.0f, 58.0f});
    engine::Image& fill = Picture(bar, BabySprite(engine, "BabySitter/ProgressFill"));
    fill.type = engine::ImageType::Filled;
    // Empties the bar at build time, so a full one does not flash up before loading begins.
    fill.fillAmount = 0.0f;
    base.camera->AddComponent<SplashScene>();
    BuildBlockAll(canvas);
}

// Skips the scene base: there is no template canvas or background, just a camera, the curtain,
// which starts shut, and the LevelTransition object.
void BuildBabySitterTransitionScene(engine::Engine& engine) {
    BuildMainCamera(engine, Color::Hex(0xD7263D));
    BuildCurtain(engine);
    engine.CreateObject("LevelTransition").AddComponent<LevelTransition>();
}

void BuildBabySitterHomeScene(engine::Engine& engine) {
    BabySceneBase base = BuildBabySceneBase(engine, "BabySitter/Nursery");
    GameObject& canvas = *base.canvas;
    GameObject& camera = *base.camera;
    // HomeScene goes on the camera because the buttons below name the camera as the target of
    // their operations.
    auto& home = camera.AddComponent<HomeScene>();
    home.baby = engine::Ref<BabyController>(
        BuildBabyFigure(canvas, {.position = {-380.0f, 20.0f}, .scale = 0.9f, .baby = 1}));
    GameObject& play = AddBabyButton(canvas, camera,
                                     {.name = "ButtonPlay",
                                      .emoji = kNextEmoji,
                                      .position = {420.0f, 40.0f},
                                      .anchor = {0.5f, 0.5f},
                                      .size = {340.0f, 300.0f},
                                      .operation = "ButtonPlayClicked"},
                                     palette::kButtonGreen);
    AddPulse(play, 1.1f, 1.08f);
    GameObject& sound = AddBabyButton(canvas, camera,
                                      {.name = "ButtonSound",
                                       .emoji = kSoundOnEmoji,
                                       .position = {-140.0f, -130.0f},
                                       .anchor = {1.0f, 1.0f},
                                       .operation = "ButtonSoundClicked"},
                                      palette::kButtonBlue);
    // The button's Icon child is handed over so that its picture can be swapped between the two
    // sprites prepared below.
    home.soundIcon =
        engine::Ref<engine::Image>(RequireChild(sound, "Icon").GetComponent<engine::Image>());
    home.soundOnSprite = BabyEmoji(engine, kSoundOnEmoji, 256);
    home.soundOffSprite = BabyEmoji(engine, kSoundOffEmoji, 256);
    // The pop-up manager offers the rate pop-up on this screen, the grown-ups' one.
    BuildRatePopUp(canvas, BabySitterTemplateParts());
    FinishBabyScene(engine, canvas);
}

// Stands in for a minigame with a single task button and three identical steps. The number picks
// the icon, so minigame 4 needs a sprite called BabySitter/Icons/4, and it is passed on to the
// controller and the baby figure.
void BuildMinigamePlaceholder(engine::Engine& engine, int minigame) {
    BabySceneBase base = BuildBabySceneBase(engine, "BabySitter/Nursery");
    GameObject& canvas = *base.canvas;
    GameObject& camera = *base.camera;
    camera.AddComponent<AnalyticsGameLaunchCounter>().isMiniGame = true;
    auto& controller = camera.AddComponent<MinigameController>();
    controller.minigame = minigame;
    // Goes with the three hints and the three pairs of positions set further down, so change these
    // counts together.
    controller.stepCount = 3;
    Picture(Place(canvas, "Rug", {-200.0f, 120.0f}, {1300.0f, 230.0f}, {0.5f, 0.0f}),
            BabySprite(engine, "BabySitter/Rug"));
    controller.babyC = engine::Ref<BabyController>(BuildBabyFigure(
        canvas, {.position = {-260.0f, -30.0f}, .scale = 0.95f, .minigame = minigame}));

    // The task: one big button with the minigame's picture, tapped once per step.
    GameObject& task = Place(canvas, "ButtonTask", {520.0f, -20.0f}, {380.0f, 380.0f});
    engine::Image& face =
        Picture(task, BabySprite(engine, "BabySitter/Icons/" + std::to_string(minigame)));
    // Picture switched this off, and without it the button would get no taps.
    face.raycastTarget = true;
    // The method is looked up by its name on the camera, where the controller was added, so
    // renaming CompletedAction means changing this text too.
    task.AddComponent<engine::Button>().onClick.AddListener(engine::Ref<GameObject>(camera),
                                                            "CompletedAction");
    AddPulse(task, 1.0f, 1.07f);

    controller.progressBar = engine::Ref<ProgressBar>(BuildProgressBar(canvas));
    controller.ButtonHome =
        engine::Ref<GameObject>(AddBabyButton(canvas, camera,
                                              {.name = "ButtonHome",
                                               .emoji = kHomeEmoji,
                                               .position = {140.0f, -130.0f},
                                               .operation = "ButtonHomeClicked"},
                                              palette::kButtonOrange));
    GameObject& next = AddBabyButton(canvas, camera,
                                     {.name = "ButtonNext",
                                      .emoji = kNextEmoji,
                                      .position = {-200.0f, 190.0f},
                                      .anchor = {1.0f, 0.0f},
                                      .size = {300.0f, 280.0f},
                                      .operation = "ButtonNextClicked"},
                                     palette::kButtonGreen);
    next.AddComponent<engine::Animator>(NextPulse());
    controller.ButtonNext = engine::Ref<GameObject>(next);
    controller.psLevelCompleted = engine::Ref<GameObject>(BuildCelebration(canvas));

    Tutorial& hints = BuildHintPointer(canvas, camera);
    // One tap hint for each step, matched by index with the start and end positions added below.
    hints.hints.assign(3, Hint{HintKind::Tap, 1.5f, {}});
    for (int step = 0; step < 3; ++step) {
        // A tap does not travel, so start and end are the same task button.
        hints.tutStartPos.emplace_back(task);
        hints.tutEndPos.emplace_back(task);
    }
    FinishBabyScene(engine, canvas);
}

}  // namespace BabySitter
