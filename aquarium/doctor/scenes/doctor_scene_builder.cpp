// The fish doctor "AquariumDoctor": a waiting room of five fish patients (three behind coin
// locks), the clinic with its treatment table where the chosen fish lies with its injuries, the
// tray of medical items, the pop-ups of plaster and thermometer designs, the sewing game and the
// dialog of the cure. The clinic is in world units (108 design pixels each, camera at the
// origin); the waiting room, pop-ups and hand are on the canvas.
#include <algorithm>
#include <string>
#include <vector>

#include "aquarium/aquarium_template.h"
#include "aquarium/doctor/click_item.h"
#include "aquarium/doctor/doctor_tutorial.h"
#include "aquarium/doctor/hold_item_over_item.h"
#include "aquarium/doctor/item_drag_script.h"
#include "aquarium/doctor/item_game.h"
#include "aquarium/doctor/level_manager.h"
#include "aquarium/doctor/needle_controls.h"
#include "aquarium/doctor/popup_item.h"
#include "aquarium/doctor/taping_item.h"
#include "aquarium/doctor/thermometer_display.h"
#include "aquarium/doctor/throat_object.h"
#include "aquarium/doctor/torch_controls.h"
#include "aquarium/lock_script.h"
#include "aquarium/menu.h"
#include "aquarium/menu_manager.h"
#include "aquarium/scenes/aquarium_art.h"
#include "aquarium/scenes/aquarium_scene_kit.h"
#include "aquarium/scenes/aquarium_scenes.h"
#include "kit/reward_video_panel.h"
#include "kit/scenes/scene_kit.h"
#include "kit/scenes/template_art.h"
#include "kit/scenes/template_builders.h"
#include "platform/anim/animation_looks.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "platform/render/art_kit.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Aquarium {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace palette = engine::palette;

constexpr Vec2 kPatientCentre{-1.9f, 0.5f};
// Places on the tray, top to bottom, 2.4 units apart, picked by ItemDef::slot without a range
// check. The items of the five patients reuse the same three places, so those of different
// patients lie on top of each other unless the rest are hidden.
constexpr Vec2 kItemSlots[] = {{6.3f, 2.3f}, {6.3f, -0.1f}, {6.3f, -2.5f}};

struct PatientLook {
    const char* emoji;
    const char* sprite;  // a tinted aquarium picture instead, or null
};
// The index is the patient number minus one. The loops over patients count to a fixed 5 and the
// waiting room has its own price list, so a new row here needs those changed too. Rows 0 and 2
// share an emoji, and the sprite is what tells them apart.
constexpr PatientLook kPatients[] = {{glyph::kTropicalFish, "Aquarium/PatientClownfish"},
                                     {glyph::kBlowfish, nullptr},
                                     {glyph::kTropicalFish, nullptr},
                                     {glyph::kShark, nullptr},
                                     {glyph::kOctopus, nullptr}};

// The injuries of all patients, in the order the level manager shows them, with the place on
// the fish (from its centre).
struct InjuryDef {
    const char* name;
    const char* sprite;
    // Added to kPatientCentre: the first bump at {-0.6, 1.3} ends up at {-2.5, 1.8} in the world.
    Vec2 offset;
};
// The position in this table is the spot number that BuildItems uses: 0 to 2 belong to patient 1,
// 3 to 5 to patient 2, 6 and 7 to patient 3, 8 to 10 to patient 4 and 11 to 13 to patient 5.
// Inserting a row shifts the later numbers, and the items would then treat the wrong injuries.
constexpr InjuryDef kInjuries[] = {{"Bump", "Aquarium/Bump", {-0.6f, 1.3f}},
                                   {"Bruise", "Aquarium/Bruise", {0.9f, -0.2f}},
                                   {"Cut", "Aquarium/Cut", {-0.9f, -0.9f}},
                                   {"Splinter", "Aquarium/Splinter", {0.6f, 0.9f}},
                                   {"Bruise", "Aquarium/Bruise", {-1.2f, 0.0f}},
                                   {"Bruise", "Aquarium/Bruise", {0.7f, -1.1f}},
                                   {"Fever", "Aquarium/Fever", {-0.9f, 0.7f}},
                                   {"SoreThroat", "Aquarium/SoreThroat", {-1.7f, -0.3f}},
                                   {"TornFin", "Aquarium/TornFin", {1.6f, 0.9f}},
                                   {"Bump", "Aquarium/Bump", {-0.6f, -0.6f}},
                                   {"Cut", "Aquarium/Cut", {0.4f, -1.2f}},
                                   {"Sore", "Aquarium/Bump", {1.2f, -1.3f}},
                                   {"Splinter", "Aquarium/Splinter", {-0.8f, 1.0f}},
                                   {"Cut", "Aquarium/Cut", {0.3f, 0.3f}}};

// Spot numbers that get a special animation in BuildInjury: the fever at 6 and the second bump at
// 9. They have to follow their rows in kInjuries; BuildItems also writes the fever as a plain 6
// for the thermometer and the ice pack.
constexpr int kFeverSpot = 6;
constexpr int kKnockSpot = 9;
// The thermometer measures for as long as its design waits on the fish.
constexpr float kMeasureSeconds = 2.0f;
// Four turns of the 0.4 s loop in KnockController, so the wait given to the hammer designs ends
// together with a full swing.
constexpr float kKnockSeconds = 1.6f;

GameObject& Object(engine::Engine& engine, const std::string& name, GameObject* parent,
                   Vec2 local = {}) {
    GameObject& object =
        engine.CreateObject(name, parent != nullptr ? &parent->transform() : nullptr);
    object.transform().SetLocalPosition(local);
    return object;
}

// Adds the sprite and hands back the renderer so callers can set size or colour. The orders used
// in this scene stack as 0 table and tray, 1 bowl, 2 fish, 4 faces and hints, 5 injuries, 6
// designs, 7 bursts, 10 items, 11 ticks and 12 the tap hand and success sparkles. A null sprite is
// passed where the picture is chosen later.
engine::SpriteRenderer& Picture(GameObject& object, engine::SpritePtr sprite, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.sortingOrder = order;
    return renderer;
}

// Takes the object's collider out of pointer raycasts, so an injury or a germ does not catch the
// finger meant for what is being dragged over it.
void SenseOnly(GameObject& object) {
    object.SetLayer(object.engine().layers().NameToLayer("Ignore Raycast"));
}

// Three moods for the object Character; the child names must match those made in BuildPatient.
// Each state sets the faces itself, so switching from happy back to sad restores the sick face
// without an extra step. The first and last keys of the moving tracks are equal, which lets the
// loops run without a jump.
engine::AnimatorControllerPtr PatientController() {
    return engine::AnimatorController::Builder("Patient")
        .State("CharacterIdle", 2.0f, true)
        .Position(0.0f, {0.0f, 0.0f}, engine::Ease::InOutSine)
        .Position(1.0f, {0.0f, 0.12f}, engine::Ease::InOutSine)
        .Position(2.0f, {0.0f, 0.0f})
        .Child("SickFace")
        .Active(0.0f, true)
        .Child("HappyFace")
        .Active(0.0f, false)
        .Child("Hearts")
        .Active(0.0f, false)
        .State("CharacterSad", 0.6f, true)
        .Rotation(0.0f, -4.0f)
        .Rotation(0.3f, 4.0f)
        .Rotation(0.6f, -4.0f)
        .Child("SickFace")
        .Active(0.0f, true)
        .Scale(0.0f, 1.2f)
        .Child("HappyFace")
        .Active(0.0f, false)
        .State("CharacterHappy", 0.8f, true)
        .Position(0.0f, {0.0f, 0.0f})
        .Position(0.4f, {0.0f, 0.6f}, engine::Ease::OutQuad)
        .Position(0.8f, {0.0f, 0.0f}, engine::Ease::InQuad)
        .Child("SickFace")
        .Active(0.0f, false)
        .Child("HappyFace")
        .Active(0.0f, true)
        .Child("Hearts")
        .Active(0.0f, true)
        .Default("CharacterIdle")
        .Build();
}

// Builds patient index (0 to 4, unchecked) as a still root with an animated Character inside, so
// hopping and swaying move body, face and hearts together and leave the root in place.
void BuildPatient(GameObject& holder, int index) {
    engine::Engine& engine = holder.engine();
    GameObject& patient = Object(engine, "Patient" + std::to_string(index + 1), &holder);
    GameObject& character = Object(engine, "Character", &patient);
    const PatientLook& look = kPatients[index];
    Picture(
        Object(engine, "Body", &character),
        look.sprite ? AquariumSprite(engine, look.sprite) : EmojiSprite(engine, look.emoji, 520), 2)
        .size = {4.8f, 4.8f};
    Picture(Object(engine, "SickFace", &character, {2.0f, 2.0f}),
            EmojiSprite(engine, glyph::kSickFace, 200), 4);
    Picture(Object(engine, "HappyFace", &character, {2.0f, 2.0f}),
            EmojiSprite(engine, glyph::kHappyFace, 200), 4);
    Picture(Object(engine, "Hearts", &character, {-1.8f, 2.2f}),
            EmojiSprite(engine, glyph::kHeart, 150), 4);
    character.AddComponent<engine::Animator>(PatientController());
}

// What a chosen design does on its spot: a plaster pops on.
engine::AnimatorControllerPtr PutOnController() {
    // PutOnController, MeasureController and KnockController share the state names Idle and
    // Active, so one caller can start the design on a spot without knowing which of the three it
    // has. Idle is the default, so nothing moves before that.
    return engine::AnimatorController::Builder("Plaster")
        .State("Idle", 0.1f)
        .State("Active", 0.3f)
        .Scale(0.0f, 0.4f)
        .Scale(0.3f, 1.0f, engine::Ease::OutBack)
        .Default("Idle")
        .Build();
}

// A thermometer slides in, leans, and its reading climbs (one event per step).
engine::AnimatorControllerPtr MeasureController() {
    engine::AnimatorController::Builder builder("Thermometer");
    builder.State("Idle", 0.1f).State("Active", kMeasureSeconds);
    builder.Scale(0.0f, 0.4f).Scale(0.3f, 1.0f, engine::Ease::OutBack);
    builder.Rotation(0.0f, 0.0f).Rotation(0.3f, -20.0f);
    // Nine events, at 0.3, 0.5 and so on to 1.9 s. They begin when the slide-in ends, and the 0.05
    // s margin keeps the last one clear of the 2 s end despite float rounding in the sum.
    for (float at = 0.3f; at < kMeasureSeconds - 0.05f; at += 0.2f) {
        builder.Event(at, "AddValueToThemometer");
    }
    return builder.Default("Idle").Build();
}

// A hammer knocks on the bump: up, down, up, down.
engine::AnimatorControllerPtr KnockController() {
    // Swings between -35 and 10 degrees while the position goes from {0.55, -0.15} to {0.2, -0.6};
    // the keys at 0.4 s repeat those at 0, so the loop is seamless.
    return engine::AnimatorController::Builder("Knock")
        .State("Idle", 0.1f)
        .State("Active", 0.4f, true)
        .Rotation(0.0f, -35.0f)
        .Rotation(0.2f, 10.0f, engine::Ease::InQuad)
        .Rotation(0.4f, -35.0f, engine::Ease::OutQuad)
        .Position(0.0f, {0.55f, -0.15f})
        .Position(0.2f, {0.2f, -0.6f}, engine::Ease::InQuad)
        .Position(0.4f, {0.55f, -0.15f})
        .Default("Idle")
        .Build();
}

// One injury on the fish, with two hidden children: AnimationHolder for the chosen design, which
// has no sprite until then, and ParticleHolder for the burst. BuildItems looks AnimationHolder up
// by name, so that name cannot change here alone. The index in the object's name keeps repeated
// injuries apart, as in Bump0 and Bump9.
GameObject& BuildInjury(GameObject& holder, int index) {
    engine::Engine& engine = holder.engine();
    const InjuryDef& def = kInjuries[index];
    GameObject& injury = Object(engine, std::string(def.name) + std::to_string(index), &holder,
                                kPatientCentre + def.offset);
    Picture(injury, AquariumSprite(engine, def.sprite), 5);
    auto& area = injury.AddComponent<engine::CircleCollider2D>();
    area.radius = 0.9f;
    area.isTrigger = true;
    SenseOnly(injury);
    GameObject& plaster = Object(engine, "AnimationHolder", &injury);
    Picture(plaster, nullptr, 6);
    plaster.AddComponent<engine::Animator>(index == kFeverSpot   ? MeasureController()
                                           : index == kKnockSpot ? KnockController()
                                                                 : PutOnController());
    plaster.SetActive(false);
    GameObject& sparkle = Object(engine, "ParticleHolder", &injury);
    Picture(sparkle, AquariumSprite(engine, "Aquarium/Sparkles"), 7);
    sparkle.AddComponent<engine::Animator>(engine::AnimatorController::Builder("Sparkle")
                                               .State("Burst", 0.8f)
                                               .Scale(0.0f, 0.3f)
                                               .Scale(0.4f, 1.4f, engine::Ease::OutQuad)
                                               .Alpha(0.4f, 1.0f)
                                               .Alpha(0.8f, 0.0f)
                                               .Default("Burst")
                                               .Build());
    sparkle.SetActive(false);
    return injury;
}

// Adds the pulsing highlight below the injury picture (order 4 against 5). It does not check for
// an existing one, so callers make sure an injury gets a single Hint.
GameObject& BuildHint(GameObject& injury) {
    GameObject& hint = Object(injury.engine(), "Hint", &injury);
    Picture(hint, AquariumSprite(injury.engine(), "Aquarium/Highlight"), 4).color.a = 0.8f;
    hint.AddComponent<engine::Animator>(
        engine::LoopController(engine::PulseState("Glow", 0.8f, 1.2f)));
    return hint;
}

// Idle, Working and TapingFinal carry the item's name, as in Cream1Idle, while ItemBlinking and
// Tap are common. BuildItem names the root object the same way, so the name in ItemDef ties the
// object to its states. Tap returns to rest at 0.3 s and stays there for the last 0.2 s;
// TapingFinal ends its swing at 0.4 s before it swells to 1.25.
engine::AnimatorControllerPtr ItemController(const std::string& name) {
    return engine::AnimatorController::Builder("Item" + name)
        .State(name + "Idle", 0.1f)
        .State(name + "Working", 0.4f, true)
        .Rotation(0.0f, -12.0f)
        .Rotation(0.2f, 12.0f)
        .Rotation(0.4f, -12.0f)
        .State("ItemBlinking", 0.6f)
        .Tint(0.0f, Color::White())
        .Tint(0.15f, Color::Hex(0xFFE066))
        .Tint(0.3f, Color::White())
        .Tint(0.45f, Color::Hex(0xFFE066))
        .Tint(0.6f, Color::White())
        .State("Tap", 0.5f)
        .Rotation(0.0f, 0.0f)
        .Rotation(0.15f, 40.0f, engine::Ease::OutQuad)
        .Rotation(0.3f, 0.0f)
        .State(name + "TapingFinal", 0.7f)
        .Rotation(0.0f, 0.0f)
        .Rotation(0.2f, 50.0f)
        .Rotation(0.4f, 0.0f)
        .Scale(0.4f, 1.0f)
        .Scale(0.55f, 1.25f)
        .Scale(0.7f, 1.0f)
        .Default(name + "Idle")
        .Build();
}

struct ItemDef {
    std::string name;
    engine::SpritePtr sprite;
    int slot = 0;
};

// A medical item: the root takes the finger (a generous circle), "Picture" is animated, the
// "DoneMark" tick shows once it has done its work.
GameObject& BuildItem(GameObject& holder, const ItemDef& def) {
    // The root stays still and carries the collider and the drag script, while the animator turns
    // the Picture child, so tilting the picture does not shift the touch area.
    engine::Engine& engine = holder.engine();
    GameObject& item = Object(engine, def.name, &holder, kItemSlots[def.slot]);
    GameObject& picture = Object(engine, "Picture", &item);
    Picture(picture, def.sprite, 10);
    picture.AddComponent<engine::Animator>(ItemController(def.name));
    GameObject& mark = Object(engine, "DoneMark", &item, {0.7f, -0.7f});
    Picture(mark, EmojiSprite(engine, glyph::kCheck, 110), 11);
    mark.SetActive(false);
    // Slots are 2.4 apart, so two circles of radius 1 leave a gap of 0.4 and a touch belongs to
    // one item.
    item.AddComponent<engine::CircleCollider2D>().radius = 1.0f;
    item.AddComponent<ItemDragScript>();
    return item;
}

// Handles to what BuildClinic made, for the later builders. The pointers own nothing; injury[i] is
// the object of kInjuries[i].
struct Clinic {
    GameObject* injuries = nullptr;
    std::vector<GameObject*> injury;
    GameObject* items = nullptr;
    GameObject* patients = nullptr;
    GameObject* sparkles = nullptr;
};

// Makes an item that treats the given spots, which index clinic.injury unchecked. Targets and
// hints are filled as parallel lists, one hint per target in the same order. What the item does at
// the spot is left to the flags the caller sets.
HoldItemOverItem& HoldItem(Clinic& clinic, const ItemDef& def, std::vector<int> spots) {
    GameObject& item = BuildItem(*clinic.items, def);
    auto& hold = item.AddComponent<HoldItemOverItem>();
    for (const int spot : spots) {
        GameObject& injury = *clinic.injury[static_cast<std::size_t>(spot)];
        hold.allTargetItems.emplace_back(&injury);
        // An injury treated twice keeps one hint: Tweezers2 creates it on spot 3 and Plaster2
        // finds it there, as IcePack3 does on spot 6 after the thermometer.
        engine::Transform* hint = injury.transform().Find("Hint");
        hold.allIndicatorImagesObjectHolders.emplace_back(hint ? &hint->gameObject()
                                                               : &BuildHint(injury));
    }
    // Equal bounds ask for the whole list: Cream2 with spots 4 and 5 needs 2.
    hold.targetItemsCountMin = hold.targetItemsCountMax = static_cast<int>(spots.size());
    hold.finishedUsingItemMarkHolder = &RequireChild(item, "DoneMark");
    return hold;
}

Clinic BuildClinic(engine::Engine& engine) {
    Clinic clinic;
    Picture(Object(engine, "TreatmentTable", nullptr, {-1.9f, -2.9f}),
            AquariumSprite(engine, "Aquarium/TreatmentTable"), 0);
    GameObject& bowl = Object(engine, "Bowl", nullptr, kPatientCentre);
    Picture(bowl, AquariumSprite(engine, "Aquarium/HelpWater"), 1);
    bowl.transform().SetLocalScale({1.85f, 2.3f});
    Picture(Object(engine, "Tray", nullptr, {6.3f, -0.1f}), AquariumSprite(engine, "Aquarium/Tray"),
            0);
    clinic.patients = &Object(engine, "Patients", nullptr, kPatientCentre);
    for (int i = 0; i < 5; ++i) {
        BuildPatient(*clinic.patients, i);
    }
    // Sits at the origin, unlike Patients and Sparkles, because BuildInjury already adds
    // kPatientCentre; moving this holder to the centre would count it twice.
    clinic.injuries = &Object(engine, "Injuries", nullptr);
    for (int i = 0; i < static_cast<int>(std::size(kInjuries)); ++i) {
        clinic.injury.push_back(&BuildInjury(*clinic.injuries, i));
    }
    clinic.items = &Object(engine, "Items", nullptr);
    GameObject& sparkles = Object(engine, "Sparkles", nullptr, kPatientCentre);
    const Vec2 places[] = {
        {-2.6f, 1.8f}, {-0.6f, 2.6f}, {1.8f, 2.0f}, {2.6f, -0.4f}, {-2.8f, -1.0f}};
    int index = 0;
    for (const Vec2 place : places) {
        GameObject& sparkle = Object(engine, "Sparkle" + std::to_string(index), &sparkles, place);
        Picture(sparkle, AquariumSprite(engine, "Aquarium/Sparkles"), 12);
        // The pulse time grows from 0.7 to 1.3 in steps of 0.15, so the five stars drift apart
        // instead of blinking together.
        sparkle.AddComponent<engine::Animator>(engine::LoopController(
            engine::PulseState("Twinkle", 0.7f + 0.15f * static_cast<float>(index), 1.4f)));
        ++index;
    }
    sparkles.SetActive(false);
    clinic.sparkles = &sparkles;
    return clinic;
}

// Recipe for a pop-up of designs. The pictures are asked for as prefix plus number, so
// Aquarium/Plaster with a count of 4 needs Aquarium/Plaster0 to Aquarium/Plaster3; videoLocked
// holds the same numbers.
struct DesignsDef {
    std::string name;
    std::string prefix;  // the designs' pictures are prefix + 0, 1, ...
    int count = 0;
    float waitSeconds = 0.0f;  // 0: the design finishes its spot at once
    std::string sound;
    Color panel = palette::kWallBlue;
    std::vector<int> videoLocked{};  // designs behind a rewarded video while one can be watched
};

// The pop-up of designs with one PopupItem button per picture.
GameObject& BuildDesignsPopUp(GameObject& canvas, const DesignsDef& def) {
    engine::Engine& engine = canvas.engine();
    const TemplateParts& parts = AquariumTemplateParts();
    GameObject& popUp = BuildPopUp(
        canvas, {.name = def.name, .panel = def.panel, .size = {1300.0f, 620.0f}}, parts);
    GameObject& content = RequireChild(popUp, "AnimationHolder/Body/ContentHolder");
    for (int i = 0; i < def.count; ++i) {
        const engine::SpritePtr design = AquariumSprite(engine, def.prefix + std::to_string(i));
        // Centres the row on the pop-up: four designs sit at x -435, -145, 145 and 435, three at
        // -290, 0 and 290. The 2.0f matters, since integer division would push an even row off
        // centre. With buttons 260 wide, the step of 290 leaves 30 between them.
        GameObject& button =
            AddPictureButton(content, "Design" + std::to_string(i), glyph::kBandage,
                             {(static_cast<float>(i) - (def.count - 1) / 2.0f) * 290.0f, 40.0f},
                             {260.0f, 260.0f}, palette::kCream, content, "", {});
        // The helper wants a target for its click; that listener is dropped here, so the Choose
        // added at the end is the button's only action.
        button.GetComponent<engine::Button>()->onClick.RemoveAllListeners();
        RequireChild(button, "Icon").GetComponent<engine::Image>()->sprite = design;
        // itemForThisPopup is left unset, since several items can share a pop-up and the receiver
        // changes with the item that opened it. rewardPanel follows in BuildItems, once that
        // dialog exists.
        auto& choice = button.AddComponent<PopupItem>();
        choice.popupItemSprite = design;
        choice.needsWaitTime = def.waitSeconds > 0.0f;
        choice.timeWait = def.waitSeconds;
        choice.popupItemSound = def.sound;
        choice.popup = &popUp;
        choice.lockIndex = i;
        choice.lockedBehindVideo =
            std::find(def.videoLocked.begin(), def.videoLocked.end(), i) != def.videoLocked.end();
        // The watch-a-video badge: a film clapper over a dimmed design.
        GameObject& badge =
            engine::CreateUIObject(engine, "PlasterBGWatchVideo", &button.transform());
        // The dimming picture covers the whole button but has raycastTarget off, so a tap on a
        // locked design still reaches Choose, which opens the reward dialog.
        badge.GetComponent<engine::RectTransform>()->StretchToParent();
        auto& dim = badge.AddComponent<engine::Image>();
        dim.sprite = RoundSprite(engine, Color::Hex(0x23304A));
        dim.color.a = 0.45f;
        dim.raycastTarget = false;
        AddEmoji(badge, "Clapper", glyph::kClapper, {70.0f, 70.0f}, 130.0f);
        button.GetComponent<engine::Button>()->onClick.AddListener(engine::Ref<GameObject>(button),
                                                                   "Choose");
    }
    // Each pop-up built in this scene is entered in this list, so a new one needs the same line.
    // The canvas must already have its MenuManager, since the pointer is used unchecked.
    canvas.GetComponent<MenuManager>()->disabledObjects.emplace_back(&popUp);
    return popUp;
}

// The dialog that offers a rewarded video for a locked design: watch it or close.
GameObject& BuildRewardVideoPopUp(GameObject& canvas) {
    const TemplateParts& parts = AquariumTemplateParts();
    GameObject& popUp = BuildPopUp(
        canvas, {.name = "PopUpRewardVideo", .emoji = glyph::kClapper, .panel = palette::kWallBlue},
        parts);
    // Both buttons send to the pop-up itself, where this component sits. PopupItem finds it with
    // GetComponent on the same object and swaps the dialog's Picture for the locked design.
    auto& video = popUp.AddComponent<RewardVideoPanel>();
    video.menuAquarium = popUp.GetComponent<Menu>();
    AddPopUpButton(popUp, "ButtonClose", glyph::kCross, popUp, "ClosePanel", {},
                   palette::kButtonGrey, parts);
    AddPopUpButton(popUp, "ButtonWatch", glyph::kClapper, popUp, "ShowVideo", {},
                   palette::kButtonGreen, parts);
    canvas.GetComponent<MenuManager>()->disabledObjects.emplace_back(&popUp);
    return popUp;
}

// Both states set Arrow and Stitch, so going back to Empty when the game reopens shows the arrow
// again and hides the stitch. NeedleControls plays these states by name and its PlayOn skips
// unknown ones silently, so a name changed on one side alone would just show no stitch.
engine::AnimatorControllerPtr StitchController(const char* name) {
    return engine::AnimatorController::Builder(name)
        .State("Empty", 0.1f)
        .Child("Stitch")
        .Active(0.0f, false)
        .Child("Arrow")
        .Active(0.0f, true)
        .State("Stiched", 0.3f)
        .Child("Arrow")
        .Active(0.0f, false)
        .Child("Stitch")
        .Active(0.0f, true)
        .Scale(0.0f, 0.3f)
        .Scale(0.3f, 1.0f, engine::Ease::OutBack)
        .Default("Empty")
        .Build();
}

// Builds the fin with its wound, three threads and the needle, then wires them into
// NeedleControls. needleItem is the tray item that opens this game and gets its answer when the
// sewing ends.
GameObject& BuildSewingPopUp(GameObject& canvas, HoldItemOverItem& needleItem) {
    engine::Engine& engine = canvas.engine();
    const TemplateParts& parts = AquariumTemplateParts();
    GameObject& popUp = BuildPopUp(
        canvas, {.name = "PopUpSewing", .panel = palette::kWallGreen, .size = {1500.0f, 900.0f}},
        parts);
    GameObject& content = RequireChild(popUp, "AnimationHolder/Body/ContentHolder");
    GameObject& fin = engine::CreateUIObject(engine, "Fin", &content.transform());
    fin.GetComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -20.0f},
                                                   {1100.0f, 520.0f});
    auto& finPicture = fin.AddComponent<engine::Image>();
    finPicture.sprite = RoundSprite(engine, Color::Hex(0x7FDBFF));
    finPicture.raycastTarget = false;
    GameObject& wound = engine::CreateUIObject(engine, "Wound", &fin.transform());
    wound.GetComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                                     {800.0f, 140.0f});
    auto& woundPicture = wound.AddComponent<engine::Image>();
    woundPicture.sprite = AquariumSprite(engine, "Aquarium/TornFin");
    woundPicture.raycastTarget = false;
    // The state names match kStitches in NeedleControls. The tints go from pink to paler pink to
    // white at 0.2 alpha, so the tear fades as stitches are made, whichever thread comes first.
    wound.AddComponent<engine::Animator>(engine::AnimatorController::Builder("Wound")
                                             .State("Empty", 0.1f)
                                             .Tint(0.0f, Color::White())
                                             .State("FirstStich", 0.3f)
                                             .Tint(0.3f, Color::Hex(0xFFC0C8))
                                             .State("SecondStich", 0.3f)
                                             .Tint(0.3f, Color::Hex(0xFFE0E4))
                                             .State("ThirdStich", 0.3f)
                                             .Tint(0.3f, Color::Hex(0xFFFFFF, 0.2f))
                                             .Default("Empty")
                                             .Build());
    auto& sewing = popUp.AddComponent<NeedleControls>();
    for (int t = 1; t <= 3; ++t) {
        const float x = (static_cast<float>(t) - 2.0f) * 300.0f;
        GameObject& thread =
            engine::CreateUIObject(engine, "Thread" + std::to_string(t), &fin.transform());
        thread.GetComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0.0f},
                                                          {200.0f, 420.0f});
        for (int end = 1; end <= 2; ++end) {
            // NeedleControls looks dots up by this name, thread number then end: Collider21 is the
            // upper dot of thread 2 and Collider22 the lower. The boxes are 150 square at y 140
            // and -140, so a gap of 130 separates them and the needle has to travel.
            GameObject& dot = engine::CreateUIObject(
                engine, "Collider" + std::to_string(t) + std::to_string(end), &thread.transform());
            dot.GetComponent<engine::RectTransform>()->Set(
                {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, end == 1 ? 140.0f : -140.0f}, {150.0f, 150.0f});
            auto& ring = dot.AddComponent<engine::Image>();
            ring.sprite = RoundSprite(engine, end == 1 ? palette::kGold : palette::kButtonGreen);
            ring.raycastTarget = false;
            AddPulse(dot, 1.0f, 1.1f);
        }
        // From the yellow dot down to the green one.
        GameObject& arrow = engine::CreateUIObject(engine, "Arrow", &thread.transform());
        arrow.GetComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                                         {120.0f, 120.0f});
        auto& arrowPicture = arrow.AddComponent<engine::Image>();
        arrowPicture.sprite = AquariumSprite(engine, "Aquarium/ArrowDown");
        arrowPicture.raycastTarget = false;
        GameObject& stitch = AddEmoji(thread, "Stitch", glyph::kThread, {0.0f, 0.0f}, 200.0f);
        stitch.SetActive(false);
        thread.AddComponent<engine::Animator>(StitchController("Thread"));
        // Order counts: the entry at index 0 is searched for dots numbered 1, so threads have to
        // be added in the order of their numbers.
        sewing.threads.emplace_back(&thread);
    }
    // Starts beside the fin, whose right edge is at x 550 and lower edge at y -280, so it covers
    // no dot.
    GameObject& needle = AddEmoji(content, "Needle", glyph::kNeedle, {600.0f, -300.0f}, 200.0f);
    sewing.needle = &needle;
    // Read back as a local position rather than repeating {600, -300}, because StartGame restores
    // it with SetLocalPosition.
    sewing.needleStartPosition = needle.transform().localPosition();
    sewing.woundAnimationHolder = &wound;
    sewing.needleItem = &needleItem;
    sewing.popUp = &popUp;
    // Must be on the same object as NeedleControls: Finish looks for the ItemGame there and,
    // without it, falls back to closing the pop-up itself.
    popUp.AddComponent<ItemGame>().popUp = &popUp;
    canvas.GetComponent<MenuManager>()->disabledObjects.emplace_back(&popUp);
    return popUp;
}

GameObject& UiPicture(GameObject& parent, const std::string& name, engine::SpritePtr sprite,
                      Vec2 position, Vec2 size) {
    GameObject& object = engine::CreateUIObject(parent.engine(), name, &parent.transform());
    object.GetComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = std::move(sprite);
    image.raycastTarget = false;
    return object;
}

// The throat game: the open mouth is dark; the torch's round light, moved with the finger,
// shows what hides there. Each germ kept in the light pops out; when both are gone the game
// gives the medicine (`medicine`, a click item) to the doctor.
GameObject& BuildThroatPopUp(GameObject& canvas, ClickItem& medicine) {
    engine::Engine& engine = canvas.engine();
    const TemplateParts& parts = AquariumTemplateParts();
    GameObject& popUp = BuildPopUp(
        canvas, {.name = "PopUpThroat", .panel = Color::Hex(0xFFD9C2), .size = {1500.0f, 900.0f}},
        parts);
    GameObject& content = RequireChild(popUp, "AnimationHolder/Body/ContentHolder");
    GameObject& mouth = UiPicture(content, "Mouth", AquariumSprite(engine, "Aquarium/Throat"),
                                  {-60.0f, -10.0f}, {900.0f, 560.0f});
    mouth.AddComponent<engine::RectMask2D>();
    auto& game = popUp.AddComponent<ItemGame>();
    game.partOfPhase = false;  // the medicine it gives does the curing
    game.popUp = &popUp;
    game.clickItem = &medicine;
    const Vec2 germs[] = {{190.0f, 70.0f}, {-220.0f, 50.0f}};
    // Made before the germs because each ThroatObject needs a reference to it, though it has to be
    // drawn after them; SetAsLastSibling below settles the order.
    GameObject& light = engine::CreateUIObject(engine, "BlacknessHolder", &mouth.transform());
    for (int g = 0; g < static_cast<int>(std::size(germs)); ++g) {
        GameObject& hidden = engine::CreateUIObject(engine, "ThroatObject" + std::to_string(g + 1),
                                                    &mouth.transform());
        hidden.GetComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, germs[g],
                                                          {170.0f, 170.0f});
        GameObject& germ = UiPicture(hidden, "Germ", AquariumSprite(engine, "Aquarium/Germ"), {},
                                     {170.0f, 170.0f});
        germ.AddComponent<engine::BoxCollider2D>().size = {170.0f, 170.0f};
        SenseOnly(germ);
        AddPulse(germ, 0.5f, 1.12f);
        GameObject& pop = UiPicture(hidden, "Sparkle", AquariumSprite(engine, "Aquarium/Sparkles"),
                                    {}, {200.0f, 200.0f});
        pop.SetActive(false);
        // Keys after Child act on the Sparkle alone: Caught shows it, grows it from 0.4 to 1.5 by
        // 0.4 s and hides it at 0.6 s. The germ picture is not part of this clip.
        hidden.AddComponent<engine::Animator>(engine::AnimatorController::Builder("Germ")
                                                  .State("Hidden", 0.1f)
                                                  .Child("Sparkle")
                                                  .Active(0.0f, false)
                                                  .State("Caught", 0.6f)
                                                  .Child("Sparkle")
                                                  .Active(0.0f, true)
                                                  .Scale(0.0f, 0.4f)
                                                  .Scale(0.4f, 1.5f, engine::Ease::OutQuad)
                                                  .Active(0.6f, false)
                                                  .Default("Hidden")
                                                  .Build());
        auto& object = hidden.AddComponent<ThroatObject>();
        object.blacknessHolder = &light;
        object.game = &game;
    }
    game.piecesToFind = static_cast<int>(std::size(germs));
    // Last in the mouth, so the dark covers the germs; the light's own box is the bright middle.
    light.transform().SetAsLastSibling();
    light.GetComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {-300.0f, -160.0f},
                                                     {220.0f, 220.0f});
    // As a child of the light it moves along, and it must still cover the mouth when the light is
    // at the edge. With half sizes of 1000 by 700 against 450 by 280, the light can go 550
    // sideways and 420 up or down from the middle before an edge shows, which is more than the
    // mouth itself measures. The mask on the mouth cuts off the rest.
    UiPicture(light, "Veil", AquariumSprite(engine, "Aquarium/DarkVeil"), {}, {2000.0f, 1400.0f});
    GameObject& torch =
        UiPicture(content, "Torch", AquariumSprite(engine, "Aquarium/Torch"), {}, {220.0f, 220.0f});
    GameObject& hint = AddEmoji(torch, "Hand", glyph::kHand, {60.0f, -120.0f}, 150.0f);
    AddPulse(hint, 0.8f, 1.15f);
    auto& controls = popUp.AddComponent<TorchControls>();
    controls.light = &light;
    controls.torch = &torch;
    controls.hint = &hint;
    controls.area = &mouth;
    controls.lightStartPosition = {0.0f, -190.0f};
    controls.torchOffset = {185.0f, -165.0f};
    canvas.GetComponent<MenuManager>()->disabledObjects.emplace_back(&popUp);
    return popUp;
}

// The big reading next to the thermometer on the fish (digits only, nothing to read).
GameObject& BuildTemperatureBubble(GameObject& canvas) {
    // Returns the Value text, not the bubble, because ThermometerDisplay needs the text component;
    // the bubble is its parent and starts hidden.
    engine::Engine& engine = canvas.engine();
    GameObject& bubble = engine::CreateUIObject(engine, "TemperatureDisplay", &canvas.transform());
    bubble.GetComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                                      {300.0f, 150.0f});
    auto& face = bubble.AddComponent<engine::Image>();
    face.sprite = ButtonSprite(engine, Color::Hex(0xFFFFFF));
    face.type = engine::ImageType::Sliced;
    face.raycastTarget = false;
    GameObject& value = AddTitle(bubble, "Value", "35.5", {0.0f, 0.0f}, 96, palette::kButtonRed);
    value.GetComponent<engine::RectTransform>()->SetSizeDelta({290.0f, 140.0f});
    bubble.SetActive(false);
    return value;
}

struct PopUps {
    GameObject* plasters = nullptr;
    GameObject* thermometers = nullptr;
    GameObject* hammers = nullptr;
};

// Builds the pop-ups first, since items point at them, then three items per patient in slot order
// 0 to 2. The lambdas are recipes for kinds of items; they hand back the item where a caller
// changes or refers to it.
void BuildItems(Clinic& clinic, GameObject& canvas, PopUps& popUps) {
    engine::Engine& engine = canvas.engine();
    GameObject& reading = BuildTemperatureBubble(canvas);
    GameObject& plasters = BuildDesignsPopUp(canvas, {.name = "PopUpPlasters",
                                                      .prefix = "Aquarium/Plaster",
                                                      .count = 4,
                                                      .sound = "Creme",
                                                      .videoLocked = {3}});
    GameObject& thermometers = BuildDesignsPopUp(canvas, {.name = "PopUpThermometers",
                                                          .prefix = "Aquarium/Thermometer",
                                                          .count = 3,
                                                          .waitSeconds = kMeasureSeconds,
                                                          .sound = "Thermometer"});
    GameObject& hammers = BuildDesignsPopUp(canvas, {.name = "PopUpHammers",
                                                     .prefix = "Aquarium/Hammer",
                                                     .count = kHammerDesigns,
                                                     .waitSeconds = kKnockSeconds,
                                                     .sound = "Hammering",
                                                     .panel = palette::kWallYellow});
    GameObject& rewardVideo = BuildRewardVideoPopUp(canvas);
    for (GameObject* list : {&plasters, &thermometers, &hammers}) {
        // The true argument includes inactive objects, so the buttons are found even if their
        // pop-up is hidden by now.
        for (PopupItem* choice : list->GetComponentsInChildren<PopupItem>(true)) {
            choice->rewardPanel = &rewardVideo;
        }
    }
    popUps = {&plasters, &thermometers, &hammers};
    const auto emoji = [&engine](const char* glyph) { return EmojiSprite(engine, glyph, 220); };
    const auto plaster = [&](const std::string& name, int slot, int spot) -> HoldItemOverItem& {
        HoldItemOverItem& item = HoldItem(clinic, {name, emoji(glyph::kBandage), slot}, {spot});
        item.justDragToAppropriatePlace = true;
        item.opensPopup = true;
        item.itemPopup = &plasters;
        return item;
    };
    const auto cream = [&](const std::string& name, int slot, std::vector<int> spots) {
        HoldItemOverItem& item =
            HoldItem(clinic, {name, emoji(glyph::kLotion), slot}, std::move(spots));
        item.rub = true;
        item.fadeout = true;
        item.progressTime = 1.2f;
        item.soundNeedsToPlayWhenOnTarget = true;
        item.soundName = "Creme";
    };
    // The scale flag suits a bump that shrinks under the ice; patient 3 switches it off for the
    // fever and fades instead, which is why the item is returned.
    const auto ice = [&](const std::string& name, int slot, int spot) -> HoldItemOverItem& {
        HoldItemOverItem& item = HoldItem(clinic, {name, emoji(glyph::kIce), slot}, {spot});
        item.scale = true;
        item.progressTime = 1.5f;
        item.thisItemMakesCharacterSad = true;
        return item;
    };
    const auto tweezers = [&](const std::string& name, int slot, int spot) -> HoldItemOverItem& {
        HoldItemOverItem& item =
            HoldItem(clinic, {name, AquariumSprite(engine, "Aquarium/Tweezers"), slot}, {spot});
        item.justDragToAppropriatePlace = true;
        item.needsWaitTime = true;
        item.waitTime = 1.2f;
        item.fadeout = true;
        item.thisItemMakesCharacterSad = true;
        item.soundNeedsToPlayWhenOnTarget = true;
        item.soundName = "PoppingHook";
        return item;
    };
    // Patient 1: a bump, a bruise and a cut.
    ice("IcePack1", 0, 0);
    cream("Cream1", 1, {1});
    plaster("Plaster1", 2, 2);
    // Patient 2: a splinter to pull before its plaster, and two bruises.
    HoldItemOverItem& pull2 = tweezers("Tweezers2", 0, 3);
    HoldItemOverItem& after2 = plaster("Plaster2", 1, 3);
    // Both items treat spot 3, so the plaster is tied to the tweezers; otherwise the child could
    // cover the splinter before it is out.
    after2.itemNeedsToBeDoneBeforeThisOne = true;
    after2.itemThatNeedToBeDone = &pull2;
    cream("Cream2", 2, {4, 5});
    // Patient 3: a fever (thermometer, then the ice pack on the forehead) and a sore throat.
    HoldItemOverItem& thermometer =
        HoldItem(clinic, {"Thermometer3", emoji(glyph::kThermometer), 0}, {6});
    thermometer.justDragToAppropriatePlace = true;
    thermometer.opensPopup = true;
    thermometer.itemPopup = &thermometers;
    thermometer.hideTargetGraphics = true;
    // Sits on the fever's AnimationHolder, the object whose animator raises the
    // AddValueToThemometer events; the text it writes to is elsewhere, in the bubble on the
    // canvas.
    RequireChild(*clinic.injury[kFeverSpot], "AnimationHolder")
        .AddComponent<ThermometerDisplay>()
        .display = reading.GetComponent<engine::Text>();
    HoldItemOverItem& cool = ice("IcePack3", 1, 6);
    // Starts from the ice recipe but fades the fever instead of scaling it; the 1.5 s and the sad
    // face stay. It shares the spot with the thermometer, so it waits for that.
    cool.scale = false;
    cool.fadeout = true;
    cool.itemNeedsToBeDoneBeforeThisOne = true;
    cool.itemThatNeedToBeDone = &thermometer;
    // The medicine for the throat is found with the torch first.
    HoldItemOverItem& pill = HoldItem(clinic, {"Pill3", emoji(glyph::kPill), 2}, {7});
    pill.justDragToAppropriatePlace = true;
    pill.needsWaitTime = true;
    pill.waitTime = 0.8f;
    pill.fadeout = true;
    pill.graphicsDissappearWhenTargetReached = true;
    // Shares order 10 and the place of the pill's own Picture; the ClickItem below is given both,
    // one as the real and one as the locked graphics.
    GameObject& torch = Object(engine, "TorchPicture", &pill.gameObject());
    Picture(torch, AquariumSprite(engine, "Aquarium/Torch"), 10);
    torch.AddComponent<engine::Animator>(
        engine::LoopController(engine::PulseState("Glow", 0.9f, 1.12f)));
    auto& findFirst = pill.gameObject().AddComponent<ClickItem>();
    findFirst.realGraphics = &RequireChild(pill.gameObject(), "Picture");
    findFirst.lockedGraphics = &torch;
    // The item and its game refer to each other: the ClickItem exists first so the pop-up can keep
    // a reference to it, and the finished pop-up is then stored here.
    findFirst.miniGame = &BuildThroatPopUp(canvas, findFirst);
    // Patient 4: a torn fin to sew, a bruise and a cut.
    HoldItemOverItem& needle = HoldItem(clinic, {"Needle4", emoji(glyph::kNeedle), 0}, {8});
    needle.justDragToAppropriatePlace = true;
    needle.thisItemOpensMiniGame = true;
    needle.fadeout = true;
    // The same two-way link as with the throat: the pop-up needs the item to answer it at the end,
    // and the item needs the pop-up as its panel.
    needle.itemPanel = &BuildSewingPopUp(canvas, needle);
    HoldItemOverItem& hammer4 =
        HoldItem(clinic, {"Hammer4", AquariumSprite(engine, "Aquarium/Hammer0"), 1}, {kKnockSpot});
    // This spot is the one with KnockController, so the chosen hammer swings there instead of
    // popping on like a plaster.
    hammer4.justDragToAppropriatePlace = true;
    hammer4.opensPopup = true;
    hammer4.itemPopup = &hammers;
    hammer4.fadeout = true;
    hammer4.hideTargetGraphics = true;
    plaster("Plaster4", 2, 10);
    // Patient 5: a reflex check with the hammer, a splinter and a cut.
    GameObject& hammer = BuildItem(*clinic.items, {"Hammer5", emoji(glyph::kHammer), 0});
    auto& taps = hammer.AddComponent<TapingItem>();
    taps.allTargetItems.emplace_back(clinic.injury[11]);
    taps.allIndicatorImagesObjectHolders.emplace_back(&BuildHint(*clinic.injury[11]));
    taps.tapsNeeded = 3;
    taps.itemSound = "Hammering";
    taps.finishedUsingItemMarkHolder = &RequireChild(hammer, "DoneMark");
    GameObject& tapHere = Object(engine, "TapHere", &hammer, {-0.9f, 0.6f});
    Picture(tapHere, AquariumSprite(engine, "Aquarium/Hand"), 12);
    tapHere.AddComponent<engine::Animator>(
        engine::LoopController(engine::PulseState("Tap", 0.6f, 0.8f)));
    taps.tappingAnimationHolder = &tapHere;
    // Splinter and cut are separate spots for this patient, 12 and 13, so no order is set between
    // the two items, unlike for patient 2.
    tweezers("Tweezers5", 1, 12);
    plaster("Plaster5", 2, 13);
}

void BuildDialogPopUp(GameObject& canvas, GameObject& level) {
    const TemplateParts& parts = AquariumTemplateParts();
    GameObject& popUp = BuildPopUp(
        canvas, {.name = "PopUpDialog", .emoji = glyph::kCoin, .panel = palette::kGold}, parts);
    RequireChild(popUp, "AnimationHolder/Body/ContentHolder/TextBG/TextMessage")
        .SetName("TextDialog");
    // The happy fish and its coin above, the words below.
    GameObject& content = RequireChild(popUp, "AnimationHolder/Body/ContentHolder");
    RequireChild(content, "Picture")
        .GetComponent<engine::RectTransform>()
        ->SetAnchoredPosition({130.0f, 70.0f});
    AddEmoji(content, "HappyFish", glyph::kTropicalFish, {-130.0f, 70.0f}, 240.0f);
    AddEmoji(content, "Happy", glyph::kHappyFace, {-20.0f, 160.0f}, 110.0f);
    RequireChild(content, "TextBG")
        .GetComponent<engine::RectTransform>()
        ->SetOffsetMax({0.0f, -340.0f});
    GameObject& ok =
        AddPopUpButton(popUp, "ButtonNo", "\xF0\x9F\x91\x8D", canvas, "ClosePopUpMenu",
                       std::string("PopUps/PopUpDialog"), palette::kButtonGreen, parts);
    // The button has two listeners: the one from the helper closes the dialog by its path under
    // the canvas, and this one sends the game back to the waiting room.
    ok.GetComponent<engine::Button>()->onClick.AddListener(engine::Ref<GameObject>(level),
                                                           "BackToPatients");
    canvas.GetComponent<MenuManager>()->disabledObjects.emplace_back(&popUp);
}

GameObject& BuildWaitingRoom(GameObject& panels, GameObject& level) {
    engine::Engine& engine = panels.engine();
    GameObject& room = engine::CreateUIObject(engine, "CharSelect", &panels.transform());
    room.GetComponent<engine::RectTransform>()->StretchToParent();
    auto& wall = room.AddComponent<engine::Image>();
    wall.sprite = GradientSprite(engine, palette::kWallGreen, palette::kMint);
    GameObject& board = engine::CreateUIObject(engine, "Board", &room.transform());
    board.GetComponent<engine::RectTransform>()->StretchToParent();
    AddEmoji(board, "Clinic", glyph::kHospital, {0.0f, 300.0f}, 260.0f);
    GameObject& patients = engine::CreateUIObject(engine, "Patients", &board.transform());
    patients.GetComponent<engine::RectTransform>()->StretchToParent();
    // Indexed like kPatients. The two zeros are never read, because the loop moves on before the
    // lock for the first two patients; the rest cost 10, 15 and 20 coins.
    const int prices[] = {0, 0, 10, 15, 20};
    for (int i = 0; i < 5; ++i) {
        const PatientLook& look = kPatients[i];
        // The row is centred on patient 3, with x from -680 to 680 in steps of 340. PatientSetUp
        // is sent the number counted from 1, not the index.
        GameObject& button =
            AddPictureButton(patients, "Patient" + std::to_string(i + 1), look.emoji,
                             {(static_cast<float>(i) - 2.0f) * 340.0f, -120.0f}, {300.0f, 300.0f},
                             palette::kButtonBlue, level, "PatientSetUp", i + 1);
        if (look.sprite != nullptr) {
            RequireChild(button, "Icon").GetComponent<engine::Image>()->sprite =
                AquariumSprite(engine, look.sprite);
        }
        if (i < 2) {
            AddEmoji(button, "Sick", glyph::kSickFace, {95.0f, 95.0f}, 110.0f);
            continue;
        }
        // Covers the patient button as a stretched button of its own, so a tap asks
        // CheckForRequirement of the lock instead of reaching PatientSetUp. That is why the veil,
        // unlike the badge on a design, does not have its raycastTarget switched off.
        GameObject& lock = engine::CreateUIObject(engine, "Lock", &button.transform());
        lock.GetComponent<engine::RectTransform>()->StretchToParent();
        auto& veil = lock.AddComponent<engine::Image>();
        veil.sprite = RoundSprite(engine, Color::Hex(0x23304A));
        veil.color.a = 0.45f;
        lock.AddComponent<engine::Button>().onClick.AddListener(engine::Ref<GameObject>(lock),
                                                                "CheckForRequirement");
        lock.AddComponent<LockScript>().coinsRequired = prices[i];
        // The lock has two faces kept as separate objects, so either can be shown alone: the
        // padlock and price in CoinLock, and the clapper in VideoBadge, which starts hidden.
        GameObject& coinLock = engine::CreateUIObject(engine, "CoinLock", &lock.transform());
        coinLock.GetComponent<engine::RectTransform>()->StretchToParent();
        AddEmoji(coinLock, "Padlock", glyph::kLock, {80.0f, 80.0f}, 110.0f);
        GameObject& text = AddTitle(coinLock, "Price", std::to_string(prices[i]), {40.0f, -80.0f},
                                    80, palette::kTextLight);
        text.GetComponent<engine::RectTransform>()->SetSizeDelta({140.0f, 100.0f});
        AddEmoji(coinLock, "Coin", glyph::kCoin, {-60.0f, -80.0f}, 90.0f);
        GameObject& video = engine::CreateUIObject(engine, "VideoBadge", &lock.transform());
        video.GetComponent<engine::RectTransform>()->StretchToParent();
        AddEmoji(video, "Clapper", glyph::kClapper, {0.0f, 0.0f}, 120.0f);
        video.SetActive(false);
        AddCoinsNeededBadge(lock, 220.0f);
    }
    return room;
}

}  // namespace

// Builds the scene in dependency order: sprites, clinic, canvas, waiting room, items with their
// pop-ups, buttons, tutorial and then the references of LevelManager. Its object is made early,
// because buttons need it as a message target, and its fields are filled late, when what they
// point to exists.
void BuildAquariumDoctorScene(engine::Engine& engine) {
    RegisterAquariumSprites(engine);
    AddSceneAnalytics(BuildMainCamera(engine, palette::kWallGreen), true);
    Clinic clinic = BuildClinic(engine);
    GameObject& levelObject = engine.CreateObject("LevelManager");
    auto& level = levelObject.AddComponent<LevelManager>();

    GameObject& canvas = BuildAquariumCanvas(engine, false);
    // Child 0, so that the waiting room's panel holder is child 1 and an opened patient lock
    // stays open for the visit.
    GameObject& top = engine::CreateUIObject(engine, "TopLimit", &canvas.transform());
    top.GetComponent<engine::RectTransform>()->Set({0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -250.0f},
                                                   {10.0f, 10.0f});
    GameObject& panels = engine::CreateUIObject(engine, "Panels", &canvas.transform());
    panels.GetComponent<engine::RectTransform>()->StretchToParent();
    GameObject& room = BuildWaitingRoom(panels, levelObject);
    PopUps popUps;
    BuildItems(clinic, canvas, popUps);
    // Placed in design pixels to match the world: -2 units times 108 is x -216, close to the
    // fish's x of -1.9 units.
    GameObject& patientsButton =
        AddPictureButton(canvas, "CharSelectButton", glyph::kHospital, {-2.0f * 108.0f, -400.0f},
                         {260.0f, 260.0f}, palette::kButtonGreen, levelObject, "BackToPatients");
    AddPulse(patientsButton, 1.0f, 1.08f);

    AddCornerButton(canvas, "ButtonBack", glyph::kBack, "", "");
    auto* back = RequireChild(canvas, "ButtonBack").GetComponent<engine::Button>();
    // Drops whatever click action the helper set up, so a tap on the button reaches only
    // BackPressed of the LevelManager.
    back->onClick.RemoveAllListeners();
    back->onClick.AddListener(engine::Ref<GameObject>(levelObject), "BackPressed");
    AddCoinCounter(canvas);

    GameObject& tutorialObject =
        engine::CreateUIObject(engine, "DoctorTutorial", &canvas.transform());
    tutorialObject.GetComponent<engine::RectTransform>()->StretchToParent();
    AddEmoji(tutorialObject, "Hand", glyph::kHand, {}, 170.0f);
    // The loop scales the Hand child only, between 1 and 0.85 like a pressing finger, so the
    // position of the DoctorTutorial object stays free for code to move. The default New State has
    // no keys.
    tutorialObject.AddComponent<engine::Animator>(engine::AnimatorController::Builder("DoctorHand")
                                                      .State("New State", 0.1f)
                                                      .State("HandTapAndDrag", 0.6f, true)
                                                      .Child("Hand")
                                                      .Scale(0.0f, 1.0f)
                                                      .Scale(0.3f, 0.85f)
                                                      .Scale(0.6f, 1.0f)
                                                      .Default("New State")
                                                      .Build());
    auto& tutorial = tutorialObject.AddComponent<DoctorTutorial>();
    tutorial.itemsHolder = clinic.items;

    level.patientHolder = clinic.patients;
    level.injuriesHolder = clinic.injuries;
    level.innerItemsHolder = clinic.items;
    level.charSelectHolder = &RequireChild(room, "Board/Patients");
    level.charSelectPanel = &room;
    level.successParticleHolder = clinic.sparkles;
    level.charSelectButton = &patientsButton;
    // The holder handed over is the ContentHolder, the direct parent of the Design buttons, not
    // the root of the pop-up; the same goes for the thermometers and hammers.
    level.plastersHolder = &RequireChild(*popUps.plasters, "AnimationHolder/Body/ContentHolder");
    level.thermometersHolder =
        &RequireChild(*popUps.thermometers, "AnimationHolder/Body/ContentHolder");
    level.hammersHolder = &RequireChild(*popUps.hammers, "AnimationHolder/Body/ContentHolder");
    level.menuManager = canvas.GetComponent<MenuManager>();
    // Matches the three items per patient in BuildItems; a patient with another number of items
    // would need this changed.
    level.itemsRequired = 3;
    BuildDialogPopUp(canvas, levelObject);
    FinishAquariumCanvas(canvas);
}

}  // namespace Aquarium
