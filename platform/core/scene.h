// Scene and SceneManager: one screen of the game at a time.
//
// Scenes are registered in a table with a name, a build number and a builder that creates their
// objects. An application writes its table down with fixed numbers (SceneTableRow), so adding a
// scene never shifts another's number; numbers between the rows stay free. Loading a scene (by name
// or number) is applied at the start of the next frame: every object is destroyed except those
// marked to survive scene loads (Engine::DontDestroyOnLoad), then the builder runs and the new
// objects wake. When two loads are asked for in one frame the later one wins. An unknown scene is
// refused: the call returns an error text and the current scene stays.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/signal.h"

namespace engine {

class Engine;
class GameObject;

class Scene {
  public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    // Root objects of this scene in order, skipping those being destroyed.
    std::vector<GameObject*> GetRootGameObjects(const Engine& engine) const;

  private:
    std::string name_;
    int buildIndex_;
};

using SceneBuilder = std::function<void(Engine&)>;

// One row of an application's written scene table.
struct SceneTableRow {
    std::string name;
    int buildIndex = -1;
    SceneBuilder builder;
};

// What a background load reports to whoever asked for it.
struct AsyncOperation {
    bool isDone = false;
    float progress = 0.0f;
};

struct SceneLoadResult {
    bool ok = false;
    std::string error;  // why the load was refused
    std::shared_ptr<AsyncOperation> operation;
    explicit operator bool() const { return ok; }
};

class SceneManager {
  public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    // Adds a scene after the highest build number in use (or replaces the builder of a scene of
    // that name) and returns its number. For tests and tools that need no fixed numbers.
    int Register(const std::string& name, SceneBuilder builder);
    // Puts `name` at the fixed build number `buildIndex` (or replaces the builder if it is already
    // there). A number held by another scene, a name already at another number or a negative
    // number is a mistake in the table: it is refused with a log line and returns false.
    bool Register(const std::string& name, int buildIndex, SceneBuilder builder);
    // Registers every row of a written table; false if any row was refused.
    bool RegisterTable(const std::vector<SceneTableRow>& rows);
    // Runs `prepare` each time the scene `name` is asked for, before the frame that builds it:
    // for work that can start early on other threads, such as painting the pictures the scene
    // shows first. False (and nothing kept) if the scene is not in the table.
    bool PrepareWith(const std::string& name, std::function<void()> prepare);
    // One past the highest build number in use (numbers below it may be free).
    int sceneCountInBuildSettings() const { return static_cast<int>(table_.size()); }
    bool Has(const std::string& name) const { return IndexOf(name) >= 0; }
    // The build number of `name`, or -1.
    int IndexOf(const std::string& name) const;
    // The name at build number `index`, or "" (also for a free number).
    std::string NameAt(int index) const;

    SceneLoadResult LoadScene(const std::string& name);
    SceneLoadResult LoadScene(int buildIndex);
    SceneLoadResult LoadSceneAsync(const std::string& name);
    SceneLoadResult LoadSceneAsync(int buildIndex);
    // True while a load waits for the next frame.
    bool LoadPending() const { return pending_.has_value(); }

    Scene& activeScene() { return *active_; }
    const Scene& activeScene() const { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    const std::string& ActiveSceneName() const { return active_->name(); }
    int ActiveSceneBuildIndex() const { return active_->buildIndex(); }

    // Called after a scene has been built and woken, before its objects start.
    Signal<Scene&> sceneLoaded;
    // Called with the old and the new scene when the active scene changes.
    Signal<Scene&, Scene&> activeSceneChanged;

    // Applies a pending load (the engine calls it at the start of each frame).
    void ApplyPendingLoad();

  private:
    struct Entry {
        std::string name;  // empty: a free build number
        SceneBuilder builder;
        std::function<void()> prepare;
    };
    struct Pending {
        int index;
        std::shared_ptr<AsyncOperation> operation;
    };
    SceneLoadResult Request(int index, const std::string& what);

    Engine& engine_;
    std::vector<Entry> table_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>>
        retired_;  // scenes whose objects may still be referenced this frame
    std::optional<Pending> pending_;
};

}  // namespace engine
