// The tank-cleaning scene "AquariumCleaning": a murky tank with fish, sand, decorations and green
// stains on the glass, the spare tank, the bucket, the six tools, the tutorial hand and the
// aquarium canvas. World units (108 design pixels each); the camera sits at the origin.
#include <string>
#include <vector>

#include "aquarium/anim_events.h"
#include "aquarium/cleaning/cleaning_manager.h"
#include "aquarium/cleaning/cleaning_tutorial.h"
#include "aquarium/cleaning/decos_script.h"
#include "aquarium/cleaning/fish_net_script.h"
#include "aquarium/cleaning/scoop_tool.h"
#include "aquarium/cleaning/sponge_and_shower.h"
#include "aquarium/object_movement_script.h"
#include "aquarium/scenes/aquarium_art.h"
#include "aquarium/scenes/aquarium_scene_kit.h"
#include "aquarium/scenes/aquarium_scenes.h"
#include "kit/scenes/scene_kit.h"
#include "platform/anim/animation_looks.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "platform/render/art_kit.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/rect_transform.h"

namespace Aquarium {

namespace {

using engine::GameObject;
using engine::Vec2;

// The layout of the scene.
constexpr Vec2 kTankCentre{-2.6f, -0.9f};
constexpr Vec2 kTankInside{9.2f, 5.8f};
constexpr Vec2 kHelpTankCentre{5.7f, 2.4f};
constexpr Vec2 kHelpTankInside{4.0f, 2.7f};
constexpr Vec2 kBucketCentre{6.0f, -2.7f};
// Tools are children of an object at the origin, so this point is the same in local and world
// units.
constexpr Vec2 kToolSpawn{3.5f, -3.3f};
constexpr float kWaterHeight = 600.0f / 108.0f;
constexpr float kToolSpeed = 20.0f;

// Relative to the tank's centre, like the stains and fish below. The floor is at -2.9, so the
// decorations stand 0.7 to 0.9 above it.
constexpr Vec2 kDecoPlaces[] = {
    {-3.6f, -2.0f}, {-1.9f, -2.2f}, {0.0f, -2.0f}, {1.8f, -2.2f}, {3.5f, -2.0f}};
// Where the decorations sit in the bucket: apart, so a finger picks the one it points at.
constexpr Vec2 kBucketSlots[] = {
    {-0.7f, 1.3f}, {0.0f, 1.3f}, {0.7f, 1.3f}, {-0.35f, 0.6f}, {0.35f, 0.6f}};
// Matched by index with kDecoPlaces; each name is also the last part of a sprite name.
constexpr const char* kDecoNames[] = {"Castle", "Shell", "Plant", "Diver", "Chest"};
constexpr Vec2 kStainPlaces[] = {{-3.2f, 1.4f}, {-0.4f, 2.0f}, {2.6f, 0.9f}, {0.6f, -0.6f}};
constexpr Vec2 kFishStarts[] = {{-2.6f, 1.0f}, {1.6f, 0.2f}, {-1.0f, -0.9f}, {2.6f, 1.7f}};

// A null parent puts the object at the root of the scene, where its local position is its world
// position. The engine creates the object; callers only keep references to it.
GameObject& Object(engine::Engine& engine, const std::string& name, GameObject* parent,
                   Vec2 local = {}) {
    GameObject& object =
        engine.CreateObject(name, parent != nullptr ? &parent->transform() : nullptr);
    object.transform().SetLocalPosition(local);
    return object;
}

// The orders used in this scene, back to front: water -6, sand -4, decorations -3, fish -2, tank
// 1, stains 2, foam 3, bucket 4, its fill and the shower's jet 5, tools 6, highlights 8, sparkles
// 9, hand 20. FishNetScript slips the net in at -1 and a caught fish at 7, so a new picture has to
// respect those gaps too.
engine::SpriteRenderer& Picture(GameObject& object, const std::string& sprite, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = AquariumSprite(object.engine(), sprite);
    renderer.sortingOrder = order;
    return renderer;
}

// Areas that only sense contacts (tank openings, places, stains, fish) stay out of the finger's
// way, so a tool lying over them can still be picked up.
void SenseOnly(GameObject& object) {
    object.SetLayer(object.engine().layers().NameToLayer("Ignore Raycast"));
}

// A trigger reports contacts without pushing anything, which is what the OnTriggerEnter2D handlers
// of the net and the decorations need.
engine::BoxCollider2D& Box(GameObject& object, Vec2 size, Vec2 offset = {}) {
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.size = size;
    box.offset = offset;
    box.isTrigger = true;
    return box;
}

engine::CircleCollider2D& Circle(GameObject& object, float radius, Vec2 offset = {}) {
    auto& circle = object.AddComponent<engine::CircleCollider2D>();
    circle.radius = radius;
    circle.offset = offset;
    circle.isTrigger = true;
    return circle;
}

// The animations of a tool's picture: its arrival, the scoops and pours (each plays its sound
// through an animation event) and the way out.
engine::AnimatorControllerPtr ToolController(const std::string& name) {
    // Every tool gets the complete set of states under its own controller name and uses the ones
    // that concern it.
    engine::AnimatorController::Builder builder(name);
    builder.Trigger("Idle").Trigger("NetInside").Trigger("CatchingFish").Trigger("ReleasingFish");
    builder.Bool("NetAway").Bool("WaterBucketAway").Bool("ShovelAway");
    // A move cut short by another state must not leave the tool stuck "animating".
    builder.State("Idle", 0.1f).Event(0.0f, "NotAnimating");
    for (const char* arrival :
         {"NetArriving", "WaterBucketArrive", "ShovelArrive", "SpongeArrive", "ShowerArrive"}) {
        // Slides in from 3 units to the right; OutBack carries it slightly past its rest before it
        // settles.
        builder.State(arrival, 0.5f)
            .Position(0.0f, {3.0f, 0.0f})
            .Position(0.5f, {0.0f, 0.0f}, engine::Ease::OutBack)
            .Event(0.0f, "PlaySound", std::string("Splash"));
    }
    // The tilt is positive for taking something up and negative for pouring or letting go, so the
    // two read as opposite moves.
    const struct {
        const char* state;
        const char* sound;
        float tilt;
    } moves[] = {
        {"GetWater", "GetWater", 35.0f},           {"GetWaterFromBucket", "GetWater", 35.0f},
        {"PourWater", "PourWater", -45.0f},        {"DigSand", "DigSand", 40.0f},
        {"DigSandFromBucket", "DigSand", 40.0f},   {"PourSand", "DigSand", -45.0f},
        {"PourSandToAquarium", "DigSand", -45.0f}, {"CatchingFish", "Splash", 25.0f},
        {"ReleasingFish", "Splash", -30.0f},       {"NetInside", "Splash", 10.0f}};
    for (const auto& move : moves) {
        // The tilt peaks at 0.3 s and is level again at 0.6 s. FishNetScript times its calls to
        // this: in the tank CatchFish comes at 0.3 s, at the full tilt, and ReleaseFish at 0.6 s,
        // when the net is level. Change the times here and those delays have to follow.
        builder.State(move.state, 0.6f)
            .Event(0.0f, "IsAnimating")
            .Event(0.02f, "MoveTowards")
            .Event(0.05f, "PlaySound", std::string(move.sound))
            .Event(0.32f, "MoveBack")
            .Rotation(0.0f, 0.0f)
            .Rotation(0.3f, move.tilt, engine::Ease::OutQuad)
            .Rotation(0.6f, 0.0f, engine::Ease::InOutSine)
            .Event(0.6f, "NotAnimating");
        // Exit time 1 lets the whole move play before it falls back to Idle.
        builder.Transition(move.state, "Idle").ExitTime(1.0f);
    }
    for (const char* away : {"SpongeAway", "ShowerAway"}) {
        builder.State(away, 0.5f).Position(0.0f, {0.0f, 0.0f}).Position(0.5f, {4.0f, -2.0f});
    }
    // Entered from any state, so a trigger of the net takes effect even in the middle of another
    // move. The scoops and pours of the other tools have no trigger and must be played by state
    // name.
    builder.AnyState("Idle").If("Idle");
    builder.AnyState("CatchingFish").If("CatchingFish");
    builder.AnyState("ReleasingFish").If("ReleasingFish");
    builder.AnyState("NetInside").If("NetInside");
    builder.Default("Idle");
    return builder.Build();
}

// No transitions: the states are played by name, BucketArrive from FishNetScript::CheckAllMoved
// and BucketAway from DecosScript::PlayBucket. Renaming one here means changing it there.
engine::AnimatorControllerPtr BucketController() {
    return engine::AnimatorController::Builder("Bucket")
        .Bool("BucketStayAway")
        .State("Idle", 0.1f)
        .State("BucketArrive", 0.5f)
        .Scale(0.0f, 0.6f)
        .Scale(0.5f, 1.0f, engine::Ease::OutBack)
        .State("BucketAway", 0.6f)
        .Rotation(0.0f, 0.0f)
        .Rotation(0.2f, -12.0f)
        .Rotation(0.4f, 12.0f)
        .Rotation(0.6f, 0.0f)
        .Default("Idle")
        .Build();
}

// The track addresses a child by name, so the object BuildTank creates under each stain has to be
// called "Foam". It swells to 1.2 times its size and back within 0.4 s.
engine::AnimatorControllerPtr StainController() {
    return engine::AnimatorController::Builder("Stain")
        .State("Idle", 0.1f)
        .State("ShowFoam", 0.4f)
        .Child("Foam")
        .Scale(0.0f, 1.0f)
        .Scale(0.2f, 1.2f, engine::Ease::OutQuad)
        .Scale(0.4f, 1.0f)
        .Default("Idle")
        .Build();
}

// A tool: the root takes the finger and the contacts; its first child "Motion" is animated and
// carries the picture.
template <class Tool>
Tool& BuildTool(GameObject& parent, const std::string& name, const std::string& sprite,
                Vec2 pictureOffset) {
    engine::Engine& engine = parent.engine();
    GameObject& root = Object(engine, name, &parent, kToolSpawn);
    // Has to be the first child: FishNetScript looks for its animator on child 0. Animating this
    // object instead of the root keeps the root's position free for dragging.
    GameObject& motion = Object(engine, "Motion", &root);
    motion.AddComponent<engine::Animator>(ToolController(name));
    motion.AddComponent<AnimEvents>();
    // The offset shifts only the picture; the root stays the point that follows the finger, and
    // callers place the collider relative to it.
    GameObject& picture = Object(engine, "Picture", &motion, pictureOffset);
    Picture(picture, sprite, 6);
    auto& tool = root.AddComponent<Tool>();
    tool.draggingSpeed = kToolSpeed;
    tool.returnsToTray = true;
    return tool;
}

// Plain pointers to objects the engine created; the struct owns nothing and only hands them from
// BuildTank to the rest of the scene.
struct Tank {
    GameObject* inside = nullptr;
    GameObject* colliderHolder = nullptr;
    GameObject* water = nullptr;
    GameObject* sand = nullptr;
    std::vector<GameObject*> places;
    std::vector<GameObject*> stains;
};

Tank BuildTank(engine::Engine& engine) {
    Tank tank;
    GameObject& glass = Object(engine, "Tank", nullptr, kTankCentre);
    Picture(glass, "Aquarium/Tank", 1);
    GameObject& inside = Object(engine, "InsideTank", &glass);
    inside.AddComponent<TankBounds>().size = kTankInside;
    tank.inside = &inside;
    // Has to be the first child of the inside, since CleaningTutorial looks for the deco places at
    // children 1 to 5. FishNetScript recognises it by this name and takes its parent as the tank.
    GameObject& holder = Object(engine, "ColliderHolder", &inside);
    Box(holder, kTankInside);
    SenseOnly(holder);
    tank.colliderHolder = &holder;
    for (int i = 0; i < 5; ++i) {
        GameObject& place =
            Object(engine, "DecoPlace" + std::to_string(i + 1), &inside, kDecoPlaces[i]);
        Box(place, {1.5f, 1.5f});
        SenseOnly(place);
        tank.places.push_back(&place);
    }
    // The origin lies on the tank's floor, at -2.9, so a change of this object's scale works from
    // the floor and not from the middle.
    GameObject& water = Object(engine, "Water", &inside, {0.0f, -kTankInside.y / 2});
    Picture(Object(engine, "WaterPicture", &water), "Aquarium/MurkyWater", -6);
    tank.water = &water;
    GameObject& sand = Object(engine, "Sand", &inside);
    // Layers rise by 0.28 from just above the floor: the first is at -2.9 + 0.18 = -2.72, the
    // fifth at -1.60.
    for (int layer = 0; layer < 5; ++layer) {
        GameObject& part = Object(engine, "SandLayer" + std::to_string(layer), &sand,
                                  {0.0f, -kTankInside.y / 2 + 0.18f + 0.28f * layer});
        Picture(part, "Aquarium/Sand" + std::to_string(layer), -4);
    }
    tank.sand = &sand;
    // Under the glass and not under the inside, so the stains do not count among the inside's
    // children.
    GameObject& stains = Object(engine, "Stains", &glass);
    for (int i = 0; i < 4; ++i) {
        GameObject& stain = Object(engine, "Stain" + std::to_string(i), &stains, kStainPlaces[i]);
        stain.SetTag("Stain");
        Picture(stain, "Aquarium/Stain" + std::to_string(i), 2);
        Circle(stain, 0.7f);
        SenseOnly(stain);
        stain.AddComponent<engine::Animator>(StainController());
        GameObject& foam = Object(engine, "Foam", &stain);
        // Fully transparent at first; the ShowFoam animation changes only the scale, so the alpha
        // has to be raised separately for the foam to be seen.
        Picture(foam, "Aquarium/Foam" + std::to_string(i), 3).color.a = 0.0f;
        tank.stains.push_back(&stain);
    }
    return tank;
}

// Needs the finished tank: the fish join the inside after the holder and the places, whose child
// indices therefore stay as they are.
std::vector<GameObject*> BuildFish(engine::Engine& engine, GameObject& inside) {
    std::vector<GameObject*> fishes;
    for (int i = 0; i < 4; ++i) {
        GameObject& fish = Object(engine, "Fish" + std::to_string(i), &inside, kFishStarts[i]);
        // FishNetScript catches by this tag, not by name.
        fish.SetTag("Fish");
        Picture(fish, "Aquarium/Fish" + std::to_string(i), -2);
        Circle(fish, 0.55f);
        SenseOnly(fish);
        auto& swimming = fish.AddComponent<ObjectMovementScript>();
        // Each fish is a little faster than the one before, from 1.2 to 1.8, so they do not swim
        // in step.
        swimming.movementSpeed = 1.2f + 0.2f * static_cast<float>(i);
        swimming.spawnPosition = kFishStarts[i];
        fishes.push_back(&fish);
    }
    return fishes;
}

// Sparkles over the clean tank, hidden until the cleaning is over.
GameObject& BuildSparkles(engine::Engine& engine) {
    GameObject& sparkles = Object(engine, "Sparkles", nullptr, kTankCentre);
    const Vec2 places[] = {{-3.6f, 2.0f},  {-1.2f, 1.2f}, {1.4f, 2.2f}, {3.4f, 0.8f},
                           {-2.4f, -0.4f}, {2.2f, -0.6f}, {0.2f, 0.4f}};
    int index = 0;
    for (const Vec2 place : places) {
        GameObject& sparkle = Object(engine, "Sparkle" + std::to_string(index), &sparkles, place);
        Picture(sparkle, "Aquarium/Sparkles", 9);
        // The second argument grows from 0.8 to 1.7 over the seven sparkles, so no two share the
        // same pulse.
        sparkle.AddComponent<engine::Animator>(engine::LoopController(
            engine::PulseState("Twinkle", 0.8f + 0.15f * static_cast<float>(index), 1.35f)));
        ++index;
    }
    // FishNetScript::SetNextScreen switches them on after the refilling half.
    sparkles.SetActive(false);
    return sparkles;
}

}  // namespace

void BuildAquariumCleaningScene(engine::Engine& engine) {
    // First of all, because Picture looks its sprites up by name from here on.
    RegisterAquariumSprites(engine);
    AddSceneAnalytics(BuildMainCamera(engine, engine::Color::Hex(0xBFE9F5)), true);
    Tank tank = BuildTank(engine);
    std::vector<GameObject*> fishes = BuildFish(engine, *tank.inside);

    GameObject& help = Object(engine, "HelpTank", nullptr, kHelpTankCentre);
    Picture(help, "Aquarium/HelpTank", 1);
    Picture(Object(engine, "HelpWater", &help), "Aquarium/HelpWater", -6);
    help.AddComponent<TankBounds>().size = kHelpTankInside;
    // Here the collider sits on the tank object itself, unlike the main tank with its separate
    // holder. FishNetScript relies on that: it uses the collider's own object as the new parent of
    // a released fish.
    auto& helpCollider = Box(help, kHelpTankInside);
    SenseOnly(help);

    // An empty object at the origin; a dragged decoration hangs under it and so leaves its place
    // without a child, which is how the tutorial tells that the place is empty.
    GameObject& dragLayer = Object(engine, "DraggedObjects", nullptr);
    GameObject& players = Object(engine, "PlayerObjects", nullptr);

    // The name is compared in DecosScript, to land a decoration, and in CleaningTutorial, to leave
    // the bucket out of the tools it points at.
    GameObject& bucket = Object(engine, "Bucket", &players, kBucketCentre);
    Picture(bucket, "Aquarium/Bucket", 4);
    Box(bucket, {2.2f, 2.2f});
    SenseOnly(bucket);
    bucket.AddComponent<engine::Animator>(BucketController());
    // Created before the slots so that it is child 0: DecosScript derives a landed decoration's
    // drawing order from the slot's index among these children.
    GameObject& fill = Object(engine, "Fill", &bucket, {0.0f, 0.75f});
    auto& fillPicture = Picture(fill, "Aquarium/BucketWater0", 5);
    // Hidden for now; the water bucket and the shovel are both given this one renderer as their
    // bucketImage.
    fillPicture.SetEnabled(false);
    std::vector<GameObject*> slots;
    for (int i = 0; i < 5; ++i) {
        // Slots run from -0.8 to 0.8 in steps of 0.4 and alternate between heights 0.9 and 1.05,
        // so neighbours are staggered.
        slots.push_back(&Object(
            engine, "Slot" + std::to_string(i + 1), &bucket,
            {-0.8f + 0.4f * static_cast<float>(i), 0.9f + 0.15f * static_cast<float>(i % 2)}));
    }

    std::vector<GameObject*> decos;
    for (int i = 0; i < 5; ++i) {
        // The only child of its place, at its centre. CleaningTutorial counts a place as occupied
        // only with exactly one child, so nothing else may be added under it.
        GameObject& deco = Object(engine, "Deco", tank.places[static_cast<std::size_t>(i)]);
        Picture(deco, std::string("Aquarium/") + kDecoNames[i], -3);
        // Not marked SenseOnly, since the finger has to be able to pick the decoration up. The box
        // is slightly smaller than that of its place.
        Box(deco, {1.4f, 1.4f});
        auto& script = deco.AddComponent<DecosScript>();
        script.posInBucket = slots[static_cast<std::size_t>(i)];
        script.posInsideTank = tank.places[static_cast<std::size_t>(i)];
        script.dragLayer = &dragLayer;
        script.draggingSpeed = kToolSpeed;
        // Replaces the class default of 0.6 and applies both while dragging and in the bucket.
        script.scaleVector = {0.45f, 0.45f};
        decos.push_back(&deco);
    }

    auto& net = BuildTool<FishNetScript>(players, "FishNet", "Aquarium/Net", {0.0f, 0.2f});
    // Centred 0.9 above the root, the same point as the fish holder below, so a fish is caught
    // where it will hang.
    Circle(net.gameObject(), 0.7f, {0.0f, 0.9f});
    net.insideTankCollider2D = tank.colliderHolder->GetComponent<engine::Collider2D>();
    net.helpTankCollider2D = &helpCollider;
    // The margin of 0.6 and 0.4 keeps the net off the walls. Worked out, the net may move between
    // (-6.6, -3.4) and (1.4, 1.6), in world units as ClampDesignPoint expects.
    net.borderMarkers[0] = kTankCentre - kTankInside * 0.5f + Vec2{0.6f, 0.4f};
    net.borderMarkers[1] = kTankCentre + kTankInside * 0.5f - Vec2{0.6f, 0.4f};
    net.itemSpawnPosition = kToolSpawn;
    // Under the animated "Motion" child, so a caught fish tilts along with the net.
    GameObject& holder =
        Object(engine, "FishHolder", &net.gameObject().transform().GetChild(0)->gameObject(),
               {0.0f, 0.9f});
    net.fishHolder = &holder;
    net.sparkles = &BuildSparkles(engine);

    auto& waterBucket = BuildTool<WaterBucket>(players, "WaterBucket", "Aquarium/WaterBucket", {});
    Circle(waterBucket.gameObject(), 0.7f);
    waterBucket.waterImage = tank.water;
    waterBucket.targetTransform = tank.inside;
    waterBucket.targetOffsetVector = {1.0f, -0.6f};
    waterBucket.freshWater = AquariumSprite(engine, "Aquarium/ClearWater");
    waterBucket.bucketImage = &fillPicture;
    waterBucket.restPosition = kToolSpawn;
    // The index in the list is the number in the sprite name, so the pictures have to be added in
    // ascending order.
    for (int i = 0; i < kBucketFillPictures; ++i) {
        waterBucket.bucketSprites.push_back(
            AquariumSprite(engine, "Aquarium/BucketWater" + std::to_string(i)));
    }

    auto& shovel = BuildTool<Shovel>(players, "Shovel", "Aquarium/Shovel", {0.0f, 0.3f});
    Circle(shovel.gameObject(), 0.6f, {0.0f, -0.3f});
    // The parent of the five layers, not a single picture.
    shovel.sandImageHolder = tank.sand;
    shovel.targetTransform = tank.inside;
    shovel.targetOffsetVector = {1.0f, -1.6f};
    shovel.bucketImage = &fillPicture;
    shovel.restPosition = kToolSpawn;
    for (int i = 0; i < kBucketFillPictures; ++i) {
        shovel.bucketSprites.push_back(
            AquariumSprite(engine, "Aquarium/BucketSand" + std::to_string(i)));
    }

    // Sponge and shower are the same class; of the two only the shower is given showerParticles.
    auto& sponge = BuildTool<SpongeAndShower>(players, "SpongeHolder", "Aquarium/Sponge", {});
    Box(sponge.gameObject(), {1.4f, 1.2f});
    sponge.showerIntensity = 0.1f;

    // The touch circle covers the shower head where it is drawn and the jet below it, so the
    // finger grabs the picture and the water rinses where it falls.
    auto& shower = BuildTool<SpongeAndShower>(players, "ShowerHolder", "Aquarium/Shower", {});
    Circle(shower.gameObject(), 0.9f, {0.0f, -0.3f});
    shower.showerIntensity = 0.1f;
    // A child of the root, added after "Motion": the jet does not take part in the tool's
    // animation, and "Motion" stays child 0.
    GameObject& jet = Object(engine, "WaterJet", &shower.gameObject(), {0.0f, -1.0f});
    Picture(jet, "Aquarium/WaterJet", 5);
    shower.showerParticles = &jet;

    GameObject& tutorialObject = Object(engine, "Tutorial", nullptr);
    // Created before the component, whose Awake takes the first child as the hand. Order 20 keeps
    // it above everything else in the world.
    Picture(Object(engine, "Hand", &tutorialObject), "Aquarium/Hand", 20);
    auto& tutorial = tutorialObject.AddComponent<CleaningTutorial>();
    // Indexed by the number given to SetTarget; the fourth is the tools' starting point and has no
    // highlight.
    tutorial.targets = {kTankCentre, kHelpTankCentre, kBucketCentre, kToolSpawn};
    const Vec2 lit[] = {kTankCentre, kHelpTankCentre, kBucketCentre};
    for (int i = 0; i < 3; ++i) {
        GameObject& indicator = Object(engine, "Indicator" + std::to_string(i), nullptr, lit[i]);
        Picture(indicator, "Aquarium/Highlight", 8);
        // ShowHand lights the current one together with the hand.
        indicator.SetActive(false);
        tutorial.indicators[static_cast<std::size_t>(i)] = &indicator;
    }
    tutorial.insideTank = tank.inside;
    tutorial.bucket = &bucket;

    GameObject& managerObject = Object(engine, "CleaningManager", nullptr);
    auto& manager = managerObject.AddComponent<CleaningManager>();
    // The order is fixed by its users: DecosScript and FishNetScript take the bucket from index 3,
    // and the tutorial, which gets the same order, prefers the last tool shown.
    GameObject* tools[] = {&net.gameObject(), &waterBucket.gameObject(), &shovel.gameObject(),
                           &bucket,           &sponge.gameObject(),      &shower.gameObject()};
    for (std::size_t i = 0; i < manager.playerObjects.size(); ++i) {
        manager.playerObjects[i] = tools[i];
        tutorial.playerObjects[i] = manager.playerObjects[i];
    }
    // The refilling half takes the fish in this order, and the size of the list tells
    // FishNetScript when all have moved.
    for (GameObject* fish : fishes) {
        manager.fishes.emplace_back(fish);
    }
    for (GameObject* deco : decos) {
        manager.decosList.emplace_back(deco);
    }
    for (GameObject* stain : tank.stains) {
        manager.stainList.emplace_back(stain);
    }
    manager.itemSpawnPosition = kToolSpawn;
    // The casts give the braced list one common type, which the loop needs to deduce its element.
    for (CleaningItem* item :
         {static_cast<CleaningItem*>(&net), static_cast<CleaningItem*>(&waterBucket),
          static_cast<CleaningItem*>(&shovel), static_cast<CleaningItem*>(&sponge),
          static_cast<CleaningItem*>(&shower)}) {
        item->tutorial = &tutorial;
    }
    // The decorations report to the same hand, so they are linked as well; without it the target
    // would not change when the last one lands.
    for (GameObject* deco : decos) {
        deco->GetComponent<DecosScript>()->tutorial = &tutorial;
    }

    GameObject& canvas = BuildAquariumCanvas(engine, false);
    RequestInterstitialOnHome(
        AddCornerButton(canvas, "ButtonBack", glyph::kBack, "LoadSceneAndShowTransitionScreen",
                        kAquariumMainScene),
        canvas);
    // The reward's coins fly into it at the end; at the top, clear of the spare tank.
    AddCoinCounter(canvas).GetComponent<engine::RectTransform>()->Set(
        {0.5f, 1.0f}, {0.5f, 0.5f}, {140.0f, -95.0f}, {380.0f, 150.0f});
    FinishAquariumCanvas(canvas);
}

}  // namespace Aquarium
