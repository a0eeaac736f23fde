/*
 * Moves a value along a timeline of loops and reports on the way through callbacks. Step feeds
 * frame time to MoveTo, which starts the tween when needed and leaves the distance to Walk; Walk
 * cuts it at loop ends and calls Render for each piece. Complete, Restart, Rewind and Goto use the
 * same MoveTo. A Sequence is itself a tween, whose Render moves the tweens nested in it. Callbacks
 * may kill or move the tween that runs them, which is why _killed and the move count are checked
 * again afterwards.
 */
#include "engine/animation/Tween.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

Tween::Tween(float duration) : _duration(std::max(duration, 0.0f)) {}

// ---- Settings ----------------------------------------------------------------------------------------------------

Tween& Tween::SetDelay(float seconds) {
    _delay = std::max(seconds, 0.0f);
    // Once the tween has started, a new delay leaves the current wait alone and counts from the
    // next Rewind or Restart.
    if (!_started) _delayLeft = _delay;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Any negative count is stored as -1, for endless; 0 becomes a single loop.
    _loops = loops < 0 ? -1 : std::max(loops, 1);
    _loopType = type;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    _unscaled = unscaled;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    _autoKill = autoKill;
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    _target = Ref<const Object>(&target);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> action) {
    _onStart = std::move(action);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> action) {
    _onUpdate = std::move(action);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> action) {
    _onStepComplete = std::move(action);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    _onComplete = std::move(action);
    return *this;
}

Tween& Tween::OnRewind(std::function<void()> action) {
    _onRewind = std::move(action);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> action) {
    _onKill = std::move(action);
    return *this;
}

// ---- Control -----------------------------------------------------------------------------------------------------

void Tween::Kill(bool complete) {
    if (_killed) return;
    if (complete) Complete();
    // Complete may already have killed the tween, through _autoKill or a callback.
    if (_killed) return;
    // Set before any callback runs, so that a Kill from inside one returns at once.
    _killed = true;
    OnKilled();
    // Taken out first because the members are cleared before it runs.
    auto onKill = std::move(_onKill);
    // Callbacks often hold the tween's own handle; letting go of them breaks the cycle.
    _onStart = _onUpdate = _onStepComplete = _onComplete = _onRewind = _onKill = nullptr;
    Run(onKill);
}

void Tween::Complete() {
    if (_killed) return;
    _backwards = false;
    _delayLeft = 0;
    float end = FullDuration();
    const bool forever = std::isinf(end);
    // An endless tween finishes the loop it is in. A yoyo on its way back adds one more, to rest
    // on the end value: with a duration of 2 at time 3, loop 1 becomes 2 and the end is 6, where
    // other loop types stop at 4.
    if (forever) {
        int64_t loop = LoopAt(_elapsed);
        if (_loopType == LoopType::Yoyo && loop % 2 == 1) ++loop;
        end = static_cast<float>(loop + 1) * _duration;
    }
    MoveTo(end, false);
    if (_killed) return;
    // At a loop's end the timeline stands at the next loop's start; show the end instead.
    if (forever) Render(_duration, _duration, Pass::Jump);
    // MoveTo leaves _completed false for an endless tween, so its completion is reported here.
    if (!_completed) {
        _completed = true;
        Run(_onComplete);
    }
    // _completed is read again because the callback may have restarted the tween.
    if (!_killed && _completed && _autoKill) Kill();
}

void Tween::PlayForward() {
    _backwards = false;
    _paused = false;
}

void Tween::PlayBackwards() {
    _backwards = true;
    _paused = false;
    _delayLeft = 0;
}

void Tween::Restart(bool includeDelay) {
    if (_killed) return;
    MoveTo(0, true);
    // Has to follow MoveTo, which clears _atStart when the tween was already at 0. Without it,
    // callbacks placed at time 0 of a sequence would not fire again.
    _atStart = true;
    // A tween of zero length is at its end even at 0, so the move above marks it completed.
    _completed = false;
    _backwards = false;
    _paused = false;
    _delayLeft = includeDelay ? _delay : 0;
}

void Tween::Rewind() {
    if (_killed) return;
    MoveTo(0, true);
    _atStart = true;
    _completed = false;
    _backwards = false;
    _paused = true;
    _delayLeft = _delay;
}

void Tween::Goto(float seconds, bool andPlay) {
    if (_killed) return;
    _delayLeft = 0;
    // A silent move runs no update, step or completion callbacks, though moving past 0 still
    // starts a tween that had not begun.
    MoveTo(seconds, true);
    _paused = !andPlay;
}

float Tween::FullDuration() const {
    // Checked before the loops, so an endless tween of zero length counts as 0 long and completes
    // instead of running forever.
    if (_duration <= 0) return 0;
    if (_loops < 0) return std::numeric_limits<float>::infinity();
    return _duration * static_cast<float>(_loops);
}

// Without a duration, progress is 1, so the value goes straight to its end.
float Tween::Progress(float time) const { return _duration > 0 ? ApplyEase(_ease, time / _duration) : 1.0f; }

// ---- Stepping ----------------------------------------------------------------------------------------------------

void Tween::Run(const std::function<void()>& action) {
    if (!action) return;
    // The callback may replace or clear the very member it was called from, for example through
    // Kill; the copy keeps it alive while it runs.
    auto copy = action;
    copy();
}

void Tween::Step(float dt) {
    if (_killed || _paused) return;
    if (HasTarget() && !_target) {
        Kill();
        return;
    }
    if (_backwards) {
        StepBackwards(dt);
        return;
    }
    // A kept tween rests at its end and leaves the value to others.
    if (_completed) {
        if (_autoKill) Kill();
        return;
    }
    if (_delayLeft > 0) {
        // Time beyond the delay is played in the same step: 0.03 of delay and a dt of 0.1 leave
        // 0.07 to move.
        _delayLeft -= dt;
        if (_delayLeft > 0) return;
        dt = -_delayLeft;
        _delayLeft = 0;
    }
    MoveTo(_elapsed + dt, false);
    if (!_killed && _completed && _autoKill) Kill();
    // An endless loop keeps its timeline short, so that its precision never wears out. Two loops keep a yoyo's phase.
    const float period = 2 * _duration;
    if (_loops < 0 && period > 0 && _elapsed > period * 1024) _elapsed = std::fmod(_elapsed, period);
}

void Tween::StepBackwards(float dt) {
    MoveTo(_elapsed - dt, false);
    // Stops here if a callback killed the tween or turned it round, or if the start is not reached
    // yet.
    if (_killed || !_backwards || _elapsed > 0) return;
    _paused = true;
    Run(_onRewind);
    // _paused and _elapsed are checked again because _onRewind may have set the tween going.
    if (!_killed && _autoKill && _paused && _elapsed <= 0) Kill();
}

bool Tween::Start() {
    // Set before Begin and _onStart, so that a move made from inside them does not start the tween
    // twice.
    _started = true;
    Begin();
    Run(_onStart);
    return !_killed;
}

void Tween::MoveTo(float to, bool silent) {
    const float full = FullDuration();
    to = std::clamp(to, 0.0f, full);
    if (!_started) {
        // A silent move to 0 has nothing to undo before the start, so Begin waits until the tween
        // really plays.
        if (silent && to <= 0) return;
        if (!Start()) return;
    }
    // Numbers this move. If a callback moves the tween again, _moves no longer matches and this
    // outer call gives way to the newer one.
    const uint32_t move = ++_moves;
    const float from = _elapsed;
    // Set before rendering, so callbacks already see the time being moved to.
    _elapsed = to;
    if (_duration <= 0) {
        Render(0, 0, silent ? Pass::Jump : _atStart ? Pass::Enter : Pass::Play);
    } else {
        Walk(from, to, silent, move);
    }
    if (_killed || move != _moves) return;
    if (to >= from)
        _atStart = false;
    else if (to <= 0)
        _atStart = true;
    if (!silent) Run(_onUpdate);
    if (_killed || move != _moves) return;
    const bool atEnd = !std::isinf(full) && to >= full;
    if (!atEnd) {
        // Leaving the end lets the tween complete again later.
        _completed = false;
        return;
    }
    if (_completed) return;
    _completed = true;
    if (silent) return;
    // Walk reports only the loops before the last one; the last loop's end is reported here, ahead
    // of completion.
    Run(_onStepComplete);
    if (!_killed && move == _moves) Run(_onComplete);
}

int64_t Tween::LoopAt(float time) const {
    auto loop = static_cast<int64_t>(std::floor(time / _duration));
    // The very end belongs to the last loop: with a duration of 2 and three loops, time 6 gives 3,
    // which is cut to 2.
    if (_loops > 0) loop = std::min<int64_t>(loop, _loops - 1);
    return std::max<int64_t>(loop, 0);
}

float Tween::LoopTime(int64_t loop, float time) const {
    float offset = std::clamp(time - static_cast<float>(loop) * _duration, 0.0f, _duration);
    // Odd loops of a yoyo run backwards: with a duration of 2, time 2.5 is 0.5 into loop 1 and
    // yields 1.5.
    const bool mirrored = _loopType == LoopType::Yoyo && loop % 2 == 1;
    return mirrored ? _duration - offset : offset;
}

// Plays loop by loop, so that a long step still passes every loop's end and every callback between.
void Tween::Walk(float from, float to, bool silent, uint32_t move) {
    const float d = _duration;
    auto pass = [silent](bool entering) { return silent ? Pass::Jump : entering ? Pass::Enter : Pass::Play; };
    auto stopped = [this, move] { return _killed || move != _moves; };
    int64_t loop = LoopAt(from);
    const int64_t last = LoopAt(to);
    if (to >= from) {
        bool entering = _atStart;
        // With a duration of 1, a step from 0.5 to 2.5 renders 0.5 to 1, then 0 to 1, then 0 to
        // 0.5, and reports two finished loops between them.
        for (; loop < last; ++loop) {
            const float end = static_cast<float>(loop + 1) * d;
            Render(LoopTime(loop, from), LoopTime(loop, end), pass(entering));
            if (stopped()) return;
            if (!silent) Run(_onStepComplete);
            if (stopped()) return;
            // Returns silently to the start values, so the next loop does not play the way back.
            if (_loopType == LoopType::Restart) Render(d, 0, Pass::Jump);
            if (stopped()) return;
            from = end;
            // Each further loop is entered at its start, so callbacks placed exactly there are due
            // again.
            entering = true;
        }
        Render(LoopTime(loop, from), LoopTime(loop, to), pass(entering));
        return;
    }
    // The way back runs no step callbacks. Before a restarting loop is left for the previous one,
    // the value jumps to that loop's end.
    for (; loop > last; --loop) {
        const float start = static_cast<float>(loop) * d;
        Render(LoopTime(loop, from), LoopTime(loop, start), pass(false));
        if (stopped()) return;
        if (_loopType == LoopType::Restart) Render(0, d, Pass::Jump);
        if (stopped()) return;
        from = start;
    }
    Render(LoopTime(loop, from), LoopTime(loop, to), pass(false));
}

// ---- Sequence ----------------------------------------------------------------------------------------------------

Sequence::Sequence() : Tween(0) { SetEase(Ease::Linear); }

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
    Add(_end, std::move(tween));
    return *this;
}

Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
    // Starts together with the tween added last: after appending tweens of 1 and 2 seconds, a
    // joined one begins at 1.
    Add(_lastStart, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(float time, std::shared_ptr<Tween> tween) {
    Add(std::max(time, 0.0f), std::move(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    _end += std::max(seconds, 0.0f);
    Measure();
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> action) { return InsertCallback(_end, std::move(action)); }

Sequence& Sequence::InsertCallback(float time, std::function<void()> action) {
    if (!action) return *this;
    _entries.push_back({std::max(time, 0.0f), nullptr, std::move(action)});
    Measure();
    return *this;
}

void Sequence::Add(float time, std::shared_ptr<Tween> tween) {
    // A tween belongs to one sequence at most; a null, the sequence itself or a tween already
    // nested is ignored.
    if (!tween || tween.get() == this || tween->_nested) return;
    if (tween->_loops < 0) {
        Log::Warn("A tween that loops forever plays once inside a sequence");
        tween->_loops = 1;
    }
    tween->_nested = true;
    _lastStart = time;
    _entries.push_back({time, std::move(tween), nullptr});
    Measure();
}

float Sequence::EntryEnd(const Entry& entry) const {
    if (!entry.tween) return entry.time;
    return entry.time + entry.tween->_delay + entry.tween->FullDuration();
}

void Sequence::Measure() {
    // In time order, so that a long step plays the entries as they come; equal times keep the order they were added.
    std::stable_sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
    // _end only grows here, so an interval appended after the last entry is kept.
    for (const Entry& entry : _entries)
        _end = std::max(_end, EntryEnd(entry));
    SetDuration(_end);
}

// Measures again because a nested tween's delay or loops may have changed since it was added.
void Sequence::Begin() { Measure(); }

void Sequence::Render(float from, float to, Pass pass) {
    const float time = Progress(to) * Duration();
    const float previous = Progress(from) * Duration();
    const uint32_t move = MoveCount();
    auto stopped = [&] { return IsKilled() || move != MoveCount(); };
    const bool silent = pass == Pass::Jump;
    if (time >= previous) {
        // Goes by index because a callback may add entries while the loop runs.
        for (size_t i = 0; i < _entries.size(); ++i) {
            const float at = _entries[i].time;
            if (_entries[i].action) {
                // A callback exactly at the previous time has already run, so it is due only when
                // a loop is being entered. Jumps skip callbacks altogether.
                const bool due = at <= time && (at > previous || (pass == Pass::Enter && at >= previous));
                if (!due || silent) continue;
                auto action = _entries[i].action; // the callback may add entries
                action();
                if (stopped()) return;
                continue;
            }
            // This copy of the pointer keeps the tween alive whatever its callbacks do to the
            // entries.
            auto tween = _entries[i].tween;
            if (tween->_killed) continue;
            const float begin = at + tween->_delay;
            const float local = std::clamp(time - begin, 0.0f, tween->FullDuration());
            // A tween not yet started waits for its begin, so it takes its start values only then.
            // A started one is skipped when its local time is unchanged, as when it rests at its
            // end.
            if (tween->_started ? local == tween->_elapsed : time < begin) continue;
            tween->MoveTo(local, silent);
            if (stopped()) return;
        }
        return;
    }
    // Backwards the tweens are undone last first, so that the earliest one leaves its start values.
    for (size_t i = _entries.size(); i-- > 0;) {
        auto tween = _entries[i].tween;
        // Entries without a tween are callbacks, which do not run backwards; tweens that never
        // started have nothing to undo.
        if (!tween || tween->_killed || !tween->_started) continue;
        const float local = std::clamp(time - _entries[i].time - tween->_delay, 0.0f, tween->FullDuration());
        if (local == tween->_elapsed) continue;
        tween->MoveTo(local, silent);
        if (stopped()) return;
    }
}

void Sequence::OnKilled() {
    // Emptied before the nested tweens are killed, so their callbacks cannot change the list being
    // walked.
    auto entries = std::move(_entries);
    for (auto& entry : entries)
        if (entry.tween) entry.tween->Kill();
}

// ---- FunctionTween -----------------------------------------------------------------------------------------------

FunctionTween::FunctionTween(float duration, std::function<void()> begin, std::function<void(float)> apply)
    : Tween(duration), _begin(std::move(begin)), _apply(std::move(apply)) {}

void FunctionTween::Begin() {
    if (_begin) _begin();
}

void FunctionTween::Render(float, float to, Pass) {
    // Only the target time matters, so jumps and ordinary passes apply the value alike.
    if (_apply) _apply(Progress(to));
}
