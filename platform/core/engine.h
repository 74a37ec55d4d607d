// Engine: one running game world: its objects, scenes, clocks, routines, delayed calls, systems
// and services, advanced one frame at a time by a front end (window or headless).
//
// One frame (Frame):
//   1. a pending scene load is applied
//   2. Start for components that have not started
//   3. fixed steps of 0.02 game seconds, as many as the elapsed time needs: FixedUpdate, then the
//      systems' fixed step (physics, triggers), then routines waiting for the physics step
//   4. input: pointer and back-key events are routed (input systems)
//   5. Update, then routines waiting for the next frame, seconds or a condition, delayed calls,
//      delayed destruction timers, then the systems' after-update (tweens, animators, particles)
//   6. LateUpdate
//   7. drawing (systems), routines waiting for the end of the frame, deferred destruction
// Everything runs on the thread that calls Frame. Objects are never destroyed in the middle of a
// traversal: Destroy marks them and the end of the frame removes them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/core/random.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/scene.h"
#include "platform/core/service_registry.h"
#include "platform/core/system.h"
#include "platform/core/template_library.h"
#include "platform/core/time.h"

namespace engine {

class Engine {
  public:
    explicit Engine(std::uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- objects ---------------------------------------------------------------------------
    // Creates an empty active object under `parent` (null: a root of the active scene).
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // A fresh copy of the template at `path` under `parent`; null (with a log line) if unknown.
    GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);
    GameObject* Instantiate(const std::string& path, Vec2 worldPosition,
                            Transform* parent = nullptr);
    // Destroys `object` and its descendants at the end of this frame, or after `seconds` of game
    // time. Null or already destroyed: nothing happens.
    void Destroy(GameObject* object, float seconds = 0.0f);
    void Destroy(Component* component);
    // Keeps the root of `object` alive across scene loads.
    void DontDestroyOnLoad(GameObject& object);

    // An active object by name, or by path when the text has a '/' ("Canvas/Panel", "/Root/A").
    GameObject* Find(std::string_view nameOrPath) const;
    // The same, also among inactive objects.
    GameObject* FindIncludingInactive(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& object : objects_) {
            if (!Findable(*object, includeInactive)) {
                continue;
            }
            if (auto* found = object->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& object : objects_) {
            if (!Findable(*object, includeInactive)) {
                continue;
            }
            for (T* component : object->GetComponents<T>()) {
                found.push_back(component);
            }
        }
        return found;
    }
    // Every object alive (including those marked for destruction), in creation order.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> RootObjects() const;

    // --- parts -----------------------------------------------------------------------------
    SceneManager& scenes() { return *scenes_; }
    const SceneManager& scenes() const { return *scenes_; }
    TemplateLibrary& templates() { return templates_; }
    ServiceRegistry& services() { return services_; }
    Layers& layers() { return layers_; }
    const Layers& layers() const { return layers_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    RoutineScheduler& routines() { return routines_; }

    // A number that changes whenever the tree of objects or what is switched on in it changes:
    // an object made, destroyed, moved to another parent or sibling place, (de)activated, or a
    // component added, removed, enabled or disabled. Systems that walk the tree each frame keep
    // what they found while it stays the same.
    std::uint64_t structureVersion() const { return structureVersion_; }
    void NoteStructureChange() { ++structureVersion_; }

    // The engine's one library of type T (sprites, sound clips, fonts...), made on first use.
    // Content registers into the libraries of the engine it runs in, so two engines never see
    // each other's registrations; a library outlives every object and system of its engine.
    template <class T>
    T& Library() {
        auto it = libraries_.find(std::type_index(typeid(T)));
        if (it == libraries_.end()) {
            it = libraries_.emplace(std::type_index(typeid(T)), std::make_shared<T>()).first;
        }
        return *static_cast<T*>(it->second.get());
    }

    // The system of type T, created on first use (T needs a constructor taking Engine&).
    template <class T>
    T& GetSystem() {
        if (T* existing = FindSystem<T>()) {
            return *existing;
        }
        auto system = std::make_unique<T>(*this);
        T& ref = *system;
        AddSystem(std::type_index(typeid(T)), std::move(system));
        return ref;
    }
    template <class T>
    T* FindSystem() const {
        auto it = systemsByType_.find(std::type_index(typeid(T)));
        return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // --- running ---------------------------------------------------------------------------
    // Advances one frame by `realDeltaSeconds` of real time.
    void Frame(float realDeltaSeconds);
    // Tells every component and system that the application was paused or resumed.
    void SetApplicationPaused(bool paused);
    void SetApplicationFocus(bool focused);
    bool applicationPaused() const { return paused_; }
    // Asks the front end to quit after this frame.
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Tells every component and system that the application is quitting (the front end calls it
    // once).
    void NotifyQuit();

    // While a scope lives, new objects wait to wake until the outermost scope ends, so that
    // builders can set fields before Awake (scene builders and Instantiate use one).
    class BuildScope {
      public:
        explicit BuildScope(Engine& engine);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

      private:
        Engine& engine_;
    };

  private:
    friend class Component;
    friend class GameObject;
    friend class SceneManager;
    friend class Transform;

    struct Invocation {
        Ref<Component> target;
        const Component* key;
        std::string name;
        double remaining;
        float repeat;  // < 0: once
        bool cancelled = false;
    };
    struct TimedDestroy {
        Ref<GameObject> target;
        double remaining;
    };

    static bool Findable(const GameObject& object, bool includeInactive) {
        return !object.destroying() && (includeInactive || object.activeInHierarchy());
    }
    GameObject* FindImpl(std::string_view nameOrPath, bool includeInactive) const;
    void AddSystem(std::type_index type, std::unique_ptr<System> system);
    template <class Fn>
    void ForEachSystem(Fn&& fn);
    template <class Fn>
    void ForEachComponent(Fn&& fn);

    // Life cycle plumbing used by GameObject and Component.
    void OnComponentAttached(GameObject& object, Component& component);
    void ActivateHierarchy(GameObject& object, bool active);
    void WakeComponent(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void SetSceneRecursive(GameObject& object, Scene* scene);
    void EndBuild();

    void RunStarts();
    void FixedStep();
    void RunInvocations();
    void RunTimedDestroys();
    void ProcessDestroys();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void DestroySceneObjects(const Scene& scene);
    void NotifySceneLoaded(Scene& scene);

    // First member, so that it is destroyed last.
    std::unordered_map<std::type_index, std::shared_ptr<void>> libraries_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::unique_ptr<SceneManager> scenes_;
    TemplateLibrary templates_;
    ServiceRegistry services_;
    Layers layers_;
    Time time_;
    Random random_;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<System>> systems_;
    std::unordered_map<std::type_index, System*> systemsByType_;

    std::vector<Ref<Component>> pendingStart_;
    std::vector<Invocation> invocations_;
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<Ref<GameObject>> pendingDestroy_;
    std::vector<Ref<Component>> pendingComponentDestroy_;
    std::vector<Ref<GameObject>> pendingWake_;
    int buildDepth_ = 0;
    std::uint64_t nextCreationOrder_ = 1;
    std::uint64_t structureVersion_ = 1;
    double fixedAccumulator_ = 0.0;
    bool paused_ = false;
    bool quitRequested_ = false;
};

}  // namespace engine
