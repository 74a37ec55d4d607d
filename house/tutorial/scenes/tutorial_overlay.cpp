/*
 * Builds the pointing hand of the room tutorial and picks the objects its lessons work on.
 * LessonAnchorsOf reads the room's table and yields anchor names; BuildTutorialOverlay creates the
 * hand with its animator, turns those names into scene objects and stores them in the Tutorial.
 * The objects are looked up once, during the build, so the tool slots and anchors must already be
 * in the scene. Nothing starts here: the Tutorial is returned disabled and the pointer inactive.
 */
#include "house/tutorial/scenes/tutorial_overlay.h"

#include "house/room/cleaning_tool.h"
#include "house/room/items_data.h"
#include "house/tutorial/tutorial.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/render/emoji.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace {

constexpr const char* kHandSprite = "House/TutorialHand";
constexpr const char* kHandEmoji = "\xF0\x9F\x91\x86";  // 👆

// Anchors are separated by ';': "A1" is single, while "A1;A2" and an empty list are not.
bool SingleAnchor(const ItemData& row) {
    return !row.START_POS_ANCHORS.empty() && row.START_POS_ANCHORS.find(';') == std::string::npos;
}

// Without a ';' find gives npos and substr keeps the whole text, so "A1;A2" and "A1" both give
// "A1", and an empty list gives an empty name.
std::string FirstAnchor(const ItemData& row) {
    return row.START_POS_ANCHORS.substr(0, row.START_POS_ANCHORS.find(';'));
}

engine::SpritePtr HandSprite(engine::Engine& engine) {
    engine::SpriteOptions options;
    options.pixelsPerUnit = 150.0f;
    // The fingertip is the point the hand shows.
    options.pivot = {0.42f, 0.92f};
    return engine::SpriteLibrary::Of(engine).Obtain(
        kHandSprite, engine::EmojiRecipe(kHandEmoji, 192, {}, options));
}

// The keys act on the child named "Hand", so that name must match the object made in
// BuildTutorialOverlay. Press dips to 0.8 and is back at 1.0 after 0.7 s, ending as it began. Drag
// ends at scale 0.82, where Release starts, so the hand does not jump between them; Release then
// stays opaque until 0.3 s and fades out by 1.0 s.
engine::AnimatorControllerPtr PointerAnimation() {
    return engine::AnimatorController::Builder("TutorialPointer")
        .Trigger("tStart")
        .Trigger("tDrag")
        .Trigger("tRelease")
        .Trigger("tFadeOut")
        .State("Idle", 0.0f)
        .Child("Hand")
        .Alpha(0.0f, 1.0f)
        .Scale(0.0f, 1.0f)
        .State("Press", 0.7f, true)
        .Child("Hand")
        .Alpha(0.0f, 1.0f)
        .Scale(0.0f, 1.0f)
        .Scale(0.35f, 0.8f, engine::Ease::OutQuad)
        .Scale(0.7f, 1.0f, engine::Ease::InQuad)
        .State("Drag", 0.2f)
        .Child("Hand")
        .Alpha(0.0f, 1.0f)
        .Scale(0.0f, 1.0f)
        .Scale(0.2f, 0.82f)
        .State("Release", 1.0f)
        .Child("Hand")
        .Scale(0.0f, 0.82f)
        .Scale(0.3f, 1.0f)
        .Alpha(0.0f, 1.0f)
        .Alpha(0.3f, 1.0f)
        .Alpha(1.0f, 0.0f)
        .State("FadeOut", 0.5f)
        .Child("Hand")
        .Alpha(0.0f, 1.0f)
        .Alpha(0.5f, 0.0f)
        .AnyState("Press")
        .If("tStart")
        .AnyState("Drag")
        .If("tDrag")
        .AnyState("Release")
        .If("tRelease")
        .AnyState("FadeOut")
        .If("tFadeOut")
        .Default("Idle")
        .Build();
}

engine::GameObject* FindAny(engine::Engine& engine, const std::string& path) {
    return path.empty() ? nullptr : engine.FindIncludingInactive(path);
}

}  // namespace

// A single pass in table order, where the first fitting row wins for each lesson. A lesson without
// a fitting row keeps an empty name, which later becomes a null reference.
TutorialLessonAnchors LessonAnchorsOf(int room) {
    TutorialLessonAnchors anchors;
    const RoomTable* table = ItemsData::Room(room);
    if (table == nullptr) {
        return anchors;
    }
    const ToolType firstTool = CleaningTool::ReturnRoomTools(room)[0];
    std::string anyToolEnd;
    for (const auto& [key, row] : *table) {
        if (row.ACTION == ItemActionType::clean && row.TOOL == firstTool) {
            // Remembers the first dirt for this tool even if it has several anchors. With rows
            // "A3;A4" and then "A7" the lesson takes "A7"; with the first row alone it falls back
            // to "A3".
            if (anyToolEnd.empty()) {
                anyToolEnd = FirstAnchor(row);
            }
            if (anchors.toolEnd.empty() && SingleAnchor(row)) {
                anchors.toolEnd = FirstAnchor(row);
            }
        }
        if (anchors.tapStart.empty() && row.ACTION == ItemActionType::changeSprite &&
            SingleAnchor(row) && row.ITEMS_LIST.empty()) {
            anchors.tapStart = FirstAnchor(row);
        }
        // Rows with a holder or a second end anchor are passed over, so the lesson has one plain
        // destination. Start and end are taken from the same row and must stay a pair.
        if (anchors.dragStart.empty() && row.ACTION == ItemActionType::move && SingleAnchor(row) &&
            row.ITEM_HOLDER.empty() && row.END_POS_ANCHOR2.empty()) {
            anchors.dragStart = FirstAnchor(row);
            anchors.dragEnd = row.END_POS_ANCHOR;
        }
    }
    // Dirt that may lie on one of several anchors still shows the gesture near it.
    if (anchors.toolEnd.empty()) {
        anchors.toolEnd = anyToolEnd;
    }
    return anchors;
}

Tutorial& BuildTutorialOverlay(engine::Engine& engine, engine::GameObject& controller, int room,
                               engine::GameObject* hintButton) {
    auto& tutorial = controller.AddComponent<Tutorial>();
    tutorial.SetEnabled(false);

    engine::GameObject& overlay = engine.CreateObject("TutorialOverlay");
    // The animation keys touch only the hand, so the pointer above it can be moved without
    // disturbing them.
    engine::GameObject& pointer = engine.CreateObject("Pointer", &overlay.transform());
    engine::GameObject& hand = engine.CreateObject("Hand", &pointer.transform());
    auto& picture = hand.AddComponent<engine::SpriteRenderer>();
    picture.sprite = HandSprite(engine);
    picture.sortingLayerName = "POPUP";
    picture.sortingOrder = 50;
    tutorial.animPointer = &pointer.AddComponent<engine::Animator>(PointerAnimation());
    pointer.SetActive(false);

    tutorial.btnHints = hintButton;
    // The first lesson starts at the tool slot, found as the parent of its mask; without the mask
    // or a parent F1Start is not set.
    if (engine::GameObject* mask = engine.FindIncludingInactive("Tool01Mask")) {
        if (engine::Transform* holder = mask->transform().parent()) {
            tutorial.F1Start = &holder->gameObject();
        }
    }
    const std::string roomPath = "ImageBG/Room" + std::to_string(room) + "/";
    const TutorialLessonAnchors anchors = LessonAnchorsOf(room);
    auto anchor = [&](const std::string& name) {
        // The empty name must be caught before joining: with the room path in front the result is
        // no longer empty, and FindAny would search for it.
        return name.empty() ? nullptr : FindAny(engine, roomPath + name);
    };
    tutorial.F1End = anchor(anchors.toolEnd);
    tutorial.F2Start = anchor(anchors.tapStart);
    tutorial.F3Start = anchor(anchors.dragStart);
    tutorial.F3End = anchor(anchors.dragEnd);
    return tutorial;
}
