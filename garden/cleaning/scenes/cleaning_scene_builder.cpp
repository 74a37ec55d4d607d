// The cleaning levels' scenes "CleaningGarden" + level: a messy garden (its layout), the mess under
// "Removable" (loose trash, leaves, swept dirt, branches, stains with their hidden foam, cobwebs,
// each with its hidden highlight), the bin, the six tools (hidden: the level shows each when its
// step comes), and on the canvas the drag limit, the hint bubble, the tutorial hand, the sparkles,
// the back and play-again buttons and the level pop-ups.
#include <string>
#include <vector>

#include "garden/back_to_map_on_click.h"
#include "garden/cleaning/instruction_picture.h"
#include "garden/cleaning/scenes/cleaning_art.h"
#include "garden/cleaning/scenes/cleaning_layouts.h"
#include "garden/cleaning/trash_bin_drop.h"
#include "garden/cleaning/trash_cleaning.h"
#include "garden/cleaning/trash_drag.h"
#include "garden/game_manager.h"
#include "garden/restart_button_on_click.h"
#include "garden/scenes/garden_art.h"
#include "garden/scenes/garden_scene_kit.h"
#include "garden/scenes/garden_scenes.h"
#include "garden/scenes/level_design.h"
#include "garden/tool_drag.h"
#include "garden/tutorial_script.h"
#include "kit/play_area.h"
#include "kit/scenes/scene_kit.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/physics/collider2d.h"
#include "platform/render/art_kit.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace CleaningGarden {

namespace {

namespace palette = engine::palette;
using engine::AnimatorController;
using engine::GameObject;
using engine::Vec2;

// Builds a playable cleaning garden from its layout: world sprites for the scenery, mess, bin and
// tools, then the canvas parts that lie over them. Play finds these objects through names, tags
// and animator triggers given here as plain strings, so a renamed one still compiles but is no
// longer found. Sprite, AddTouch and Place are the small makers that the Add functions share.
// BuildCleaningGardenScene calls those in turn, the scenery before the bin, because the bin hangs
// under the "Garden" object that AddScenery creates. Tools, foam and glows start inactive and wait
// for their step.
constexpr float kDesignPerWorld = 108.0f;
constexpr float kDragLimitY = 2.6f;  // world y: tools and trash stay under the hint and buttons
constexpr float kPieceHeight = 1.5f;
constexpr float kPieceTouch = 1.45f;  // 157 design pixels: easy to hit
constexpr float kWebHeight = 1.9f;
constexpr float kToolHeight = 2.6f;
constexpr float kToolTouch = 2.3f;
constexpr float kBinHeight = 2.4f;
constexpr float kBinTouch = 3.4f;  // forgiving: a drop near the bin still lands in it
// A glow is this many times as high as its piece: a piece 1.5 high gets a glow of 2.025, which
// shows as a rim because it is drawn underneath.
constexpr float kGlowGrowth = 1.35f;

// Earlier steps lie on top, so nothing of a later step ever hides a piece still to do.
enum Order : int {
    // Below every kind of mess, so a glow surrounds its own piece without covering a neighbour.
    kHighlightOrder = 40,
    kWebOrder = 42,
    kStainOrder = 44,
    // Foam comes one step after its stain but lies above it, because both show for a moment: the
    // sprayed stain stays under the fresh foam until it is counted.
    kFoamOrder = 45,
    kBranchOrder = 46,
    kDustOrder = 48,
    kLeafOrder = 50,
    kTrashOrder = 54,
    kBinOrder = 60,
    // Under the glows and the mess, above scenery that keeps the default order of 20.
    kToolSpotOrder = 30,
    // Far above the rest, so a carried tool passes over the mess, the bin (60) and the piece
    // falling into it (61).
    kToolOrder = 200,
};

// What AddPiece needs for one piece. AddMess fills it by position, not by field name, so the order
// of the fields matters: a new field belongs at the end, with a default.
struct PieceDef {
    std::string name{};
    engine::SpritePtr sprite{};
    Vec2 position{};
    TrashType type = TrashType::DraggableTrash;
    int order = kTrashOrder;
    float height = kPieceHeight;
    bool startsHidden = false;
};

// A world sprite `height` world units high.
GameObject& Sprite(engine::Engine& engine, GameObject& parent, const std::string& name,
                   engine::SpritePtr sprite, Vec2 position, float height, int order,
                   bool flipX = false) {
    // Scales the picture evenly from its own height to the wanted one: a sprite 3 units high asked
    // to be 1.5 gets 0.5. With no sprite, or one without height, the scale stays 1 and there is no
    // division by zero.
    const float scale =
        sprite != nullptr && sprite->WorldSize().y > 0.0f ? height / sprite->WorldSize().y : 1.0f;
    GameObject& object = BuildWorldSprite(engine, {.name = name,
                                                   .parent = &parent,
                                                   .position = position,
                                                   .sprite = std::move(sprite),
                                                   .order = order});
    object.transform().SetLocalScale({scale, scale});
    if (auto* renderer = object.GetComponent<engine::SpriteRenderer>()) {
        renderer->flipX = flipX;
    }
    return object;
}

void AddTouch(GameObject& object, float worldSize) {
    const float scale = object.transform().localScale().y;
    object.AddComponent<engine::BoxCollider2D>().size = {worldSize / scale, worldSize / scale};
}

// Makes an empty UI object centred on its own position, which counts from `anchor` in the parent;
// the default anchor is the parent's middle. Sizes and positions are design pixels.
GameObject& Place(GameObject& parent, const std::string& name, Vec2 position, Vec2 size,
                  Vec2 anchor = {0.5f, 0.5f}) {
    GameObject& object = engine::CreateUIObject(parent.engine(), name, &parent.transform());
    object.GetComponent<engine::RectTransform>()->Set(anchor, {0.5f, 0.5f}, position, size);
    return object;
}

// Turns a world point into a position on the canvas. Both have their origin in the middle of the
// view, so a factor is enough: the drag limit at world y 2.6 becomes 280.8. This holds only for
// children anchored at the centre of a full-size parent.
Vec2 CanvasPoint(Vec2 world) {
    return world * kDesignPerWorld;
}

engine::AnimatorControllerPtr BranchAnimation(engine::Engine& engine, int level) {
    const std::string trigger = "clipped" + std::to_string(level);
    return AnimatorController::Builder("Branch")
        .Trigger(trigger)
        .State("New State", 2.4f, true)
        .Relative()
        .Rotation(0.0f, 0.0f)
        .Rotation(1.2f, 6.0f, engine::Ease::InOutSine)
        .Rotation(2.4f, 0.0f, engine::Ease::InOutSine)
        .State("Clipped", 0.35f)
        .Relative()
        .Scale(0.0f, 1.0f)
        .Scale(0.12f, 1.2f)
        .SpriteKey(0.12f, CleaningSprite(engine, "BranchClipped"))
        .Scale(0.35f, 0.8f)
        .Rotation(0.35f, -25.0f)
        .AnyState("Clipped")
        .If(trigger)
        .Default("New State")
        .Decorative()
        .Build();
}

// Makes one piece and its glow as siblings, so the glow takes on neither the piece's scale nor its
// hidden state. The glow's name is the piece's with "HighLight" added, such as "Leaf2HighLight".
// It gets no TrashDrag, which is what tells real pieces from glows under "Removable".
GameObject& AddPiece(engine::Engine& engine, GameObject& removable, const PieceDef& def) {
    GameObject& piece =
        Sprite(engine, removable, def.name, def.sprite, def.position, def.height, def.order);
    // A cobweb is 1.9 high and gets a touch of 1.52, a little inside its picture; the other kinds
    // share one touch size whatever their height.
    AddTouch(piece, def.type == TrashType::Dustable ? kWebHeight * 0.8f : kPieceTouch);
    piece.AddComponent<TrashDrag>().trashType = def.type;
    // Loose trash is carried to the bin by hand, so only mess that a tool works on gets the
    // cleaning part.
    if (def.type != TrashType::DraggableTrash) {
        piece.AddComponent<TrashCleaning>();
    }
    Sprite(engine, removable, def.name + "HighLight", CleaningSprite(engine, "Glow"), def.position,
           def.height * kGlowGrowth, kHighlightOrder)
        .SetActive(false);
    piece.SetActive(!def.startsHidden);
    return piece;
}

// Lays out the mess kind by kind. Names count from 1 without gaps ("Leaf1", "Leaf2"), so a kind
// can be walked by number until a name is missing. The order of the blocks does not decide what
// covers what; the sorting orders do. An empty list in the layout simply makes no pieces.
void AddMess(engine::Engine& engine, const CleaningGardenLayout& layout, int level) {
    GameObject& removable = engine.CreateObject("Removable");
    removable.SetTag("Removable");
    auto each = [](const std::vector<Vec2>& spots, auto&& make) {
        for (std::size_t i = 0; i < spots.size(); ++i) {
            make(static_cast<int>(i), spots[i]);
        }
    };
    // Picks a numbered picture and wraps round: with three looks, pieces 1 to 4 get looks 1, 2, 0
    // and 1.
    auto look = [&engine](const char* kind, int i, int looks) {
        return CleaningSprite(engine, std::string(kind) + "/" + std::to_string((i + 1) % looks));
    };
    // The first three cobwebs take these looks in turn and a fourth starts again at the left, so a
    // layout has to list its cobweb positions in the same order.
    const std::string webLooks[] = {"Web/TopLeft", "Web/Centre", "Web/TopRight"};
    each(layout.webs, [&](int i, Vec2 at) {
        AddPiece(engine, removable,
                 {"Web" + std::to_string(i + 1), CleaningSprite(engine, webLooks[i % 3]), at,
                  TrashType::Dustable, kWebOrder, kWebHeight});
    });
    each(layout.stains, [&](int i, Vec2 at) {
        const std::string number = std::to_string(i + 1);
        AddPiece(
            engine, removable,
            {"Stain" + number, look("Stain", i, kStainLooks), at, TrashType::Dirt, kStainOrder});
        // Each stain gets its foam at the same spot and under the same number, hidden until that
        // stain is sprayed. A garden therefore has as many foams as stains, and the level's
        // counters must agree.
        AddPiece(engine, removable,
                 {"Foam" + number, CleaningSprite(engine, "Foam"), at, TrashType::Foam, kFoamOrder,
                  kPieceHeight, true});
    });
    each(layout.branches, [&](int i, Vec2 at) {
        GameObject& branch =
            AddPiece(engine, removable,
                     {"Branch" + std::to_string(i + 1), CleaningSprite(engine, "Branch"), at,
                      TrashType::Clippable, kBranchOrder, 1.8f});
        // Only branches have an animator of their own; it also keeps the clipped state that marks
        // a branch as done.
        branch.AddComponent<engine::Animator>(BranchAnimation(engine, level));
    });
    each(layout.dust, [&](int i, Vec2 at) {
        AddPiece(engine, removable,
                 {"Dust" + std::to_string(i + 1), look("Dust", i, kDustLooks), at,
                  TrashType::Broomable, kDustOrder});
    });
    each(layout.leaves, [&](int i, Vec2 at) {
        AddPiece(engine, removable,
                 {"Leaf" + std::to_string(i + 1), look("Leaf", i, kLeafLooks), at,
                  TrashType::Rakeable, kLeafOrder});
    });
    // Adding the level shifts the pictures, so gardens begin with different trash: the first piece
    // has look 1 in level 1 and look 2 in level 2, as long as there are more than two looks.
    each(layout.trash, [&](int i, Vec2 at) {
        AddPiece(engine, removable,
                 {"Trash" + std::to_string(i + 1),
                  CleaningSprite(engine, "Trash/" + std::to_string((i + level) % kTrashLooks)), at,
                  TrashType::DraggableTrash, kTrashOrder});
    });
}

void AddScenery(engine::Engine& engine, const CleaningGardenLayout& layout) {
    GameObject& garden = engine.CreateObject("Garden");
    int n = 0;
    for (const DecorDef& decor : layout.decor) {
        // A filled-in emoji wins over art; `art` is read only when `emoji` is empty.
        engine::SpritePtr sprite = decor.emoji.empty() ? CleaningSprite(engine, decor.art)
                                                       : GardenEmoji(engine, decor.emoji, 256);
        Sprite(engine, garden, "Decor" + std::to_string(++n), std::move(sprite), decor.position,
               decor.height, decor.order, decor.flipX);
    }
    // The spot lies 1.1 below the tools' place but at the same x, so a tool seems to stand on it.
    Sprite(engine, garden, "ToolSpot", CleaningSprite(engine, "Scene/ToolSpot"),
           layout.toolHome + Vec2{0.0f, -1.1f}, 1.0f, kToolSpotOrder);
}

void AddBin(engine::Engine& engine, const CleaningGardenLayout& layout) {
    // AddScenery must have run already: the result is used without a check.
    GameObject& garden = *engine.Find("Garden");
    GameObject& bin = Sprite(engine, garden, "TrashBin", CleaningSprite(engine, "Bin"), layout.bin,
                             kBinHeight, kBinOrder);
    AddTouch(bin, kBinTouch);
    bin.AddComponent<TrashBinDrop>();
    // Child 0 shows the piece that falls in.
    GameObject& dropped = BuildWorldSprite(engine, {.name = "DroppedPiece", .parent = &bin});
    // One above the bin, so the falling piece is seen in front of it. The picture is left open
    // here, because it depends on what is dropped.
    dropped.AddComponent<engine::SpriteRenderer>().sortingOrder = kBinOrder + 1;
    dropped.SetActive(false);
    // The piece falls from 1.9 above the bin's middle to 0.2 in 0.3 seconds while it shrinks; the
    // bin swells to its largest just as the piece arrives. The piece is hidden at 0.32, and the
    // bin settles until 0.5 and goes back to "Idle", ready for the next drop.
    bin.AddComponent<engine::Animator>(AnimatorController::Builder("TrashBin")
                                           .Trigger("trashDrop")
                                           .State("Idle", 0.1f)
                                           .State("Drop", 0.5f)
                                           .Relative()
                                           .Scale(0.0f, 1.0f)
                                           .Scale(0.3f, 1.12f)
                                           .Scale(0.5f, 1.0f)
                                           .Child("DroppedPiece")
                                           .Active(0.0f, true)
                                           .Position(0.0f, {0.0f, 1.9f})
                                           .Position(0.3f, {0.0f, 0.2f}, engine::Ease::InQuad)
                                           .Scale(0.0f, 0.55f)
                                           .Scale(0.3f, 0.3f)
                                           .Active(0.32f, false)
                                           .AnyState("Drop")
                                           .If("trashDrop")
                                           .Transition("Drop", "Idle")
                                           .ExitTime(1.0f)
                                           .Default("Idle")
                                           .Build());
}

// Gives a tool a slow idle pulse and one quick swing, -18 then 14 degrees, each time its trigger
// fires; after 0.36 seconds it is idle again.
engine::AnimatorControllerPtr ToolAnimation(ToolType type) {
    // Indexed by the number of the ToolType, so the order must follow that enum: broom is 0 and
    // dust is 5. The function is meant for these six tools only; the hand has no entry.
    const char* motions[] = {"broom", "rake", "spray", "wipe", "clip", "dust"};
    const std::string motion = motions[static_cast<int>(type)];
    return AnimatorController::Builder("Tool" + motion)
        .Trigger(motion)
        .State("Idle", 1.4f, true)
        .Relative()
        .Scale(0.0f, 1.0f)
        .Scale(0.7f, 1.06f, engine::Ease::InOutSine)
        .Scale(1.4f, 1.0f, engine::Ease::InOutSine)
        .State("Motion", 0.36f)
        .Relative()
        .Rotation(0.0f, 0.0f)
        .Rotation(0.12f, -18.0f)
        .Rotation(0.24f, 14.0f)
        .Rotation(0.36f, 0.0f)
        .Scale(0.0f, 1.0f)
        .Scale(0.18f, 1.1f)
        .Scale(0.36f, 1.0f)
        .AnyState("Motion")
        .If(motion)
        .Transition("Motion", "Idle")
        .ExitTime(1.0f)
        .Default("Idle")
        .Build();
}

void AddTools(engine::Engine& engine, const CleaningGardenLayout& layout) {
    GameObject& tools = engine.CreateObject("Tools");
    tools.SetTag("Tools");
    // The tools share one place and one order and would cover each other if several were shown, so
    // each starts inactive. The name from ToolTypeName also picks the picture, as in "Tool/Rake".
    for (ToolType type : {ToolType::Rake, ToolType::Broom, ToolType::Clippers,
                          ToolType::CleaningLiquid, ToolType::Sponge, ToolType::Duster}) {
        const std::string name(ToolTypeName(type));
        GameObject& tool = Sprite(engine, tools, name, CleaningSprite(engine, "Tool/" + name),
                                  layout.toolHome, kToolHeight, kToolOrder);
        AddTouch(tool, kToolTouch);
        tool.AddComponent<ToolDrag>().toolType = type;
        tool.AddComponent<engine::Animator>(ToolAnimation(type));
        tool.SetActive(false);
    }
}

// The bubble over the garden that shows the step: its child 0 carries the instruction, which
// the bubble shows as a picture.
void AddHintCloud(GameObject& body, const std::string& firstInstruction) {
    // Hangs from the top edge: with its centre 170 below that edge and a height of 300, the bubble
    // covers the strip from 20 to 320 below it.
    GameObject& hint = Place(body, "HintCloud", {0.0f, -170.0f}, {560.0f, 300.0f}, {0.5f, 1.0f});
    auto& text =
        Place(hint, "Instruction", {0.0f, 0.0f}, {560.0f, 300.0f}).AddComponent<engine::Text>();
    text.text = firstInstruction;
    // The text is only a carrier for the step's name. Disabled, it is not drawn but can still be
    // read and changed.
    text.SetEnabled(false);
    GameObject& picture = BuildPicture(hint, {.name = "Picture",
                                              .sprite = HintSprite(body.engine(), firstInstruction),
                                              .size = {560.0f, 300.0f},
                                              .preserveAspect = true});
    hint.AddComponent<InstructionPicture>().picture = picture.GetComponent<engine::Image>();
    hint.AddComponent<PlayArea>();  // the child reads the step here: no advert over it
    AddPulse(hint, 1.6f, 1.04f);
}

struct TutorialStep {
    std::string trigger;
    Vec2 from;  // world
    Vec2 to;
};

// A pointing hand that shows each step once: from the piece or tool to where it goes.
void AddTutorial(GameObject& body, const CleaningGardenLayout& layout) {
    GameObject& tutorial = Place(body, "Tutorial", {0.0f, 0.0f}, {1920.0f, 1080.0f});
    BuildPicture(
        tutorial,
        {.name = "Hand", .sprite = CleaningSprite(body.engine(), "Hand"), .size = {200.0f, 200.0f}})
        .SetActive(false);
    const Vec2 home = layout.toolHome;
    std::vector<TutorialStep> steps;
    // Adds a step that leads from the tool's place to the first piece of its kind. Kinds this
    // garden lacks are left out, so a garden without dust gets no "broom" step.
    auto step = [&steps](const char* trigger, const std::vector<Vec2>& pieces, Vec2 from) {
        if (!pieces.empty()) {
            steps.push_back({trigger, from, pieces.front()});
        }
    };
    if (!layout.trash.empty()) {
        steps.push_back({"hand", layout.trash.front(), layout.bin});
    }
    step("rake", layout.leaves, home);
    step("broom", layout.dust, home);
    step("clip", layout.branches, home);
    step("spray", layout.stains, home);
    // The same stains serve twice, because the foam to wipe lies exactly where the stain was
    // sprayed.
    step("wipe", layout.stains, home);
    step("dust", layout.webs, home);

    // The fingertip is at the top of the picture.
    const Vec2 tip{0.0f, -80.0f};
    AnimatorController::Builder builder("CleaningTutorial");
    // Two hidden states that a "none" passes between, so a "none" while hidden is used up and
    // never stops the next step's hand.
    builder.Trigger("none")
        .State("None", 0.1f)
        .Child("Hand")
        .Active(0.0f, false)
        .State("Hidden", 0.1f)
        .Child("Hand")
        .Active(0.0f, false)
        .Transition("None", "Hidden")
        .If("none");
    auto& script = tutorial.AddComponent<TutorialScript>();
    // Each step becomes a looping state named after its trigger: the hand glides for 1.3 seconds,
    // rests on the goal until 1.8 and starts over. Adding the tip shifts the picture 80 down, so
    // the fingertip and not the middle of the hand meets the point.
    for (const TutorialStep& s : steps) {
        builder.Trigger(s.trigger)
            .State(s.trigger, 1.8f, true)
            .Child("Hand")
            .Active(0.0f, true)
            .Position(0.0f, CanvasPoint(s.from) + tip)
            .Position(1.3f, CanvasPoint(s.to) + tip, engine::Ease::InOutSine)
            .Position(1.8f, CanvasPoint(s.to) + tip);
        // The script gets the triggers in the same order as the steps, and only those that exist
        // as states here.
        script.animationTriggersCleaningGarden.push_back(s.trigger);
    }
    for (const TutorialStep& s : steps) {
        builder.AnyState(s.trigger).If(s.trigger);
    }
    builder.AnyState("None").If("none").Default("None").Decorative();
    tutorial.AddComponent<engine::Animator>(builder.Build());
    // Set last, because the animator can be made only once the builder holds all the steps.
    script.animator = tutorial.GetComponent<engine::Animator>();
}

// Stars that burst at every finished step, and all over the garden at the end.
void AddSparkles(GameObject& body) {
    GameObject& sparkles = Place(body, "Sparkles", {0.0f, 0.0f}, {1920.0f, 1080.0f});
    // The position in this list decides the star's name: spot 0 is "Star1", spot 7 is "Star8". The
    // animations below pick stars by these numbers, so reordering the spots changes which ones
    // burst.
    const Vec2 spots[] = {{-380.0f, 330.0f}, {380.0f, 330.0f}, {0.0f, 120.0f},
                          {-700.0f, -80.0f}, {700.0f, -80.0f}, {-250.0f, -330.0f},
                          {250.0f, -330.0f}, {0.0f, 380.0f}};
    AnimatorController::Builder builder("Sparkles");
    builder.Trigger("Sparkle").Trigger("SparkleLevelComplete").State("Idle", 0.1f);
    for (int i = 0; i < 8; ++i) {
        const std::string name = "Star" + std::to_string(i + 1);
        BuildPicture(sparkles, {.name = name,
                                .sprite = CleaningSprite(body.engine(), "Sparkle"),
                                .position = spots[i],
                                .size = {170.0f, 170.0f}})
            .SetActive(false);
    }
    builder.State("Sparkle", 0.9f);
    // The three stars high in the view, left, right and centre, near the hint bubble; the others
    // wait for the end of the level.
    for (int i : {0, 1, 7}) {
        builder.Child("Star" + std::to_string(i + 1))
            .Active(0.0f, true)
            .Scale(0.0f, 0.2f)
            .Scale(0.35f, 1.3f, engine::Ease::OutBack)
            .Scale(0.9f, 0.0f)
            .Active(0.9f, false);
    }
    builder.State("SparkleLevelComplete", 1.6f);
    for (int i = 0; i < 8; ++i) {
        // The delay moves only the peak: all eight start growing together, but the first is
        // largest at 0.4 seconds and the last at 0.96. They then shrink to nothing at 1.6, so a
        // peak must stay before that time.
        const float start = 0.08f * static_cast<float>(i);
        builder.Child("Star" + std::to_string(i + 1))
            .Active(0.0f, true)
            .Scale(0.0f, 0.0f)
            .Scale(start + 0.4f, 1.6f, engine::Ease::OutBack)
            .Scale(1.6f, 0.0f)
            .Active(1.6f, false);
    }
    builder.AnyState("Sparkle")
        .If("Sparkle")
        .AnyState("SparkleLevelComplete")
        .If("SparkleLevelComplete")
        .Transition("Sparkle", "Idle")
        .ExitTime(1.0f)
        .Transition("SparkleLevelComplete", "Idle")
        .ExitTime(1.0f)
        .Default("Idle");
    sparkles.AddComponent<engine::Animator>(builder.Build());
}

void AddButtons(GardenScene& scene) {
    // The pop-ups get the same handlers as the corner buttons, so both ways back to the map or to
    // a restart act alike.
    const LevelHandlers handlers = AddLevelCornerButtons(*scene.canvas);
    BuildLevelPopUps(scene, handlers.toMap, handlers.restart);
}

// The instruction of the level's first step, which the bubble shows before the level is set up.
std::string FirstInstruction(engine::Engine& engine, int level) {
    const GameManager* manager = GameManager::instance(engine);
    // Levels count from 1 and the table from 0, so both ends are checked before the lookup.
    // Without a manager, with a level outside the table or with an empty list, the bubble falls
    // back to the loose-trash step.
    if (manager == nullptr || level < 1 ||
        level > static_cast<int>(manager->cleaningGardenLevels.size())) {
        return "hand";
    }
    const std::vector<std::string>& instructions =
        manager->cleaningGardenLevels[static_cast<std::size_t>(level - 1)].instructions;
    return instructions.empty() ? "hand" : instructions.front();
}

void BuildCleaningGardenScene(engine::Engine& engine, int level) {
    // The layout falls back to the nearest garden for an unknown level, but the trash pictures and
    // the branches' trigger use the number as given.
    const CleaningGardenLayout& layout = CleaningLayout(level);
    GardenScene scene = BuildGardenSceneBase(
        engine, {.top = layout.sky, .bottom = palette::kGrass, .background = false});
    AddScenery(engine, layout);
    AddMess(engine, layout, level);
    AddBin(engine, layout);
    AddTools(engine, layout);

    GameObject& canvas = *scene.canvas;
    // Sits directly on the canvas as a marker whose height is the limit; it is the world limit
    // turned into canvas units.
    BuildUiBox(canvas, {.name = "DragLimit", .position = CanvasPoint({0.0f, kDragLimitY})});
    GameObject& view = Place(canvas, "CleaningGardenView", {0.0f, 0.0f}, {1920.0f, 1080.0f});
    GameObject& body = Place(Place(view, "AnimationHolder", {0.0f, 0.0f}, {1920.0f, 1080.0f}),
                             "Body", {0.0f, 0.0f}, {1920.0f, 1080.0f});
    AddHintCloud(body, FirstInstruction(engine, level));
    AddTutorial(body, layout);
    AddSparkles(body);
    AddButtons(scene);
    FinishGardenScene(scene);
}

}  // namespace

// Builds nothing yet: the returned function makes the scene each time it is called. The level is
// captured by value, so it outlives this call.
engine::SceneBuilder CleaningGardenSceneBuilder(int level) {
    return [level](engine::Engine& engine) { BuildCleaningGardenScene(engine, level); };
}

}  // namespace CleaningGarden
