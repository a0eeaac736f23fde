#pragma once
// A state machine keyed by an enumeration, with one handler per state that hears Enter, Update and Exit. The owner
// registers the handlers once, then drives the machine with SwitchState and Update from its own frame.
//
// A new machine is in state 0 with no handler active, so a first switch to 0 does nothing: keep 0 for a None state.
#include "engine/base/Object.h"
#include "engine/base/Signal.h"

#include <cstdint>
#include <functional>
#include <type_traits>
#include <unordered_map>

enum class StatePhase { Enter = 0, Update = 1, Exit = 2 };

template <class T, class Handler>
class IGenericStateMachine {
public:
    virtual ~IGenericStateMachine() = default;
    virtual void Update(float dt) = 0;
    virtual void RegisterState(T key, Handler handler) = 0;
};

template <class T>
class GenericStateMachine : public IGenericStateMachine<T, std::function<void(StatePhase)>> {
    static_assert(std::is_enum_v<T>);

public:
    using Phase = StatePhase;
    using Handler = std::function<void(Phase)>;

    explicit GenericStateMachine(Ref<Object> owner = {}) : _owner(std::move(owner)) {}
    GenericStateMachine(const GenericStateMachine&) = delete;
    GenericStateMachine& operator=(const GenericStateMachine&) = delete;

    T CurrentState() const { return _currentState; }
    T PrevState() const { return _prevState; }
    float deltaTime() const { return _deltaTime; }
    const Ref<Object>& Owner() const { return _owner; }
    bool IsCurrentState(T key) const { return Value(key) == Value(_currentState); }

    // The first handler of a state stays; later ones are ignored.
    void RegisterState(T key, Handler handler) override { _states.try_emplace(Value(key), std::move(handler)); }
    // Hears every phase after the active handler; none clears it.
    void SetOnUpdate(Handler handler) { _smUpdate = std::move(handler); }

    // Exit to the old state's handler, then Enter to the new one's and OnStateChanged. A state without a handler is
    // entered silently. A handler may switch again from inside its phase; the outer switch still raises its event.
    void SwitchState(T key) {
        if (Value(key) == Value(_currentState)) return;
        UpdatePhase(Phase::Exit);
        _activeState = nullptr;
        _prevState = _currentState;
        _currentState = key;
        auto found = _states.find(Value(key));
        if (found == _states.end()) return;
        _activeState = found->second;
        UpdatePhase(Phase::Enter);
        OnStateChanged.Notify(*this);
    }
    void Update(float dt) override {
        _deltaTime = dt;
        UpdatePhase(Phase::Update);
    }
    // The active handler, then the machine-wide one. Each is called from a copy, as a switch inside replaces them.
    void UpdatePhase(Phase phase) {
        if (auto active = _activeState) active(phase);
        if (auto everyPhase = _smUpdate) everyPhase(phase);
    }

    Subject<GenericStateMachine&> OnStateChanged;

private:
    static int64_t Value(T key) { return static_cast<int64_t>(key); }

    T _currentState = static_cast<T>(0);
    T _prevState = static_cast<T>(0);
    float _deltaTime = 0;
    Handler _activeState;
    Handler _smUpdate;
    std::unordered_map<int64_t, Handler> _states;
    Ref<Object> _owner;
};
