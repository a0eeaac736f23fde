#pragma once
// The answers a stand-in owes, delivered on the main thread in a later frame, as an outside service's would be.
// Dropped with their owner.
#include "engine/base/Log.h"
#include "engine/base/Signal.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <utility>
#include <vector>

class PendingAnswers {
public:
    void Post(std::function<void()> answer, int frames = 1) {
        std::erase_if(_pending, [](const Subscription& s) { return !s.IsActive(); });
        if (!Scene::HasCurrent()) {
            Log::Warn("A stand-in answer was dropped: no scene runs");
            return;
        }
        _pending.push_back(Scene::Current().Timers().AfterFrames(frames, std::move(answer)));
    }
    void Clear() { _pending.clear(); }
    bool Empty() const {
        for (const Subscription& s : _pending)
            if (s.IsActive()) return false;
        return true;
    }

private:
    std::vector<Subscription> _pending;
};
