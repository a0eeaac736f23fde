#pragma once
// A wait that its owner advances by hand each frame: a vehicle's load, a worker's next action, an offer's countdown.
// At elapse == duration it is neither cooling nor finished; the next positive step finishes it.
#include <algorithm>

class Cooldown {
public:
    Cooldown() = default;
    explicit Cooldown(float duration) : duration(duration) {}

    float elapse = 0;
    float duration = 0;

    bool IsPause() const { return _isPause; }
    float remain() const { return std::max(duration - elapse, 0.0f); }
    bool isCooling() const { return elapse < duration; }
    bool isFinished() const { return elapse > duration; }
    // From 0 to 1; a wait of no length has nothing left, so 1.
    float progress() const {
        if (duration <= 0) return 1;
        return std::clamp(elapse / duration, 0.0f, 1.0f);
    }
    explicit operator bool() const { return isCooling(); }

    void End() { elapse = duration; }
    void Restart() { elapse = 0; }
    void Restart(float newDuration) {
        elapse = 0;
        duration = newDuration;
    }
    void Update(float deltaTime) {
        if (!_isPause) elapse += deltaTime;
    }
    void Pause(bool isPause) { _isPause = isPause; }

private:
    bool _isPause = false;
};
