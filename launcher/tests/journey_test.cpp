// Journeys across the whole application in one engine: every scene of the table with every
// pop-up it holds, and the four games' bots one after another. What a child meets at the seams
// between scenes and games: the back key closes what is open, one music plays, the clock runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "kit/menu_manager_core.h"
#include "kit/menu_panel.h"
#include "launcher/content.h"
#include "launcher/scene_table.h"
#include "platform/bot/autoplay.h"
#include "platform/bot/finger.h"
#include "platform/core/engine.h"
#include "platform/core/signal.h"
#include "platform/core/transform.h"
#include "platform/testing/recording_mixer.h"
#include "platform/testing/world.h"

namespace {

// Words that mark a log line as a fault (a missing object, receiver, scene or pop-up).
const char* const kFaultWords[] = {"rror",      "issing",           "Unknown",  "Can't load",
                                   "not found", "no active object", "no pop-up"};

bool IsMusic(const std::string& clip) {
    std::string lower = clip;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("music") != std::string::npos;
}

std::vector<std::string> AudibleMusic(const engine::testing::RecordingMixer& mixer) {
    std::vector<std::string> music;
    for (const std::string& clip : mixer.Audible()) {
        if (IsMusic(clip)) {
            music.push_back(clip);
        }
    }
    return music;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

// The fault lines of `log`. A transition scene entered straight from the table, not from a level
// button, has no level to go on to and says so; that line is expected there.
std::string FaultLines(const engine::Log::Capture& log, const std::string& scene = {}) {
    const bool transition = scene.find("Transition") != std::string::npos;
    std::string faults;
    for (const std::string& line : log.Lines()) {
        if (transition && line == "Can't load scene: Level name to set") {
            continue;
        }
        for (const char* word : kFaultWords) {
            if (line.find(word) != std::string::npos) {
                faults += line + "\n";
                break;
            }
        }
    }
    return faults;
}

bool IsPopUp(const engine::GameObject& object) {
    const engine::Transform* parent = object.transform().parent();
    return parent != nullptr && parent->gameObject().name() == "PopUps" &&
           (object.GetComponent<BasicMenu>() != nullptr ||
            object.GetComponent<AnimatorFlagMenu>() != nullptr);
}

// The pop-ups of the active scene (objects with a panel directly under "PopUps"), by path.
std::vector<std::string> PopUpsOfScene(engine::Engine& engine) {
    std::vector<std::string> paths;
    auto add = [&](engine::GameObject& object) {
        if (IsPopUp(object) && object.scene() == &engine.scenes().activeScene()) {
            paths.push_back("PopUps/" + object.name());
        }
    };
    for (BasicMenu* panel : engine.FindObjectsOfType<BasicMenu>(true)) {
        add(panel->gameObject());
    }
    for (AnimatorFlagMenu* panel : engine.FindObjectsOfType<AnimatorFlagMenu>(true)) {
        add(panel->gameObject());
    }
    return paths;
}

std::vector<std::string> OpenPopUps(engine::Engine& engine) {
    std::vector<std::string> open;
    for (const std::string& path : PopUpsOfScene(engine)) {
        engine::GameObject* popUp = engine.FindIncludingInactive(path);
        if (popUp != nullptr && popUp->activeInHierarchy()) {
            open.push_back(path);
        }
    }
    return open;
}

MenuManagerCore* SceneMenuManager(engine::Engine& engine) {
    engine::GameObject* canvas = engine.Find("Canvas");
    return canvas != nullptr ? canvas->GetComponent<MenuManagerCore>() : nullptr;
}

class Journey : public ::testing::Test {
  protected:
    engine::Engine& engine() { return world.engine(); }
    std::string Scene() { return engine().scenes().ActiveSceneName(); }

    // Loads `name` through the table and checks what every load must give: whatever the scene
    // that left did to the clock, the new one starts on a running clock (its own start may then
    // pause it, as a tutorial does).
    bool Load(const std::string& name) {
        engine().time().timeScale = 0.0f;  // as a scene left paused would
        float timeScaleAtLoad = -1.0f;
        engine::Subscription loaded = engine().scenes().sceneLoaded.Connect(
            [&](engine::Scene&) { timeScaleAtLoad = engine().time().timeScale; });
        if (!world.LoadScene(name)) {
            return false;
        }
        EXPECT_EQ(timeScaleAtLoad, 1.0f) << "time scale after loading " << name;
        return true;
    }

    // Presses back until nothing is open (a scene may open its own pop-up at start).
    void CloseWhatIsOpen(const std::string& scene) {
        for (int press = 0; press < 3 && Scene() == scene && !OpenPopUps(engine()).empty();
             ++press) {
            BackAndSettle();
        }
    }

    void ExpectAtMostOneMusic(const std::string& where) {
        const std::vector<std::string> music = AudibleMusic(mixer);
        EXPECT_LE(music.size(), 1u) << where << ": " << Joined(music);
    }

    // Presses back and waits out the open/close animations and the back key's lock.
    void BackAndSettle() {
        world.Back();
        world.Step(2.5f);
    }

    // Opens `path` through the scene's pop-up manager, presses back, and checks it closed.
    void OpenAndCloseByBack(const std::string& scene, const std::string& path) {
        SCOPED_TRACE(scene + " " + path);
        if (Scene() != scene && !Load(scene)) {
            return;
        }
        CloseWhatIsOpen(scene);
        if (Scene() != scene && !Load(scene)) {
            return;
        }
        MenuManagerCore* menus = SceneMenuManager(engine());
        engine::GameObject* popUp = engine().FindIncludingInactive(path);
        ASSERT_NE(menus, nullptr);
        ASSERT_NE(popUp, nullptr);
        engine::Ref<engine::GameObject> opened(*popUp);
        menus->ShowPopUpMenu(*popUp);
        world.Step(1.5f);
        if (Scene() != scene) {
            return;  // a scene that moves on by itself (a splash) took the pop-up with it
        }
        ASSERT_TRUE(opened && opened->activeInHierarchy()) << "did not open";
        BackAndSettle();
        if (Scene() != scene || !opened) {
            return;  // the pop-up's close action left the scene
        }
        EXPECT_FALSE(opened->activeInHierarchy()) << "still open after the back key";
        ExpectAtMostOneMusic(scene + " after closing " + path);
    }

    engine::testing::World world{RegisterAllContent};
    engine::testing::RecordingMixer& mixer = engine::testing::RecordingMixer::Install(engine());
};

// One engine visits every scene of the table: each pop-up opened is closed by the back key, a
// pop-up the back key itself opens is closed by the next press, and one music at most plays.
TEST_F(Journey, EverySceneClosesEveryPopUpByBackWithOneMusicAndARunningClock) {
    for (const engine::SceneTableRow& row : ApplicationSceneTable()) {
        SCOPED_TRACE(row.name);
        world.log.Clear();
        ASSERT_TRUE(Load(row.name));
        world.Step(1.0f);
        ExpectAtMostOneMusic(row.name);
        if (Scene() != row.name) {
            continue;  // splash and transition scenes move on by themselves
        }
        for (const std::string& path : PopUpsOfScene(engine())) {
            OpenAndCloseByBack(row.name, path);
        }
        if (Scene() != row.name && !Load(row.name)) {
            continue;
        }
        world.Step(1.0f);
        CloseWhatIsOpen(row.name);
        if (Scene() != row.name) {
            continue;
        }
        BackAndSettle();
        const std::vector<std::string> opened = OpenPopUps(engine());
        EXPECT_LE(opened.size(), 1u) << "back opened " << Joined(opened);
        if (Scene() == row.name && !opened.empty()) {
            BackAndSettle();
            EXPECT_TRUE(Scene() != row.name || OpenPopUps(engine()).empty())
                << "the second back left open " << Joined(OpenPopUps(engine()));
        }
        ExpectAtMostOneMusic(row.name + " after back");
        EXPECT_EQ(FaultLines(world.log, row.name), "");
    }
}

// The four bots play their games one after another in one process, from the hub and back to it,
// with back presses between them: each game starts on a running clock with at most one music,
// and the hub's own music is back when the player returns to it.
TEST_F(Journey, FourBotsOneAfterAnotherInOneProcess) {
    ASSERT_TRUE(Load("MainScene"));
    world.Step(1.0f);
    const std::vector<std::string> hubMusic = AudibleMusic(mixer);
    ASSERT_EQ(hubMusic.size(), 1u) << "the hub plays its music";
    engine::Finger finger(engine(), 1);
    for (const char* game : {"house", "garden", "babysitter", "aquarium", "house"}) {
        SCOPED_TRACE(game);
        world.log.Clear();
        auto bot = engine().GetSystem<engine::AutoplayRegistry>().Create(game);
        ASSERT_NE(bot, nullptr);
        ASSERT_TRUE(engine::RunAutoplay(engine(), *bot, finger, 2400.0f)) << bot->Progress();
        world.Step(2.0f);
        EXPECT_EQ(engine().time().timeScale, 1.0f);
        ExpectAtMostOneMusic(std::string("after the ") + game + " bot");
        EXPECT_EQ(FaultLines(world.log), "");
        for (int press = 0; press < 2; ++press) {
            BackAndSettle();
            ExpectAtMostOneMusic(std::string("back after the ") + game + " bot");
        }
        if (Scene() != "MainScene") {
            ASSERT_TRUE(Load("MainScene"));
        }
        world.Step(1.0f);
        EXPECT_EQ(AudibleMusic(mixer), hubMusic) << "the hub's music is back";
    }
}

// The baby game entered from the hub, its sound switched off with its own sound button: the
// hub's music went with the hub, so nothing at all is heard in the baby game's selection.
TEST_F(Journey, TheBabyGameWithItsSoundSwitchedOffIsSilentAfterTheHub) {
    ASSERT_TRUE(Load("MainScene"));
    world.Step(1.0f);
    ASSERT_EQ(AudibleMusic(mixer).size(), 1u) << "the hub plays its music";
    ASSERT_TRUE(world.Tap("Canvas/ButtonBaby"));
    for (int second = 0; second < 20 && Scene() != "BabySitterSelectMinigame"; ++second) {
        world.Step(1.0f);
    }
    ASSERT_EQ(Scene(), "BabySitterSelectMinigame");
    ASSERT_TRUE(Load("BabySitterHomeScene"));
    world.Step(2.0f);                        // the home screen takes no touch while it comes in
    CloseWhatIsOpen("BabySitterHomeScene");  // the grown-ups' rate offer
    ASSERT_EQ(Joined(OpenPopUps(engine())), "");
    ASSERT_TRUE(world.Tap("Canvas/ButtonSound"));
    world.Step(1.0f);
    ASSERT_TRUE(world.Tap("Canvas/ButtonPlay"));
    for (int second = 0; second < 20 && Scene() != "BabySitterSelectMinigame"; ++second) {
        world.Step(1.0f);
    }
    ASSERT_EQ(Scene(), "BabySitterSelectMinigame");
    world.Step(3.0f);
    EXPECT_EQ(Joined(mixer.Audible()), "");
}

// The house room's pause opened by the back key takes the child's tap on home as soon as it has
// opened; the room used to stay dead for three seconds and the tap was lost.
TEST_F(Journey, TheRoomsPauseOpenedByBackGoesHomeOnTheFirstTapOnceOpen) {
    world.preferences().SetInt("TUTORIAL", 1);
    ASSERT_TRUE(Load("MainScene"));
    ASSERT_TRUE(Load("Room"));
    world.Step(5.0f);
    world.Back();
    world.Step(0.8f);
    ASSERT_NE(world.Find("PopUpPause"), nullptr);
    ASSERT_TRUE(world.Tap("PopUpPause/AnimationHolder/Body/ButtonsHolder/ButtonHome"));
    world.Step(1.5f);
    EXPECT_EQ(Scene(), "Map");
}

}  // namespace
