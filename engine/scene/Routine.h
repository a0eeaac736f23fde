#pragma once
// Work that spans frames, written top to bottom as a coroutine:
//
//     Routine Fade(Ref<Node> node) {
//         co_await Seconds(0.5f);
//         auto gone = [node] { return !node; };
//         co_await Until(gone);
//         co_await Other();          // runs the nested routine to its end
//     }
//
// Started through Scheduler::Start, a routine runs to its first wait at once and dies with its owner.
//
// GCC 12 destroys the temporaries made inside a co_await's operand twice (a lambda's captures, a string argument of
// a nested routine). So predicates are named locals, which Until insists on, and a nested routine takes its
// arguments from named values or by reference.
#include <coroutine>
#include <functional>
#include <type_traits>
#include <utility>

struct RoutineWait {
    enum class Kind { None, Frames, Seconds, RealSeconds, EndOfFrame, Until };
    Kind kind = Kind::None;
    int64_t frame = 0; // resume at or after this frame
    double time = 0;   // resume at or after this time
    std::function<bool()> predicate;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> child;
        std::coroutine_handle<promise_type> parent;
        bool failed = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                auto parent = self.promise().parent;
                if (!parent) return std::noop_coroutine();
                parent.promise().child = nullptr;
                return parent;
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, nullptr);
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Done() const { return !_handle || _handle.done(); }
    Handle Release() { return std::exchange(_handle, nullptr); }

    // Awaiting a routine runs it inside the caller until it ends.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept {
        caller.promise().child = _handle;
        _handle.promise().parent = caller;
        return _handle;
    }
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = nullptr;
    }
    Handle _handle;
};

namespace routine_detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle self) noexcept { self.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
} // namespace routine_detail

// Resumes after the given number of frames (1: the next frame).
routine_detail::WaitAwaiter Frames(int count);
// Resumes after the given scaled seconds.
routine_detail::WaitAwaiter Seconds(float seconds);
// Resumes after the given real seconds, whatever the time scale.
routine_detail::WaitAwaiter RealSeconds(float seconds);
// Resumes at the end of this frame, after the late updates.
routine_detail::WaitAwaiter EndOfFrame();
// Resumes at the first frame on which the predicate holds. The predicate is copied.
routine_detail::WaitAwaiter UntilPredicate(std::function<bool()> predicate);
template <class F>
routine_detail::WaitAwaiter Until(F& predicate) {
    return UntilPredicate(std::function<bool()>(predicate));
}
// A predicate made in place would be destroyed twice; name it first.
template <class F>
requires(!std::is_lvalue_reference_v<F>) void Until(F&& predicate) = delete;
