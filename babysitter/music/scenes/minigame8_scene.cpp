#include "babysitter/music/scenes/minigame8_scene.h"

#include <string>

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
constexpr const char* kHornEmoji = "\xF0\x9F\x93\xAF";                          // 📯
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
    engine::DrawOver(wall, engine::Wood(1920, 300, 8, {.color = palette::kWood, .planks = 3}), 0,
                     780);
    return wall;
}

engine::Picture RecordPicture(Color label) {
    engine::Picture disc =
        engine::Circle(200, Filled(Color::Hex(0x231B2E), 6.0f, Color::Hex(0x4A3D5C)));
    engine::DrawOver(disc, engine::Circle(80, Filled(label)), 60, 60);
    engine::DrawOver(disc, engine::Circle(16, Filled(Color::White())), 92, 92);
    return disc;
}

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

engine::Picture GramophoneBox() {
    engine::RoundedRectStyle box;
    box.width = 380;
    box.height = 200;
    box.radius = 26;
    box.fill = palette::kWood;
    box.fillBottom = palette::kWoodDark;
    box.outlineWidth = 8;
    box.outline = palette::kWoodDark;
    return engine::RoundedRect(box);
}

engine::AnimatorControllerPtr GramophoneController() {
    engine::AnimatorController::Builder b("Gramophone");
    b.State("Idle", 0.1f, true).Child("Horn").Scale(0.0f, 1.0f);
    b.State("playMusic", 0.8f, true)
        .Child("Horn")
        .Scale(0.0f, 1.0f)
        .Scale(0.4f, 1.12f, engine::Ease::OutQuad)
        .Scale(0.8f, 1.0f);
    b.Default("Idle");
    return b.Build();
}

// Notes rising from the horn and fading, one after another.
engine::AnimatorControllerPtr NotesController(float offset) {
    engine::AnimatorController::Builder b("Notes");
    b.State("Rise", 2.4f, true);
    for (int n = 0; n < 3; ++n) {
        const float start = 0.8f * static_cast<float>(n);
        const float x = offset + 40.0f * static_cast<float>(n % 2 == 0 ? 1 : -1);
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
        ShowPicture(
            PlaceObject(notes, "Note" + std::to_string(n), {0.0f, -400.0f}, {110.0f, 110.0f}),
            BabyEmoji(engine, kNoteEmoji[(n + (offset > 0 ? 1 : 0)) % 2], 128));
    }
    notes.AddComponent<engine::Animator>(NotesController(offset));
    notes.SetActive(false);
    return notes;
}

engine::Ref<engine::AudioSource> Source(GameObject& holder, const std::string& name,
                                        const std::string& clip) {
    GameObject& object = holder.engine().CreateObject(name, &holder.transform());
    auto& source = object.AddComponent<engine::AudioSource>();
    source.clip = engine::ClipLibrary::Of(holder.engine()).Get(ClipNameOf(clip));
    return engine::Ref<engine::AudioSource>(source);
}

GameObject& BuildGramophone(GameObject& canvas, Minigame8& controller) {
    engine::Engine& engine = canvas.engine();
    GameObject& gramophone = PlaceObject(canvas, "Gramophone", kGramophone, {380.0f, 200.0f});
    ShowPicture(gramophone, SceneSprite(engine, "BabySitter/GramophoneBox", GramophoneBox));
    GameObject& horn = PlaceObject(gramophone, "Horn", {-90.0f, 190.0f}, {220.0f, 220.0f});
    ShowPicture(horn, BabyEmoji(engine, kHornEmoji, 256));
    horn.transform().SetLocalRotation(30.0f);
    controller.animGramophone = engine::Ref<engine::Animator>(
        gramophone.AddComponent<engine::Animator>(GramophoneController()));
    GameObject& platter = PlaceObject(gramophone, "GramophoneDrop", {0.0f, 110.0f}, {10.0f, 10.0f});
    platter.AddComponent<PlayRecord>().bRotate = true;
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
    hidden.SetActive(false);
    menu.HidenButtonsHolder = engine::Ref<GameObject>(hidden);
    menu.ActiveItemHolder =
        engine::Ref<GameObject>(PlaceObject(canvas, "ActiveItemHolder", {}, {10.0f, 10.0f}));
    for (int m = 1; m <= 7; ++m) {
        menu.DragTargetPositions.emplace_back(platter);
    }
    menu.SetMenuItems(7);
    const engine::SpritePtr sleeve = SceneSprite(engine, "BabySitter/RecordSleeve", SleevePicture);
    for (std::size_t k = 0; k < menu.itemButtons.size(); ++k) {
        GameObject* button = menu.itemButtons[k].Get();
        if (button == nullptr) {
            continue;
        }
        const Color label = kRecordLabels[k % 5];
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
        x += 200.0f;
    }
}

}  // namespace

void BuildMinigame8Scene(engine::Engine& engine) {
    BabySceneBase base = BuildBabySceneBase(engine, "BabySitter/Nursery");
    GameObject& canvas = *base.canvas;
    GameObject& camera = *base.camera;
    RequireChild(canvas, "Background").GetComponent<engine::Image>()->sprite =
        SceneSprite(engine, "BabySitter/MusicCorner", MusicCornerPicture);
    camera.AddComponent<AnalyticsGameLaunchCounter>().isMiniGame = true;
    auto& controller = camera.AddComponent<Minigame8>();

    BuildNightLamp(canvas, {-780.0f, 60.0f});
    controller.babyC = engine::Ref<BabyController>(
        BuildBabyFigure(canvas, {.position = {-330.0f, -60.0f}, .scale = 0.9f, .minigame = 7}));
    GameObject& sleeping = PlaceObject(canvas, "psSleeping", {-150.0f, 260.0f}, {150.0f, 150.0f});
    ShowPicture(sleeping, BabyEmoji(engine, kSleepEmoji, 160));
    AddPulse(sleeping, 1.6f, 1.15f);
    sleeping.SetActive(false);
    controller.psSleeping = engine::Ref<GameObject>(sleeping);

    GameObject& platter = BuildGramophone(canvas, controller);
    GameObject& records = engine.CreateObject("RecordsSounds", &camera.transform());
    for (const std::string& key : RecordKeys()) {
        controller.RecordsSounds.push_back(Source(records, "Sound " + key, "Records/" + key));
    }
    BuildInstruments(canvas, camera, controller);
    BuildRecordsMenu(canvas, controller, platter);

    BuildMinigameCorners(canvas, camera, controller);
    Tutorial& hints = BuildHintPointer(canvas, camera);
    if (!controller.topMenu->itemButtons.empty()) {
        hints.tutStartPos.emplace_back(controller.topMenu->itemButtons.front());
    }
    hints.tutEndPos.emplace_back(platter);
    FinishBabyScene(engine, canvas);
}

}  // namespace BabySitter
