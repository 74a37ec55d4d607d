/*
 * Drives coroutines from wait to wait. Start runs a routine up to its first wait; after that, each
 * Run pass asks Ready whether a wait is over and calls Resume if so. slots_ holds the routines
 * that passes visit, starting_ those started since the last sweep. While depth_ is above zero a
 * routine may be executing, so stopping only sets a flag; at depth zero, Sweep destroys the
 * stopped frames and moves new routines into slots_.
 */
#include "platform/core/routine_scheduler.h"

#include <algorithm>
#include <exception>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

// Destroys frames at once without looking at depth_, so it must not be called from inside a
// running routine.
void RoutineScheduler::Clear() {
    for (auto* list : {&slots_, &starting_}) {
        for (Slot& slot : *list) {
            if (slot.top) {
                // The slot holds a bare handle taken with Release, so it has to be destroyed by
                // hand. A child Routine object living in this frame is destroyed along with it.
                slot.top.destroy();
                slot.top = {};
            }
        }
    }
    slots_.clear();
    starting_.clear();
}

// A routine that awaits another is parked until that one ends, so the innermost unfinished routine
// holds the current wait and is the one to resume.
Routine::Handle RoutineScheduler::Leaf(Routine::Handle top) {
    Routine::Handle leaf = top;
    while (leaf.promise().child && !leaf.promise().child.done()) {
        leaf = leaf.promise().child;
    }
    return leaf;
}

void RoutineScheduler::Stamp(Routine::Handle top, const Time& time) {
    if (top.done()) {
        return;
    }
    WaitState& wait = Leaf(top).promise().wait;
    wait.frame = time.frameCount;
    wait.pass = pass_;
    // The flags let Run skip whole passes, so a wait of these kinds must raise its flag here or it
    // would never be looked at.
    mayWaitEndOfFrame_ = mayWaitEndOfFrame_ || wait.kind == WaitKind::EndOfFrame;
    mayWaitFixedStep_ = mayWaitFixedStep_ || wait.kind == WaitKind::FixedStep;
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine, const Time& time) {
    Routine::Handle top = routine.Release();
    if (!top) {
        return {};
    }
    // The slot is listed before the routine first runs, so that the routine can stop itself
    // (or deactivate its own object) safely.
    const RoutineId id{nextId_++};
    starting_.push_back(Slot{id, Ref<Component>(owner), &owner, top, false});
    ++depth_;
    const bool alive = Resume(top, time);
    --depth_;
    // The slot is found again by id because a routine started during the first run may have made
    // starting_ reallocate.
    for (Slot& slot : starting_) {
        if (slot.id == id && !alive) {
            slot.stopped = true;
            needsSweep_ = true;
        }
    }
    // A routine that ended or was stopped during its first run yields the empty id.
    const bool running = alive && IsRunning(id);
    if (depth_ == 0) {
        Sweep();
    }
    return running ? id : RoutineId{};
}

bool RoutineScheduler::Resume(Routine::Handle top, const Time& time) {
    Routine::Handle leaf = Leaf(top);
    // Cleared so that a suspension which records no wait of its own reads as WaitKind::None, which
    // Ready treats like NextFrame.
    leaf.promise().wait = {};
    leaf.resume();
    // A failure inside any routine of the chain ends the whole chain.
    for (Routine::Handle h = top; h; h = h.promise().child) {
        if (h.promise().failure) {
            try {
                std::rethrow_exception(h.promise().failure);
            } catch (const std::exception& error) {
                Log::Write(std::string("Routine stopped by an error: ") + error.what());
            } catch (...) {
                Log::Write("Routine stopped by an error");
            }
            return false;
        }
        if (h.done()) {
            break;
        }
    }
    if (top.done()) {
        return false;
    }
    Stamp(top, time);
    return true;
}

// Subtracts elapsed time from `remaining` as a side effect, so a second AfterUpdate call in the
// same frame would shorten timed waits.
bool RoutineScheduler::Ready(WaitState& wait, Phase phase, const Time& time) const {
    switch (wait.kind) {
        case WaitKind::EndOfFrame:
            // A wait stamped during pass 7 carries 7 and is refused until pass_ has moved on.
            return phase == Phase::EndOfFrame && wait.pass < pass_;
        case WaitKind::FixedStep:
            return phase == Phase::FixedStep && wait.pass < pass_;
        default:
            break;
    }
    if (phase != Phase::AfterUpdate || wait.frame >= time.frameCount) {
        return false;
    }
    switch (wait.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Seconds:
            wait.remaining -= time.deltaTime;
            // Wait(0.05f) at a deltaTime of 0.02 leaves about 0.03, 0.01 and then -0.01, so it
            // ends on the third frame after the one that began it. The tolerance keeps a rounding
            // leftover from costing another frame.
            return wait.remaining <= 1e-6;
        case WaitKind::RealSeconds:
            wait.remaining -= time.unscaledDeltaTime;
            return wait.remaining <= 1e-6;
        case WaitKind::Condition:
            return !wait.condition || wait.condition();
        default:
            return false;
    }
}

void RoutineScheduler::Run(Phase phase, const Time& time) {
    ++pass_;
    // Most frames nobody waits for the end of the frame or the physics step: skip those passes.
    bool* mayWait = phase == Phase::EndOfFrame  ? &mayWaitEndOfFrame_
                    : phase == Phase::FixedStep ? &mayWaitFixedStep_
                                                : nullptr;
    if (mayWait != nullptr) {
        if (!*mayWait) {
            return;
        }
        *mayWait = false;  // set again below by every routine still waiting for this phase
    }
    ++depth_;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        if (slot.stopped) {
            continue;
        }
        // The Ref reads null once the owner is destroyed. The slot is only marked here, because
        // erasing it would shift the list under this loop.
        if (!slot.owner) {
            slot.stopped = true;
            needsSweep_ = true;
            continue;
        }
        WaitState& wait = Leaf(slot.top).promise().wait;
        if (!Ready(wait, phase, time)) {
            if (mayWait != nullptr &&
                (wait.kind == WaitKind::EndOfFrame || wait.kind == WaitKind::FixedStep)) {
                mayWaitEndOfFrame_ = mayWaitEndOfFrame_ || wait.kind == WaitKind::EndOfFrame;
                mayWaitFixedStep_ = mayWaitFixedStep_ || wait.kind == WaitKind::FixedStep;
            }
            continue;
        }
        // Routines started meanwhile go to starting_, never to slots_, so `slot` stays valid.
        if (!Resume(slot.top, time)) {
            slot.stopped = true;
            needsSweep_ = true;
        }
    }
    --depth_;
    // Only the outermost Start or Run sweeps, since a nested one returns into a routine whose
    // frame must still exist.
    if (depth_ == 0) {
        Sweep();
    }
}

void RoutineScheduler::Sweep() {
    if (!needsSweep_ && starting_.empty()) {
        return;
    }
    needsSweep_ = false;
    for (Slot& slot : slots_) {
        if (slot.stopped && slot.top) {
            slot.top.destroy();
            slot.top = {};
        }
    }
    std::erase_if(slots_, [](const Slot& slot) { return !slot.top; });
    // Routines that ended or were stopped before joining slots_ are freed here. The rest are
    // appended in the order they were started, so passes visit them after the older ones.
    for (Slot& slot : starting_) {
        if (slot.stopped) {
            slot.top.destroy();
            slot.top = {};
            continue;
        }
        slots_.push_back(std::move(slot));
    }
    starting_.clear();
}

// An unknown id changes nothing. A routine that stops itself runs on to its next wait or its end,
// and its frame is freed by the sweep that follows.
void RoutineScheduler::Stop(RoutineId id) {
    for (auto* list : {&slots_, &starting_}) {
        for (Slot& slot : *list) {
            if (slot.id == id) {
                slot.stopped = true;
                needsSweep_ = true;
            }
        }
    }
    if (depth_ == 0) {
        Sweep();
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto* list : {&slots_, &starting_}) {
        for (Slot& slot : *list) {
            // Compares addresses only, so nothing is read through ownerKey.
            if (slot.ownerKey == &owner) {
                slot.stopped = true;
                needsSweep_ = true;
            }
        }
    }
    if (depth_ == 0) {
        Sweep();
    }
}

// Both lists are searched because a routine in its first run is still in starting_. A stopped
// routine counts as ended even before its frame is freed.
bool RoutineScheduler::IsRunning(RoutineId id) const {
    for (const auto* list : {&slots_, &starting_}) {
        for (const Slot& slot : *list) {
            if (slot.id == id && !slot.stopped) {
                return true;
            }
        }
    }
    return false;
}

std::size_t RoutineScheduler::Count() const {
    std::size_t count = 0;
    for (const auto* list : {&slots_, &starting_}) {
        for (const Slot& slot : *list) {
            // Stopped slots that still await the sweep are left out, in line with IsRunning.
            count += slot.stopped ? 0 : 1;
        }
    }
    return count;
}

}  // namespace engine
