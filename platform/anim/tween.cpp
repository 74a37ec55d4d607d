/*
 * Keeps all tweens in one list and advances them once per update. A maker appends an entry and
 * returns a handle that holds only the id, through which options are set by looking the entry up
 * again. On its first step after any delay a tween captures its start values; each step then turns
 * elapsed time into progress and writes the eased mix to the target. Ending a tween only marks it
 * dead, and dead entries are removed at the end of the update pass, so indexes and references stay
 * valid while callbacks run.
 */
#include "platform/anim/tween.h"

#include <algorithm>

#include "platform/anim/tint_target.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace engine {

// --- handle -------------------------------------------------------------------------------

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto* tween = system_->FindTween(id_)) {
        tween->onComplete = std::move(callback);
    }
    return *this;
}

TweenHandle& TweenHandle::Delay(float seconds) {
    if (auto* tween = system_->FindTween(id_)) {
        tween->delay = std::max(0.0f, seconds);
    }
    return *this;
}

TweenHandle& TweenHandle::Loops(int count, LoopMode mode) {
    if (auto* tween = system_->FindTween(id_)) {
        // A count of 0 becomes a single play; a negative count is kept and means no last loop.
        tween->loops = count == 0 ? 1 : count;
        tween->loopMode = mode;
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto* tween = system_->FindTween(id_)) {
        tween->ease = ease;
    }
    return *this;
}

TweenHandle& TweenHandle::Unscaled(bool unscaled) {
    if (auto* tween = system_->FindTween(id_)) {
        tween->unscaled = unscaled;
    }
    return *this;
}

// --- making -------------------------------------------------------------------------------

TweenHandle TweenSystem::Make(Kind kind, GameObject& target, const float (&to)[4], float seconds,
                              Ease ease) {
    Tween tween;
    // Ids only count up, so a stale id can't match a newer tween.
    tween.id = nextId_++;
    tween.kind = kind;
    tween.target = &target;
    std::copy(std::begin(to), std::end(to), std::begin(tween.to));
    tween.seconds = std::max(0.0f, seconds);
    tween.ease = ease;
    tweens_.push_back(std::move(tween));
    return TweenHandle(*this, tweens_.back().id);
}

TweenHandle TweenSystem::MoveTo(GameObject& target, Vec2 position, float seconds, Ease ease,
                                TweenSpace space) {
    TweenHandle handle = Make(Kind::Move, target, {position.x, position.y, 0, 0}, seconds, ease);
    // The lookup can't fail here: the entry was appended just above and is not dead.
    FindTween(handle.id())->space = space;
    return handle;
}

TweenHandle TweenSystem::MoveBy(GameObject& target, Vec2 offset, float seconds, Ease ease,
                                TweenSpace space) {
    TweenHandle handle = Make(Kind::Move, target, {offset.x, offset.y, 0, 0}, seconds, ease);
    Tween* tween = FindTween(handle.id());
    tween->space = space;
    tween->relative = true;
    return handle;
}

TweenHandle TweenSystem::ScaleTo(GameObject& target, Vec2 localScale, float seconds, Ease ease) {
    return Make(Kind::Scale, target, {localScale.x, localScale.y, 0, 0}, seconds, ease);
}

TweenHandle TweenSystem::RotateTo(GameObject& target, float degrees, float seconds, Ease ease) {
    return Make(Kind::Rotate, target, {degrees, 0, 0, 0}, seconds, ease);
}

TweenHandle TweenSystem::AlphaTo(GameObject& target, float alpha, float seconds, Ease ease) {
    return Make(Kind::Alpha, target, {alpha, 0, 0, 0}, seconds, ease);
}

TweenHandle TweenSystem::ColorTo(GameObject& target, Color color, float seconds, Ease ease) {
    return Make(Kind::Color, target, {color.r, color.g, color.b, color.a}, seconds, ease);
}

TweenHandle TweenSystem::Value(GameObject& owner, float from, float to, float seconds,
                               std::function<void(float)> apply, Ease ease) {
    TweenHandle handle = Make(Kind::Value, owner, {to, 0, 0, 0}, seconds, ease);
    Tween* tween = FindTween(handle.id());
    // The start is given by the caller, so it is stored now, and Capture leaves this kind alone.
    tween->from[0] = from;
    tween->apply = std::move(apply);
    return handle;
}

// --- control ------------------------------------------------------------------------------

TweenSystem::Tween* TweenSystem::FindTween(TweenId id) {
    auto it = std::find_if(tweens_.begin(), tweens_.end(),
                           [id](const Tween& t) { return t.id == id && !t.dead; });
    return it == tweens_.end() ? nullptr : &*it;
}

const TweenSystem::Tween* TweenSystem::FindTween(TweenId id) const {
    auto it = std::find_if(tweens_.begin(), tweens_.end(),
                           [id](const Tween& t) { return t.id == id && !t.dead; });
    return it == tweens_.end() ? nullptr : &*it;
}

void TweenSystem::Pause(TweenId id) {
    if (Tween* tween = FindTween(id)) {
        tween->paused = true;
    }
}

void TweenSystem::Resume(TweenId id) {
    if (Tween* tween = FindTween(id)) {
        tween->paused = false;
    }
}

void TweenSystem::Kill(TweenId id, bool complete) {
    Tween* tween = FindTween(id);
    if (tween == nullptr) {
        return;
    }
    // Marked before the value is applied and the callback runs, so a nested Kill on the same id
    // finds nothing and completion can't happen twice.
    tween->dead = true;
    GameObject* target = tween->target.Get();
    if (!complete || target == nullptr) {
        return;
    }
    // A tween killed during its delay has no start values yet. Capturing them turns a relative
    // move into an absolute one: at (3, 0), an offset of (1, 2) ends at (4, 2).
    if (!tween->started) {
        Capture(*tween, *target);
    }
    Apply(*tween, *target, 1.0f);
    // Taken out first: the callback may start, kill or look up tweens, this one included.
    auto callback = std::move(tween->onComplete);
    if (callback) {
        callback();
    }
}

void TweenSystem::KillAll(const GameObject& target) {
    for (Tween& tween : tweens_) {
        if (tween.target == &target) {
            tween.dead = true;
        }
    }
}

void TweenSystem::KillAll() {
    for (Tween& tween : tweens_) {
        tween.dead = true;
    }
}

bool TweenSystem::IsActive(TweenId id) const {
    const Tween* tween = FindTween(id);
    // A tween whose target is gone counts as ended even before the next update marks it dead.
    return tween != nullptr && tween->target;
}

bool TweenSystem::IsPaused(TweenId id) const {
    const Tween* tween = FindTween(id);
    return tween != nullptr && tween->paused;
}

std::size_t TweenSystem::activeCount() const {
    return static_cast<std::size_t>(std::count_if(
        tweens_.begin(), tweens_.end(), [](const Tween& t) { return !t.dead && t.target; }));
}

// --- running ------------------------------------------------------------------------------

void TweenSystem::Capture(Tween& tween, GameObject& target) {
    tween.started = true;
    const Transform& transform = target.transform();
    switch (tween.kind) {
        case Kind::Move: {
            const Vec2 at =
                tween.space == TweenSpace::World ? transform.position() : transform.localPosition();
            tween.from[0] = at.x;
            tween.from[1] = at.y;
            if (tween.relative) {
                tween.to[0] += at.x;
                tween.to[1] += at.y;
                // The offset has become an absolute end point; clearing the flag records that, so
                // it is not added twice.
                tween.relative = false;
            }
            break;
        }
        case Kind::Scale:
            tween.from[0] = transform.localScale().x;
            tween.from[1] = transform.localScale().y;
            break;
        case Kind::Rotate:
            tween.from[0] = transform.localRotation();
            break;
        case Kind::Alpha: {
            // Stays 1 when the object has no alpha to read; the later writes then find nothing to
            // change either.
            float alpha = 1.0f;
            ReadAlpha(target, alpha);
            tween.from[0] = alpha;
            break;
        }
        case Kind::Color: {
            Color color;
            ReadTint(target, color);
            tween.from[0] = color.r;
            tween.from[1] = color.g;
            tween.from[2] = color.b;
            tween.from[3] = color.a;
            break;
        }
        case Kind::Value:
            break;
    }
}

// Mixes all four channels alike, and each kind uses the ones it needs. An overshooting curve
// passes the end: from 2 to 4 with an eased value of 1.1 gives 4.2.
void TweenSystem::Apply(Tween& tween, GameObject& target, float progress) {
    const float e = Evaluate(tween.ease, progress);
    float v[4];
    for (int c = 0; c < 4; ++c) {
        // Back and elastic curves overshoot, so the mix is not clamped.
        v[c] = tween.from[c] + (tween.to[c] - tween.from[c]) * e;
    }
    if (progress >= 1.0f && tween.ease != Ease::Linear) {
        std::copy(std::begin(tween.to), std::end(tween.to), std::begin(v));
    }
    Transform& transform = target.transform();
    switch (tween.kind) {
        case Kind::Move:
            if (tween.space == TweenSpace::World) {
                transform.SetPosition({v[0], v[1]});
            } else {
                transform.SetLocalPosition({v[0], v[1]});
            }
            break;
        case Kind::Scale:
            transform.SetLocalScale({v[0], v[1]});
            break;
        case Kind::Rotate:
            transform.SetLocalRotation(v[0]);
            break;
        case Kind::Alpha:
            WriteAlpha(target, v[0]);
            break;
        case Kind::Color:
            WriteTint(target, Color{v[0], v[1], v[2], v[3]});
            break;
        case Kind::Value:
            if (tween.apply) {
                tween.apply(v[0]);
            }
            break;
    }
}

bool TweenSystem::Step(Tween& tween, GameObject& target, float dt) {
    if (tween.delay > 0.0f) {
        tween.delay -= dt;
        if (tween.delay > 0.0f) {
            return false;
        }
        // Time left over after the delay counts towards the run: with 0.05 to wait and a step of
        // 0.06, the tween starts 0.01 in.
        dt = -tween.delay;
        tween.delay = 0.0f;
    }
    if (!tween.started) {
        Capture(tween, target);
    }
    tween.elapsed += dt;
    const float seconds = tween.seconds;
    // One long step may finish several loops. With a length of 0.25 and a step of 0.6, elapsed
    // goes 0.6, 0.35, 0.1: two loops are counted and the third is at progress 0.4. The target is
    // written once, after the loop.
    while (true) {
        const bool loopEnded = seconds <= 0.0f || tween.elapsed >= seconds;
        if (!loopEnded) {
            break;
        }
        ++tween.loopsDone;
        // With a negative loop count this is never true, so the tween runs until it is killed or
        // loses its target.
        const bool last = tween.loops > 0 && tween.loopsDone >= tween.loops;
        // The count already includes the loop that just ended, so an even number means a way back
        // has finished.
        const bool backwards = tween.loopMode == LoopMode::Yoyo && tween.loopsDone % 2 == 0;
        if (last) {
            // A yoyo ending on a way back rests at the start values.
            Apply(tween, target, backwards ? 0.0f : 1.0f);
            return true;
        }
        if (seconds <= 0.0f) {
            // An instant tween that loops forever would spin here: count one loop per update.
            Apply(tween, target, backwards ? 0.0f : 1.0f);
            return false;
        }
        tween.elapsed -= seconds;
    }
    // Tweens with no length have returned inside the loop, so this never divides by zero.
    const float progress = tween.elapsed / seconds;
    // Here the count holds finished loops only, so an odd number means the tween is now on a way
    // back. Progress is mirrored before easing, so the way back retraces the same curve.
    const bool backwards = tween.loopMode == LoopMode::Yoyo && tween.loopsDone % 2 == 1;
    Apply(tween, target, backwards ? 1.0f - progress : progress);
    return false;
}

void TweenSystem::OnAfterUpdate(float deltaTime) {
    const float unscaled = engine().time().unscaledDeltaTime;
    // Tweens made by callbacks are appended and start next update.
    const std::size_t count = tweens_.size();
    // Goes by index because appending to a deque invalidates its iterators, though not references
    // to its elements. Tweens run in the order they were made, so a later one overwrites an
    // earlier one on the same property.
    for (std::size_t i = 0; i < count; ++i) {
        if (tweens_[i].dead || tweens_[i].paused) {
            continue;
        }
        GameObject* target = tweens_[i].target.Get();
        // Also catches a target that still exists but is being destroyed; the tween ends without
        // its callback.
        if (target == nullptr || target->destroying()) {
            tweens_[i].dead = true;
            continue;
        }
        const float dt = tweens_[i].unscaled ? unscaled : deltaTime;
        if (!Step(tweens_[i], *target, dt)) {
            continue;
        }
        // Marked before the callback, so code inside it already sees this id as inactive.
        tweens_[i].dead = true;
        // Moved into a local so that the function being run does not depend on the entry in the
        // list.
        auto callback = std::move(tweens_[i].onComplete);
        if (callback) {
            callback();
        }
    }
    // Removal waits until the pass is over, since erasing earlier would shift entries under the
    // index and under a tween still being stepped.
    std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
}

}  // namespace engine
