/*
 * Drives one property of a node with a single FunctionTween, built from the component's fields on
 * first use and kept for replays. Ensure makes it paused; when it starts, its begin function fills
 * _start and _end, and each step then goes through Apply to Write. Values travel as a vec4
 * whatever the type, so Expand, Read and Write must agree on which components count. Callers
 * waiting for a backwards play sit in _whenRewound until the tween is back at its start, and Play
 * or Restart drops them.
 */
#include "engine/animation/TweenPlayer.h"

#include "engine/animation/TweenTargets.h"
#include "engine/animation/Tweens.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

#include <charconv>

REGISTER_COMPONENT(TweenPlayer)

bool ParseField(std::string_view text, TweenValue& out, FieldContext&) {
    out = {};
    text = TrimField(text);
    // Empty text is valid and leaves size 0, which is how IsSet tells that a field was not given.
    if (text.empty()) return true;
    if (text[0] == '#') {
        out.size = 4;
        return ParseColor(text, out.value);
    }
    while (!text.empty()) {
        size_t end = text.find_first_of(" \t,");
        std::string_view word = text.substr(0, end);
        float number = 0;
        auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The size test comes before the write, so a fifth number is refused instead of running
        // past the vec4. A word must be a number to its last character: "1.5x" stops at the x and
        // fails, leaving the value unset.
        if (out.size == 4 || ec != std::errc() || ptr != word.data() + word.size()) return out = {}, false;
        out.value[out.size++] = number;
        // The last word needs its own case: npos + 1 wraps to 0, and the same word would be read
        // again.
        text = end == std::string_view::npos ? std::string_view() : TrimField(text.substr(end + 1));
    }
    return true;
}

// ---- By id -------------------------------------------------------------------------------------------------------

std::vector<TweenPlayer*> TweenPlayer::Find(const Node& root, std::string_view id) {
    auto players = root.GetComponentsInChildren<TweenPlayer>(true);
    std::erase_if(players, [id](TweenPlayer* p) { return p->Id != id; });
    return players;
}

int TweenPlayer::ForEach(Node& root, std::string_view id, void (TweenPlayer::*operation)()) {
    auto players = Find(root, id);
    for (TweenPlayer* player : players)
        (player->*operation)();
    return static_cast<int>(players.size());
}

int TweenPlayer::Play(Node& root, std::string_view id) { return ForEach(root, id, &TweenPlayer::Play); }

int TweenPlayer::Restart(Node& root, std::string_view id) { return ForEach(root, id, &TweenPlayer::Restart); }

int TweenPlayer::PlayBackwards(Node& root, std::string_view id, std::function<void()> done) {
    auto players = Find(root, id);
    if (players.empty()) {
        if (done) done();
        return 0;
    }
    // Set to the full count before any player is asked, since one already at its start reports at
    // once. With two players, that report takes it from 2 to 1, and `done` waits for the other.
    // The copies of `one` share this counter through the pointer.
    auto left = std::make_shared<size_t>(players.size());
    auto one = [left, done = std::move(done)] {
        if (--*left == 0 && done) done();
    };
    for (TweenPlayer* player : players)
        player->PlayBackwards(one);
    return static_cast<int>(players.size());
}

int TweenPlayer::Complete(Node& root, std::string_view id) { return ForEach(root, id, &TweenPlayer::Complete); }

int TweenPlayer::Rewind(Node& root, std::string_view id) { return ForEach(root, id, &TweenPlayer::Rewind); }

bool TweenPlayer::IsPlaying(const Node& root, std::string_view id) {
    for (TweenPlayer* player : Find(root, id))
        if (player->IsPlaying()) return true;
    return false;
}

// ---- One player --------------------------------------------------------------------------------------------------

void TweenPlayer::Play() {
    if (!Ensure()) return;
    // Elapsed leaves the delay out, so a second Play during the delay starts the delay over.
    if (!_tween->HasStarted() || _tween->IsComplete() || _tween->Elapsed() <= 0) {
        Restart();
        return;
    }
    _whenRewound.clear();
    _tween->PlayForward();
}

void TweenPlayer::Restart() {
    if (!Ensure()) return;
    // A closing that an opening overtakes never reports.
    _whenRewound.clear();
    // Shown at once, so that nothing flashes at its final value during the delay.
    if (From.IsSet()) Write(Expand(From));
    _tween->Restart(true);
}

void TweenPlayer::PlayBackwards(std::function<void()> done) {
    // Still in its delay, the tween has nothing to play back. Rewind pauses it, so that it does
    // not start after `done` has reported.
    if (!_tween || !_tween->HasStarted() || _tween->Elapsed() <= 0) {
        if (_tween) _tween->Rewind();
        if (done) done();
        return;
    }
    if (done) _whenRewound.push_back(std::move(done));
    _tween->PlayBackwards();
}

void TweenPlayer::Complete() {
    // Unlike Rewind, this makes the tween when there is none, so a player never played still shows
    // its end values.
    if (Ensure()) _tween->Complete();
}

void TweenPlayer::Rewind() {
    if (_tween) _tween->Rewind();
}

bool TweenPlayer::IsPlaying() const {
    if (!_tween || !_tween->IsPlaying()) return false;
    return _tween->IsBackwards() || !_tween->IsComplete();
}

void TweenPlayer::OnEnabled() {
    if (_startedOnce && AutoPlay) Restart();
}

// Fields are set after the component is made, so the first automatic play waits for the first frame.
void TweenPlayer::OnStart() {
    _startedOnce = true;
    if (AutoPlay) Restart();
}

void TweenPlayer::OnDestroyed() {
    // The tween's functions hold a plain `this`, and its target is the node, which may outlive the
    // player.
    if (_tween) _tween->Kill();
    _tween.reset();
}

bool TweenPlayer::Ensure() {
    // Tweens::Kill on the node ends this tween too; the next play then makes a new one. Duration,
    // Delay, Ease, Loops, LoopType and UnscaledTime are taken at that moment, so later changes do
    // not reach a tween that is still active.
    if (_tween && _tween->IsActive()) return true;
    if (Type == TweenType::Fade && !GetNode().GetComponent<Fadeable>()) {
        Log::Warn("TweenPlayer {} on {} fades, but nothing there can fade", Id, GetNode().Name());
        return false;
    }
    // The tween dies with the node; the player kills it sooner if it goes alone.
    auto tween = std::make_shared<FunctionTween>(
        Duration,
        [this] {
            _start = From.IsSet() ? Expand(From) : Read();
            // From a position of (2, 0, 0), a relative To of "3" ends at (5, 0, 0).
            _end = Relative ? _start + Expand(To) : Expand(To);
        },
        [this](float p) { Apply(p); });
    tween->SetTarget(GetNode());
    tween->SetAutoKill(false).SetDelay(Delay).SetLoops(Loops, LoopType).SetUnscaled(UnscaledTime);
    const bool punch = Type == TweenType::PunchPosition || Type == TweenType::PunchScale;
    tween->SetEase(punch ? ::Ease::Linear : Ease);
    tween->OnRewind([this] { Rewound(); });
    // Paused before the scene gets it: the caller decides whether it plays or jumps to its end.
    tween->Pause();
    _tween = Tweens::Run(std::move(tween), GetScene());
    return true;
}

void TweenPlayer::Rewound() {
    // Taken out before the calls, because a callback may play the tween again and add to
    // _whenRewound during the loop.
    auto waiting = std::move(_whenRewound);
    _whenRewound.clear();
    for (auto& done : waiting)
        done();
}

void TweenPlayer::Apply(float p) {
    if (Type == TweenType::PunchPosition || Type == TweenType::PunchScale) {
        Write(_start + Expand(To) * Tweens::PunchWave(p, Vibrato, Elasticity));
        return;
    }
    // Not clamped, so an overshooting ease passes the end: from 0.6 to 1, a p of 1.1 gives 1.04.
    Write(_start + (_end - _start) * p);
}

glm::vec4 TweenPlayer::Expand(const TweenValue& value) const {
    const bool uniform = Type == TweenType::Scale || Type == TweenType::PunchScale;
    // For a scale, "1.2" becomes 1.2 on all three axes; for a move, "3" stays (3, 0, 0), as
    // numbers not given are 0.
    if (value.size == 1 && uniform) return glm::vec4(glm::vec3(value.value.x), 0);
    if (value.size == 3 && Type == TweenType::Color) return glm::vec4(glm::vec3(value.value), 1);
    return value.value;
}

glm::vec4 TweenPlayer::Read() const {
    const Node& node = GetNode();
    switch (Type) {
    case TweenType::Move:
        // Must pick the same property as Write does, or the move would start from a value of
        // another kind.
        if (auto* anchored = node.GetComponent<Anchorable>()) return glm::vec4(anchored->AnchorPosition(), 0, 0);
        return glm::vec4(node.LocalPosition(), 0);
    case TweenType::PunchPosition:
        return glm::vec4(node.LocalPosition(), 0);
    case TweenType::Scale:
    case TweenType::PunchScale:
        return glm::vec4(node.LocalScale(), 0);
    case TweenType::Rotate:
        return glm::vec4(node.LocalEuler(), 0);
    case TweenType::Fade: {
        auto* fadeable = node.GetComponent<Fadeable>();
        return glm::vec4(fadeable ? fadeable->FadeAlpha() : 1.0f);
    }
    case TweenType::Color: {
        auto* tintable = node.GetComponent<Tintable>();
        return tintable ? tintable->TintColor() : glm::vec4(1);
    }
    }
    return glm::vec4(0);
}

void TweenPlayer::Write(const glm::vec4& value) {
    Node& node = GetNode();
    switch (Type) {
    case TweenType::Move:
        if (auto* anchored = node.GetComponent<Anchorable>()) {
            anchored->SetAnchorPosition(glm::vec2(value));
            return;
        }
        node.SetLocalPosition(glm::vec3(value));
        return;
    case TweenType::PunchPosition:
        node.SetLocalPosition(glm::vec3(value));
        return;
    case TweenType::Scale:
    case TweenType::PunchScale:
        node.SetLocalScale(glm::vec3(value));
        return;
    case TweenType::Rotate:
        node.SetLocalEuler(glm::vec3(value));
        return;
    case TweenType::Fade:
        if (auto* fadeable = node.GetComponent<Fadeable>()) fadeable->SetFadeAlpha(value.x);
        return;
    case TweenType::Color:
        if (auto* tintable = node.GetComponent<Tintable>()) tintable->SetTintColor(value);
        return;
    }
}
