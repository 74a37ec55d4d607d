/*
 * Keeps a table of scene builders indexed by build number and swaps the active scene in two
 * stages. A load call only checks the table and stores one pending request; ApplyPendingLoad later
 * tears down the old scene, installs the new one and runs its builder. Both stages share the
 * pending slot and the table, where a row with an empty name is a free number, so every lookup
 * treats an empty name as absent.
 */
#include "platform/core/scene.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace engine {

// Filters the engine's whole object list by scene address. The pointers returned are not owned.
std::vector<GameObject*> Scene::GetRootGameObjects(const Engine& engine) const {
    std::vector<GameObject*> roots;
    for (const auto& object : engine.objects()) {
        if (object->scene() == this && object->transform().parent() == nullptr &&
            !object->destroying()) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

// Both scenes carry -1 because neither has a table row. Creating the active one here lets
// activeScene() be dereferenced before the first load.
SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      active_(std::make_unique<Scene>("Untitled", -1)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

SceneManager::~SceneManager() = default;

int SceneManager::Register(const std::string& name, SceneBuilder builder) {
    // Replacing only the builder keeps the row's number and its prepare callback.
    if (const int existing = IndexOf(name); existing >= 0) {
        table_[static_cast<std::size_t>(existing)].builder = std::move(builder);
        return existing;
    }
    table_.push_back({name, std::move(builder), {}});
    return static_cast<int>(table_.size()) - 1;
}

bool SceneManager::Register(const std::string& name, int buildIndex, SceneBuilder builder) {
    const auto refuse = [&](const std::string& why) {
        Log::Write("Scene table: '" + name + "' at " + std::to_string(buildIndex) +
                   " refused: " + why);
        return false;
    };
    // Must come before the cast to size_t, which would turn -1 into a huge slot number.
    if (name.empty() || buildIndex < 0) {
        return refuse("a scene needs a name and a build number of 0 or more");
    }
    if (const int existing = IndexOf(name); existing >= 0 && existing != buildIndex) {
        return refuse("the scene is already at " + std::to_string(existing));
    }
    const auto slot = static_cast<std::size_t>(buildIndex);
    if (slot >= table_.size()) {
        // Fills any gap with free rows: with 2 rows, build number 5 grows the table to 6 and
        // leaves 2 to 4 free.
        table_.resize(slot + 1);
    }
    Entry& entry = table_[slot];
    if (!entry.name.empty() && entry.name != name) {
        return refuse("the number belongs to '" + entry.name + "'");
    }
    entry.name = name;
    entry.builder = std::move(builder);
    return true;
}

bool SceneManager::RegisterTable(const std::vector<SceneTableRow>& rows) {
    bool allTaken = true;
    for (const SceneTableRow& row : rows) {
        // Register stands left of && so that later rows are still registered after one is refused.
        allTaken = Register(row.name, row.buildIndex, row.builder) && allTaken;
    }
    return allTaken;
}

bool SceneManager::PrepareWith(const std::string& name, std::function<void()> prepare) {
    const int index = IndexOf(name);
    if (index < 0) {
        return false;
    }
    table_[static_cast<std::size_t>(index)].prepare = std::move(prepare);
    return true;
}

int SceneManager::IndexOf(const std::string& name) const {
    if (name.empty()) {
        return -1;
    }
    for (std::size_t i = 0; i < table_.size(); ++i) {
        if (table_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string SceneManager::NameAt(int index) const {
    if (index < 0 || index >= sceneCountInBuildSettings()) {
        return {};
    }
    return table_[static_cast<std::size_t>(index)].name;
}

SceneLoadResult SceneManager::Request(int index, const std::string& what) {
    // Catches the -1 that IndexOf gives for an unknown name as well as free numbers. Returning
    // here leaves an earlier pending load untouched.
    if (NameAt(index).empty()) {
        return {false,
                "Scene '" + what + "' couldn't be loaded because it is not in the scene table",
                nullptr};
    }
    auto operation = std::make_shared<AsyncOperation>();
    if (pending_ && pending_->operation) {
        // The later request wins; the earlier one reports done with nothing loaded for it.
        pending_->operation->isDone = true;
    }
    pending_ = Pending{index, operation};
    if (const auto& prepare = table_[static_cast<std::size_t>(index)].prepare) {
        prepare();
    }
    return {true, {}, operation};
}

SceneLoadResult SceneManager::LoadScene(const std::string& name) {
    return Request(IndexOf(name), name);
}
SceneLoadResult SceneManager::LoadScene(int buildIndex) {
    return Request(buildIndex, "#" + std::to_string(buildIndex));
}
SceneLoadResult SceneManager::LoadSceneAsync(const std::string& name) {
    return LoadScene(name);
}
SceneLoadResult SceneManager::LoadSceneAsync(int buildIndex) {
    return LoadScene(buildIndex);
}

void SceneManager::ApplyPendingLoad() {
    if (!pending_) {
        return;
    }
    // Taken out of the slot first, so a load requested by a listener or the builder below stays
    // pending for the next call.
    const Pending pending = *pending_;
    pending_.reset();
    const Entry& entry = table_[static_cast<std::size_t>(pending.index)];

    engine_.DestroySceneObjects(*active_);
    // A scene that paused the game (a dialog, a tutorial) cannot leave the next one frozen.
    engine_.time().timeScale = 1.0f;
    // The old scene is held until the signal has been emitted, since listeners receive references
    // to both.
    std::unique_ptr<Scene> previous = std::move(active_);
    active_ = std::make_unique<Scene>(entry.name, pending.index);
    activeSceneChanged.Emit(*previous, *active_);
    previous.reset();
    {
        // The inner block ends the build scope before the operation reports done and sceneLoaded
        // is emitted.
        Engine::BuildScope scope(engine_);
        const SceneBuilder builder = entry.builder;  // a builder may re-register scenes
        if (builder) {
            builder(engine_);
        }
    }
    if (pending.operation) {
        pending.operation->progress = 1.0f;
        pending.operation->isDone = true;
    }
    sceneLoaded.Emit(*active_);
    engine_.NotifySceneLoaded(*active_);
}

}  // namespace engine
