#pragma once
// What lives for the run: made on first use and torn down in reverse order of making, so that a test, or a second
// game in the same process, starts afresh. Nothing is torn down at exit: static handles are destroyed after main
// returns, and what they point at must still be there.
#include <cstdint>
#include <functional>
#include <utility>

namespace Quillon {

class Lifetime {
public:
    // Runs at the next TeardownAll, before everything registered earlier.
    static void AtTeardown(std::function<void()> teardown);
    static void TeardownAll();

    // Grows with every teardown, so that a handle can tell that what it cached is gone.
    static uint64_t Generation();
};

// One instance of T, made on first use. T may keep its constructor private and befriend Single<T>.
//
//     class CoinManager : public Single<CoinManager> { ... };
//     CoinManager::Instance().AddIncome(10, false);
template <class T>
class Single {
public:
    static T& Instance() {
        if (!s_instance) Make();
        return *s_instance;
    }
    static bool Exists() { return s_instance != nullptr; }

protected:
    Single() = default;
    ~Single() = default;

private:
    static void Make() {
        s_instance = new T();
        Lifetime::AtTeardown([] { delete std::exchange(s_instance, nullptr); });
    }

    static inline T* s_instance = nullptr;
};

} // namespace Quillon
