/*
 * Carries the game from one scene to another behind a closing curtain, passing through an
 * intermediate transition scene. A request stores the target name, blocks input, closes the
 * curtain and, after a wait, loads the transition scene. An instance waking there takes the stored
 * name and loads the real target. The registered instance outlives scene changes and puts each
 * newly loaded scene's curtain in the closed state, where it stays until ShowScene opens it and
 * gives input back.
 */
#include "babysitter/level_transition.h"

#include "babysitter/block_clicks.h"
#include "babysitter/sound_manager.h"
#include "kit/game_session.h"
#include "kit/per_engine_state.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

namespace BabySitter {

namespace {

constexpr float kCloseSeconds = 1.2f;
constexpr float kOpenBlockSeconds = 1.0f;
constexpr float kClosedWithoutLoadingSeconds = 2.0f;
constexpr const char* kHubScene = "MainScene";

struct TransitionStatics {
    std::string nextLevelName;
};

}  // namespace

LevelTransition* LevelTransition::Instance(engine::Engine& engine) {
    return GameComponentOf<LevelTransition>(engine, GameKind::BabySitter,
                                            GameRole::LevelTransition);
}

// Kept per engine rather than in the component, because the instance that stores the name need not
// be the one that reads it in the transition scene. Callers assign and clear through the
// reference.
std::string& LevelTransition::nextLevelName(engine::Engine& engine) {
    return PerEngineState<TransitionStatics>(engine).nextLevelName;
}

bool LevelTransition::InTransitionScene() const {
    return engine().scenes().ActiveSceneName() == kTransitionScene;
}

void LevelTransition::Awake() {
    if (InTransitionScene()) {
        // A copy, since the stored name is cleared before LoadScene uses it. With no name pending,
        // nothing is loaded.
        std::string next = nextLevelName(engine());
        if (next.empty()) {
            return;
        }
        if (next == kHubScene) {
            // The player leaves the baby game: its surviving objects end here.
            TearDownGame(engine(), GameKind::BabySitter);
        }
        nextLevelName(engine()).clear();
        engine().scenes().LoadScene(next);
        return;
    }
    if (const LevelTransition* live = Instance(engine()); live != nullptr && live != this) {
        // The game's curtain already lives: a second one would fight it for the scene changes.
        WaitAndDestroy();
        return;
    }
    SetGameObject(engine(), GameKind::BabySitter, GameRole::LevelTransition, gameObject());
    engine().DontDestroyOnLoad(gameObject());
    sceneLoaded_ =
        engine().scenes().sceneLoaded.Connect([this](engine::Scene&) { OnSceneLoaded(); });
}

void LevelTransition::Start() {
    if (InTransitionScene()) {
        return;
    }
    if (engine::Animator* curtain = Curtain()) {
        curtain->gameObject().SetActive(false);
    }
}

// Looks the curtain up on first use and caches it. The search includes inactive objects because
// the curtain is switched off whenever it is fully open. Returns null when the scene has none, so
// callers must check.
engine::Animator* LevelTransition::Curtain() {
    if (!anim) {
        if (engine::GameObject* curtain = engine().FindIncludingInactive(kCurtainObject)) {
            anim = engine::Ref<engine::Animator>(curtain->GetComponent<engine::Animator>());
        }
    }
    return anim.Get();
}

void LevelTransition::OnSceneLoaded() {
    if (InTransitionScene()) {
        return;
    }
    // Forget the previous scene's curtain, so that Curtain() searches again.
    anim = nullptr;
    if (engine::Animator* curtain = Curtain()) {
        curtain->gameObject().SetActive(true);
        curtain->Play("DefaultClosed", -1, 0.0f);
        curtain->SetBool("bClose", true);
    }
}

void LevelTransition::HideSceneAndLoadNext(const std::string& levelName) {
    // While a close is under way further requests are ignored, so the first level name wins.
    if (bLoadScene) {
        return;
    }
    bLoadScene = true;
    nextLevelName(engine()) = levelName;
    // Cancels a pending ReopenLater. One started 1 second earlier would otherwise open the curtain
    // 1 second into this 1.2 second close.
    StopAllRoutines();
    BlockAll(engine(), true);
    if (engine::Animator* curtain = Curtain()) {
        curtain->gameObject().SetActive(true);
        curtain->SetBool("bClose", true);
    }
    StartRoutine(CloseAndLoad());
}

engine::Routine LevelTransition::CloseAndLoad() {
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->StopActiveSoundsOnExitAndClearList();
    }
    co_await engine::Wait(kCloseSeconds);
    bLoadScene = false;
    engine().scenes().LoadScene(kTransitionScene);
}

void LevelTransition::ShowScene() {
    if (engine::Animator* curtain = Curtain()) {
        curtain->gameObject().SetActive(true);
        curtain->SetBool("bClose", false);
    }
    // Input stays blocked for the first second of the opening, then the delayed call releases it.
    BlockAll(engine(), true);
    BlockAllDelay(engine(), kOpenBlockSeconds, false);
}

// A repeated call drops the earlier wait: called at 0 and again at 1.5 seconds, the curtain
// reopens at 3.5.
void LevelTransition::HideAndShowSceneWithoutLoading() {
    StopAllRoutines();
    BlockAll(engine(), true);
    if (engine::Animator* curtain = Curtain()) {
        curtain->gameObject().SetActive(true);
        curtain->SetBool("bClose", true);
    }
    StartRoutine(ReopenLater());
}

engine::Routine LevelTransition::ReopenLater() {
    co_await engine::Wait(kClosedWithoutLoadingSeconds);
    ShowScene();
}

void LevelTransition::WaitAndDestroy() {
    StartRoutine(HideCurtainAndDestroy());
}

engine::Routine LevelTransition::HideCurtainAndDestroy() {
    co_await engine::EndOfFrame();
    // Uses the registered instance's curtain, not one looked up by this duplicate. The duplicate
    // destroys itself last, as this routine runs on it.
    if (LevelTransition* live = Instance(engine())) {
        if (engine::Animator* curtain = live->Curtain()) {
            curtain->gameObject().SetActive(false);
        }
    }
    engine().Destroy(&gameObject());
}

void LevelTransition::AnimEventShowSceneAnimFinished() {
    if (engine::Animator* curtain = Curtain()) {
        curtain->gameObject().SetActive(false);
    }
}

const engine::MessageTable& LevelTransition::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("AnimEventHideSceneAnimStarted", &LevelTransition::AnimEventHideSceneAnimStarted);
        t.On("AnimEventShowSceneAnimFinished", &LevelTransition::AnimEventShowSceneAnimFinished);
        t.On("HideAndShowSceneWithoutLoading", &LevelTransition::HideAndShowSceneWithoutLoading);
        t.On("WaitAndDestroy", &LevelTransition::WaitAndDestroy);
        return t;
    }();
    return table;
}

LevelTransition& EnsureLevelTransition(engine::Engine& engine) {
    if (LevelTransition* live = LevelTransition::Instance(engine)) {
        return *live;
    }
    return engine.CreateObject("LevelTransition").AddComponent<LevelTransition>();
}

}  // namespace BabySitter
