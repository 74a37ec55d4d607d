/*
 * Builds the night bedroom and wires it to Minigame7. The picture functions draw the art, the
 * controller functions define the clips, and BuildMinigame7Scene places the objects and hands
 * references to the controller. Names tie the parts together: clip states, clip events,
 * gamePhaseState strings and child names are used again by the code that plays the round, so a
 * change here needs the same change there. Items of later steps start disabled or hidden, and the
 * controller's routines bring them in.
 */
#include "babysitter/mosquitoes/scenes/minigame7_scene.h"

#include <string>

#include "babysitter/animation_events.h"
#include "babysitter/baby/baby_controller.h"
#include "babysitter/baby/scenes/baby_art.h"
#include "babysitter/baby/scenes/baby_figure.h"
#include "babysitter/items/item_action.h"
#include "babysitter/mosquitoes/graphic_ignore_raycast.h"
#include "babysitter/mosquitoes/minigame7.h"
#include "babysitter/mosquitoes/mosquito_move.h"
#include "babysitter/mosquitoes/muhotepaljka.h"
#include "babysitter/scenes/frame_builders.h"
#include "babysitter/scenes/minigame_scene_kit.h"
#include "babysitter/scenes/sounds.h"
#include "babysitter/tutorial.h"
#include "kit/analytics_game_launch_counter.h"
#include "kit/scenes/scene_kit.h"
#include "kit/scenes/template_builders.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider2d.h"
#include "platform/render/picture_ops.h"
#include "platform/render/scenery.h"
#include "platform/ui/image.h"

namespace BabySitter {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace palette = engine::palette;

constexpr const char* kMosquitoEmoji = "\xF0\x9F\xA6\x9F";  // 🦟
constexpr const char* kLotionEmoji = "\xF0\x9F\xA7\xB4";    // 🧴
constexpr const char* kMoonEmoji = "\xF0\x9F\x8C\x99";      // 🌙
constexpr const char* kSleepEmoji = "\xF0\x9F\x92\xA4";     // 💤
constexpr Vec2 kWindow{520.0f, 170.0f};
// The baby lies to the left and the mosquitoes fly over the right of the room, so a swat meant
// for a mosquito never comes down on the baby.
constexpr Vec2 kBaby{-430.0f, -90.0f};
// The baby's guard rectangle ends at x = -430 + 230 = -200 and the flight points begin at x = 40,
// which leaves 240 units between them.
constexpr Vec2 kFlightTopLeft{40.0f, 380.0f};
constexpr Vec2 kFlightBottomRight{760.0f, -180.0f};
// A finger-sized mosquito: the swat reaches it anywhere within this radius plus the swatter's
// own testDistance.
constexpr float kMosquitoReach = 75.0f;
constexpr int kMosquitoWiggles = 6;

engine::ShapeStyle Filled(Color fill, float outlineWidth = 0.0f, Color outline = Color::White()) {
    engine::ShapeStyle style;
    style.fill = fill;
    style.outlineWidth = outlineWidth;
    style.outline = outline;
    return style;
}

engine::Picture BedroomPicture() {
    engine::Picture wall = engine::Wallpaper(1920, 1080,
                                             {.pattern = engine::WallpaperPattern::kDots,
                                              .base = Color::Hex(0x2E3A6B),
                                              .accent = Color::Hex(0x3C4A80),
                                              .spacing = 80});
    // The floor is 300 high and starts at 780, so it ends exactly at the wall's lower edge, 780 +
    // 300 = 1080.
    engine::DrawOver(wall, engine::Wood(1920, 300, 4, {.color = palette::kWoodDark, .planks = 3}),
                     0, 780);
    return wall;
}

engine::Picture WindowPicture() {
    engine::RoundedRectStyle pane;
    pane.width = 460;
    pane.height = 400;
    pane.radius = 20;
    pane.fill = Color::Hex(0x101A3F);
    pane.fillBottom = Color::Hex(0x23306A);
    pane.outlineWidth = 16;
    pane.outline = palette::kWoodLight;
    return engine::RoundedRect(pane);
}

engine::Picture CurtainPicture() {
    engine::RoundedRectStyle cloth;
    cloth.width = 240;
    cloth.height = 460;
    cloth.radius = 30;
    cloth.fill = palette::kLilac;
    cloth.fillBottom = palette::kButtonPurple;
    cloth.outlineWidth = 6;
    cloth.outline = Color::White();
    return engine::RoundedRect(cloth);
}

// The baby's bed: a wooden frame with rounded posts, a white mattress and a quilted blue cover.
engine::Picture BedPicture() {
    engine::Picture bed(820, 200);
    engine::RoundedRectStyle frame;
    frame.width = 820;
    frame.height = 120;
    frame.radius = 30;
    frame.fill = palette::kWoodLight;
    frame.fillBottom = palette::kWoodDark;
    frame.outlineWidth = 6;
    frame.outline = palette::kWoodDark;
    frame.shadow = engine::ShadowStyle{};
    // Parts are drawn from back to front. The frame covers y from 72 to 192, which leaves 8 pixels
    // below it for its shadow.
    engine::DrawOver(bed, engine::RoundedRect(frame), 0, 72);
    engine::RoundedRectStyle mattress;
    mattress.width = 740;
    mattress.height = 60;
    mattress.radius = 26;
    mattress.fill = Color::White();
    mattress.fillBottom = Color::Hex(0xDDE4F2);
    mattress.outlineWidth = 4;
    mattress.outline = Color::Hex(0xC3CCE0);
    engine::DrawOver(bed, engine::RoundedRect(mattress), 40, 36);
    engine::RoundedRectStyle cover;
    cover.width = 520;
    cover.height = 70;
    cover.radius = 30;
    cover.fill = Color::Hex(0x8FC8FF);
    cover.fillBottom = Color::Hex(0x4A8FE0);
    cover.outlineWidth = 5;
    cover.outline = Color::White();
    engine::DrawOver(bed, engine::RoundedRect(cover), 250, 40);
    // Eight stars, at x = 290, 350 and so on to 710; the last ends at 740, inside the cover, which
    // reaches 770.
    for (int x = 290; x < 740; x += 60) {
        engine::DrawOver(bed, engine::Star(30, Filled(palette::kLemon)), x, 60);
    }
    // The posts stand at both ends, the right one from 780 to 820, and are drawn after the frame
    // to cover its corners. The mattress fits between them, from 40 to 780.
    for (const int x : {0, 780}) {
        engine::RoundedRectStyle post;
        post.width = 40;
        post.height = 200;
        post.radius = 20;
        post.fill = palette::kWood;
        post.fillBottom = palette::kWoodDark;
        post.outlineWidth = 5;
        post.outline = palette::kWoodDark;
        engine::DrawOver(bed, engine::RoundedRect(post), x, 0);
    }
    engine::DrawOver(bed, engine::Ellipse(600, 16, Filled(Color::White().WithAlpha(0.3f))), 110,
                     86);
    return bed;
}

engine::Picture SwatterPicture() {
    engine::Picture swatter(170, 300);
    engine::RoundedRectStyle handle;
    handle.width = 30;
    handle.height = 170;
    handle.radius = 12;
    handle.fill = palette::kButtonOrange;
    engine::DrawOver(swatter, engine::RoundedRect(handle), 70, 130);
    engine::RoundedRectStyle net;
    net.width = 170;
    net.height = 150;
    net.radius = 30;
    net.fill = palette::kButtonGreen.WithAlpha(0.85f);
    net.outlineWidth = 8;
    net.outline = palette::kGrassDark;
    engine::DrawOver(swatter, engine::RoundedRect(net), 0, 0);
    return swatter;
}

engine::Picture SplatPicture() {
    return engine::Blob(110, 90, 7, Filled(Color::Hex(0x3D2C4F, 0.8f)), 0.3f);
}

engine::Picture BitePicture() {
    return engine::Circle(50, Filled(palette::kButtonRed, 6.0f, palette::kPink));
}

engine::Picture CreamPicture() {
    return engine::Blob(90, 80, 3, Filled(Color::White(), 4.0f, palette::kCream), 0.2f);
}

engine::Picture RubAreaPicture() {
    // Mostly transparent, so the baby and the cream stay visible under the area to be rubbed.
    return engine::Ellipse(420, 360, Filled(palette::kCream.WithAlpha(0.35f)));
}

engine::AnimatorControllerPtr SwatterController() {
    engine::AnimatorController::Builder b("Swatter");
    b.State("Idle", 0.1f, true).Rotation(0.0f, 0.0f).Scale(0.0f, 1.0f);
    // The event at the clip's end is what calls AnimSmackEnd, the one place that clears
    // bAnimation; without it the swatter would take a single tap.
    b.State("Smack", Muhotepaljka::kSwingSeconds)
        .Rotation(0.0f, -25.0f)
        .Rotation(Muhotepaljka::kSwingSeconds, 0.0f, engine::Ease::OutQuad)
        .Scale(0.0f, 1.15f)
        .Scale(Muhotepaljka::kSwingSeconds, 0.9f)
        .Event(Muhotepaljka::kSwingSeconds, "AnimSmackEnd");
    // Fades only the picture child, in 0.5 s, within the second that AllSwatted waits before it
    // destroys the swatter.
    b.State("completed", 0.5f).Child("Picture").Alpha(0.0f, 1.0f).Alpha(0.5f, 0.0f);
    b.Transition("Smack", "Idle").ExitTime(1.0f);
    b.Default("Idle");
    return b.Build();
}

// Six little flight wiggles; each ends by asking for the next one ("moveAnimNo").
engine::AnimatorControllerPtr MosquitoFlightController() {
    engine::AnimatorController::Builder b("MosquitoFlight");
    b.Int("moveAnimNo", 1);
    for (int wiggle = 1; wiggle <= kMosquitoWiggles; ++wiggle) {
        // Higher numbers are slower and rise further: the first lasts 0.5 s and lifts by 4, the
        // sixth lasts 1 s and lifts by 24. Odd ones sway to -12 degrees, even ones to 12.
        const float length = 0.4f + 0.1f * static_cast<float>(wiggle);
        const float sway = wiggle % 2 == 0 ? 12.0f : -12.0f;
        const std::string name = "Fly" + std::to_string(wiggle);
        b.State(name, length, true)
            .Rotation(0.0f, 0.0f)
            .Rotation(length * 0.5f, sway, engine::Ease::InOutQuad)
            .Rotation(length, 0.0f, engine::Ease::InOutQuad)
            .Position(0.0f, {0.0f, 0.0f})
            .Position(length * 0.5f, {0.0f, 4.0f * static_cast<float>(wiggle)})
            .Position(length, {0.0f, 0.0f})
            .Event(length * 0.98f, "MosquitoAnimEnd");
        // Entered from whichever wiggle is running once moveAnimNo equals this number, with a 0.1
        // s blend.
        b.AnyState(name).Equals("moveAnimNo", static_cast<float>(wiggle)).Duration(0.1f);
    }
    b.Default("Fly1");
    return b.Build();
}

engine::AnimatorControllerPtr TubeController() {
    engine::AnimatorController::Builder b("CreamTube");
    // Scale 0 keeps the tube out of sight while its object is active, until AllSwatted plays
    // "show".
    b.State("hidden", 0.1f).Scale(0.0f, 0.0f);
    b.State("show", 0.4f).Scale(0.0f, 0.0f).Scale(0.4f, 1.0f, engine::Ease::OutBack);
    b.State("insert", 0.4f).Scale(0.0f, 1.0f).Scale(0.2f, 0.85f).Scale(0.4f, 1.0f);
    b.State("hide", 0.4f).Scale(0.0f, 1.0f).Scale(0.4f, 0.0f);
    b.Default("hidden");
    return b.Build();
}

engine::AnimatorControllerPtr CurtainsController() {
    engine::AnimatorController::Builder b("Curtains");
    b.Trigger("tClose");
    b.State("Open", 0.1f, true)
        .Child("Curtains1")
        .Position(0.0f, {-300.0f, 0.0f})
        .Child("Curtains2")
        .Position(0.0f, {300.0f, 0.0f});
    // Closed, the left half spans -115 - 120 = -235 to 5 and the right one -5 to 235, so they
    // overlap by 10 in the middle and cover the window's -230 to 230. The start at 300 matches
    // Open and the placement in BuildCurtains, so nothing jumps.
    b.State("Close", 0.8f)
        .Child("Curtains1")
        .Position(0.0f, {-300.0f, 0.0f})
        .Position(0.8f, {-115.0f, 0.0f}, engine::Ease::OutQuad)
        .Child("Curtains2")
        .Position(0.0f, {300.0f, 0.0f})
        .Position(0.8f, {115.0f, 0.0f}, engine::Ease::OutQuad);
    b.Transition("Open", "Close").If("tClose");
    b.Default("Open");
    return b.Build();
}

void RegisterMosquito(engine::Engine& engine) {
    // Templates belong to the engine, so building the scene again finds this one already there and
    // leaves it.
    if (engine.templates().Has(kMosquitoTemplate)) {
        return;
    }
    engine.templates().Register(kMosquitoTemplate, [](GameObject& root) {
        engine::Engine& e = root.engine();
        // Must be added before Squashed: Smack hides child 0 and shows child 1.
        GameObject& flying = PlaceObject(root, "Flying", {}, {130.0f, 130.0f});
        ShowPicture(flying, BabyEmoji(e, kMosquitoEmoji, 128));
        // The animator sits on the child, so its small offsets add to the path MosquitoMove gives
        // the root instead of overwriting it.
        flying.AddComponent<engine::Animator>(MosquitoFlightController());
        flying.AddComponent<AnimationEvents>();
        // The layer, the collider and MosquitoMove share the root, since the swatter finds
        // colliders on this layer and sends "Smack" to the object that holds the collider.
        root.SetLayer(e.layers().Ensure(Muhotepaljka::kSwatLayer));
        root.AddComponent<engine::CircleCollider2D>().radius = kMosquitoReach;
        GameObject& squashed = PlaceObject(root, "Squashed", {}, {110.0f, 90.0f});
        ShowPicture(squashed, SceneSprite(e, "BabySitter/MosquitoSplat", SplatPicture));
        squashed.SetActive(false);
        auto& buzz = root.AddComponent<engine::AudioSource>();
        buzz.clip = engine::ClipLibrary::Of(e).Get(ClipNameOf("MosquitoBuzz"));
        buzz.loop = true;
        buzz.volume = 0.5f;
        root.AddComponent<MosquitoMove>().mosquitoSound = engine::Ref<engine::AudioSource>(buzz);
    });
}

void BuildBites(GameObject& canvas, Minigame7& controller) {
    engine::Engine& engine = canvas.engine();
    // Group centres are taken from the baby's position: the head group lies at (-430, 80) and the
    // body group at (-430, -240). Each bite is then placed relative to its group.
    const struct {
        const char* holder;
        Vec2 centre;
        Vec2 spots[2];
    } groups[] = {
        {"SpotsHolderHead", {kBaby.x, kBaby.y + 170.0f}, {{-60.0f, 20.0f}, {70.0f, -30.0f}}},
        {"SpotsHolderBody", {kBaby.x, kBaby.y - 150.0f}, {{-50.0f, 0.0f}, {60.0f, 30.0f}}}};
    // The character at index 11, right after "SpotsHolder", is 'H' or 'B' and picks the controller
    // field below, so renaming a holder can send it to the wrong field.
    for (const auto& group : groups) {
        GameObject& holder = PlaceObject(canvas, group.holder, group.centre, {10.0f, 10.0f});
        for (int s = 0; s < 2; ++s) {
            GameObject& bite =
                PlaceObject(holder, "Bite" + std::to_string(s + 1), group.spots[s], {50.0f, 50.0f});
            ShowPicture(bite, SceneSprite(engine, "BabySitter/Bite", BitePicture));
            // ShowCreamSpots takes the first child of each bite as its cream, so nothing may be
            // added to the bite before it.
            GameObject& cream = PlaceObject(bite, "Cream", {}, {90.0f, 80.0f});
            ShowPicture(cream, SceneSprite(engine, "BabySitter/CreamDab", CreamPicture));
            cream.SetActive(false);
        }
        (group.holder[11] == 'H' ? controller.SpotsHolderHead : controller.SpotsHolderBody) =
            engine::Ref<GameObject>(holder);
    }
}

GameObject& BuildCurtains(GameObject& canvas, Minigame7& controller) {
    engine::Engine& engine = canvas.engine();
    ShowPicture(PlaceObject(canvas, "Window", kWindow, {460.0f, 400.0f}),
                SceneSprite(engine, "BabySitter/NightWindow", WindowPicture));
    AddEmoji(canvas, "Moon", kMoonEmoji, kWindow + Vec2{60.0f, 60.0f}, 150.0f);
    GameObject& curtains = PlaceObject(canvas, "Curtains", kWindow, {10.0f, 10.0f});
    for (int side = 1; side <= 2; ++side) {
        GameObject& half = PlaceObject(curtains, "Curtains" + std::to_string(side),
                                       {side == 1 ? -300.0f : 300.0f, 0.0f}, {240.0f, 460.0f});
        ShowPicture(half, SceneSprite(engine, "BabySitter/NightCurtain", CurtainPicture), true);
        // Lets taps through from the start. Otherwise the curtains could be closed during the
        // cream steps, when phase is already 1.
        half.AddComponent<GraphicIgnoreRaycast>();
        (side == 1 ? controller.Curtains1 : controller.Curtains2) = engine::Ref<GameObject>(half);
    }
    curtains.AddComponent<engine::Animator>(CurtainsController());
    // One item on the parent serves both halves; CurtainsClosed finds it again through Curtains1's
    // parent.
    auto& item = curtains.AddComponent<ItemAction>();
    item.gamePhaseState = "Curtains";
    item.bClickForAction = true;
    return curtains;
}

// The swatter's touch area over the whole room (destroyed with the swatter once every mosquito is
// swatted), the baby's rectangle where taps never swing, and the swatter picture
// that flies to each tap; returns the picture.
GameObject& BuildSwatter(GameObject& canvas, Minigame7& controller) {
    engine::Engine& engine = canvas.engine();
    GameObject& area = PlaceObject(canvas, "SwatterArea", {}, {1920.0f, 1080.0f});
    // An image with no sprite and alpha 0: there is nothing to see, but it takes the touches for
    // the whole room.
    engine::Image& touch = ShowPicture(area, nullptr, true);
    touch.color = Color::White().WithAlpha(0.0f);
    auto& swat = area.AddComponent<Muhotepaljka>();
    // Centred at (-430, -130), it covers x from -660 to -200 and y from -490 to 230. It has no
    // picture, as OnTheBaby uses only its rectangle.
    swat.babyGuard = engine::Ref<GameObject>(
        PlaceObject(area, "BabyGuard", kBaby + Vec2{0.0f, -40.0f}, {460.0f, 720.0f}));
    GameObject& swatter = PlaceObject(area, "Swatter", {700.0f, -220.0f}, {170.0f, 150.0f});
    // The net is the upper 150 of the 300 high picture. Shifting the picture down by 75 puts the
    // net's centre on the swatter's origin, and that is the striking point here, as no TestPoint
    // is set.
    ShowPicture(PlaceObject(swatter, "Picture", {0.0f, -75.0f}, {170.0f, 300.0f}),
                SceneSprite(engine, "BabySitter/Swatter", SwatterPicture));
    // Clip events fire on the swatter, while AnimSmackEnd lives on the parent area; this component
    // relays them.
    swatter.AddComponent<AnimationEvents>();
    swat.swatter = engine::Ref<GameObject>(swatter);
    swat.anim =
        engine::Ref<engine::Animator>(swatter.AddComponent<engine::Animator>(SwatterController()));
    controller.mt = engine::Ref<Muhotepaljka>(swat);
    return swatter;
}

}  // namespace

void BuildMinigame7Scene(engine::Engine& engine) {
    RegisterMosquito(engine);
    BabySceneBase base = BuildBabySceneBase(engine, "BabySitter/Nursery");
    GameObject& canvas = *base.canvas;
    GameObject& camera = *base.camera;
    engine::Image& room = *RequireChild(canvas, "Background").GetComponent<engine::Image>();
    room.sprite = SceneSprite(engine, "BabySitter/NightBedroom", BedroomPicture);
    camera.AddComponent<AnalyticsGameLaunchCounter>().isMiniGame = true;
    auto& controller = camera.AddComponent<Minigame7>();
    controller.prefMosquito = kMosquitoTemplate;

    GameObject& curtains = BuildCurtains(canvas, controller);
    GameObject& lampHandle = BuildNightLamp(canvas, {-760.0f, 40.0f});
    auto* lamp = lampHandle.GetComponent<ItemAction>();
    // CurtainsClosed switches it on, so the lamp step cannot come before the curtains.
    lamp->bEnabled = false;
    controller.LampHandle = engine::Ref<ItemAction>(*lamp);

    ShowPicture(PlaceObject(canvas, "Bed", kBaby + Vec2{0.0f, -250.0f}, {820.0f, 200.0f}),
                SceneSprite(engine, "BabySitter/Bed", BedPicture));
    controller.babyC = engine::Ref<BabyController>(
        BuildBabyFigure(canvas, {.position = kBaby, .scale = 0.85f, .minigame = 6}));
    BuildBites(canvas, controller);
    // Spans x from -640 to -220 and y from -350 to 210, which takes in all four bites.
    GameObject& rub = PlaceObject(canvas, "RubCream", kBaby + Vec2{0.0f, 20.0f}, {420.0f, 560.0f});
    ShowPicture(rub, SceneSprite(engine, "BabySitter/RubArea", RubAreaPicture), true);
    auto& rubbing = rub.AddComponent<ItemAction>();
    rubbing.gamePhaseState = "RubCream";
    rubbing.bDragForAction = true;
    // ShowCreamSpots turns on both the item and its object once the cream has faded in.
    rubbing.bEnabled = false;
    rub.SetActive(false);
    controller.RubCream = engine::Ref<ItemAction>(rubbing);

    GameObject& tube = PlaceObject(canvas, "Krema", {250.0f, -300.0f}, {200.0f, 200.0f});
    ShowPicture(tube, BabyEmoji(engine, kLotionEmoji, 200), true);
    auto& tubeItem = tube.AddComponent<ItemAction>();
    tubeItem.gamePhaseState = "Krema";
    tubeItem.bClickForAction = true;
    // The tube's object stays active, so this flag and the zero scale hold it back until
    // AllSwatted.
    tubeItem.bEnabled = false;
    controller.animKrema =
        engine::Ref<engine::Animator>(tube.AddComponent<engine::Animator>(TubeController()));
    controller.Krema = engine::Ref<ItemAction>(tubeItem);

    GameObject& sleeping =
        PlaceObject(canvas, "psSleeping", kBaby + Vec2{180.0f, 330.0f}, {150.0f, 150.0f});
    ShowPicture(sleeping, BabyEmoji(engine, kSleepEmoji, 160));
    AddPulse(sleeping, 1.6f, 1.15f);
    sleeping.SetActive(false);
    controller.psSleeping = engine::Ref<GameObject>(sleeping);

    // The flight area: corners "TL" and "BR" beside the holder the mosquitoes live in.
    GameObject& area = PlaceObject(canvas, "MosquitoArea", {}, {10.0f, 10.0f});
    // MosquitoMove looks for "TL" and "BR" under its grandparent, so they have to be siblings of
    // the holder, and the mosquitoes direct children of it.
    PlaceObject(area, "TL", kFlightTopLeft, {10.0f, 10.0f});
    PlaceObject(area, "BR", kFlightBottomRight, {10.0f, 10.0f});
    GameObject& holder = PlaceObject(area, "MosquitosHolder", {}, {10.0f, 10.0f});
    // The first hint shows the swatter going where the mosquitoes fly, never to the baby.
    GameObject& flight = PlaceObject(area, "FlightCentre",
                                     (kFlightTopLeft + kFlightBottomRight) * 0.5f, {10.0f, 10.0f});
    // The holder is empty at the start, so all twelve mosquitoes come from the timer.
    controller.MosquitosHolder = engine::Ref<GameObject>(holder);

    GameObject& swatter = BuildSwatter(canvas, controller);
    BuildMinigameCorners(canvas, camera, controller);
    Tutorial& hints = BuildHintPointer(canvas, camera);
    // One row for each step, in playing order, because ShowTut picks the hint by the number of
    // completed actions: after two, the third row points at the rub area. Only the first hint
    // leads from one object to another.
    GameObject* points[][2] = {{&swatter, &flight},
                               {&tube, &tube},
                               {&rub, &rub},
                               {&curtains, &curtains},
                               {&lampHandle, &lampHandle}};
    for (auto& point : points) {
        hints.tutStartPos.emplace_back(*point[0]);
        hints.tutEndPos.emplace_back(*point[1]);
    }
    FinishBabyScene(engine, canvas);
}

}  // namespace BabySitter
