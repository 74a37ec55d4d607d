#include "house/room/room_scene.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "house/game_data.h"
#include "house/room/cleaning_tool.h"
#include "house/room/game_timer.h"
#include "house/room/hand_movement_on_hint.h"
#include "house/room/hint_ring.h"
#include "house/room/item.h"
#include "house/room/items_data.h"
#include "house/room/particles_controller.h"
#include "house/room/room_links.h"
#include "house/tutorial/tutorial.h"
#include "kit/menu_manager.h"
#include "kit/menu_panel.h"
#include "kit/per_engine_state.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/collider2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/service_access.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"

namespace {

// Vertical shift of the room picture, by room, in design pixels.
float PictureShift(int room) {
    static constexpr float kShift[] = {-50, -20, -30, 58, 0, -30, -40, 58};
    return room >= 1 && room <= 8 ? kShift[room - 1] : 0.0f;
}

bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.rfind(prefix, 0) == 0;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A percentage kept to two decimals, ties to even.
double Score(int completed, int total) {
    if (total <= 0) {
        return 0.0;
    }
    const double percent = static_cast<double>(completed) / total * 100.0;
    std::fesetround(FE_TONEAREST);
    return std::nearbyint(percent * 100.0) / 100.0;
}

void DisableCollidersAndItem(engine::GameObject& object) {
    for (engine::Collider2D* collider : object.GetComponents<engine::Collider2D>()) {
        collider->SetEnabled(false);
    }
    if (auto* item = object.GetComponent<Item>()) {
        item->SetEnabled(false);
    }
}

}  // namespace

const engine::MessageTable& RoomScene::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("btnPauseClick", &RoomScene::btnPauseClick);
        t.On("btnResumeGameClick", &RoomScene::btnResumeGameClick);
        t.On("btnMenuClick", &RoomScene::btnMenuClick);
        t.On("btnMoreAppsClick", &RoomScene::btnMoreAppsClick);
        t.On("btnCloseMoreAppsClick", &RoomScene::btnCloseMoreAppsClick);
        t.On("btnHomeClick", &RoomScene::btnHomeClick);
        t.On("btnReplayClick", &RoomScene::btnReplayClick);
        t.On("btnNextLevelClick", &RoomScene::btnNextLevelClick);
        t.On("btnSoundClick", &RoomScene::btnSoundClick);
        t.On("ClickSound", &RoomScene::ClickSound);
        t.On("OutOfTime", &RoomScene::OutOfTime);
        t.On("ShowHint", &RoomScene::ShowHint);
        t.On("ShowRandomHint", &RoomScene::ShowRandomHint);
        t.On("SortItemInList", &RoomScene::SortItemInList);
        t.On("btnTimeNoThanksClick", &RoomScene::btnTimeNoThanksClick);
        t.On("btnWatchVideoTime", &RoomScene::btnWatchVideoTime);
        t.On("FinishWatchingVideo", &RoomScene::FinishWatchingVideo);
        t.On("FinishWatchingVideoError", &RoomScene::FinishWatchingVideoError);
        t.On("btnClosePopUpVideoNotAvailable", &RoomScene::btnClosePopUpVideoNotAvailable);
        return t;
    }();
    return table;
}

RoomScene* RoomScene::Current(engine::Engine& engine) {
    return engine.FindObjectOfType<RoomScene>();
}

namespace {

struct RoomSceneState {
    int selectedRoom = 1;
    bool bPause = true;
    bool bTaskAnim = false;
    bool bMoreOptionsMenu = false;
    std::array<int, 3> ToolActionsLeft{0, 0, 0};
};

RoomSceneState& State(engine::Engine& engine) {
    return PerEngineState<RoomSceneState>(engine);
}

}  // namespace

int& RoomScene::selectedRoom(engine::Engine& engine) {
    return State(engine).selectedRoom;
}
bool& RoomScene::bPause(engine::Engine& engine) {
    return State(engine).bPause;
}
bool& RoomScene::bTaskAnim(engine::Engine& engine) {
    return State(engine).bTaskAnim;
}
bool& RoomScene::bMoreOptionsMenu(engine::Engine& engine) {
    return State(engine).bMoreOptionsMenu;
}
std::array<int, 3>& RoomScene::ToolActionsLeft(engine::Engine& engine) {
    return State(engine).ToolActionsLeft;
}

std::string RoomScene::RoomPath(const std::string& anchor) const {
    return "ImageBG/Room" + std::to_string(selectedRoom(engine())) + "/" + anchor;
}

void RoomScene::Awake() {
    // A fresh room has no pop-up open, whatever the previous scene left open.
    MenuManager::activeMenu(engine()).clear();
    HideHintTarget();
    gameTimer = 0.0f;
    roomIsReady = false;
    bTaskAnim(engine()) = false;
    const engine::Vec2 holderScale{1.0f, 0.8f};
    if (engine::GameObject* level = LevelBg.Get()) {
        if (engine::Transform* holder = level->transform().parent()) {
            holder->SetLocalScale(holderScale);
        }
    }
    if (engine::GameObject* hint = HintBg.Get()) {
        hint->transform().SetLocalScale(holderScale);
    }
}

void RoomScene::Start() {
    engine::Engine& e = engine();
    e.time().timeScale = 1.0f;
    const std::string room = std::to_string(selectedRoom(engine()));
    SendScreenView(e, "CleanHomeRoom_" + room);
    SendAnalytics(e, "CleanHouseLevelStart");
    SendAnalytics(e, "Level" + room + "Start",
                  {{engine::kAnalyticsParamValue, static_cast<std::int64_t>(LaunchCount(e))}});

    GameData::bWatchVideoReady(engine()) = false;
    GameData::bWatchVideoStart(engine()) = false;
    e.GetSystem<engine::EventSystem>().multiTouchEnabled = false;
    ShowSoundIcon(SoundIsOn(e));
    bMoreOptionsMenu(engine()) = false;

    GameData::Init(e);
    if (GameData::TutorialShown(engine()) != 0 && !GameData::TestTutorial(engine())) {
        gameObject().SendMessage("DestroyTut", engine::SendMessageOptions::DontRequireReceiver);
        Tutorial::bTutorial(engine()) = false;
    } else {
        if (auto* tutorial = gameObject().GetComponent<Tutorial>()) {
            tutorial->SetEnabled(true);
        }
        Tutorial::bTutorial(engine()) = true;
    }

    if (engine::GameObject* hint = HintBg.Get()) {
        hint->SetActive(true);
    }
    ToolActionsLeft(engine()) = {0, 0, 0};
    GameData::CurrentLevel(engine()) = selectedRoom(engine());
    GameData::CompletedTasks(engine()) = 0;
    GameData::TotalTasks(engine()) = 0;
    bPause(engine()) = true;
    StartRoutine(ClearPauseAfter(2.0f));

    GameData::SetNewLevel(engine());
    SetText(txtCompletedTasks.Get(), "0");
    SetText(txtHintsLeft.Get(), std::to_string(GameData::HintsLeft(engine())));

    // The room picture goes on both the room and the hint layer.
    engine::SpritePtr picture = engine::SpriteLibrary::Of(engine()).Get("BGCompressed/Room" + room);
    engine::GameObject* hintBgPicture = nullptr;
    if (engine::GameObject* hint = HintBg.Get()) {
        if (engine::Transform* bg = hint->transform().Find("BG")) {
            hintBgPicture = &bg->gameObject();
        }
    }
    for (engine::GameObject* target : {hintBgPicture, LevelBg.Get()}) {
        if (target == nullptr) {
            continue;
        }
        if (auto* renderer = target->GetComponent<engine::SpriteRenderer>()) {
            renderer->sprite = picture;
            renderer->SetEnabled(true);
        }
    }
    PrunePictureHolder(HintBg.Get());
    if (engine::GameObject* level = LevelBg.Get()) {
        if (engine::Transform* holder = level->transform().parent()) {
            PrunePictureHolder(&holder->gameObject());
        }
    }
    const float shift = PictureShift(selectedRoom(engine())) / 108.0f;
    for (engine::GameObject* target : {hintBgPicture, LevelBg.Get()}) {
        if (target != nullptr) {
            target->transform().SetLocalPosition({0.0f, shift});
        }
    }

    for (engine::GameObject* anchor : e.FindGameObjectsWithTag("ANCHOR")) {
        for (engine::Transform* child : anchor->transform().children()) {
            e.Destroy(&child->gameObject());
        }
    }
    CreateTools();
    CreateItems();
}

void RoomScene::PrunePictureHolder(engine::GameObject* holder) {
    if (holder == nullptr) {
        return;
    }
    const std::string keep = "Room" + std::to_string(selectedRoom(engine()));
    const auto& children = holder->transform().children();
    for (int i = static_cast<int>(children.size()) - 1; i >= 0; --i) {
        engine::GameObject& child = children[static_cast<std::size_t>(i)]->gameObject();
        if (child.name() == keep || child.name() == "BG") {
            child.SetActive(true);
        } else {
            engine().Destroy(&child);
        }
    }
}

engine::Routine RoomScene::ClearPauseAfter(float seconds) {
    co_await engine::Wait(seconds);
    bPause(engine()) = false;
}

void RoomScene::CreateTools() {
    tools = CleaningTool::ReturnRoomTools(selectedRoom(engine()));
    static constexpr const char* kTemplates[] = {"Prefabs/Tools/Duster", "Prefabs/Tools/Brush",
                                                 "Prefabs/Tools/Sponge"};
    static constexpr const char* kSlots[] = {"Tool01Mask", "Tool02Mask", "Tool03Mask"};
    for (int slot = 1; slot <= 3; ++slot) {
        engine::GameObject* mask = engine().Find(kSlots[slot - 1]);
        engine::GameObject* tool = engine().Instantiate(kTemplates[slot - 1]);
        if (tool == nullptr) {
            continue;
        }
        if (mask != nullptr) {
            tool->transform().SetParent(&mask->transform(), true);
        }
        tool->transform().SetLocalScale({1.0f, 1.0f});
        auto* component = tool->GetComponent<CleaningTool>();
        if (component == nullptr) {
            continue;
        }
        component->ToolNo = slot;
        if (slot == 1) {
            dusterTools = component;
        } else if (slot == 2) {
            brushTools = component;
        } else {
            spongeTools = component;
        }
    }
}

void RoomScene::CreateItems() {
    engine::Engine& e = engine();
    HintSprites.clear();
    if (engine::GameObject* border = e.Find("TopLeftBorder")) {
        Item::TopBorder(engine()) = border->transform().position().y;
        Item::LeftBorder(engine()) = border->transform().position().x;
    }
    ItemsData::Init(e, selectedRoom(e));
    const std::string room = std::to_string(selectedRoom(engine()));
    for (const auto& [key, row] : ItemsData::ActiveRoom(e)) {
        GameData::TotalTasks(engine()) += 1;
        const std::string name = ItemNameOfKey(key);
        engine::GameObject* object = e.Instantiate("Items/Room" + room + "/" + name);
        if (object == nullptr) {
            continue;
        }
        const std::vector<std::string> starts = row.StartAnchors();
        const std::string start = starts.empty() ? std::string()
                                                 : starts[static_cast<std::size_t>(e.random().Range(
                                                       0, static_cast<int>(starts.size())))];
        engine::GameObject* anchor = e.Find(RoomPath(start));
        if (anchor == nullptr) {
            engine::Log::Write("Room " + room + " has no start anchor " + start + " for " + key);
            e.Destroy(object);
            continue;
        }
        anchor->transform().SetLocalScale({1.0f, 1.0f});
        object->transform().SetParent(&anchor->transform(), false);
        object->transform().SetLocalPosition({});
        object->transform().SetLocalScale({row.SCALE.x, row.SCALE.y});
        object->transform().SetLocalRotation(static_cast<float>(row.START_ROT));

        auto* item = object->GetComponent<Item>();
        if (item == nullptr) {
            engine::Log::Write("Template of " + key + " has no Item");
            continue;
        }
        item->itemActionType = row.ACTION;
        item->startRotation = static_cast<float>(row.START_ROT);
        item->endRotation = row.EndRotation();
        item->endScaleFactor = row.END_SCALE_FACTOR;
        object->SetName(name);
        item->itemHolder = row.ITEM_HOLDER;
        item->destroyWithItemHolder = row.DESTROY_WITH_I_H;
        item->DepnedentItemsList = row.ITEMS_LIST;
        item->StartPosition = object->transform().position();

        const bool placed = row.ACTION == ItemActionType::move ||
                            row.ACTION == ItemActionType::moveAndChangeSprite ||
                            row.ACTION == ItemActionType::changeSprite;
        if (placed) {
            item->EndPosition = e.Find(RoomPath(row.END_POS_ANCHOR));
            for (const std::string& alternative : SplitList(row.END_POS_ANCHOR2)) {
                item->alternativeEndPositions.emplace_back(e.Find(RoomPath(alternative)));
            }
            item->alternativePrefabsName = row.PREFAB2;
        }
        if (row.ACTION == ItemActionType::clean) {
            for (int slot = 1; slot <= 3; ++slot) {
                if (tools[static_cast<std::size_t>(slot - 1)] == row.TOOL) {
                    object->SetLayer(e.layers().Ensure("Tool" + std::to_string(slot) + "Interact"));
                    ToolActionsLeft(engine())[static_cast<std::size_t>(slot - 1)] += 1;
                }
            }
            anchor->transform().SetLocalZ(anchor->transform().localZ() + 0.1f);
        }
        const bool hinted = row.ACTION == ItemActionType::rotate ||
                            row.ACTION == ItemActionType::changeSprite ||
                            ((row.ACTION == ItemActionType::move ||
                              row.ACTION == ItemActionType::moveAndChangeSprite) &&
                             !row.DESTROY_WITH_I_H);
        if (hinted) {
            CreateHintImage(row, name,
                            row.ACTION == ItemActionType::rotate ? start : row.END_POS_ANCHOR);
        }
        items.emplace_back(item);
    }
    SortItemInList();
    HideHintLayer();
    SetText(txtAllTasks.Get(), std::to_string(GameData::TotalTasks(engine())));
    SetText(txtCompletedTasks.Get(), "0");
    roomIsReady = true;
}

void RoomScene::CreateHintImage(const ItemData& row, const std::string& name,
                                const std::string& anchorName) {
    engine::Engine& e = engine();
    const std::string room = std::to_string(selectedRoom(engine()));
    const std::string look = FinishedLookName(name);
    engine::GameObject* anchor = e.Find("HelpImageBG/Room" + room + "/" + anchorName);
    engine::GameObject* copy = anchor ? e.Instantiate("Items/Room" + room + "/" + look) : nullptr;
    if (copy == nullptr) {
        engine::Log::Write("Room " + room + " has no hint place " + anchorName + " for " + name);
        return;
    }
    copy->SetName("HLP_" + look);
    anchor->transform().SetLocalScale({1.0f, 1.0f});
    copy->transform().SetParent(&anchor->transform(), false);
    copy->transform().SetLocalPosition({});
    const float f = row.END_SCALE_FACTOR;
    copy->transform().SetLocalScale({row.SCALE.x * f, row.SCALE.y * f});
    copy->transform().SetLocalRotation(row.EndRotation());
    if (auto* renderer = copy->GetComponent<engine::SpriteRenderer>()) {
        renderer->sortingLayerName = "HINT";
        HintSprites.emplace_back(renderer);
    }
    if (copy->name() == "HLP_Chandelier" && copy->transform().childCount() > 0) {
        engine::GameObject& child = copy->transform().GetChild(0)->gameObject();
        if (child.name() == "Chandelier") {
            if (auto* renderer = child.GetComponent<engine::SpriteRenderer>()) {
                renderer->sortingLayerName = "HINT";
                HintSprites.emplace_back(renderer);
            }
        }
    }
    DisableCollidersAndItem(*copy);
}

void RoomScene::HideHintLayer() {
    for (auto& renderer : HintSprites) {
        if (renderer) {
            renderer->color.a = 0.0f;
        }
    }
    if (engine::GameObject* hint = HintBg.Get()) {
        if (engine::Transform* bg = hint->transform().Find("BG")) {
            if (auto* renderer = bg->gameObject().GetComponent<engine::SpriteRenderer>()) {
                renderer->color.a = 0.0f;
            }
        }
        hint->SetActive(false);
    }
}

void RoomScene::SortItemInList() {
    for (int i = static_cast<int>(items.size()) - 1; i >= 1; --i) {
        Item* item = items[static_cast<std::size_t>(i)].Get();
        if (item != nullptr && item->DepnedentItemsList != item->ContainingItemsList) {
            engine::Ref<Item> moved = items[static_cast<std::size_t>(i)];
            items.erase(items.begin() + i);
            items.push_back(moved);
        }
    }
}

// --- tasks -----------------------------------------------------------------------------------

void RoomScene::TaskCompleted(engine::Vec2 itemPos) {
    PlaySlot(engine(), "taskCompleted");
    if (ParticlesController* particles = psController.Get()) {
        const engine::Vec2 counter = animTasks ? animTasks->transform().position() : engine::Vec2{};
        particles->ShootPS(itemPos, counter);
    }
    GameData::CompletedTasks(engine()) += 1;
    if (GameData::CompletedTasks(engine()) % 10 == 0) {
        RequestInterstitial(engine());
    }
    if (GameData::CompletedTasks(engine()) < GameData::TotalTasks(engine())) {
        SetTrigger(animTasks.Get(), "tTaskCompleted");
    } else {
        const bool firstEnd = GameData::CompletedTasks(engine()) == GameData::TotalTasks(engine());
        GameData::CompletedTasks(engine()) = GameData::TotalTasks(engine());
        bPause(engine()) = true;
        // Reports after the last one keep the count clamped and end the room only once.
        if (firstEnd) {
            SetTrigger(animTasks.Get(), "tAllTasksCompleted");
            if (engine::GameObject* cheers = cheersPanel.Get()) {
                cheers->SetActive(true);
            }
            StartRoutine(EndRoutine());
        }
    }
    SetText(txtCompletedTasks.Get(), std::to_string(GameData::CompletedTasks(engine())));
}

void RoomScene::SendLevelEnd(const std::string& success) {
    if (endSent_) {
        return;
    }
    endSent_ = true;
    engine::Engine& e = engine();
    const std::string room = std::to_string(selectedRoom(e));
    const int completed = GameData::CompletedTasks(e);
    const int total = GameData::TotalTasks(e);
    SendAnalytics(e, "Level" + room + "End",
                  {{engine::kAnalyticsParamValue, static_cast<std::int64_t>(LaunchCount(e))},
                   {engine::kAnalyticsParamSuccess, success},
                   {engine::kAnalyticsParamItems, static_cast<std::int64_t>(completed)},
                   {engine::kAnalyticsParamItemVariant, static_cast<std::int64_t>(total)},
                   {engine::kAnalyticsParamScore, Score(completed, total)},
                   {engine::kAnalyticsParamEndDate, static_cast<std::int64_t>(gameTimer)}});
    SendAnalytics(e, "Level" + room + success);
}

engine::Routine RoomScene::EndRoutine() {
    engine::Engine& e = engine();
    SendLevelEnd("Victory");
    engine::PreferencesOf(e).SetInt(GameData::LevelKey(selectedRoom(e)), 1);
    engine::PreferencesOf(e).Save();

    co_await engine::Wait(CurrentStateLength(cheersPanel.Get(), 2.0f));
    gameObject().SendMessage("StopTimer", engine::SendMessageOptions::DontRequireReceiver);
    co_await engine::Wait(1.0f);
    if (GameData::CurrentLevel(engine()) < 8) {
        ShowPopUp(e, PopUpLevelCompleted.Get());
        GameData::UnlockLevel(e);
        co_return;
    }
    if (selectedRoom(engine()) == 8) {
        engine::GameObject* reload = reloadBtn.Get();
        engine::GameObject* next = nextLevelBtn.Get();
        if (reload != nullptr && next != nullptr) {
            reload->transform().SetPosition(next->transform().position());
            e.Destroy(next);
        }
    }
    ShowPopUp(e, PopUpLevelCompleted.Get());
}

void RoomScene::CreateParticle(engine::Transform& tr) {
    if (!roomIsReady || particleEffect.empty()) {
        return;
    }
    engine::GameObject* burst = engine().Instantiate(particleEffect, tr.position());
    if (burst != nullptr) {
        burst->transform().SetRotation(0.0f);
        engine().Destroy(burst, 1.5f);
    }
}

void RoomScene::DestroyItem(Item* obj) {
    if (!roomIsReady || items.empty()) {
        return;
    }
    std::erase_if(items, [obj](const engine::Ref<Item>& item) { return item.Get() == obj; });
}

void RoomScene::DestroyHighlightObject(engine::GameObject* /*obj*/) {}

void RoomScene::HideHintTarget() {
    if (engine::GameObject* marker = hintObjectTarget.Get()) {
        marker->SetActive(false);
    }
}

// --- buttons ---------------------------------------------------------------------------------

void RoomScene::BlockNow(bool block) {
    if (!BlockAll) {
        BlockAll = engine().Find("ForegroundBlockAll");
    }
    SetBlocking(BlockAll.Get(), block);
}

engine::Routine RoomScene::SetBlockAll(float time, bool blockRays) {
    co_await engine::Wait(time);
    BlockNow(blockRays);
}

engine::Routine RoomScene::UnblockWhenOpened(engine::Ref<engine::GameObject> popUp, float seconds) {
    // The pop-up's own blocker holds input while it opens; keeping the room's blocker up for
    // the whole inactive time after that ate the child's first tap on home or resume.
    const float until = engine().time().unscaledTime + seconds;
    co_await engine::NextFrame();
    while (engine().time().unscaledTime < until) {
        const BasicMenu* menu = popUp ? popUp->GetComponent<BasicMenu>() : nullptr;
        if (menu == nullptr || !menu->BlockAll || !menu->BlockAll->blocksRaycasts) {
            break;
        }
        co_await engine::NextFrame();
    }
    BlockNow(false);
}

void RoomScene::CloseOptionsMenu() {
    ResetTrigger(animMoreOptionsMenu.Get(), "tShow");
    SetTrigger(animMoreOptionsMenu.Get(), "tHide");
    bMoreOptionsMenu(engine()) = false;
    if (engine::GameObject* background = BtnMenuBG.Get()) {
        background->transform().SetLocalScale({1.0f, 1.0f});
    }
}

void RoomScene::btnPauseClick() {
    if (bPause(engine()) || Tutorial::Runs(engine()) || bTaskAnim(engine()) ||
        GameData::CompletedTasks(engine()) >= GameData::TotalTasks(engine())) {
        return;
    }
    bPause(engine()) = true;
    if (bMoreOptionsMenu(engine())) {
        btnMenuClick();
    }
    BlockNow(true);
    ShowPopUp(engine(), PopUpPause.Get());
    if (engine::GameObject* pause = PopUpPause.Get()) {
        StartRoutine(UnblockWhenOpened(engine::Ref<engine::GameObject>(*pause),
                                       GameData::AnimationInactiveTime(engine())));
    } else {
        StartRoutine(SetBlockAll(GameData::AnimationInactiveTime(engine()), false));
    }
}

void RoomScene::btnResumeGameClick() {
    ClickSound();
    StartRoutine(ClearPauseAfter(0.7f));
    ClosePopUp(engine(), PopUpPause.Get());
    BlockNow(true);
    StartRoutine(SetBlockAll(GameData::AnimationInactiveTime(engine()), false));
}

void RoomScene::btnMenuClick() {
    ClickSound();
    bMoreOptionsMenu(engine()) = !bMoreOptionsMenu(engine());
    if (engine::GameObject* background = BtnMenuBG.Get()) {
        const engine::Vec2 scale = background->transform().localScale();
        background->transform().SetLocalScale({-scale.x, 1.0f});
    }
    if (bMoreOptionsMenu(engine())) {
        ResetTrigger(animMoreOptionsMenu.Get(), "tHide");
        SetTrigger(animMoreOptionsMenu.Get(), "tShow");
        StopRoutine(autoHide_);
        autoHide_ = StartRoutine(OptionsAutoHide());
    } else {
        ResetTrigger(animMoreOptionsMenu.Get(), "tShow");
        SetTrigger(animMoreOptionsMenu.Get(), "tHide");
        StopRoutine(autoHide_);
    }
}

engine::Routine RoomScene::OptionsAutoHide() {
    float counter = 0.0f;
    while (counter < 5.0f) {
        co_await engine::Wait(0.5f);
        if (!bPause(engine())) {
            counter += 0.5f;
        }
    }
    CloseOptionsMenu();
}

void RoomScene::btnMoreAppsClick() {
    if (Tutorial::Runs(engine()) || bTaskAnim(engine()) ||
        GameData::CompletedTasks(engine()) >= GameData::TotalTasks(engine())) {
        return;
    }
    bPause(engine()) = true;
    ClickSound();
    ShowPopUp(engine(), PopUpCrossPromotion.Get());
    PushBackKeyAction(engine(), "btnCloseMoreAppsClick");
}

void RoomScene::btnCloseMoreAppsClick() {
    StartRoutine(ClearPauseAfter(0.7f));
    ClickSound();
    ClosePopUp(engine(), PopUpCrossPromotion.Get());
}

void RoomScene::btnHomeClick() {
    SendLevelEnd("UnFinished");
    roomIsReady = false;
    RequestInterstitial(engine());
    gameObject().SendMessage("StopTimer", engine::SendMessageOptions::DontRequireReceiver);
    ClickSound();
    BlockNow(true);
    engine().scenes().LoadScene("Map");
}

void RoomScene::btnReplayClick() {
    SendLevelEnd("UnFinished");
    RequestInterstitial(engine());
    gameObject().SendMessage("StopTimer", engine::SendMessageOptions::DontRequireReceiver);
    ClickSound();
    BlockNow(true);
    engine().scenes().LoadScene("Room");
}

void RoomScene::btnNextLevelClick() {
    ClickSound();
    GameData::CurrentLevel(engine()) += 1;
    selectedRoom(engine()) = GameData::CurrentLevel(engine());
    RequestInterstitial(engine());
    BlockNow(true);
    engine().scenes().LoadScene("Room");
}

void RoomScene::btnSoundClick() {
    const bool on = !SoundIsOn(engine());
    SetSoundOn(engine(), on);
    ShowSoundIcon(on);
    ClickSound();
}

void RoomScene::ShowSoundIcon(bool on) {
    if (engine::Image* icon = BtnSoundIcon.Get()) {
        icon->sprite = on ? SoundOn : SoundOff;
    }
}

void RoomScene::ClickSound() {
    PlaySlot(engine(), "buttonClick");
}

// --- timer, hints and bonus time ---------------------------------------------------------------

void RoomScene::Update() {
    gameTimer += engine().time().deltaTime;
    if (Tutorial::Runs(engine())) {
        return;
    }
    const engine::Input& input = engine().GetSystem<engine::EventSystem>().input();
    auto* hand = hintHand ? hintHand->GetComponent<HandMovementOnHint>() : nullptr;
    if (input.GetMouseButtonDown()) {
        // The hand is shown only while a hint plays; only then does a touch have one to stop.
        const bool handShown = hand != nullptr && hand->canPlay && hintHand->activeInHierarchy();
        if (hand != nullptr) {
            hand->canPlay = false;
        }
        lastTouch = 0.0f;
        showRandomHint = false;
        if (handShown) {
            hand->StopTween();
            BlockNow(false);
        }
    }
    if (lastTouch < 8.0f && !input.GetMouseButton()) {
        lastTouch += engine().time().deltaTime;
    }
    if (lastTouch >= 8.0f && !showRandomHint && !bHintActivated) {
        showRandomHint = true;
        ShowRandomHint();
    }
}

void RoomScene::OutOfTime() {
    bPause(engine()) = true;
    GameData::bWatchVideoReady(engine()) =
        GameData::bWatchVideoReady(engine()) || RewardedVideoReady(engine());
    if (GameData::bWatchVideoReady(engine()) && videoBonusTime == 0) {
        ShowPopUp(engine(), PopUpWatchVideoForTime.Get());
        videoBonusTime += 1;
        return;
    }
    SendLevelEnd("UnFinished");
    ShowPopUp(engine(), PopUpLevelFailed.Get());
}

void RoomScene::ShowHint() {
    if (DoingTask || bHintActivated) {
        return;
    }
    BlockNow(true);
    bHintActivated = true;
    ShowRandomHint();
}

engine::GameObject* RoomScene::ToolForItemName(const std::string& name) const {
    CleaningTool* tool = nullptr;
    if (StartsWith(name, "Dirt")) {
        tool = brushTools.Get();
    } else if (StartsWith(name, "Stain")) {
        tool = spongeTools.Get();
    } else if (StartsWith(name, "Cobweb")) {
        tool = dusterTools.Get();
    }
    return tool ? &tool->gameObject() : nullptr;
}

void RoomScene::ShowRandomHint() {
    std::erase_if(items, [](const engine::Ref<Item>& item) { return !item; });
    if (Tutorial::Runs(engine()) || items.empty()) {
        // Nothing to point at; input must still come back.
        StartRoutine(CanActiveHint());
        return;
    }
    Item& item = *items.front();
    engine::GameObject* handObject = hintHand.Get();
    auto* hand = handObject ? handObject->GetComponent<HandMovementOnHint>() : nullptr;
    if (hand != nullptr && handObject->activeInHierarchy()) {
        const engine::Vec2 itemPos = item.transform().position();
        handObject->transform().SetLocalRotation(itemPos.x < 0.0f ? 28.0f : -28.0f);
        bool shown = true;
        bool isMove = true;
        engine::Vec2 from = itemPos;
        engine::Vec2 to = itemPos;
        switch (item.itemActionType) {
            case ItemActionType::dispose: {
                const int index = selectedRoom(engine()) - 1;
                engine::GameObject* bin =
                    index >= 0 && index < static_cast<int>(garbagetransforms.size())
                        ? garbagetransforms[static_cast<std::size_t>(index)].Get()
                        : nullptr;
                garbagePos = bin ? bin->transform().position() : itemPos;
                to = garbagePos;
                break;
            }
            case ItemActionType::move:
            case ItemActionType::moveAndChangeSprite: {
                const engine::Vec2 end =
                    item.EndPosition ? item.EndPosition->transform().position() : itemPos;
                auto* renderer = item.gameObject().GetComponent<engine::SpriteRenderer>();
                if (item.itemActionType == ItemActionType::move &&
                    StartsWith(item.gameObject().name(), "Palm") && renderer && renderer->sprite) {
                    const engine::Vec2 size = renderer->sprite->WorldSize();
                    from = {itemPos.x + size.x * 0.25f, itemPos.y - size.y / 3.0f};
                    to = {end.x + size.x * 0.25f, end.y - size.y * 0.5f};
                } else {
                    to = end;
                }
                break;
            }
            case ItemActionType::clean: {
                engine::GameObject* tool = ToolForItemName(item.gameObject().name());
                shown = tool != nullptr;
                if (tool != nullptr) {
                    from = tool->transform().position();
                }
                break;
            }
            case ItemActionType::rotate:
            case ItemActionType::changeSprite:
            case ItemActionType::eraseSprite:
                isMove = false;
                if (selectedRoom(engine()) == 8 &&
                    Lower(item.gameObject().name()) == "chandelier" &&
                    item.transform().childCount() > 0) {
                    from = item.transform().GetChild(0)->position();
                }
                break;
            default:
                shown = false;
                break;
        }
        if (shown) {
            handObject->transform().SetPosition(from);
            hand->original = from;
            hand->target = to;
            if (engine::GameObject* marker = hintObjectTarget.Get()) {
                marker->SetActive(isMove);
                marker->transform().SetPosition(to);
                if (auto* ring = marker->GetComponent<HintRing>();
                    ring != nullptr && item.itemActionType != ItemActionType::clean) {
                    ring->destination = to;
                }
            }
            hand->canPlay = true;
            hand->Scale(isMove);
        }
    }
    StartRoutine(CanActiveHint());
}

engine::Routine RoomScene::CanActiveHint() {
    co_await engine::Wait(1.0f);
    BlockNow(false);
    bHintActivated = false;
}

void RoomScene::btnTimeNoThanksClick() {
    ClickSound();
    BlockNow(true);
    ClosePopUp(engine(), PopUpWatchVideoForTime.Get());
    StartRoutine(NoThanksEnding());
}

engine::Routine RoomScene::NoThanksEnding() {
    ClosePopUp(engine(), PopUpWatchVideoForTime.Get());
    gameObject().SendMessage("StopTimer", engine::SendMessageOptions::DontRequireReceiver);
    co_await engine::Wait(0.5f);
    SendLevelEnd("UnFinished");
    ShowPopUp(engine(), PopUpLevelFailed.Get());
    BlockNow(false);
}

void RoomScene::btnWatchVideoTime() {
    ClickSound();
    BlockNow(true);
    watchVideoRequest = "Time";
    GameData::bWatchVideoStart(engine()) = true;
    StartRoutine(SetBlockAll(1.0f, false));
    engine::Ref<RoomScene> self = this;
    RequestRewardedVideo(engine(), [self](bool completed) {
        if (RoomScene* room = self.Get()) {
            if (completed) {
                room->FinishWatchingVideo();
            } else {
                room->FinishWatchingVideoError();
            }
        }
    });
}

void RoomScene::FinishWatchingVideo() {
    if (watchVideoRequest != "Time") {
        return;
    }
    StartRoutine(ClearPauseAfter(0.7f));
    GameData::bOutOfTime(engine()) = false;
    GameData::TimeLeft(engine()) = GameData::VideoBonusTime(engine());
    ClosePopUp(engine(), PopUpWatchVideoForTime.Get());
    watchVideoRequest.clear();
}

void RoomScene::FinishWatchingVideoError() {
    if (watchVideoRequest != "Time") {
        return;
    }
    bPause(engine()) = true;
    ClosePopUp(engine(), PopUpWatchVideoForTime.Get());
    StartRoutine(ShowVideoNotAvailable());
}

engine::Routine RoomScene::ShowVideoNotAvailable() {
    co_await engine::Wait(0.5f);
    engine::GameObject* popUp = PopUpVideoNotAvailable.Get();
    if (popUp == nullptr) {
        ShowPopUpMessage(engine(), "", "Video not available at the moment");
        co_return;
    }
    if (engine::Transform* text =
            popUp->transform().Find("AnimationHolder/Body/ContentHolder/TextBG/TextMessage")) {
        SetText(&text->gameObject(), "Video not available at the moment");
    }
    ShowPopUp(engine(), popUp);
}

void RoomScene::btnClosePopUpVideoNotAvailable() {
    StartRoutine(ClearPauseAfter(0.7f));
    ClosePopUp(engine(), PopUpVideoNotAvailable.Get());
    if (watchVideoRequest == "Time") {
        btnTimeNoThanksClick();
    }
}
