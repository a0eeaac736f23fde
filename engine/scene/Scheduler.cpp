#include "engine/scene/Scheduler.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

#include <algorithm>
#include <exception>

namespace {
double Now(bool unscaled) { return unscaled ? Time::UnscaledSinceStartup() : Time::SinceStartup(); }
} // namespace

struct Scheduler::Timer final : Disposable {
    enum class Kind { Once, OnceFrames, Every, EveryFrames, Fixed };
    Kind kind = Kind::Once;
    std::function<void()> action;
    double due = 0;
    double period = 0;
    int64_t dueFrame = 0;
    int frames = 1;
    bool unscaled = false;
    bool disposed = false;

    void Dispose() override {
        disposed = true;
        action = nullptr;
    }
    bool IsDisposed() const override { return disposed; }
};

struct Scheduler::RoutineEntry final : Disposable {
    Routine::Handle top;
    bool running = false;
    bool disposed = false;

    void Dispose() override {
        if (disposed) return;
        disposed = true;
        // A routine that ends its own owner is destroyed once it has suspended.
        if (!running) Destroy();
    }
    bool IsDisposed() const override { return disposed || !top || top.done(); }
    void Destroy() {
        if (top) top.destroy();
        top = nullptr;
    }
    ~RoutineEntry() override { Destroy(); }
};

void Routine::promise_type::unhandled_exception() {
    failed = true;
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("A routine failed: {}", e.what());
    } catch (...) {
        Log::Error("A routine failed");
    }
}

routine_detail::WaitAwaiter Frames(int count) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Frames;
    wait.frame = Time::FrameCount() + std::max(count, 0);
    return {std::move(wait)};
}

routine_detail::WaitAwaiter Seconds(float seconds) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Seconds;
    wait.time = Time::SinceStartup() + static_cast<double>(seconds);
    return {std::move(wait)};
}

routine_detail::WaitAwaiter RealSeconds(float seconds) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::RealSeconds;
    wait.time = Time::UnscaledSinceStartup() + static_cast<double>(seconds);
    return {std::move(wait)};
}

routine_detail::WaitAwaiter EndOfFrame() {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::EndOfFrame;
    return {std::move(wait)};
}

routine_detail::WaitAwaiter UntilPredicate(std::function<bool()> predicate) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Until;
    wait.predicate = std::move(predicate);
    return {std::move(wait)};
}

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() { Clear(); }

void Scheduler::Clear() {
    auto timers = std::move(_timers);
    auto fixed = std::move(_fixed);
    auto routines = std::move(_routines);
    for (auto& t : timers)
        t->Dispose();
    for (auto& t : fixed)
        t->Dispose();
    for (auto& r : routines)
        r->Dispose();
}

Subscription Scheduler::Add(std::shared_ptr<Timer> timer) {
    Subscription subscription(timer);
    (timer->kind == Timer::Kind::Fixed ? _fixed : _timers).push_back(std::move(timer));
    return subscription;
}

Subscription Scheduler::After(float seconds, std::function<void()> action, bool unscaled) {
    auto t = std::make_shared<Timer>();
    t->kind = Timer::Kind::Once;
    t->action = std::move(action);
    t->unscaled = unscaled;
    t->due = Now(unscaled) + static_cast<double>(seconds);
    return Add(t);
}

Subscription Scheduler::AfterFrames(int frames, std::function<void()> action) {
    auto t = std::make_shared<Timer>();
    t->kind = Timer::Kind::OnceFrames;
    t->action = std::move(action);
    t->dueFrame = Time::FrameCount() + std::max(frames, 1);
    return Add(t);
}

Subscription Scheduler::Every(float seconds, std::function<void()> action, bool unscaled) {
    auto t = std::make_shared<Timer>();
    t->kind = Timer::Kind::Every;
    t->action = std::move(action);
    t->unscaled = unscaled;
    t->period = std::max(static_cast<double>(seconds), 1e-6);
    t->due = Now(unscaled) + t->period;
    return Add(t);
}

Subscription Scheduler::EveryFrame(std::function<void()> action) { return EveryNFrames(1, std::move(action)); }

Subscription Scheduler::EveryNFrames(int frames, std::function<void()> action) {
    auto t = std::make_shared<Timer>();
    t->kind = Timer::Kind::EveryFrames;
    t->action = std::move(action);
    t->frames = std::max(frames, 1);
    t->dueFrame = Time::FrameCount() + t->frames;
    return Add(t);
}

Subscription Scheduler::FixedTick(std::function<void()> action) {
    auto t = std::make_shared<Timer>();
    t->kind = Timer::Kind::Fixed;
    t->action = std::move(action);
    return Add(t);
}

void Scheduler::RunTimers(int64_t frame) {
    _frame = frame;
    // Timers added by a callback wait for the next frame.
    const size_t count = _timers.size();
    for (size_t i = 0; i < count && i < _timers.size(); ++i) {
        auto timer = _timers[i];
        if (timer->disposed) continue;
        bool fire = false;
        switch (timer->kind) {
        case Timer::Kind::Once:
        case Timer::Kind::Every:
            fire = Now(timer->unscaled) >= timer->due;
            break;
        case Timer::Kind::OnceFrames:
        case Timer::Kind::EveryFrames:
            fire = frame >= timer->dueFrame;
            break;
        case Timer::Kind::Fixed:
            break;
        }
        if (!fire) continue;
        auto action = timer->action;
        if (timer->kind == Timer::Kind::Once || timer->kind == Timer::Kind::OnceFrames) {
            timer->Dispose();
        } else if (timer->kind == Timer::Kind::Every) {
            timer->due = Now(timer->unscaled) + timer->period;
        } else {
            timer->dueFrame = frame + timer->frames;
        }
        if (action) action();
    }
    std::erase_if(_timers, [](const auto& t) { return t->disposed; });
}

void Scheduler::RunFixed() {
    const size_t count = _fixed.size();
    for (size_t i = 0; i < count && i < _fixed.size(); ++i) {
        auto timer = _fixed[i];
        if (timer->disposed) continue;
        auto action = timer->action;
        if (action) action();
    }
    std::erase_if(_fixed, [](const auto& t) { return t->disposed; });
}

Subscription Scheduler::Start(Routine routine) {
    auto entry = std::make_shared<RoutineEntry>();
    entry->top = routine.Release();
    if (!entry->top) return {};
    _routines.push_back(entry);
    entry->running = true;
    entry->top.resume();
    entry->running = false;
    if (entry->disposed) entry->Destroy();
    return Subscription(entry);
}

void Scheduler::Step(RoutineEntry& entry, bool endOfFrame, int64_t frame) {
    if (entry.disposed || !entry.top || entry.top.done()) return;
    Routine::Handle leaf = entry.top;
    while (leaf.promise().child && !leaf.promise().child.done())
        leaf = leaf.promise().child;
    RoutineWait& wait = leaf.promise().wait;
    bool ready = false;
    switch (wait.kind) {
    case RoutineWait::Kind::None:
        ready = !endOfFrame;
        break;
    case RoutineWait::Kind::Frames:
        ready = !endOfFrame && frame >= wait.frame;
        break;
    case RoutineWait::Kind::Seconds:
        ready = !endOfFrame && Time::SinceStartup() >= wait.time;
        break;
    case RoutineWait::Kind::RealSeconds:
        ready = !endOfFrame && Time::UnscaledSinceStartup() >= wait.time;
        break;
    case RoutineWait::Kind::EndOfFrame:
        ready = endOfFrame;
        break;
    case RoutineWait::Kind::Until:
        ready = !endOfFrame && (!wait.predicate || wait.predicate());
        break;
    }
    if (!ready) return;
    wait = RoutineWait{};
    entry.running = true;
    leaf.resume();
    entry.running = false;
    if (entry.disposed) entry.Destroy();
}

void Scheduler::RunRoutines(int64_t frame) {
    const size_t count = _routines.size();
    for (size_t i = 0; i < count && i < _routines.size(); ++i) {
        auto entry = _routines[i];
        Step(*entry, false, frame);
    }
}

void Scheduler::RunEndOfFrame(int64_t frame) {
    const size_t count = _routines.size();
    for (size_t i = 0; i < count && i < _routines.size(); ++i) {
        auto entry = _routines[i];
        Step(*entry, true, frame);
    }
    std::erase_if(_routines, [](const auto& r) { return r->IsDisposed(); });
}

size_t Scheduler::Count() const { return _timers.size() + _fixed.size() + _routines.size(); }
