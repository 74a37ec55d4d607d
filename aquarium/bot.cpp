/*
 * Plays the aquarium by making one decision per Drive call, chosen from the active scene's name,
 * and queueing its gestures and waits on the finger. The flags cleaned_, decorated_ and doctored_
 * outlive scene changes and pick the next button in the aquarium's main scene. Within a scene the
 * state is read anew at each decision, from active objects, colliders and script flags, so little
 * has to be remembered. The cleaning helpers return true when they have taken the turn, which
 * keeps the later ones from being tried.
 */
#include "aquarium/bot.h"

#include <cmath>
#include <memory>

#include "aquarium/cleaning/cleaning_manager.h"
#include "aquarium/cleaning/decos_script.h"
#include "aquarium/cleaning/fish_net_script.h"
#include "aquarium/cleaning/scoop_tool.h"
#include "aquarium/cleaning_item.h"
#include "aquarium/doctor/click_item.h"
#include "aquarium/doctor/hold_item_over_item.h"
#include "aquarium/doctor/level_manager.h"
#include "aquarium/doctor/needle_controls.h"
#include "aquarium/doctor/taping_item.h"
#include "aquarium/doctor/throat_object.h"
#include "aquarium/global_variables.h"
#include "aquarium/object_movement_script.h"
#include "kit/bot_pop_ups.h"
#include "platform/bot/finger.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider2d.h"

namespace Aquarium {

namespace {

constexpr float kDrag = 0.6f;
constexpr const char* kMessageOk =
    "PopUps/PopUpMessage/AnimationHolder/Body/ButtonsHolder/ButtonOk";

// Also finds inactive objects. An unknown path gives a default Vec2, which a caller can't tell
// from a real position.
engine::Vec2 WorldOf(engine::Engine& engine, const char* path) {
    engine::GameObject* object = engine.FindIncludingInactive(path);
    return object ? object->transform().position() : engine::Vec2{};
}

// Where `fish` will be in `seconds`, swimming on as it does now.
engine::Vec2 Ahead(engine::GameObject& fish, float seconds) {
    const auto* swimming = fish.GetComponent<ObjectMovementScript>();
    if (swimming == nullptr) {
        return fish.transform().position();
    }
    const float radians = fish.transform().rotation() * 3.14159265f / 180.0f;
    // The step is turned by the fish's rotation because it is in the fish's own axes. With vector
    // (1, 0), speed 2 and rotation 90 degrees, step is (-0.02, 0) and perFrame (0, -0.02); 0.8 s
    // at 60 frames a second is 48 frames, so the fish is expected 0.96 lower. The forecast is a
    // straight line and knows nothing of turns.
    const engine::Vec2 step = swimming->translationVector * (swimming->movementSpeed / -100.0f);
    const engine::Vec2 perFrame{step.x * std::cos(radians) - step.y * std::sin(radians),
                                step.x * std::sin(radians) + step.y * std::cos(radians)};
    return fish.transform().position() + perFrame * (60.0f * seconds);
}

}  // namespace

bool AquariumBot::DragTool(engine::Engine& engine, BotHand& finger, const std::string& path,
                           engine::Vec2 goal, float seconds) {
    engine::GameObject* tool = engine.Find(path);
    auto* area = tool ? tool->GetComponent<engine::Collider2D>() : nullptr;
    if (area == nullptr) {
        return false;
    }
    // Gripping the centre of the touch area, not the object's own position, is what makes the area
    // land on the goal. The collider gives world units while the finger takes design coordinates,
    // hence both conversions.
    finger.DragAt(WorldToDesign(area->bounds().center()), WorldToDesign(goal), seconds);
    return true;
}

void AquariumBot::Drive(engine::Engine& engine, engine::Finger& real) {
    // Called on each decision because the engine is first known here; repeated calls have no
    // effect. The hand lives for one decision, while pace_ carries the time since the last gesture
    // over to the next.
    pace_.Configure(engine);
    BotHand finger(engine, real, pace_);
    const std::string scene = engine.scenes().ActiveSceneName();
    ++gestures_;
    if (scene == "MainScene") {
        // The doctor is the last stop of the tour, so being back in the hub with this flag set
        // means that everything is done.
        if (doctored_) {
            finished_ = true;
            return;
        }
        // Gets the real finger, so this gesture is neither paced nor shifted by BotHand.
        if (DismissPopUpBeforeGame(engine, real)) {
            return;
        }
        finger.Wait(1.0f);
        finger.Tap("Canvas/ButtonAquarium");
        finger.Wait(1.0f);
    } else if (scene == "AquariumMainScene") {
        finger.Wait(0.8f);
        // The first unfinished stop wins: with the tank cleaned but not decorated this taps
        // ButtonDecoration, and with all three flags set ButtonHome.
        finger.Tap(!cleaned_     ? "Canvas/ButtonCleaning"
                   : !decorated_ ? "Canvas/ButtonDecoration"
                   : !doctored_  ? "Canvas/ButtonDoctor"
                                 : "Canvas/ButtonHome");
        finger.Wait(1.0f);
    } else if (scene == "AquariumCleaning") {
        OnCleaning(engine, finger);
    } else if (scene == "AquariumDecoration") {
        OnDecoration(engine, finger);
    } else if (scene == "AquariumDoctor") {
        OnDoctor(engine, finger);
    } else {
        finger.Wait(0.5f);
    }
}

void AquariumBot::OnCleaning(engine::Engine& engine, BotHand& finger) {
    // The active OK button of the message is the sign that cleaning is over. The flag must be set
    // before leaving, or the main scene would send the bot back here.
    if (engine.Find(kMessageOk) != nullptr) {
        cleaned_ = true;
        finger.Tap(kMessageOk);
        finger.Wait(1.0f);
        finger.Tap("Canvas/ButtonBack");
        finger.Wait(1.0f);
        return;
    }
    // The chain stops at the first helper that returns true, so at most one tool is moved per
    // decision. Helpers whose tool is not active return false, which lets the scene itself tell
    // which phase is running.
    const bool moved = MoveNet(engine, finger) || MoveScoopTool(engine, finger) ||
                       WipeStain(engine, finger, "PlayerObjects/SpongeHolder") ||
                       WipeStain(engine, finger, "PlayerObjects/ShowerHolder") ||
                       MoveDecoration(engine, finger);
    // Between phases nothing is to be moved for a moment.
    finger.Wait(moved ? 0.2f : 0.5f);
}

bool AquariumBot::MoveNet(engine::Engine& engine, BotHand& finger) {
    engine::GameObject* net = engine.Find("PlayerObjects/FishNet");
    auto* script = net ? net->GetComponent<FishNetScript>() : nullptr;
    auto* manager = engine.FindObjectOfType<CleaningManager>();
    if (script == nullptr || manager == nullptr || script->isAnimating) {
        return false;
    }
    // A fish in the net is a child of fishHolder, so the child count tells whether the net is
    // loaded.
    const bool carrying = script->fishHolder && script->fishHolder->transform().childCount() > 0;
    const engine::Vec2 tank = WorldOf(engine, "Tank");
    const engine::Vec2 spare = WorldOf(engine, "HelpTank");
    // With fishesOut false the fish are going home: an empty net is dragged to the spare tank and
    // a loaded one to the main tank. With it true the direction is reversed, as handled below.
    if (!script->fishesOut) {
        DragTool(engine, finger, "PlayerObjects/FishNet", carrying ? tank : spare, kDrag);
        finger.Wait(0.8f);
        return true;
    }
    if (carrying) {
        DragTool(engine, finger, "PlayerObjects/FishNet", spare, kDrag);
        finger.Wait(0.8f);
        return true;
    }
    // A fish still to be caught is recognised by its parent: one that hangs under InsideTank has
    // not been netted yet.
    engine::GameObject* inside = engine.FindIncludingInactive("Tank/InsideTank");
    for (auto& fish : manager->fishes) {
        if (fish && inside && fish->transform().parent() == &inside->transform()) {
            constexpr float kAim = 0.8f;
            // The same 0.8 s serves as the look-ahead and as the drag's length, so the net arrives
            // where the fish is expected by then. Changing one without the other makes the net
            // miss.
            DragTool(engine, finger, "PlayerObjects/FishNet", Ahead(*fish, kAim), kAim);
            finger.Wait(0.5f);
            return true;
        }
    }
    return false;
}

bool AquariumBot::MoveScoopTool(engine::Engine& engine, BotHand& finger) {
    for (const char* path : {"PlayerObjects/WaterBucket", "PlayerObjects/Shovel"}) {
        engine::GameObject* tool = engine.Find(path);
        auto* scoop = tool ? tool->GetComponent<ScoopTool>() : nullptr;
        if (scoop == nullptr) {
            continue;
        }
        // Returning true takes the turn without a gesture, so OnCleaning waits briefly and tries
        // no other helper while the tool is animating.
        if (scoop->isAnimating) {
            return true;
        }
        const auto* water = tool->GetComponent<WaterBucket>();
        const auto* shovel = tool->GetComponent<Shovel>();
        // The flag comes from whichever component the tool carries. The comparison below then
        // gives four cases: emptying with an empty tool goes to the tank, emptying with a full one
        // to the bucket, refilling with an empty tool to the bucket, refilling with a full one to
        // the tank.
        const bool emptying = water ? water->waterOut : shovel != nullptr && shovel->sandOut;
        // Emptying: fetch a load from the tank and drop it in the bucket; refilling: the reverse.
        const bool toTank = emptying != scoop->objectFull;
        DragTool(engine, finger, path,
                 toTank ? WorldOf(engine, "Tank") : WorldOf(engine, "PlayerObjects/Bucket"), kDrag);
        finger.Wait(1.1f);
        return true;
    }
    return false;
}

bool AquariumBot::WipeStain(engine::Engine& engine, BotHand& finger, const char* tool) {
    auto* manager = engine.FindObjectOfType<CleaningManager>();
    // An inactive sponge or shower is not found, which ties the call to the phase that shows this
    // tool.
    if (manager == nullptr || engine.Find(tool) == nullptr) {
        return false;
    }
    for (auto& stain : manager->stainList) {
        auto* area = stain ? stain->GetComponent<engine::Collider2D>() : nullptr;
        // ResetCounters enables the stains' colliders, so an enabled one is taken as a stain still
        // to be wiped. One stain is handled per call.
        if (area != nullptr && area->enabled()) {
            DragTool(engine, finger, tool, stain->transform().position(), 0.5f);
            return true;
        }
    }
    return false;
}

bool AquariumBot::MoveDecoration(engine::Engine& engine, BotHand& finger) {
    auto* manager = engine.FindObjectOfType<CleaningManager>();
    if (manager == nullptr) {
        return false;
    }
    // Decides the direction for all decorations: true carries them to the bucket, false brings
    // each to its own place in the tank.
    const bool out = CleaningCountersOf(engine).decosOut;
    for (auto& deco : manager->decosList) {
        auto* area = deco ? deco->GetComponent<engine::Collider2D>() : nullptr;
        auto* script = deco ? deco->GetComponent<DecosScript>() : nullptr;
        // CleaningManager enables these colliders when a decoration phase starts, so outside those
        // phases nothing passes this test and the tools are left alone.
        if (area == nullptr || !area->enabled() || script == nullptr || !script->posInsideTank) {
            continue;
        }
        const engine::Vec2 goal = out ? WorldOf(engine, "PlayerObjects/Bucket")
                                      : script->posInsideTank->transform().position();
        finger.DragAt(WorldToDesign(deco->transform().position()), WorldToDesign(goal), kDrag);
        finger.Wait(0.4f);
        return true;
    }
    return false;
}

namespace {

constexpr const char* kFishContent = "Canvas/Catalogues/FishPanel/ScrollView/Viewport/Content/";
constexpr const char* kDecoContent = "Canvas/Catalogues/DecoPanel/ScrollView/Viewport/Content/";
constexpr const char* kDialogOk =
    "Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonNo";

engine::Vec2 PointOf(engine::Engine& engine, const engine::GameObject& object) {
    return engine::DesignPointOf(engine, object);
}

}  // namespace

void AquariumBot::OnDecoration(engine::Engine& engine, BotHand& finger) {
    // Reached on the decision after the last purchase has been given its time; until the scene
    // changes, further decisions tap the button again.
    if (decorated_) {
        finger.Tap("Canvas/Footer/HomeButtonCheck");
        finger.Wait(1.0f);
        return;
    }
    engine::GameObject* tank = engine.Find("Canvas/MainFishTank/InsideTank");
    const bool tutorial = !GlobalVariables::State(engine).decoTutorialShown;
    // While a scene is loading, taps would go to a screen that is about to disappear, so the bot
    // just waits.
    if (tank == nullptr || GlobalVariables::State(engine).sceneLoading) {
        finger.Wait(0.5f);
        return;
    }
    if (tutorial) {
        // Without the hand the tutorial is not ready for a gesture yet.
        if (engine.Find("Canvas/DecorationTutorial/Hand") == nullptr) {
            finger.Wait(0.5f);
        } else if (tank->transform().childCount() < 2) {
            // Fewer than two children means that the tutorial's fish has not been added: it is
            // expected at index 1, behind a child that is already there.
            finger.Tap(std::string(kFishContent) + "FishButton0");
            finger.Wait(1.5f);
        } else {
            // The tutorial's fish goes into the trash.
            engine::GameObject& fish = tank->transform().GetChild(1)->gameObject();
            finger.DragAt(PointOf(engine, fish),
                          PointOf(engine, *engine.Find("Canvas/Footer/Trash")), 1.0f);
            finger.Wait(1.0f);
        }
        return;
    }
    // A fish, a castle and a coral, each bought through its lock.
    const std::string buys[] = {std::string(kFishContent) + "FishButton0/Lock",
                                std::string(kDecoContent) + "DecoButton0/Lock",
                                std::string(kDecoContent) + "DecoButton4/Lock"};
    // The step counter moves on with the tap, whether or not the purchase went through, so each of
    // the three gets one try. The fourth decision sets decorated_ and the fifth leaves.
    if (decorationSteps_ < 3) {
        finger.Tap(buys[decorationSteps_++]);
        finger.Wait(1.0f);
        return;
    }
    decorated_ = true;
    finger.Wait(2.0f);
}

void AquariumBot::OnDoctor(engine::Engine& engine, BotHand& finger) {
    LevelManager* level = LevelManagerOf(engine);
    if (level == nullptr) {
        finger.Wait(0.5f);
        return;
    }
    if (engine.Find(kDialogOk) != nullptr) {
        // Counted when the dialog is seen, before it is closed. The count also picks the next
        // patient: after two cures the bot looks for Patient3.
        ++cured_;
        finger.Wait(0.5f);
        finger.Tap(kDialogOk);
        finger.Wait(1.0f);
        return;
    }
    // Zero means that no patient is chosen and the selection board is in use; any other value
    // means a treatment is under way.
    if (level->patient() != 0) {
        if (!TreatPatient(engine, finger)) {
            finger.Wait(0.5f);
        }
        return;
    }
    const std::string patient =
        "Canvas/Panels/CharSelect/Board/Patients/Patient" + std::to_string(cured_ + 1);
    engine::GameObject* button = cured_ < 5 ? engine.Find(patient) : nullptr;
    // The first two patients cost nothing; from the third on the price is 5 times the number minus
    // 5, so 10, 15 and 20 coins for patients 3, 4 and 5. It must agree with what the game charges,
    // or the bot gives up too early or taps a lock it can't open.
    const int price = cured_ + 1 >= 3 ? 5 * (cured_ + 1) - 5 : 0;
    if (button == nullptr || GlobalVariables::State(engine).coins < price) {
        doctored_ = true;
        finger.Tap("Canvas/ButtonBack");
        finger.Wait(1.0f);
        return;
    }
    // A locked patient takes two decisions: the first taps the lock, the next finds it gone and
    // taps the patient.
    finger.Tap(engine.Find(patient + "/Lock") != nullptr ? patient + "/Lock" : patient);
    finger.Wait(1.0f);
}

bool AquariumBot::TreatPatient(engine::Engine& engine, BotHand& finger) {
    engine::GameObject* items = engine.Find("Items");
    if (items == nullptr) {
        return false;
    }
    // Handles the first usable item in child order and returns, so that the next decision sees the
    // effects of this one.
    for (engine::Transform* child : items->transform().children()) {
        engine::GameObject& item = child->gameObject();
        if (!item.activeInHierarchy()) {
            continue;
        }
        const engine::Vec2 from = PointOf(engine, item);
        if (auto* tap = item.GetComponent<TapingItem>(); tap && !tap->finished()) {
            finger.DragAt(from, PointOf(engine, *tap->NextSpot()), 0.8f);
            finger.Wait(1.0f);
            // The whole series of taps is queued in this one decision, aimed at the item by its
            // path since it has been dragged away from its starting point.
            for (int n = 0; n < tap->tapsNeeded; ++n) {
                finger.Tap("Items/" + item.name());
                finger.Wait(0.9f);
            }
            finger.Wait(1.0f);
            return true;
        }
        if (auto* click = item.GetComponent<ClickItem>(); click && !click->miniGameCompleted) {
            PlayThroatGame(engine, finger, item);
            return true;
        }
        auto* hold = item.GetComponent<HoldItemOverItem>();
        // An item is passed over while its own wait is running or while the item it depends on is
        // unfinished. This keeps the order of treatment right even if the children are listed
        // differently.
        if (hold == nullptr || hold->finished() || hold->alreadyWaiting ||
            (hold->itemThatNeedToBeDone && !hold->itemThatNeedToBeDone->finished())) {
            continue;
        }
        engine::GameObject* spot = hold->NextSpot();
        if (spot == nullptr) {
            continue;
        }
        const engine::Vec2 to = PointOf(engine, *spot);
        if (hold->rub) {
            // Briskly across the spot, as a rubbing finger does.
            finger.DragAt(from, {to.x - 260.0f, to.y}, (from.x - to.x + 260.0f) / 380.0f);
            finger.Wait(1.2f);
        } else if (!hold->justDragToAppropriatePlace) {
            // This kind of item has to be held over its spot rather than dropped there, hence the
            // much longer drag.
            finger.DragAt(from, to, 2.5f);
            finger.Wait(0.5f);
        } else {
            finger.DragAt(from, to, 0.8f);
            finger.Wait(1.0f);
            if (hold->opensPopup && hold->itemPopup) {
                finger.Tap("Canvas/PopUps/" + hold->itemPopup->name() +
                           "/AnimationHolder/Body/ContentHolder/Design0");
                finger.Wait(3.0f);
            } else if (hold->thisItemOpensMiniGame) {
                const std::string fin =
                    "Canvas/PopUps/PopUpSewing/AnimationHolder/Body/ContentHolder/Fin/Thread";
                // Thread 2, for example, is drawn from Thread2/Collider21 to Thread2/Collider22.
                for (int t = 1; t <= 3; ++t) {
                    const std::string n = std::to_string(t);
                    finger.Drag(fin + n + "/Collider" + n + "1", fin + n + "/Collider" + n + "2",
                                0.8f);
                    finger.Wait(0.3f);
                }
                finger.Wait(1.5f);
            } else {
                // The item's own waiting time plus a second of margin, so the next decision
                // doesn't come while it is still at work.
                finger.Wait(hold->waitTime + 1.0f);
            }
        }
        return true;
    }
    return false;
}

void AquariumBot::PlayThroatGame(engine::Engine& engine, BotHand& finger,
                                 engine::GameObject& item) {
    constexpr const char* kMouth =
        "Canvas/PopUps/PopUpThroat/AnimationHolder/Body/ContentHolder/Mouth";
    // The first call for an item just opens the popup; the mouth is then active and later calls go
    // on to the germs.
    if (engine.Find(kMouth) == nullptr) {
        finger.Tap("Items/" + item.name());
        finger.Wait(1.0f);
        return;
    }
    engine::GameObject* light = engine.Find(std::string(kMouth) + "/BlacknessHolder");
    for (auto* germ : engine.Find(kMouth)->GetComponentsInChildren<ThroatObject>()) {
        // Takes one uncaught germ per call. The light's position is read again each time, since it
        // rests where the previous drag left it.
        if (light != nullptr && !germ->caught()) {
            // Slowly, so the light has caught up with the finger when it lifts; it stays there.
            finger.DragAt(PointOf(engine, *light), PointOf(engine, germ->gameObject()), 1.0f);
            finger.Wait(1.0f);
            return;
        }
    }
    // Nothing left to catch, or no light: wait until the item reports its mini-game as completed.
    finger.Wait(1.0f);
}

// Reads, for example, "aquarium bot: tank cleaned, tank decorated, 2 patients cured, 57
// decisions". The last number counts Drive calls, including those that merely waited.
std::string AquariumBot::Progress() const {
    return std::string("aquarium bot: ") + (cleaned_ ? "tank cleaned" : "cleaning") +
           (decorated_ ? ", tank decorated" : "") + ", " + std::to_string(cured_) +
           " patients cured, " + std::to_string(gestures_) + " decisions";
}

// Registers a factory rather than a bot, so each bot made starts with its progress flags cleared.
void RegisterAquariumBot(engine::Engine& engine) {
    engine.GetSystem<engine::AutoplayRegistry>().Register(
        "aquarium", [] { return std::make_unique<AquariumBot>(); });
}

}  // namespace Aquarium
