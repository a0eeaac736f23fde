#pragma once
// A cycle of timed actions: each fires once when the cycle's clock reaches its time, and the cycle starts again when
// its duration has passed. A vehicle's load and unload steps are played by one each.
#include <functional>
#include <vector>

class TimelineTrigger {
public:
    struct TriggerAction {
        float Time = 0;
        std::function<void()> Action;
    };

    // The actions in time order.
    void Init(float duration, std::vector<TriggerAction> actions);
    // Runs every action whose time has come, then starts the cycle again once it is over. An action may reset it.
    void Update(float deltaTime);
    // The clock back to 0 and every action pending again; time beyond the duration is dropped.
    void Reset();
    // Actions still to fire in this cycle.
    int TriggersCount() const { return static_cast<int>(_triggers.size()); }
    float Duration() const { return _duration; }

private:
    float _duration = 0;
    float _currentTime = 0;
    std::vector<TriggerAction> _triggersDefault;
    std::vector<TriggerAction> _triggers;
};
