/*
 * Owns the objects and systems of a game and takes them through creation, frames and destruction.
 * Components wake as they are attached, or together when the outermost build scope closes;
 * enabling then queues them for Start. Frame fixes the order: pending scene load, starts, fixed
 * steps, input, updates, routines and timed calls, late updates, drawing, and removal last.
 * Destroy only marks and queues, so that loops over objects keep valid pointers until that last
 * step. Flags on each component keep Awake, Start and the OnEnable/OnDisable pairs from repeating
 * when callbacks re-enter.
 */
#include "platform/core/engine.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/log.h"

namespace engine {

namespace {
std::string_view LastSegment(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
}  // namespace

Engine::Engine(std::uint64_t seed)
    : scenes_(std::make_unique<SceneManager>(*this)), random_(seed) {}

Engine::~Engine() {
    // Routine frames first (they point into components), then the objects (whose destructors may
    // still talk to their systems), then the systems.
    routines_.Clear();
    objects_.clear();
    systemsByType_.clear();
    systems_.clear();
}

// --- objects -------------------------------------------------------------------------------

GameObject& Engine::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *object;
    ref.creationOrder_ = nextCreationOrder_++;
    ref.scene_ = parent ? parent->gameObject().scene() : &scenes_->activeScene();
    // Outside a build the object is live at once and its components wake as they are attached;
    // inside one it waits in pendingWake_ for EndBuild.
    ref.awakened_ = buildDepth_ == 0;
    if (buildDepth_ > 0) {
        pendingWake_.emplace_back(&ref);
    }
    objects_.push_back(std::move(object));
    NoteStructureChange();
    if (parent != nullptr) {
        ref.transform_.parent_ = parent;
        parent->children_.push_back(&ref.transform_);
        ref.RefreshActiveInHierarchy();
    }
    return ref;
}

GameObject* Engine::Instantiate(const std::string& path, Transform* parent) {
    const TemplateBuilder* builder = templates_.Find(path);
    if (builder == nullptr) {
        Log::Write("Template not found: " + path);
        return nullptr;
    }
    // Holds back Awake until the builder has filled in the whole object; the scope closes on
    // return, after build has run.
    BuildScope scope(*this);
    GameObject& root = CreateObject(std::string(LastSegment(path)), parent);
    const TemplateBuilder build = *builder;  // a builder may register templates
    build(root);
    return &root;
}

GameObject* Engine::Instantiate(const std::string& path, Vec2 worldPosition, Transform* parent) {
    GameObject* object = nullptr;
    {
        // This outer scope keeps the depth above 0 when the inner Instantiate returns, so Awake
        // and OnEnable already see the position set below.
        BuildScope scope(*this);
        object = Instantiate(path, parent);
        if (object != nullptr) {
            object->transform().SetPosition(worldPosition);
        }
    }
    return object;
}

void Engine::Destroy(GameObject* object, float seconds) {
    if (object == nullptr || object->destroying_) {
        return;
    }
    // A delayed destroy marks nothing yet: the object lives on normally until RunTimedDestroys
    // passes it back here with no delay.
    if (seconds > 0.0f) {
        timedDestroys_.push_back({Ref<GameObject>(object), seconds});
        return;
    }
    auto mark = [](auto& self, GameObject& target) -> void {
        target.destroying_ = true;
        for (Transform* child : target.transform_.children()) {
            self(self, child->gameObject());
        }
    };
    // The whole subtree is marked now, so its components get no more updates this frame, while
    // only the top object is queued; DestroyNow collects the rest.
    mark(mark, *object);
    NoteStructureChange();
    pendingDestroy_.emplace_back(object);
}

void Engine::Destroy(Component* component) {
    if (component == nullptr || component->destroying_) {
        return;
    }
    component->destroying_ = true;
    NoteStructureChange();
    pendingComponentDestroy_.emplace_back(component);
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    // Acts on the root, because DestroySceneObjects picks roots: marking a child alone would not
    // keep it.
    GameObject& root = object.transform_.root().gameObject();
    root.surviving_ = true;
    SetSceneRecursive(root, &scenes_->persistentScene());
}

void Engine::SetSceneRecursive(GameObject& object, Scene* scene) {
    object.scene_ = scene;
    for (Transform* child : object.transform_.children()) {
        SetSceneRecursive(child->gameObject(), scene);
    }
}

std::vector<GameObject*> Engine::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        if (object->transform_.parent() == nullptr && !object->destroying_) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

// "A/B" starts at any object named A, "/A/B" only at a root named A. If the first A has no B below
// it, or one that may not be found, the search goes on with the next A in list order.
GameObject* Engine::FindImpl(std::string_view nameOrPath, bool includeInactive) const {
    if (nameOrPath.empty()) {
        return nullptr;
    }
    const bool fromRoot = nameOrPath.front() == '/';
    if (fromRoot) {
        nameOrPath.remove_prefix(1);
    }
    const auto slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    for (const auto& object : objects_) {
        if (!Findable(*object, includeInactive) || object->name_ != first) {
            continue;
        }
        if (fromRoot && object->transform_.parent() != nullptr) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return object.get();
        }
        Transform* found = object->transform_.Find(nameOrPath.substr(slash + 1));
        if (found != nullptr && Findable(found->gameObject(), includeInactive)) {
            return &found->gameObject();
        }
    }
    return nullptr;
}

GameObject* Engine::Find(std::string_view nameOrPath) const {
    return FindImpl(nameOrPath, false);
}
GameObject* Engine::FindIncludingInactive(std::string_view nameOrPath) const {
    return FindImpl(nameOrPath, true);
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    for (const auto& object : objects_) {
        if (Findable(*object, false) && object->tag_ == tag) {
            return object.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const auto& object : objects_) {
        if (Findable(*object, false) && object->tag_ == tag) {
            found.push_back(object.get());
        }
    }
    return found;
}

// --- systems -------------------------------------------------------------------------------

void Engine::AddSystem(std::type_index type, std::unique_ptr<System> system) {
    systemsByType_[type] = system.get();
    systems_.push_back(std::move(system));
    // Stable, so systems with equal Order() keep the order in which they were added.
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
}

template <class Fn>
void Engine::ForEachSystem(Fn&& fn) {
    // A system may create another while it runs; the newcomer joins from the next phase.
    std::vector<System*> snapshot;
    snapshot.reserve(systems_.size());
    for (const auto& system : systems_) {
        snapshot.push_back(system.get());
    }
    for (System* system : snapshot) {
        fn(*system);
    }
}

template <class Fn>
void Engine::ForEachComponent(Fn&& fn) {
    // Objects and components created meanwhile are appended and not visited this time.
    const std::size_t objectCount = objects_.size();
    // Indexed, because a callback may append to objects_ and move its storage; the objects
    // themselves stay put on the heap. objectCount is not checked again, so nothing may erase
    // objects during the walk, and Destroy only queues them.
    for (std::size_t i = 0; i < objectCount; ++i) {
        GameObject& object = *objects_[i];
        const std::size_t componentCount = object.components_.size();
        for (std::size_t j = 0; j < componentCount && j < object.components_.size(); ++j) {
            fn(*object.components_[j]);
        }
    }
}

void Engine::NotifySceneLoaded(Scene& scene) {
    ForEachSystem([&](System& system) { system.OnSceneLoaded(scene); });
}

// --- life cycle ----------------------------------------------------------------------------

Engine::BuildScope::BuildScope(Engine& engine) : engine_(engine) {
    ++engine_.buildDepth_;
}

Engine::BuildScope::~BuildScope() {
    // Only the outermost scope ends the build. The depth is 0 by then, so an Instantiate called
    // from an Awake opens and finishes a build of its own.
    if (--engine_.buildDepth_ == 0) {
        engine_.EndBuild();
    }
}

void Engine::EndBuild() {
    // Mark every new object live first, so that activating one in another's Awake wakes it.
    std::vector<Ref<GameObject>> woken = std::move(pendingWake_);
    // A moved-from vector has no promised contents; it must be empty, as builds nested in the
    // callbacks below fill it again.
    pendingWake_.clear();
    for (auto& ref : woken) {
        if (ref) {
            ref->awakened_ = true;
        }
    }
    for (auto& ref : woken) {
        GameObject* object = ref.Get();
        if (object == nullptr || object->destroying_ || !object->activeInHierarchy()) {
            continue;
        }
        const std::size_t count = object->components_.size();
        for (std::size_t i = 0; i < count && i < object->components_.size(); ++i) {
            Component& component = *object->components_[i];
            WakeComponent(component);
            // Checked after Awake, which may have disabled the component or deactivated its
            // object. Each component gets OnEnable before the next one gets Awake.
            if (component.enabled_ && object->activeInHierarchy()) {
                EnableComponent(component);
            }
        }
    }
}

void Engine::OnComponentAttached(GameObject& object, Component& component) {
    NoteStructureChange();
    if (!object.awakened_ || !object.activeInHierarchy() || object.destroying_) {
        return;
    }
    WakeComponent(component);
    if (component.enabled_ && object.activeInHierarchy()) {
        EnableComponent(component);
    }
}

void Engine::WakeComponent(Component& component) {
    if (component.awake_ || component.destroying_) {
        return;
    }
    component.awake_ = true;
    component.Awake();
}

void Engine::EnableComponent(Component& component) {
    if (component.enabledCalled_ || component.destroying_) {
        return;
    }
    component.enabledCalled_ = true;
    NoteStructureChange();
    component.OnEnable();
    // A component switched off and on before its first Start is queued twice; RunStarts skips the
    // second entry through started_.
    if (!component.started_) {
        pendingStart_.emplace_back(&component);
    }
}

void Engine::DisableComponent(Component& component) {
    if (!component.enabledCalled_) {
        return;
    }
    component.enabledCalled_ = false;
    NoteStructureChange();
    component.OnDisable();
}

void Engine::ActivateHierarchy(GameObject& object, bool active) {
    if (!object.awakened_) {
        return;  // still being built: it wakes when its build ends
    }
    const std::size_t count = object.components_.size();
    for (std::size_t i = 0; i < count && i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (active) {
            WakeComponent(component);
            if (component.enabled_ && object.activeInHierarchy()) {
                EnableComponent(component);
            }
        } else {
            DisableComponent(component);
            // Deactivating an object ends its components' routines; disabling a component through
            // SetEnabled makes no such call.
            routines_.StopAll(component);
        }
    }
    // Copy: a callback may reparent children.
    const std::vector<Transform*> children = object.transform_.children();
    for (Transform* child : children) {
        GameObject& childObject = child->gameObject();
        // A child switched off itself was not active before and stays so, with everything below
        // it. The second test skips a child whose state a callback has already changed.
        if (childObject.activeSelf_ && childObject.activeInHierarchy() == active) {
            ActivateHierarchy(childObject, active);
        }
    }
}

// --- frame ---------------------------------------------------------------------------------

void Engine::Frame(float realDeltaSeconds) {
    realDeltaSeconds = std::max(0.0f, realDeltaSeconds);
    ++time_.frameCount;
    time_.realtimeSinceStartup += realDeltaSeconds;
    // With a maximum of 0.1 s and a time scale of 0.5, a 2 s stall adds 2 s to real time, 0.1 s to
    // unscaled time and 0.05 s to game time.
    const float capped = std::min(realDeltaSeconds, time_.maximumDeltaTime);
    time_.unscaledDeltaTime = capped;
    time_.unscaledTime += capped;
    time_.deltaTime = capped * time_.timeScale;
    time_.time += time_.deltaTime;

    scenes_->ApplyPendingLoad();
    RunStarts();

    fixedAccumulator_ += time_.deltaTime;
    // Game time is saved up and spent in whole steps: from zero, a frame of 0.05 s with a step of
    // 0.02 s gives two steps and carries 0.01 s over. The 1e-6 absorbs rounding. A step of 0 must
    // be refused, as subtracting it would never end the loop.
    while (fixedAccumulator_ + 1e-6 >= time_.fixedDeltaTime && time_.fixedDeltaTime > 0.0f) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        FixedStep();
    }

    // Input is handled before this frame's Update but after its fixed steps, so FixedUpdate sees
    // the changes in a later frame at the earliest.
    ForEachSystem([](System& system) { system.OnInput(); });

    ForEachComponent([](Component& c) {
        // started_ holds back a component enabled after RunStarts: it gets Start and its first
        // Update in the next frame at the earliest.
        if (c.started_ && c.enabled_ && !c.destroying_ && !c.owner_->destroying_ &&
            c.owner_->activeInHierarchy()) {
            c.Update();
        }
    });
    routines_.Run(RoutineScheduler::Phase::AfterUpdate, time_);
    RunInvocations();
    RunTimedDestroys();
    ForEachSystem([this](System& system) { system.OnAfterUpdate(time_.deltaTime); });

    ForEachComponent([](Component& c) {
        if (c.started_ && c.enabled_ && !c.destroying_ && !c.owner_->destroying_ &&
            c.owner_->activeInHierarchy()) {
            c.LateUpdate();
        }
    });

    ForEachSystem([](System& system) { system.OnDraw(); });
    routines_.Run(RoutineScheduler::Phase::EndOfFrame, time_);
    // Removal comes last, so an object destroyed in Update still exists while systems draw and
    // end-of-frame routines run.
    ProcessDestroys();
}

void Engine::RunStarts() {
    // Start may enable more components; they start in this same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* component = pendingStart_[i].Get();
        // Skipped entries are dropped when the list is cleared; a component that was inactive is
        // queued again by its next EnableComponent.
        if (component == nullptr || component->started_ || component->destroying_ ||
            !component->isActiveAndEnabled()) {
            continue;
        }
        component->started_ = true;
        component->Start();
    }
    pendingStart_.clear();
}

void Engine::FixedStep() {
    const float frameDelta = time_.deltaTime;
    // FixedUpdate, systems and routines read the step length as deltaTime here; the frame's own
    // value is put back at the end, since Update needs it.
    time_.deltaTime = time_.fixedDeltaTime;
    time_.fixedTime += time_.fixedDeltaTime;
    time_.inFixedStep = true;
    ForEachComponent([](Component& c) {
        if (c.started_ && c.enabled_ && !c.destroying_ && !c.owner_->destroying_ &&
            c.owner_->activeInHierarchy()) {
            c.FixedUpdate();
        }
    });
    ForEachSystem([this](System& system) { system.OnFixedStep(time_.fixedDeltaTime); });
    routines_.Run(RoutineScheduler::Phase::FixedStep, time_);
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
}

void Engine::RunInvocations() {
    // Calls made by an invoked operation are appended and counted from the next frame.
    const std::size_t count = invocations_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Invocation& invocation = invocations_[i];
        if (invocation.cancelled) {
            continue;
        }
        if (!invocation.target) {
            invocation.cancelled = true;
            continue;
        }
        // This is game time, so a time scale of 0 stops the countdown. Whether the component is
        // enabled or active is not asked.
        invocation.remaining -= time_.deltaTime;
        if (invocation.remaining > 1e-6) {
            continue;
        }
        if (invocation.repeat >= 0.0f) {
            // Added, not assigned, so lateness carries over: a repeat of 0.5 that is 0.01 s late
            // leaves 0.49. The floor of 1 ms keeps a zero repeat moving; at most one call per
            // entry is made each frame.
            invocation.remaining += std::max(invocation.repeat, 1e-3f);
        } else {
            invocation.cancelled = true;
        }
        // Copies, because the call may append invocations and move the storage that the reference
        // points into; the reference must not be used after the call.
        const Ref<Component> target = invocation.target;
        const std::string name = invocation.name;
        target->Messages().Call(*target, name, {});
    }
    std::erase_if(invocations_, [](const Invocation& invocation) { return invocation.cancelled; });
}

void Engine::RunTimedDestroys() {
    std::vector<GameObject*> due;
    for (auto& timed : timedDestroys_) {
        timed.remaining -= time_.deltaTime;
        // Destroy(object, 0.02f) made in Update at 1/60 s per frame loses 0.0167 in that same
        // frame and is due in the next. An object already gone has an empty target and is just
        // dropped.
        if (timed.remaining <= 1e-6 && timed.target) {
            due.push_back(timed.target.Get());
        }
    }
    std::erase_if(timedDestroys_,
                  [](const TimedDestroy& t) { return t.remaining <= 1e-6 || !t.target; });
    for (GameObject* object : due) {
        Destroy(object);
    }
}

void Engine::ProcessDestroys() {
    // OnDestroy may ask for more destruction; a bounded number of rounds keeps a cycle finite.
    for (int round = 0;
         round < 16 && (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()); ++round) {
        // Taken out of the member list, so requests made by OnDestroy collect there for the next
        // round; what remains after 16 rounds waits for the next call.
        auto components = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (auto& ref : components) {
            if (ref) {
                DestroyComponentNow(*ref);
            }
        }
        auto objects = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& ref : objects) {
            if (ref) {
                DestroyNow(*ref);
            }
        }
    }
}

void Engine::DestroyComponentNow(Component& component) {
    GameObject& object = *component.owner_;
    DisableComponent(component);
    routines_.StopAll(component);
    if (component.awake_) {
        component.OnDestroy();
    }
    auto& list = object.components_;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const auto& c) { return c.get() == &component; }),
               list.end());
    NoteStructureChange();
}

void Engine::DestroyNow(GameObject& object) {
    std::vector<GameObject*> subtree;
    auto collect = [&](auto& self, GameObject& target) -> void {
        target.destroying_ = true;
        subtree.push_back(&target);
        for (Transform* child : target.transform_.children()) {
            self(self, child->gameObject());
        }
    };
    collect(collect, object);

    for (GameObject* target : subtree) {
        for (auto& component : target->components_) {
            DisableComponent(*component);
            routines_.StopAll(*component);
        }
    }
    // Reverse order runs OnDestroy on children before their parents. No object of the subtree is
    // freed until these callbacks have run, so they can still reach one another.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        for (auto& component : (*it)->components_) {
            if (component->awake_ && !component->destroying_) {
                component->destroying_ = true;
                component->OnDestroy();
            }
            component->destroying_ = true;
        }
    }
    // Only the top object can have a parent outside the subtree, and that parent lives on, so its
    // child list must lose the entry.
    object.transform_.DetachFromParent();
    std::unordered_set<const GameObject*> doomed(subtree.begin(), subtree.end());
    // Children lists inside the subtree are dropped with their owners; clear them first so that no
    // transform points at a freed sibling while the vector is compacted.
    for (GameObject* target : subtree) {
        target->transform_.children_.clear();
        target->transform_.parent_ = nullptr;
    }
    std::erase_if(objects_,
                  [&](const auto& candidate) { return doomed.count(candidate.get()) > 0; });
    NoteStructureChange();
}

void Engine::DestroySceneObjects(const Scene& scene) {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        if (object->scene_ == &scene && object->transform_.parent() == nullptr &&
            !object->surviving_) {
            roots.push_back(object.get());
        }
    }
    for (GameObject* root : roots) {
        Ref<GameObject> ref(root);
        if (ref) {
            DestroyNow(*root);
        }
    }
    // Destruction asked for by OnDestroy of these objects happens now too, not in the next scene.
    ProcessDestroys();
}

// --- application ---------------------------------------------------------------------------

void Engine::SetApplicationPaused(bool paused) {
    paused_ = paused;
    ForEachComponent([paused](Component& c) {
        // Unlike Update, this also reaches disabled and inactive components, as long as they have
        // been awake.
        if (!c.destroying_ && c.awake_) {
            c.OnApplicationPause(paused);
        }
    });
    ForEachSystem([paused](System& system) { system.OnApplicationPause(paused); });
}

void Engine::SetApplicationFocus(bool focused) {
    ForEachComponent([focused](Component& c) {
        if (!c.destroying_ && c.awake_) {
            c.OnApplicationFocus(focused);
        }
    });
}

// Components hear of the quit before systems do. Nothing is destroyed here.
void Engine::NotifyQuit() {
    ForEachComponent([](Component& c) {
        if (!c.destroying_ && c.awake_) {
            c.OnApplicationQuit();
        }
    });
    ForEachSystem([](System& system) { system.OnApplicationQuit(); });
}

}  // namespace engine
