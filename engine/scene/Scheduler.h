#pragma once
// Timers, intervals and routines. Each returns a Subscription; hand it to an owner (AddTo) so that it ends with it.
// A timer's callback may release or replace the timer itself.
#include "engine/base/Signal.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <memory>
#include <vector>

class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    // Once, after scaled seconds (or real seconds when unscaled).
    [[nodiscard]] Subscription After(float seconds, std::function<void()> action, bool unscaled = false);
    [[nodiscard]] Subscription AfterFrames(int frames, std::function<void()> action);
    // First after one period; a long frame fires it once, never a burst to catch up.
    [[nodiscard]] Subscription Every(float seconds, std::function<void()> action, bool unscaled = false);
    [[nodiscard]] Subscription EveryFrame(std::function<void()> action);
    [[nodiscard]] Subscription EveryNFrames(int frames, std::function<void()> action);
    // On every fixed step.
    [[nodiscard]] Subscription FixedTick(std::function<void()> action);

    // Runs the routine to its first wait now.
    [[nodiscard]] Subscription Start(Routine routine);
    void Start(Routine routine, Object& owner) { Start(std::move(routine)).AddTo(owner); }

    // Frame stages, called by the scene.
    void RunTimers(int64_t frame);
    void RunFixed();
    void RunRoutines(int64_t frame);
    void RunEndOfFrame(int64_t frame);
    size_t Count() const;
    // Releases every timer and routine.
    void Clear();

private:
    struct Timer;
    struct RoutineEntry;
    Subscription Add(std::shared_ptr<Timer> timer);
    void Step(RoutineEntry& entry, bool endOfFrame, int64_t frame);

    std::vector<std::shared_ptr<Timer>> _timers;
    std::vector<std::shared_ptr<Timer>> _fixed;
    std::vector<std::shared_ptr<RoutineEntry>> _routines;
    int64_t _frame = 0;
};
