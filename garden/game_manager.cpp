/*
 * Drives one garden level from scene load to result. A loaded scene reaches onSceneLoaded, which
 * uses levelType and levelNumber to pick a loader; the loader copies a table entry into the
 * matching current level member, and play then counts down in that copy. Cleaning moves through
 * RegisterAction and gardening through RegisterFullGrowth, and both end in FinishLevel, which
 * drops the scene handler, stops the clock and records progress by mapLevelNumber. The kind and
 * both numbers therefore have to be set before a level scene loads. Scene objects are looked up by
 * path or tag at each use, and a missing one is usually just skipped.
 */
#include "garden/game_manager.h"

#include <algorithm>
#include <cctype>

#include "garden/decoration/change_decoration.h"
#include "garden/global_variables.h"
#include "garden/growing/change_lot_image.h"
#include "garden/menu_manager.h"
#include "garden/sound_manager.h"
#include "garden/tutorial_script.h"
#include "kit/goto_other_game.h"
#include "kit/per_engine_state.h"
#include "kit/relaxed_clock.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/saturating.h"
#include "platform/core/transform.h"
#include "platform/services/service_access.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace CleaningGarden {

namespace {

constexpr const char* kHomeScene = "CleaningGardenHome";
constexpr const char* kMapScene = "CleaningGardenMap";
constexpr const char* kCleaningTutorial = "CleaningGardenView/AnimationHolder/Body/Tutorial";
constexpr const char* kGardeningTutorial = "GardeningFlowers/AnimationHolder/Body/Tutorial";
constexpr const char* kGardeningLots = "GardeningFlowers/AnimationHolder/Body/Lots";
constexpr const char* kFlowerShopCustomer =
    "FlowerShop/AnimationHolder/Body/CharacterHolder/AnimationHolder";
constexpr const char* kGardeningCustomer =
    "GardeningFlowers/AnimationHolder/Body/CharacterHolder/AnimationHolder";
constexpr int kFlowerShopOrders = 3;
constexpr const char* kCleaningSparkles = "CleaningGardenView/AnimationHolder/Body/Sparkles";

// Holds the controller for one engine. Awake claims the slot, instance() reads it and OnDestroy
// empties it.
struct InstanceSlot {
    engine::Ref<GameManager> manager;
};

// True when the name is the prefix followed by digits alone. "CleaningGarden12" passes, while
// "CleaningGardenMap" fails at the M and a bare "CleaningGarden" fails on length; without that
// length check, all_of over an empty rest would return true.
bool EndsInNumber(const std::string& name, std::string_view prefix) {
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    return std::all_of(name.begin() + static_cast<long>(prefix.size()), name.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Pads a value from 0 to 59 for the clock: 7 becomes "07" and 42 stays "42".
std::string TwoDigits(int value) {
    std::string text = std::to_string(value);
    if (value < 10) {
        text.insert(text.begin(), '0');
    }
    return text;
}

// Does nothing when the customer or its animator is absent, so callers need not check which scene
// is open.
void PlayCustomerState(engine::Engine& engine, const char* path, const char* state) {
    engine::GameObject* customer = engine.Find(path);
    if (customer == nullptr) {
        return;
    }
    if (auto* animator = customer->GetComponent<engine::Animator>()) {
        animator->Play(state);
    }
}

// The decoration slots of the scene: the children of the object tagged "ChangeButtons".
std::vector<ChangeDecoration*> DecorationSlots(engine::Engine& engine) {
    std::vector<ChangeDecoration*> slots;
    engine::GameObject* buttons = engine.FindWithTag(kChangeButtonsTag);
    if (buttons == nullptr) {
        return slots;
    }
    // Child order matters: the position in this list is the index under which a slot's choice is
    // kept in indexesOfSprites and stored. Children without a ChangeDecoration take no index.
    for (engine::Transform* child : buttons->transform().children()) {
        if (auto* slot = child->gameObject().GetComponent<ChangeDecoration>()) {
            slots.push_back(slot);
        }
    }
    return slots;
}

// The counter of the level's table entry that `type`'s trash counts down.
int CleaningGardenLevel::*CounterMember(ToolType type) {
    // Returns a pointer to member rather than a value, so one mapping serves both the writable
    // access in CounterOf and the const read in LeftOfTrashType.
    switch (type) {
        case ToolType::Rake:
            return &CleaningGardenLevel::numberOfLeaves;
        case ToolType::Broom:
            return &CleaningGardenLevel::numberOfBroomable;
        case ToolType::Clippers:
            return &CleaningGardenLevel::numberOfBranches;
        case ToolType::CleaningLiquid:
            return &CleaningGardenLevel::numberOfStains;
        case ToolType::Sponge:
            return &CleaningGardenLevel::numberOfFoams;
        case ToolType::Duster:
            return &CleaningGardenLevel::numberOfWebs;
        // ToolType::Hand lands here, as does any tool type not named above.
        default:
            return &CleaningGardenLevel::numberOfTrash;
    }
}

MenuManager* CanvasMenuManager(engine::Engine& engine) {
    engine::GameObject* canvas = engine.Find("Canvas");
    return canvas != nullptr ? canvas->GetComponent<MenuManager>() : nullptr;
}

}  // namespace

// Cleaning and decoration levels have one scene per table number, such as "GardenDecoration3". The
// other two kinds share a single scene across their levels, so there the number only matters to
// the loader.
std::string LevelSceneName(LevelType type, int level) {
    switch (type) {
        case LevelType::CleaningGarden:
            return "CleaningGarden" + std::to_string(level);
        case LevelType::GardenDecoration:
            return "GardenDecoration" + std::to_string(level);
        case LevelType::GardeningFlowers:
            return "GardeningFlowers";
        case LevelType::FlowerShop:
            return "CleaningGardenFlowerShop";
    }
    // Reached only when the value matches none of the cases above.
    return kMapScene;
}

// The home and map scenes also start with "CleaningGarden"; the digits-only test in EndsInNumber
// keeps them out.
bool IsLevelScene(const std::string& sceneName) {
    return sceneName == "GardeningFlowers" || sceneName == "CleaningGardenFlowerShop" ||
           EndsInNumber(sceneName, "CleaningGarden") || EndsInNumber(sceneName, "GardenDecoration");
}

GameManager* GameManager::instance(engine::Engine& engine) {
    return PerEngineState<InstanceSlot>(engine).manager.Get();
}

void GameManager::Awake() {
    InstanceSlot& slot = PerEngineState<InstanceSlot>(engine());
    // A second controller destroys itself before isInstance_ is set. Its own OnDestroy then leaves
    // the slot alone, and its Update ignores the back key.
    if (slot.manager.Get() != nullptr && slot.manager.Get() != this) {
        engine().Destroy(&gameObject());
        return;
    }
    slot.manager = this;
    isInstance_ = true;
    engine().DontDestroyOnLoad(gameObject());
}

void GameManager::OnDestroy() {
    // Only the controller that claimed the slot may empty it; otherwise a discarded duplicate
    // would unregister the live one.
    if (isInstance_) {
        PerEngineState<InstanceSlot>(engine()).manager = nullptr;
    }
}

void GameManager::Update() {
    if (isInstance_ && engine().GetSystem<engine::EventSystem>().input().backKeyUp) {
        HandleBackKey();
    }
}

// Handles one back press with the first rule that fits. Decoration scenes are tested before
// IsLevelScene, which is also true for them, because they leave for the map directly instead of
// asking through a pop-up.
void GameManager::HandleBackKey() {
    engine::Engine& e = engine();
    // An open pop-up goes first, left as its own buttons leave it; only then the scene's back.
    if (MenuManager* menus = CanvasMenuManager(e);
        menus != nullptr && menus->CloseTopPopUpByBack()) {
        return;
    }
    const std::string scene = e.scenes().ActiveSceneName();
    if (scene == kMapScene) {
        LoadSceneLogged(e, kHomeScene);
    } else if (scene == "CleaningGardenMemoryGame" || scene == "CleaningGardenMiniGameFruitSlice") {
        ShowPopUp("PopUps/PopUpDialog");
    } else if (EndsInNumber(scene, "GardenDecoration")) {
        if (MenuManager* menus = CanvasMenuManager(e)) {
            menus->RegisterBackInterstitial();
        }
        // Leaving a decoration level counts as finishing it, without the level-complete pop-up.
        // This has to come before the map loads: FinishLevel removes the scene handler, which
        // would otherwise run the level set-up in the map scene.
        FinishLevel(false);
        LoadSceneLogged(e, kMapScene);
    } else if (IsLevelScene(scene)) {
        ShowPopUp("PopUps/PopUpDialogBackToMap");
    }
}

void GameManager::ShowPopUp(const std::string& path) {
    MenuManager* menus = CanvasMenuManager(engine());
    // A missing menu manager and an unknown path both end as a null popUp, so past the check below
    // menus is known to be non-null.
    engine::GameObject* popUp = menus != nullptr ? menus->FindPopUp(path) : nullptr;
    if (popUp == nullptr) {
        engine::Log::Write("Garden: no pop-up " + path + " in this scene");
        return;
    }
    menus->ShowPopUpMenu(*popUp);
}

void GameManager::RegisterOnSceneLoaded() {
    // The handler captures a Ref instead of a raw pointer and checks it on each call, so a scene
    // load after the controller is gone does nothing.
    engine::Ref<GameManager> self(this);
    sceneLoadedHandler_ = engine().scenes().sceneLoaded.Connect([self](engine::Scene&) {
        if (GameManager* manager = self.Get()) {
            manager->onSceneLoaded();
        }
    });
    sceneLoadedRegistered_ = true;
}

void GameManager::RemoveOnSceneLoaded() {
    sceneLoadedHandler_.Cancel();
    sceneLoadedRegistered_ = false;
}

// Reads the kind and number set before the scene was loaded and hands them to the loader for that
// kind.
void GameManager::onSceneLoaded() {
    engine::Log::Write("Handler OnSceneLoaded (ucitava nivo)");
    switch (levelType) {
        case LevelType::CleaningGarden:
            LoadCleaningGardenLevel(levelNumber);
            break;
        case LevelType::GardenDecoration:
            LoadGardenDecorationLevel(levelNumber);
            break;
        case LevelType::GardeningFlowers:
            LoadGardeningFlowersLevel(levelNumber);
            break;
        case LevelType::FlowerShop:
            LoadFlowerShopLevel(levelNumber);
            break;
    }
}

// Turns a 1-based level number into a pointer into the table: level 1 gives element 0, and a table
// of 5 accepts 1 to 5. The pointer refers to the table's own storage, so the loaders copy from it
// at once and do not keep it.
template <class T>
const T* GameManager::Entry(const std::vector<T>& table, int level, const char* tableName) {
    if (level < 1 || level > static_cast<int>(table.size())) {
        engine::Log::Write(std::string("Garden: ") + tableName + " has no level " +
                           std::to_string(level));
        return nullptr;
    }
    return &table[static_cast<std::size_t>(level - 1)];
}

void GameManager::LoadCleaningGardenLevel(int level) {
    levelType = LevelType::CleaningGarden;
    levelNumber = level;
    if (const CleaningGardenLevel* entry =
            Entry(cleaningGardenLevels, level, "cleaningGardenLevels")) {
        // A copy, because RegisterAction counts its numbers down to zero while the table must keep
        // the full counts for a restart. When the table has no entry, the previous copy stays.
        currentCGLevel = *entry;
    }
    // Instruction 0 belongs to the step before the first tool in ToolsOrder; RegisterAction moves
    // on from there. It must be reset before the text is refreshed.
    currentInstructionIndex = 0;
    UpdateInstructionText();
    if (GlobalVariables::Of(engine()).CGTutorialPassed) {
        return;
    }
    if (engine::GameObject* tutorial = engine().Find(kCleaningTutorial)) {
        if (auto* script = tutorial->GetComponent<TutorialScript>()) {
            script->PlayAnimation(levelType);
        }
    }
}

void GameManager::LoadGardenDecorationLevel(int level) {
    levelType = LevelType::GardenDecoration;
    levelNumber = level;
    if (const GardenDecorationLevel* entry =
            Entry(gardenDecorationLevels, level, "gardenDecorationLevels")) {
        currentGDLevel = *entry;
    }
    // Needs levelNumber for the storage key and replaces the row just copied from the table, so it
    // comes after both assignments.
    LoadDecorationFromPrefs();
    // Set by the table entry or by a stored row. An undecorated level keeps the pictures its scene
    // starts with.
    if (!currentGDLevel.decorated) {
        return;
    }
    const std::vector<ChangeDecoration*> slots = DecorationSlots(engine());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i]->ChangeImage(GetDecorationData(static_cast<int>(i)));
    }
}

int* GameManager::CounterOf(ToolType type) {
    return &(currentCGLevel.*CounterMember(type));
}

int GameManager::LeftOfTrashType(ToolType type) const {
    return currentCGLevel.*CounterMember(type);
}

// The tool is the child of the "Tools" object whose name equals ToolTypeName(type), so renaming
// that child makes this call do nothing.
void GameManager::SetToolShown(ToolType type, bool shown) {
    engine::GameObject* tools = engine().FindWithTag("Tools");
    engine::Transform* tool =
        tools != nullptr ? tools->transform().Find(std::string(ToolTypeName(type))) : nullptr;
    if (tool != nullptr) {
        tool->gameObject().SetActive(shown);
    }
}

void GameManager::PlaySparkles(const char* trigger) {
    if (engine::GameObject* sparkles = engine().Find(kCleaningSparkles)) {
        if (auto* animator = sparkles->GetComponent<engine::Animator>()) {
            animator->SetTrigger(trigger);
        }
    }
}

// RegisterAction calls this first for each cleaned piece. Only the duster's counter can end the
// level here; the other tools just count down, which relies on the duster being the last tool in
// use.
void GameManager::DecreaseLeftNumberOfTrashType(ToolType type) {
    int& left = *CounterOf(type);
    --left;
    if (type != ToolType::Duster || left > 0) {
        return;
    }
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->PlaySound(sounds->particle);
    }
    PlaySparkles("SparkleLevelComplete");
    if (levelNumber == 1) {
        GlobalVariables::CGTutorialPass(engine());
    }
    FinishLevel(true);
}

// Works out the next step from the tool's place in ToolsOrder. With Rake just finished, no Broom
// pieces and 2 Clippers pieces, the loop looks at Broom and then Clippers, raises
// currentInstructionIndex by 2 and shows the Clippers.
void GameManager::RegisterAction(ToolType type) {
    const auto found = std::find(ToolsOrder.begin(), ToolsOrder.end(), type);
    // Hand is not in the default ToolsOrder and gets -1, so the search after the last piece of
    // hand-picked trash starts at the first tool, position 0.
    const int position =
        found == ToolsOrder.end() ? -1 : static_cast<int>(found - ToolsOrder.begin());
    // Counts before the test below, so that test sees the new number. For the last cobweb,
    // FinishLevel has already run when this returns.
    DecreaseLeftNumberOfTrashType(type);
    if (*CounterOf(type) > 0) {
        return;
    }
    if (type != ToolType::Hand) {
        SetToolShown(type, false);
    }
    // Each position looked at moves the instruction on, also the one past the last tool.
    const int count = static_cast<int>(ToolsOrder.size());
    for (int next = position + 1; next <= count; ++next) {
        // Skipped tools advance the index too, which keeps instructions[k + 1] paired with
        // ToolsOrder[k]. With six tools the final step reaches index 7 after Hand and all the
        // tools are done.
        ++currentInstructionIndex;
        if (next == count) {
            break;
        }
        const ToolType tool = ToolsOrder[static_cast<std::size_t>(next)];
        if (*CounterOf(tool) > 0) {
            SetToolShown(tool, true);
            break;
        }
    }
    UpdateInstructionText();
    if (!GlobalVariables::Of(engine()).CGTutorialPassed) {
        if (engine::GameObject* tutorial = engine().Find(kCleaningTutorial)) {
            if (auto* script = tutorial->GetComponent<TutorialScript>()) {
                script->PlayAnimation(LevelType::CleaningGarden);
            }
        }
    }
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->PlaySound(sounds->particle);
    }
    PlaySparkles("Sparkle");
}

void GameManager::UpdateInstructionText() {
    // The search includes inactive objects because the hint may be hidden at this moment; the last
    // line of the method shows it again.
    engine::GameObject* hint = engine().FindIncludingInactive("HintCloud");
    if (hint == nullptr) {
        return;
    }
    const std::vector<std::string>& instructions = currentCGLevel.instructions;
    // An index outside the list, or a hint without children, leaves the old text in place, and the
    // cloud is still shown.
    if (currentInstructionIndex >= 0 &&
        currentInstructionIndex < static_cast<int>(instructions.size()) &&
        hint->transform().childCount() > 0) {
        if (auto* text = hint->transform().GetChild(0)->gameObject().GetComponent<engine::Text>()) {
            text->text = instructions[static_cast<std::size_t>(currentInstructionIndex)];
        }
    }
    hint->SetActive(true);
}

std::string GameManager::DecorationKey() const {
    // ResetMap builds the same key by hand when it deletes the stored rows, so a change of format
    // has to be made in both places.
    return "GD" + std::to_string(levelNumber);
}

// An index the row does not cover gives 0, the first picture.
int GameManager::GetDecorationData(int index) const {
    const std::vector<int>& row = currentGDLevel.indexesOfSprites;
    if (index < 0 || index >= static_cast<int>(row.size())) {
        return 0;
    }
    return row[static_cast<std::size_t>(index)];
}

void GameManager::SetDecorationData(int index, int spriteIndex) {
    if (index < 0) {
        return;
    }
    std::vector<int>& row = currentGDLevel.indexesOfSprites;
    if (index >= static_cast<int>(row.size())) {
        // Fills the gap with 0: setting index 3 in a row {2} first makes {2, 0, 0, 0} and then
        // overwrites the last entry.
        row.resize(static_cast<std::size_t>(index) + 1, 0);
    }
    row[static_cast<std::size_t>(index)] = spriteIndex;
}

void GameManager::FlagDecorated() {
    currentGDLevel.decorated = true;
}

void GameManager::SaveDecorationToPrefs() {
    // Without FlagDecorated, or a decorated flag from loading, nothing is stored, so merely
    // opening a level does not create a key that would mark it decorated next time.
    if (!currentGDLevel.decorated) {
        return;
    }
    engine::Preferences& preferences = engine::PreferencesOf(engine());
    preferences.SetString(DecorationKey(),
                          GlobalVariables::ListToString(currentGDLevel.indexesOfSprites));
    preferences.Save();
}

void GameManager::LoadDecorationFromPrefs() {
    std::vector<int>& row = currentGDLevel.indexesOfSprites;
    row.clear();
    const std::vector<ChangeDecoration*> slots = DecorationSlots(engine());
    engine::Preferences& preferences = engine::PreferencesOf(engine());
    if (preferences.HasKey(DecorationKey())) {
        currentGDLevel.decorated = true;
        // Each digit character becomes one entry and the commas are passed over, so "2,0,3," gives
        // {2, 0, 3}.
        for (char c : preferences.GetString(DecorationKey())) {
            if (c >= '0' && c <= '9') {
                row.push_back(c - '0');
            }
        }
    }
    // Slots the stored row does not cover (none stored, or a scene with more slots since) show
    // their last picture, as an undecorated level does.
    for (std::size_t i = row.size(); i < slots.size(); ++i) {
        // Picture indexes start at 0, so a slot with 4 images gets 3. With 3 stored entries and 5
        // slots, only slots 3 and 4 are filled here.
        row.push_back(static_cast<int>(slots[i]->images.size()) - 1);
    }
}

void GameManager::LoadGardeningFlowersLevel(int level) {
    levelType = LevelType::GardeningFlowers;
    levelNumber = level;
    typeOfPlants = TypeOfPlants::Flowers;
    if (const GardeningFlowersLevel* entry =
            Entry(gardeningFlowersLevels, level, "gardeningFlowersLevels")) {
        // Play counts down the requests in this clone, so a restart finds the full numbers in the
        // table.
        currentGFLevel = entry->Clone();
    }
    if (const int* seconds = Entry(gardeningFlowersTimes, level, "gardeningFlowersTimes")) {
        timer = *seconds;
    }
    // The countdown works on `timer` itself, so the level's seconds must be in place before it
    // starts.
    StartTimer();
    ResetSeedPanels();
    UpdateRequests(typeOfPlants);
    if (!GlobalVariables::Of(engine()).GFTutorialPassed) {
        if (engine::GameObject* tutorial = engine().Find(kGardeningTutorial)) {
            if (auto* script = tutorial->GetComponent<TutorialScript>()) {
                script->PlayAnimation(levelType);
            }
        }
    }
    engine::GameObject* lots = engine().FindIncludingInactive(kGardeningLots);
    if (lots == nullptr) {
        return;
    }
    // Level n plays on n + 1 lots.
    const int count = lots->transform().childCount();
    for (int i = 0; i < count; ++i) {
        engine::GameObject& lot = lots->transform().GetChild(i)->gameObject();
        if (auto* ground = lot.GetComponent<ChangeLotImage>()) {
            ground->ResetLot();
        }
        lot.SetActive(i <= level);
    }
}

namespace {

struct PlantRequest {
    std::vector<int>* counts;
    const std::vector<engine::SpritePtr>* plants;
};

// Picks the two parallel lists for a plant type, where counts[i] belongs to plants[i]. The result
// points into `level`, so it must not be kept after currentGFLevel is reassigned.
PlantRequest RequestOf(GardeningFlowersLevel& level, TypeOfPlants type) {
    if (type == TypeOfPlants::Flowers) {
        return {&level.timesToGrowFlowers, &level.flowersToGrow};
    }
    return {&level.timesToGrowVegetables, &level.vegetablesToGrow};
}

// An empty list counts as grown, because all_of is true when there is nothing to check.
bool AllGrown(const std::vector<int>& counts) {
    return std::all_of(counts.begin(), counts.end(), [](int left) { return left <= 0; });
}

}  // namespace

// Credits one fully grown plant to a request, redraws the board and then checks for the end of the
// stage. A plant nobody asked for changes no count.
void GameManager::RegisterFullGrowth(const engine::SpritePtr& sprite) {
    const PlantRequest request = RequestOf(currentGFLevel, typeOfPlants);
    const std::size_t count = std::min(request.counts->size(), request.plants->size());
    for (std::size_t i = 0; i < count; ++i) {
        // The test for a positive count keeps numbers from going below zero and, when a sprite is
        // listed twice, lets the second request take over once the first is filled. The break
        // makes one plant count once.
        if ((*request.plants)[i] == sprite && (*request.counts)[i] > 0) {
            --(*request.counts)[i];
            break;
        }
    }
    UpdateRequests(typeOfPlants);
    CheckProgressGF();
}

void GameManager::UpdateRequests(TypeOfPlants type) {
    engine::GameObject* board = engine().FindWithTag("GardeningGoal");
    if (board == nullptr) {
        return;
    }
    // Hide all entries first, so those left from a longer list do not stay visible after a switch
    // of plant type.
    for (engine::Transform* child : board->transform().children()) {
        child->gameObject().SetActive(false);
    }
    const PlantRequest request = RequestOf(currentGFLevel, type);
    // The shortest of counts, plants and board entries sets the limit, so none of the three is
    // read past its end.
    const int shown =
        std::min({static_cast<int>(request.counts->size()),
                  static_cast<int>(request.plants->size()), board->transform().childCount()});
    for (int i = 0; i < shown; ++i) {
        engine::Transform& entry = *board->transform().GetChild(i);
        entry.gameObject().SetActive(true);
        // An entry needs its picture as child 0 and its "x2" style count as child 1; with fewer
        // children it is shown but not filled.
        if (entry.childCount() < 2) {
            continue;
        }
        if (auto* picture = entry.GetChild(0)->gameObject().GetComponent<engine::Image>()) {
            picture->sprite = (*request.plants)[static_cast<std::size_t>(i)];
        }
        if (auto* text = entry.GetChild(1)->gameObject().GetComponent<engine::Text>()) {
            text->text = "x" + std::to_string((*request.counts)[static_cast<std::size_t>(i)]);
        }
    }
}

// A gardening level has two stages. Finished flowers switch the level to vegetables, and only
// finished vegetables complete it.
void GameManager::CheckProgressGF() {
    engine::Engine& e = engine();
    if (!AllGrown(*RequestOf(currentGFLevel, typeOfPlants).counts)) {
        return;
    }
    if (typeOfPlants == TypeOfPlants::Vegetables) {
        PlayCustomerState(e, kGardeningCustomer, "CharacterHappyDeparting");
        FinishLevel(true);
        engine::PreferencesOf(e).Save();
        return;
    }
    if (MenuManager* menus = CanvasMenuManager(e)) {
        menus->ShowPopUpMessage("GOOD JOB!", "NOW LETS GROW SOME FRUITS/VEGETABLES");
    }
    ChangePlantType(TypeOfPlants::Vegetables);
    // ChangePlantType has just put the level's full time back into `timer`. Stopping the countdown
    // holds it there, ready for the next StartTimer.
    StopTimer();
    PlayCustomerState(e, kGardeningCustomer, "CharacterHappyDeparting");
}

void GameManager::ChangePlantType(TypeOfPlants type) {
    typeOfPlants = type;
    UpdateRequests(type);
    ResetSeedPanels();
    ResetGardeningFlowersLevel();
}

void GameManager::ResetSeedPanels() {
    engine::GameObject* tools = engine().FindWithTag("Tools");
    if (tools == nullptr) {
        return;
    }
    for (const char* panel : {"SeedsFlowers", "SeedsVegetables"}) {
        if (engine::Transform* seeds = tools->transform().Find(panel)) {
            seeds->gameObject().SetActive(false);
        }
    }
}

// Empties the lots and restores the time between the two stages. The request counts in
// currentGFLevel are left as they are.
void GameManager::ResetGardeningFlowersLevel() {
    if (engine::GameObject* lots = engine().FindIncludingInactive(kGardeningLots)) {
        for (engine::Transform* child : lots->transform().children()) {
            if (auto* lot = child->gameObject().GetComponent<ChangeLotImage>()) {
                lot->ResetLot();
            }
        }
    }
    if (const int* seconds = Entry(gardeningFlowersTimes, levelNumber, "gardeningFlowersTimes")) {
        timer = *seconds;
    }
    UpdateTimerText();
}

// Puts the level's time in `timer` and on the clock but does not call StartTimer, unlike the
// gardening loader.
void GameManager::LoadFlowerShopLevel(int level) {
    levelType = LevelType::FlowerShop;
    levelNumber = level;
    activeBasketType = BasketType::Type1;
    if (const FlowerShopLevel* entry = Entry(flowerShopLevels, level, "flowerShopLevels")) {
        currentFSLevel = *entry;
        timer = entry->time;
    }
    UpdateTimerText();
    numberOfFlowerShopOrders = kFlowerShopOrders;
    ResetOrder();
    ResetCreation();
    UpdateOrderIcon();
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->PlaySound(sounds->alert);
    }
}

// All progress here goes by mapLevelNumber, the place on the map, and not by the table's
// levelNumber. Finishing a level again is harmless: the maximum and the membership test keep
// lastFinished and the finished list from going back or gaining duplicates.
void GameManager::FinishLevel(bool showPopUp) {
    engine::Engine& e = engine();
    GardenProgress& progress = GlobalVariables::Of(e);
    // Drop the handler first, so the next scene load does not set this level up again.
    RemoveOnSceneLoaded();
    StopTimer();
    progress.lastFinished = std::max(progress.lastFinished, mapLevelNumber);
    GlobalVariables::SaveLastFinished(e);
    if (!GlobalVariables::Contains(progress.finishedLevels, mapLevelNumber)) {
        progress.finishedLevels.push_back(mapLevelNumber);
        GlobalVariables::SaveFinished(e);
    }
    if (showPopUp) {
        ShowPopUp("PopUps/PopUpLevelCompleteGardenDecoration");
    }
    if (mapLevelNumber <= 3 && progress.nextToPlay < mapLevelNumber + 1) {
        UnlockLevel(mapLevelNumber + 1);
    }
    // Moves "next to play" only onto a level that is already unlocked. After map level 5 with
    // nextToPlay 5, it becomes 6 if 6 is in the unlocked list and stays 5 otherwise. Replaying an
    // early level never moves it back.
    if (GlobalVariables::Contains(progress.unlockedLevels, mapLevelNumber + 1) &&
        progress.nextToPlay < mapLevelNumber + 1) {
        progress.nextToPlay = mapLevelNumber + 1;
    }
    GlobalVariables::SaveNextToPlay(e);
}

void GameManager::UnlockLevel(int levelToUnlock) {
    engine::Engine& e = engine();
    GardenProgress& progress = GlobalVariables::Of(e);
    if (GlobalVariables::Contains(progress.unlockedLevels, levelToUnlock)) {
        return;
    }
    // Advances "next to play" only when the unlocked level directly follows it. Unlocking a level
    // further ahead adds it to the list and leaves nextToPlay alone.
    if (levelToUnlock == engine::NextCount(progress.nextToPlay)) {
        progress.nextToPlay = levelToUnlock;
    }
    GlobalVariables::SaveNextToPlay(e);
    progress.unlockedLevels.push_back(levelToUnlock);
    GlobalVariables::SaveUnlockedLevelsToPrefs(e);
}

// A cleaning level reloads its scene and is set up again by the scene handler. The other kinds run
// their loader again in the scene that is already open.
void GameManager::RestartLevel() {
    switch (levelType) {
        case LevelType::CleaningGarden:
            currentInstructionIndex = 0;
            // Finishing the level dropped the handler that sets a loaded level up.
            if (!sceneLoadedRegistered_) {
                RegisterOnSceneLoaded();
            }
            LoadSceneLogged(engine(), LevelSceneName(levelType, levelNumber));
            break;
        case LevelType::GardenDecoration:
            LoadGardenDecorationLevel(levelNumber);
            break;
        case LevelType::GardeningFlowers:
            LoadGardeningFlowersLevel(levelNumber);
            break;
        case LevelType::FlowerShop:
            LoadFlowerShopLevel(levelNumber);
            break;
    }
}

void GameManager::StartTimer() {
    StopTimer();
    countdown_ = StartRoutine(TimerCountdown());
}

void GameManager::StopTimer() {
    if (countdown_) {
        StopRoutine(countdown_);
    }
    // Clears the id so that timerRunning and a later StopTimer do not refer to a stopped routine.
    countdown_ = {};
}

bool GameManager::timerRunning() const {
    // Both tests are needed: a countdown that ran out by itself leaves its id in countdown_,
    // although the routine has ended.
    return countdown_ && IsRoutineRunning(countdown_);
}

// Takes off a second, redraws, then waits. Starting from 3 it shows 2, 1 and 0 with a one-second
// wait after each, so TimeUp comes about 3 seconds after the start. A timer of 0 or less goes to
// TimeUp without waiting.
engine::Routine GameManager::TimerCountdown() {
    while (timer > 0) {
        // The grown-ups' relaxed clock holds the growing and shop clocks where they are.
        if (!RelaxedClockOn(engine())) {
            --timer;
        }
        UpdateTimerText();
        co_await engine::Wait(1.0f);
    }
    TimeUp();
}

// Running out of time does not call FinishLevel, so no progress is recorded and the scene handler
// stays as it was.
void GameManager::TimeUp() {
    if (levelType == LevelType::FlowerShop) {
        PlayCustomerState(engine(), kFlowerShopCustomer, "CharacterMadDeparting");
    } else if (levelType == LevelType::GardeningFlowers) {
        PlayCustomerState(engine(), kGardeningCustomer, "CharacterMadDeparting");
    }
    ShowPopUp("PopUps/PopUpTimeUp");
}

void GameManager::UpdateTimerText() {
    engine::GameObject* clock = engine().FindWithTag("Timer");
    if (clock == nullptr || clock->transform().childCount() == 0) {
        return;
    }
    auto* text = clock->transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
    if (text == nullptr) {
        return;
    }
    const int minutes = timer / 60;
    const int seconds = timer % 60;
    // 65 seconds are shown as "1 : 05". Minutes are not padded.
    text->text = std::to_string(minutes) + " : " + TwoDigits(seconds);
}

// Clears progress both in memory and in the preferences. Keys that are built from level numbers
// are rebuilt from the current table sizes, so the tables must be filled when this runs.
void GameManager::ResetMap() {
    engine::Engine& e = engine();
    GardenProgress& progress = GlobalVariables::Of(e);
    progress.unlockedLevels.clear();
    progress.finishedLevels.clear();
    engine::Preferences& preferences = engine::PreferencesOf(e);
    for (const char* key :
         {"Unlocked", "Finished", "Next", "LastFinished", "MGT", "CGTut", "GFTut", "FSTut"}) {
        preferences.DeleteKey(key);
    }
    progress.CGTutorialPassed = false;
    progress.GFTutorialPassed = false;
    progress.FSTutorialPassed = false;
    const int decorationLevels = static_cast<int>(gardenDecorationLevels.size());
    for (int level = 1; level <= decorationLevels; ++level) {
        preferences.DeleteKey("GD" + std::to_string(level));
    }
    // The rewarded unlocks: every kind, table number and map position the tables allow.
    const int tableSizes[] = {static_cast<int>(cleaningGardenLevels.size()), decorationLevels,
                              static_cast<int>(gardeningFlowersLevels.size()),
                              static_cast<int>(flowerShopLevels.size())};
    // The sum of all table sizes serves as the highest map position: tables of 3, 2, 2 and 1
    // levels give positions 1 to 8.
    int mapLevels = 0;
    for (int size : tableSizes) {
        mapLevels += size;
    }
    // `kind` is both the numeric LevelType and the index into tableSizes, so the sizes must stay
    // in the order of the enumerators, and a new level type needs an entry there and a higher
    // limit here.
    for (int kind = 0; kind < 4; ++kind) {
        const std::string name(LevelTypeName(static_cast<LevelType>(kind)));
        for (int level = 1; level <= tableSizes[kind]; ++level) {
            for (int map = 1; map <= mapLevels; ++map) {
                // The key is the type name, the table number and the map position joined without a
                // separator, so table level 2 at map position 5 ends in "25".
                preferences.DeleteKey(name + std::to_string(level) + std::to_string(map));
            }
        }
    }
    preferences.Save();
    // Comes last: loading before the keys were deleted would bring the old progress back into
    // memory.
    GlobalVariables::LoadAll(e);
}

const engine::MessageTable& GameManager::Messages() const {
    // Built once, on the first call, and shared by all controllers. That works because it holds
    // pointers to member functions and nothing of a particular object.
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("RestartLevel", &GameManager::RestartLevel);
        t.On("StartTimer", &GameManager::StartTimer);
        t.On("StopTimer", &GameManager::StopTimer);
        t.On("UpdateTimerText", &GameManager::UpdateTimerText);
        t.On("ResetMap", &GameManager::ResetMap);
        t.On("UnlockLevel", &GameManager::UnlockLevel);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
