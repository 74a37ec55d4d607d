// RoutineScheduler: runs the routines of one engine (internal to the engine; components use
// Component::StartRoutine and friends).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace engine {

class Component;
struct Time;

class RoutineScheduler {
  public:
    enum class Phase { AfterUpdate, EndOfFrame, FixedStep };

    ~RoutineScheduler();

    // Runs `routine` until its first wait and keeps it if it has not ended. Returns its id (0 if it
    // ended at once or was empty).
    RoutineId Start(Component& owner, Routine routine, const Time& time);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    // Resumes every routine whose wait is over at this point of the frame.
    void Run(Phase phase, const Time& time);
    bool IsRunning(RoutineId id) const;
    // Ends every routine at once (the engine's teardown).
    void Clear();
    std::size_t Count() const;

  private:
    struct Slot {
        RoutineId id;
        Ref<Component> owner;
        const Component* ownerKey = nullptr;
        Routine::Handle top;
        bool stopped = false;
    };
    static Routine::Handle Leaf(Routine::Handle top);
    bool Ready(WaitState& wait, Phase phase, const Time& time) const;
    // Resumes the innermost routine of a chain; returns false when the chain has ended.
    bool Resume(Routine::Handle top, const Time& time);
    void Stamp(Routine::Handle top, const Time& time);
    void Sweep();

    std::vector<Slot> slots_;
    std::vector<Slot> starting_;  // started during Run; joined afterwards
    std::uint64_t nextId_ = 1;
    std::uint64_t pass_ = 1;
    int depth_ = 0;
    bool needsSweep_ = false;
    bool mayWaitEndOfFrame_ = true;
    bool mayWaitFixedStep_ =
        true;  // resumes in progress; stopped slots are swept only outside them
};

}  // namespace engine
