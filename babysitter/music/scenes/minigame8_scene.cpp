/*
 * Builds the music corner and hands its parts to the Minigame8 controller on the camera. The
 * pictures are drawn in code from simple shapes, and the animators move children that they find by
 * name. The builders fill the controller's references, so it is created before them, and the
 * gramophone comes before the records menu because its platter is the drop target. The hint
 * pointer comes after the menu, as it leads from the first record button to the platter.
 */
#include "babysitter/music/scenes/minigame8_scene.h"

#include <string>

#include "babysitter/animation_events.h"
#include "babysitter/baby/baby_controller.h"
#include "babysitter/baby/scenes/baby_art.h"
#include "babysitter/baby/scenes/baby_figure.h"
#include "babysitter/items/item_action.h"
#include "babysitter/items/top_menu.h"
#include "babysitter/music/minigame8.h"
#include "babysitter/music/play_record.h"
#include "babysitter/scenes/frame_builders.h"
#include "babysitter/scenes/minigame_scene_kit.h"
#include "babysitter/scenes/sounds.h"
#include "babysitter/tutorial.h"
#include "kit/analytics_game_launch_counter.h"
#include "kit/scenes/scene_kit.h"
#include "kit/scenes/template_builders.h"
#include "platform/anim/animation_looks.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/render/picture_ops.h"
#include "platform/render/scenery.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace BabySitter {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace palette = engine::palette;

constexpr Vec2 kGramophone{430.0f, -120.0f};
constexpr const char* kNoteEmoji[] = {"\xF0\x9F\x8E\xB5", "\xF0\x9F\x8E\xB6"};  // 🎵 🎶
constexpr const char* kSleepEmoji = "\xF0\x9F\x92\xA4";                         // 💤
// Fewer colours may be listed than the menu has buttons; they are then used again from the start.
constexpr Color kRecordLabels[] = {palette::kCoral, palette::kLemon, palette::kMint,
                                   palette::kLilac, palette::kOrange};

engine::ShapeStyle Filled(Color fill, float outlineWidth = 0.0f, Color outline = Color::White()) {
    engine::ShapeStyle style;
    style.fill = fill;
    style.outlineWidth = outlineWidth;
    style.outline = outline;
    return style;
}

engine::Picture MusicCornerPicture() {
    engine::Picture wall = engine::Wallpaper(1920, 1080,
                                             {.pattern = engine::WallpaperPattern::kStripes,
                                              .base = Color::Hex(0x5B4B8A),
                                              .accent = Color::Hex(0x6A5A9C),
                                              .spacing = 90});
    // The wooden floor starts at 780 and is 300 high, so it ends exactly at the wall's lower edge
    // of 1080.
    engine::DrawOver(wall, engine::Wood(1920, 300, 8, {.color = palette::kWood, .planks = 3}), 0,
                     780);
    return wall;
}

// Label and hole are centred by hand: (200 - 80) / 2 = 60 and (200 - 16) / 2 = 92. A new size for
// any of the three circles needs new offsets.
engine::Picture RecordPicture(Color label) {
    engine::Picture disc =
        engine::Circle(200, Filled(Color::Hex(0x231B2E), 6.0f, Color::Hex(0x4A3D5C)));
    engine::DrawOver(disc, engine::Circle(80, Filled(label)), 60, 60);
    engine::DrawOver(disc, engine::Circle(16, Filled(Color::White())), 92, 92);
    return disc;
}

// Becomes the empty icon of the record buttons, shown in place of a record that is being dragged.
engine::Picture SleevePicture() {
    engine::RoundedRectStyle sleeve;
    sleeve.width = 180;
    sleeve.height = 180;
    sleeve.radius = 18;
    sleeve.fill = palette::kCream;
    sleeve.outlineWidth = 6;
    sleeve.outline = palette::kPanelBorder;
    return engine::RoundedRect(sleeve);
}

// The gramophone's cabinet: polished wood with a gold trim, a darker front panel, brass feet and
// the winding crank on its side, and the turntable on top.
engine::Picture GramophoneBox() {
    engine::Picture cabinet(380, 240);
    engine::ShapeStyle platter = Filled(Color::Hex(0x3A2F45), 5.0f, palette::kGold);
    // Drawn before the cabinet, whose top at 40 covers the lowest 16 of the platter's 56 pixels,
    // so the turntable seems to sink into the wood.
    engine::DrawOver(cabinet, engine::Ellipse(300, 56, platter), 40, 0);
    // The box takes 340 of the picture's 380 pixels in width; the 40 left over on the right are
    // for the crank.
    engine::RoundedRectStyle box;
    box.width = 340;
    box.height = 170;
    box.radius = 24;
    box.fill = Color::Hex(0xB9793F);
    box.fillBottom = Color::Hex(0x7A4A22);
    box.outlineWidth = 8;
    box.outline = palette::kGold;
    box.shadow = engine::ShadowStyle{};
    engine::DrawOver(cabinet, engine::RoundedRect(box), 0, 40);
    engine::RoundedRectStyle panel;
    panel.width = 250;
    panel.height = 90;
    panel.radius = 16;
    panel.fill = Color::Hex(0x8A5630);
    panel.fillBottom = Color::Hex(0x5E3718);
    panel.outlineWidth = 4;
    panel.outline = Color::Hex(0xE8C15A);
    // Centred on the box: (340 - 250) / 2 = 45 across, and 40 + (170 - 90) / 2 = 80 down.
    engine::DrawOver(cabinet, engine::RoundedRect(panel), 45, 80);
    engine::DrawOver(cabinet, engine::Ellipse(200, 14, Filled(Color::White().WithAlpha(0.3f))), 70,
                     52);
    // The box ends at 210 and the feet at 232, so 22 pixels of each foot stand out below it.
    for (const int x : {20, 290}) {
        engine::DrawOver(
            cabinet, engine::Ellipse(40, 26, Filled(palette::kGold, 3.0f, Color::Hex(0xB8860B))), x,
            206);
    }
    // The crank: an axle from the side and its knob.
    engine::RoundedRectStyle axle;
    axle.width = 40;
    axle.height = 14;
    axle.radius = 7;
    axle.fill = palette::kSilver;
    // Starts 2 pixels inside the box's right edge at 340, so no gap shows between crank and
    // cabinet. Axle and knob both end at 378, just within the picture.
    engine::DrawOver(cabinet, engine::RoundedRect(axle), 338, 118);
    engine::DrawOver(
        cabinet, engine::Circle(30, Filled(Color::Hex(0xE84A5F), 3.0f, Color::White())), 348, 96);
    return cabinet;
}

// The brass horn: a flaring bell with its dark mouth, on a narrowing neck.
engine::Picture HornPicture() {
    engine::Picture horn(240, 240);
    const engine::ShapeStyle brass = [] {
        engine::ShapeStyle style = Filled(Color::Hex(0xFFE08A), 3.0f, Color::Hex(0xC8961E));
        style.fillBottom = Color::Hex(0xD9A531);
        return style;
    }();
    // Four overlapping circles growing from 34 to 72 pixels climb from the lower left to the upper
    // right and read as one widening tube.
    const struct {
        int size;
        int x;
        int y;
    } neck[] = {{34, 12, 190}, {44, 30, 168}, {56, 48, 142}, {72, 66, 112}};
    for (const auto& piece : neck) {
        engine::DrawOver(horn, engine::Circle(piece.size, brass), piece.x, piece.y);
    }
    engine::ShapeStyle bell = brass;
    bell.shadow = engine::ShadowStyle{};
    // Laid over the upper end of the neck, so the join is hidden. The two dark ellipses that
    // follow share its centre, near (152, 95), and give the mouth its depth.
    engine::DrawOver(horn, engine::Ellipse(170, 190, bell), 66, 0);
    engine::DrawOver(horn, engine::Ellipse(120, 146, Filled(Color::Hex(0x5A3B12), 0.0f)), 92, 22);
    engine::DrawOver(horn, engine::Ellipse(70, 90, Filled(Color::Hex(0x2E1E08), 0.0f)), 118, 50);
    engine::DrawOver(horn, engine::Ellipse(30, 70, Filled(Color::White().WithAlpha(0.5f))), 78, 40);
    return horn;
}

engine::AnimatorControllerPtr GramophoneController() {
    engine::AnimatorController::Builder b("Gramophone");
    b.State("Idle", 0.1f, true).Child("Horn").Scale(0.0f, 1.0f);
    // The horn swells to 1.12 at 0.4 s and is back at 1 by 0.8 s, so the state can repeat without
    // a jump. The event sits at the widest point, which makes the sparkles come out on the beat.
    b.State("playMusic", 0.8f, true)
        .Child("Horn")
        .Scale(0.0f, 1.0f)
        .Scale(0.4f, 1.12f, engine::Ease::OutQuad)
        .Scale(0.8f, 1.0f)
        .Event(0.4f, "StartParticles");
    b.Default("Idle");
    return b.Build();
}

// Notes rising from the horn and fading, one after another.
engine::AnimatorControllerPtr NotesController(float offset) {
    engine::AnimatorController::Builder b("Notes");
    b.State("Rise", 2.4f, true);
    for (int n = 0; n < 3; ++n) {
        const float start = 0.8f * static_cast<float>(n);
        // Even notes drift 40 to the right of the offset and odd ones 40 to the left: with offset
        // 60 the three end at x 100, 20 and 100.
        const float x = offset + 40.0f * static_cast<float>(n % 2 == 0 ? 1 : -1);
        // The child names must match the objects made in BuildNotes, Note0 to Note2. Before its
        // turn a note is keyed far below at -400 and fully transparent.
        b.Child("Note" + std::to_string(n))
            .Position(0.0f, {0.0f, -400.0f})
            .Position(start, {0.0f, 0.0f})
            .Position(start + 1.6f, {x, 260.0f}, engine::Ease::OutQuad)
            .Alpha(0.0f, 0.0f)
            .Alpha(start, 1.0f)
            .Alpha(start + 1.6f, 0.0f);
    }
    b.Default("Rise");
    return b.Build();
}

GameObject& BuildNotes(GameObject& parent, const std::string& name, float offset) {
    engine::Engine& engine = parent.engine();
    GameObject& notes = PlaceObject(parent, name, {0.0f, 80.0f}, {10.0f, 10.0f});
    for (int n = 0; n < 3; ++n) {
        // The group with the positive offset starts with the other emoji, so the two groups show
        // different notes at the same moment.
        ShowPicture(
            PlaceObject(notes, "Note" + std::to_string(n), {0.0f, -400.0f}, {110.0f, 110.0f}),
            BabyEmoji(engine, kNoteEmoji[(n + (offset > 0 ? 1 : 0)) % 2], 128));
    }
    notes.AddComponent<engine::Animator>(NotesController(offset));
    // Must start inactive: PlayRecord takes an inactive psGramophone1 as the sign that the effects
    // have yet to be started.
    notes.SetActive(false);
    return notes;
}

// Gives every sound an object and a source of its own under the holder, so the controller can play
// and stop each one separately by its place in a list.
engine::Ref<engine::AudioSource> Source(GameObject& holder, const std::string& name,
                                        const std::string& clip) {
    GameObject& object = holder.engine().CreateObject(name, &holder.transform());
    auto& source = object.AddComponent<engine::AudioSource>();
    source.clip = engine::ClipLibrary::Of(holder.engine()).Get(ClipNameOf(clip));
    return engine::Ref<engine::AudioSource>(source);
}

// Returns the platter, which the caller passes on as the place to drop records and as the end of
// the hint.
GameObject& BuildGramophone(GameObject& canvas, Minigame8& controller) {
    engine::Engine& engine = canvas.engine();
    GameObject& gramophone = PlaceObject(canvas, "Gramophone", kGramophone, {380.0f, 240.0f});
    ShowPicture(gramophone, SceneSprite(engine, "BabySitter/GramophoneBox", GramophoneBox));
    // The name is the one the gramophone's animator looks for; another name would leave the horn
    // still.
    GameObject& horn = PlaceObject(gramophone, "Horn", {-90.0f, 190.0f}, {220.0f, 220.0f});
    ShowPicture(horn, SceneSprite(engine, "BabySitter/GramophoneHorn", HornPicture));
    horn.transform().SetLocalRotation(30.0f);
    controller.animGramophone = engine::Ref<engine::Animator>(
        gramophone.AddComponent<engine::Animator>(GramophoneController()));
    // Each beat of the horn puffs a few golden sparkles out of its bell (StartParticles).
    gramophone.AddComponent<AnimationEvents>();
    GameObject& sparkles = PlaceObject(horn, "Sparkles", {40.0f, 60.0f}, {10.0f, 10.0f});
    auto& puff = sparkles.AddComponent<engine::ParticleSystem>();
    // Nothing comes out by itself. Each start gives one burst of six particles, as the steady rate
    // is zero and the system does not loop.
    puff.playOnAwake = false;
    puff.loop = false;
    puff.duration = 0.3f;
    puff.rateOverTime = 0.0f;
    puff.bursts = {{.time = 0.0f, .count = 6}};
    puff.startLifetime = {0.6f, 1.0f};
    puff.startSpeed = {1.0f, 2.0f};
    puff.startSize = {0.15f, 0.3f};
    puff.startColor = {palette::kGold, Color::White()};
    puff.shape = engine::EmitterShape::Cone;
    puff.radius = 0.3f;
    GameObject& platter = PlaceObject(gramophone, "GramophoneDrop", {0.0f, 110.0f}, {10.0f, 10.0f});
    // Turning is on from the start, before any record lies there; the platter object is given no
    // picture of its own here.
    platter.AddComponent<PlayRecord>().bRotate = true;
    // As children of the horn the notes share its tilt of 30 degrees and its pulse.
    controller.psGramophone1 = engine::Ref<GameObject>(BuildNotes(horn, "psGramophone1", -60.0f));
    controller.psGramophone2 = engine::Ref<GameObject>(BuildNotes(horn, "psGramophone2", 60.0f));
    return platter;
}

void BuildRecordsMenu(GameObject& canvas, Minigame8& controller, GameObject& platter) {
    engine::Engine& engine = canvas.engine();
    GameObject& bar = PlaceObject(canvas, "TopMenu", {0.0f, 300.0f}, {1100.0f, 190.0f});
    auto& menu = bar.AddComponent<TopMenu>();
    GameObject& row = PlaceObject(bar, "Row", {}, {1100.0f, 190.0f});
    // The buttons are laid out from the row's left edge.
    row.GetComponent<engine::RectTransform>()->Set({0.0f, 0.5f}, {0.0f, 0.5f}, {80.0f, 0.0f},
                                                   {950.0f, 190.0f});
    menu.scrollContent = engine::Ref<GameObject>(row);
    GameObject& hidden = PlaceObject(canvas, "HiddenButtons", {}, {10.0f, 10.0f});
    // The holder is inactive, so buttons kept under it do not show.
    hidden.SetActive(false);
    menu.HidenButtonsHolder = engine::Ref<GameObject>(hidden);
    menu.ActiveItemHolder =
        engine::Ref<GameObject>(PlaceObject(canvas, "ActiveItemHolder", {}, {10.0f, 10.0f}));
    for (int m = 1; m <= 7; ++m) {
        // The same platter is entered seven times, so whichever of these entries an item uses, its
        // record goes to the gramophone.
        menu.DragTargetPositions.emplace_back(platter);
    }
    menu.SetMenuItems(7);
    const engine::SpritePtr sleeve = SceneSprite(engine, "BabySitter/RecordSleeve", SleevePicture);
    // The buttons are dressed after SetMenuItems, and empty places in the list are skipped.
    for (std::size_t k = 0; k < menu.itemButtons.size(); ++k) {
        GameObject* button = menu.itemButtons[k].Get();
        if (button == nullptr) {
            continue;
        }
        // The remainder wraps round the five colours: the button at index 5 would get the first
        // one again.
        const Color label = kRecordLabels[k % 5];
        // The icon is the button's first child. The label is captured by value because it belongs
        // to this pass of the loop.
        button->transform().GetChild(0)->gameObject().GetComponent<engine::Image>()->sprite =
            SceneSprite(engine, "BabySitter/Record" + std::to_string(k + 1),
                        [label] { return RecordPicture(label); });
        auto* item = button->GetComponent<TopMenuItem>();
        item->bChangeIconSpriteOnDrag = true;
        item->emptyIconSprite = sleeve;
        item->bUseSnapDistance = true;
        item->SnapDistance = 2.5f;
        item->ImgeSize = {200.0f, 200.0f};
    }
    controller.topMenu = engine::Ref<TopMenu>(menu);
}

// The rows must keep their order, since the controller plays by position: 0 for the rattle, 1 for
// the chimes, 2 for the triangle. Each operation is a message name registered in
// Minigame8::Messages, so renaming one means changing both.
void BuildInstruments(GameObject& canvas, GameObject& camera, Minigame8& controller) {
    const struct {
        const char* name;
        const char* emoji;
        const char* operation;
        const char* clip;
        Color face;
    } instruments[] = {
        {"ButtonRattle", "\xF0\x9F\xA5\x81", "ButtonRattleClicked", "RattleToy",
         palette::kButtonRed},
        {"ButtonChymes", "\xF0\x9F\x8E\x90", "ButtonChymesClicked", "Chimes", palette::kButtonBlue},
        {"ButtonTriangle", "\xF0\x9F\x94\x94", "ButtonTriangleClicked", "Triangle",
         palette::kButtonPurple},
    };
    GameObject& sounds = canvas.engine().CreateObject("InstrumentsSounds", &camera.transform());
    float x = -420.0f;
    for (const auto& instrument : instruments) {
        AddBabyButton(canvas, camera,
                      {.name = instrument.name,
                       .emoji = instrument.emoji,
                       .position = {x, -420.0f},
                       .anchor = {0.5f, 0.5f},
                       .size = {170.0f, 160.0f},
                       .operation = instrument.operation},
                      instrument.face);
        controller.InstrumentsSounds.push_back(
            Source(sounds, std::string("Sound ") + instrument.name, instrument.clip));
        // Buttons are 170 wide and 200 apart, which puts them at -420, -220 and -20 with gaps of
        // 30.
        x += 200.0f;
    }
}

}  // namespace

void BuildMinigame8Scene(engine::Engine& engine) {
    BabySceneBase base = BuildBabySceneBase(engine, "BabySitter/Nursery");
    GameObject& canvas = *base.canvas;
    GameObject& camera = *base.camera;
    // Replaces the picture on the background that the shared base has already made.
    RequireChild(canvas, "Background").GetComponent<engine::Image>()->sprite =
        SceneSprite(engine, "BabySitter/MusicCorner", MusicCornerPicture);
    camera.AddComponent<AnalyticsGameLaunchCounter>().isMiniGame = true;
    // Created early because the builders below write their objects straight into its fields.
    auto& controller = camera.AddComponent<Minigame8>();

    BuildNightLamp(canvas, {-780.0f, 60.0f});
    // The figure gets the same minigame number, 7, that the controller sets for itself.
    controller.babyC = engine::Ref<BabyController>(
        BuildBabyFigure(canvas, {.position = {-330.0f, -60.0f}, .scale = 0.9f, .minigame = 7}));
    GameObject& sleeping = PlaceObject(canvas, "psSleeping", {-150.0f, 260.0f}, {150.0f, 150.0f});
    ShowPicture(sleeping, BabyEmoji(engine, kSleepEmoji, 160));
    AddPulse(sleeping, 1.6f, 1.15f);
    // Stays hidden until the playing time is up; the controller tests this state before it puts
    // the baby to sleep.
    sleeping.SetActive(false);
    controller.psSleeping = engine::Ref<GameObject>(sleeping);

    GameObject& platter = BuildGramophone(canvas, controller);
    GameObject& records = engine.CreateObject("RecordsSounds", &camera.transform());
    // The order of the keys fixes the numbering: the first source is record 1, the one PlayRecord
    // picks for "M07_01".
    for (const std::string& key : RecordKeys()) {
        controller.RecordsSounds.push_back(Source(records, "Sound " + key, "Records/" + key));
    }
    BuildInstruments(canvas, camera, controller);
    BuildRecordsMenu(canvas, controller, platter);

    BuildMinigameCorners(canvas, camera, controller);
    Tutorial& hints = BuildHintPointer(canvas, camera);
    // Taking the front of an empty list is undefined, so the hint gets a starting point only when
    // the menu has a button.
    if (!controller.topMenu->itemButtons.empty()) {
        hints.tutStartPos.emplace_back(controller.topMenu->itemButtons.front());
    }
    // The hint shows the drag to make, from record to platter, and PlayRecord stops it at the
    // first drop.
    hints.tutEndPos.emplace_back(platter);
    FinishBabyScene(engine, canvas);
}

}  // namespace BabySitter
