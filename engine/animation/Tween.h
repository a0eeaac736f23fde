#pragma once
// A value moved over time: delayed, eased, looped, and put together into sequences. A tween runs in the scene's
// tween stage whether its target is active or not, and dies with its target. The handle is a Disposable, so that a
// Subscription or an owner (Object::Own) can end it too. Make tweens with the shorthands in Tweens.h.
//
//     auto pop = Tweens::Scale(icon, 1.2f, 0.15f);
//     pop->SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo).OnComplete([this] { Collect(); });
#include "engine/animation/Ease.h"
#include "engine/base/Object.h"

#include <boost/describe.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class AnimationSystems;
class Sequence;

enum class LoopType { Restart, Yoyo };
BOOST_DESCRIBE_ENUM(LoopType, Restart, Yoyo)

class Tween : public Disposable {
public:
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    ~Tween() override = default;

    // Settings. Set a tween's delay and loops before it goes into a sequence.
    Tween& SetDelay(float seconds);
    // OutQuad unless set; sequences, punches and jumps are linear.
    Tween& SetEase(Ease ease);
    // Plays `loops` times; -1 loops forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Runs on real time, through pauses and slow motion.
    Tween& SetUnscaled(bool unscaled = true);
    // False keeps the tween after it ends, to be played again or backwards; it still dies with its target.
    Tween& SetAutoKill(bool autoKill);
    // The tween is killed once the target is destroyed.
    Tween& SetTarget(const Object& target);

    // Callbacks. Each runs from a copy, so that it may kill or restart its own tween.
    // Once, when the delay is over and the start values have been read.
    Tween& OnStart(std::function<void()> action);
    // After every step.
    Tween& OnUpdate(std::function<void()> action);
    // At the end of every loop.
    Tween& OnStepComplete(std::function<void()> action);
    // At the end, played forwards (or by Complete).
    Tween& OnComplete(std::function<void()> action);
    // Back at the start, played backwards.
    Tween& OnRewind(std::function<void()> action);
    Tween& OnKill(std::function<void()> action);

    // Control
    // Ends the tween; with `complete` it first jumps to the end and runs OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end as if played through; a tween that loops forever ends its current loop.
    void Complete();
    void Pause() { _paused = true; }
    // Goes on in the direction it was playing.
    void Play() { _paused = false; }
    void PlayForward();
    // From where it is back to its start, with no delay.
    void PlayBackwards();
    void Restart(bool includeDelay = true);
    // Back to the start values, paused.
    void Rewind();
    // To a time of the whole timeline (every loop, without the delay).
    void Goto(float seconds, bool andPlay = false);

    // State
    bool IsActive() const { return !_killed; }
    bool IsPlaying() const { return !_killed && !_paused; }
    bool IsComplete() const { return _completed; }
    bool IsBackwards() const { return _backwards; }
    bool IsUnscaled() const { return _unscaled; }
    bool HasStarted() const { return _started; }
    float Delay() const { return _delay; }
    // One loop.
    float Duration() const { return _duration; }
    // Every loop; infinite when looping forever.
    float FullDuration() const;
    // Time played on the whole timeline, without the delay.
    float Elapsed() const { return _elapsed; }
    bool HasTarget() const { return _target.Raw() != nullptr; }
    bool IsTarget(const Object& object) const { return _target.Raw() == &object; }

    // Disposable
    void Dispose() override { Kill(); }
    bool IsDisposed() const override { return _killed; }

protected:
    explicit Tween(float duration);

    // How a move between two times is played. Play runs what lies after `from` up to `to`; Enter also what lies at
    // `from` (the start of a pass); Jump runs nothing, it only shows the state at `to`.
    enum class Pass { Play, Enter, Jump };

    // Reads the start values, the first time the tween starts.
    virtual void Begin() {}
    // Shows the state at `to`, coming from `from`: times within one loop, 0..Duration().
    virtual void Render(float from, float to, Pass pass) = 0;
    virtual void OnKilled() {}

    // The eased progress, 0..1, at a time within one loop.
    float Progress(float time) const;
    void SetDuration(float duration) { _duration = duration; }
    bool IsKilled() const { return _killed; }
    // Changes whenever the timeline is moved, so that a pass can tell when a callback moved it elsewhere.
    uint32_t MoveCount() const { return _moves; }

private:
    friend class AnimationSystems;
    friend class Sequence;

    void Step(float dt);
    void StepBackwards(float dt);
    // Moves the whole timeline to `to`, playing what lies between: the callbacks run unless it is silent.
    void MoveTo(float to, bool silent);
    void Walk(float from, float to, bool silent, uint32_t move);
    int64_t LoopAt(float time) const;
    float LoopTime(int64_t loop, float time) const;
    bool Start();
    static void Run(const std::function<void()>& action);

    float _duration;
    float _delay = 0;
    float _delayLeft = 0;
    float _elapsed = 0;
    Ease _ease = Ease::OutQuad;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    bool _unscaled = false;
    bool _autoKill = true;
    bool _killed = false;
    bool _paused = false;
    bool _backwards = false;
    bool _started = false;
    bool _completed = false;
    bool _atStart = true;
    bool _nested = false;
    uint32_t _moves = 0;
    Ref<const Object> _target;

    std::function<void()> _onStart, _onUpdate, _onStepComplete, _onComplete, _onRewind, _onKill;
};

// Tweens and callbacks laid out on one timeline. The sequence owns what is put in it: what it holds no longer runs on
// their own, and are killed with it.
class Sequence final : public Tween {
public:
    Sequence();

    // After everything so far.
    Sequence& Append(std::shared_ptr<Tween> tween);
    // At the same time as the tween added last.
    Sequence& Join(std::shared_ptr<Tween> tween);
    Sequence& Insert(float time, std::shared_ptr<Tween> tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> action);
    Sequence& InsertCallback(float time, std::function<void()> action);

protected:
    void Begin() override;
    void Render(float from, float to, Pass pass) override;
    void OnKilled() override;

private:
    struct Entry {
        float time = 0;
        std::shared_ptr<Tween> tween;
        std::function<void()> action;
    };
    void Add(float time, std::shared_ptr<Tween> tween);
    void Measure();
    float EntryEnd(const Entry& entry) const;

    std::vector<Entry> _entries;
    float _lastStart = 0;
    float _end = 0;
};

// A tween made of two functions: `begin` reads the start values when the tween starts, `apply` shows the eased
// progress (which the back and elastic eases take beyond 0..1). Tweens.h builds every shorthand on it.
class FunctionTween final : public Tween {
public:
    FunctionTween(float duration, std::function<void()> begin, std::function<void(float)> apply);

protected:
    void Begin() override;
    void Render(float from, float to, Pass pass) override;

private:
    std::function<void()> _begin;
    std::function<void(float)> _apply;
};
