/*
 * Plays the states of an AnimatorController on the animator's node and the parts its tracks
 * address. Advance cuts the frame's time into steps that end where an exit or a fade ends, moves
 * the playing states, delivers the events they passed, starts transitions and poses the nodes at
 * the end. Play and Reset raise _plays, which tells a running Advance that a handler has replaced
 * what it was playing. Parameter values sit in _values in the controller's order, and transition
 * conditions index into them.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSystems.h"
#include "engine/animation/TweenTargets.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

REGISTER_COMPONENT(Animator)

namespace {
// Enough for a step that passes a few zero-length transitions; more means states that hand over to each other forever.
constexpr int MaxPasses = 32;
// A clip shorter than a frame that loops is still played wrap by wrap, up to this many.
constexpr int MaxWraps = 1000;

// The name getters return references, so the empty name has to outlive the call.
const std::string& NoName() {
    static const std::string none;
    return none;
}
} // namespace

// ---- Loading -----------------------------------------------------------------------------------------------------

bool Animator::Ready() {
    if (_loadedPath != Controller) {
        // Remembered before loading, so a path that gives no controller is not tried again on each
        // call, only once Controller changes.
        _loadedPath = Controller;
        Reset(Controller.empty() ? nullptr : AnimatorController::Load(Controller));
    }
    return _controller != nullptr;
}

// The getters read a controller not yet loaded as if it were.
const Animator& Animator::Loaded() const {
    const_cast<Animator*>(this)->Ready();
    return *this;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Marks the present path as loaded; otherwise the next Ready could load Controller over the
    // one given here.
    _loadedPath = Controller;
    Reset(std::move(controller));
}

void Animator::Reset(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _values.clear();
    _current = {};
    _next = {};
    _inTransition = false;
    // The parts are numbered by the old controller's clips, so they must go with it.
    _parts.clear();
    ++_plays;
    if (!_controller) return;
    // Triggers start unset whatever value the controller gives them. The order must match the
    // controller's parameters, as conditions look values up by index.
    for (const AnimatorParameter& parameter : _controller->parameters)
        _values.push_back(parameter.type == ParameterType::Trigger ? 0 : parameter.value);
    _current.state = _controller->defaultState;
}

const AnimatorController* Animator::Asset() const { return Loaded()._controller.get(); }

const std::vector<AnimationClip>& Animator::Clips() const {
    static const std::vector<AnimationClip> none;
    return Asset() ? _controller->clips : none;
}

// The systems keep a plain pointer, so each Add here needs the Remove in OnDisabled before the
// animator goes away.
void Animator::OnEnabled() { AnimationSystems::Install(GetScene()).Add(*this); }
void Animator::OnDisabled() { AnimationSystems::Install(GetScene()).Remove(*this); }

// ---- Parameters --------------------------------------------------------------------------------------------------

int Animator::Parameter(std::string_view name, ParameterType type) const {
    if (!Loaded()._controller) return -1;
    int index = _controller->FindParameter(name);
    // A name of the wrong type counts as missing: SetInteger on a trigger warns and changes
    // nothing. Without a controller the call is ignored silently.
    if (index < 0 || _controller->parameters[index].type != type) {
        Log::Warn("{} has no {} parameter {}", Controller, type == ParameterType::Trigger ? "trigger" : "int", name);
        return -1;
    }
    return index;
}

void Animator::SetTrigger(std::string_view name) {
    // Stays set until a transition that tests it starts, or until ResetTrigger, so it can wait
    // over many frames.
    if (int i = Parameter(name, ParameterType::Trigger); i >= 0) _values[i] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (int i = Parameter(name, ParameterType::Trigger); i >= 0) _values[i] = 0;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    int i = Parameter(name, ParameterType::Trigger);
    return i >= 0 && _values[i] != 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Parameter(name, ParameterType::Int); i >= 0) _values[i] = value;
}

int Animator::GetInteger(std::string_view name) const {
    int i = Parameter(name, ParameterType::Int);
    return i >= 0 ? _values[i] : 0;
}

// ---- Playback ----------------------------------------------------------------------------------------------------

void Animator::Play(std::string_view state, float normalizedTime) {
    if (!Ready()) return;
    int index = _controller->FindState(state);
    if (index < 0) {
        Log::Warn("{} has no state {}", Controller, state);
        return;
    }
    const float length = Length(index);
    const AnimationClip* clip = _controller->ClipOf(index);
    _current = {};
    _current.state = index;
    // The state's time counts on through loops, while local is the place within the clip. Play at
    // 2.25 on a 2 second clip gives time 4.5; local is 0.5 if the clip loops and 2 if it does not.
    _current.time = std::max(normalizedTime, 0.0f) * length;
    _current.local = clip && clip->loop ? std::fmod(_current.time, length) : std::min(_current.time, length);
    _inTransition = false;
    ++_plays;
    // Posed at once, so the new state shows without waiting for the next Advance.
    ApplyPose();
}

const std::string& Animator::CurrentStateName() const {
    if (!Loaded()._controller || _current.state < 0) return NoName();
    return _controller->states[_current.state].name;
}

bool Animator::IsInTransition() const { return Loaded()._inTransition; }

const std::string& Animator::NextStateName() const {
    if (!Loaded()._inTransition) return NoName();
    return _controller->states[_next.state].name;
}

float Animator::NormalizedTime() const {
    if (!Loaded()._controller) return 0;
    // Goes on past 1, also for a clip that does not loop: 3 seconds into a 2 second clip is 1.5.
    return _current.time / Length(_current.state);
}

float Animator::Length(int state) const {
    const AnimationClip* clip = _controller->ClipOf(state);
    // A state without a clip counts as one second long, so its exit times still work.
    return clip ? clip->length : 1.0f;
}

float Animator::StateSpeed(int state) const { return state >= 0 ? _controller->states[state].speed : 0.0f; }

// ---- Stepping ----------------------------------------------------------------------------------------------------

void Animator::Advance(float seconds) {
    if (!Ready()) return;
    float remaining = seconds * Speed;
    // Written this way round so that a NaN ends here too. With no time to play, the pose is still
    // applied but no transition is taken.
    if (!(remaining > 0)) {
        ApplyPose();
        return;
    }
    // Deliver compares this with _plays after each handler.
    const uint32_t plays = _plays;
    std::vector<Pending> events;
    for (int pass = 0; remaining > 0 && pass < MaxPasses; ++pass) {
        TakeTransition();
        // A step ends where a transition is due, so that what follows plays in the new state.
        int exit = -1;
        float landing = -1;
        float step = remaining;
        bool fadeEnds = false;
        if (_inTransition) {
            fadeEnds = _fadeDuration - _fade <= step;
            // With 0.2 of a 0.25 second fade done and 0.1 left to play, this step is 0.05; the
            // other 0.05 plays in the next pass, after the fade.
            step = std::min(step, _fadeDuration - _fade);
        } else if (float toExit = TimeToExit(exit, landing); toExit <= step) {
            step = toExit;
        } else {
            // TimeToExit fills these in even for an exit beyond this step, so they are cleared to
            // keep it from being taken early.
            exit = -1;
            landing = -1;
        }
        events.clear();
        Move(_current, step, landing, events);
        // Both states run on during a fade. No exits are looked for meanwhile, so the incoming one
        // has no landing.
        if (_inTransition) Move(_next, step, -1, events);
        if (_inTransition) {
            _fade = fadeEnds ? _fadeDuration : _fade + step;
            if (fadeEnds) {
                // The incoming state keeps the time it played during the fade instead of starting
                // over.
                _current = _next;
                _inTransition = false;
            }
        }
        remaining -= step;
        if (!Deliver(events, plays)) return;
        // The conditions are tested again because a handler may have changed a parameter since
        // TimeToExit looked.
        if (exit >= 0 && !_inTransition && ConditionsHold(_controller->transitions[exit])) StartTransition(exit);
    }
    // Transitions due at the very end are taken now, one after another when they take no time.
    for (int pass = 0; pass < MaxPasses && TakeTransition(); ++pass) {
    }
    ApplyPose();
}

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    // A transition without conditions holds at once, leaving only its exit time, if it has one, to
    // wait for.
    for (const TransitionCondition& condition : transition.conditions)
        if (!condition.Holds(_values[condition.parameter])) return false;
    return true;
}

// Transitions from any state come first, then those of the current state, each in the order written.
bool Animator::TakeTransition() {
    // A fade cannot be interrupted by another transition; only Play or a new controller cuts it
    // short.
    if (_inTransition) return false;
    const auto& transitions = _controller->transitions;
    const float normalized = _current.time / Length(_current.state);
    const AnimationClip* clip = _controller->ClipOf(_current.state);
    const bool loops = clip && clip->loop;
    for (int anyFirst = 0; anyFirst < 2; ++anyFirst) {
        for (size_t i = 0; i < transitions.size(); ++i) {
            const AnimatorTransition& t = transitions[i];
            const bool fromAny = t.from < 0;
            // The first round takes only transitions from any state, the second only those with a
            // source. Exit times are tested for the second kind alone.
            if (fromAny != (anyFirst == 0)) continue;
            // Without this, a transition from any state whose conditions stay true would restart
            // its own target again and again.
            if (fromAny && t.to == _current.state && !t.toSelf) continue;
            if (!fromAny && t.from != _current.state) continue;
            // A looping state passes an exit below 1 once per loop; TimeToExit lands on those.
            if (!fromAny && t.exitTime >= 0 && ((loops && t.exitTime < 1) || normalized < t.exitTime)) continue;
            if (!ConditionsHold(t)) continue;
            StartTransition(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

void Animator::StartTransition(int index) {
    const AnimatorTransition& t = _controller->transitions[index];
    // Only the triggers this transition tests are used up; others stay set for later transitions.
    for (const TransitionCondition& condition : t.conditions)
        if (condition.test == ConditionTest::Trigger) _values[condition.parameter] = 0;
    Playing next;
    next.state = t.to;
    // Without a duration the switch is immediate, so Advance can take several such transitions in
    // one frame.
    if (t.duration <= 0) {
        _current = next;
        _inTransition = false;
        return;
    }
    _next = next;
    _inTransition = true;
    _fade = 0;
    _fadeDuration = t.duration;
    // Records where the parts stand now, in the order of the new clip's tracks. ApplyPose fades
    // from these values where the leaving clip has no matching track.
    _snapshot.clear();
    if (const AnimationClip* clip = _controller->ClipOf(t.to))
        for (const AnimationTrack& track : clip->tracks)
            _snapshot.push_back(Current(track));
}

// Seconds until the first exit of the current state whose conditions hold, and the state time to land on there.
float Animator::TimeToExit(int& exit, float& landing) const {
    float best = std::numeric_limits<float>::infinity();
    const float speed = StateSpeed(_current.state);
    // A state that stands still reaches no exit, and infinity leaves the caller's step whole.
    if (speed <= 0) return best;
    const float length = Length(_current.state);
    const float normalized = _current.time / length;
    const AnimationClip* clip = _controller->ClipOf(_current.state);
    const bool loops = clip && clip->loop;
    const auto& transitions = _controller->transitions;
    for (size_t i = 0; i < transitions.size(); ++i) {
        const AnimatorTransition& t = transitions[i];
        if (t.from != _current.state || t.exitTime < 0 || !ConditionsHold(t)) continue;
        float point = t.exitTime;
        // Picks the next pass of the exit, strictly ahead. For an exit at 0.75, normalized 1.9
        // gives floor(1.15) + 1 + 0.75 = 2.75, and standing on 2.75 gives 3.75, so the same pass
        // is not found twice. Other exits already behind are left to TakeTransition.
        if (loops && t.exitTime < 1)
            point = std::floor(normalized - t.exitTime) + 1 + t.exitTime;
        else if (normalized >= point)
            continue;
        // From 1.9 to 2.75 in a 2 second clip at speed 2 takes 0.85 * 2 / 2 = 0.85 seconds.
        const float seconds = (point - normalized) * length / speed;
        // On a tie the transition written first wins.
        if (seconds < best) {
            best = seconds;
            exit = static_cast<int>(i);
            landing = point * length;
        }
    }
    return best;
}

// Plays a state on by a step (or to exactly `landing`, in state time), gathering the events it passes.
void Animator::Move(Playing& playing, float step, float landing, std::vector<Pending>& events) {
    const float speed = StateSpeed(playing.state);
    const float start = playing.time;
    // Landing sets the time exactly on the exit, so rounding cannot leave it just short, where the
    // same exit would be found again.
    const float delta = landing >= 0 ? landing - start : step * speed;
    if (!(delta > 0)) return;
    playing.time = landing >= 0 ? landing : start + delta;
    const AnimationClip* clip = _controller->ClipOf(playing.state);
    // The time has already moved on, so exits work in a state without a clip; it just has no
    // events.
    if (!clip) return;
    const float length = clip->length;
    // Notes each event with its delay in seconds from the start of the step, so that events of two
    // fading states can be sorted together. At speed 2, with 0.5 played before a wrap, an event at
    // 0.3 comes after (0.5 + 0.3) / 2 = 0.4 seconds.
    auto gather = [&](float from, float to, bool inclusive, float before) {
        clip->ForEachEvent(from, to, inclusive, [&](const AnimationEvent& event) {
            events.push_back({(before + event.time - from) / speed, &event});
        });
    };
    if (!clip->loop) {
        const float to = std::min(playing.time, length);
        // Once the end is reached nothing more is gathered. atStart lets in an event lying exactly
        // where play begins, which the range otherwise leaves out.
        if (playing.local < length || playing.atStart) gather(playing.local, to, playing.atStart, 0);
        playing.local = to;
        playing.atStart = false;
        return;
    }
    float left = delta;
    float played = 0;
    for (int wraps = 0; left > 0 && wraps < MaxWraps; ++wraps) {
        // The wrap waits until there is more time to play, so a step that ends exactly on the
        // clip's end shows its last pose. In a 1 second clip, 0.5 played from 0.8 covers 0.8 to 1,
        // then 0 to 0.3.
        if (playing.local >= length) {
            playing.local = 0;
            playing.atStart = true;
        }
        const bool reachesEnd = left >= length - playing.local;
        const float span = reachesEnd ? length - playing.local : left;
        // Uses the length itself rather than a sum, so rounding cannot miss an event at the very
        // end.
        const float to = reachesEnd ? length : playing.local + span;
        gather(playing.local, to, playing.atStart, played);
        playing.atStart = false;
        playing.local = to;
        played += span;
        left -= span;
    }
}

// False when a handler destroyed the animator, called Play or changed the controller.
bool Animator::Deliver(std::vector<Pending>& events, uint32_t plays) {
    if (events.empty()) return true;
    // Handlers may replace the controller; the events being delivered point into this one.
    auto keep = _controller;
    // The sort is stable, so events at the same moment keep the order they were gathered in, the
    // current state's before the incoming one's.
    std::stable_sort(events.begin(), events.end(), [](const Pending& a, const Pending& b) { return a.at < b.at; });
    Ref<Animator> self(this);
    Ref<Node> node(GetNode());
    for (const Pending& pending : events) {
        const AnimationEvent& event = *pending.event;
        // Collected afresh for each event and before calling anyone, since a handler may add or
        // remove components while the list would be walked.
        std::vector<Ref<Component>> receivers;
        for (const auto& component : node->Components())
            if (dynamic_cast<AnimationEventReceiver*>(component.get())) receivers.emplace_back(component.get());
        for (const Ref<Component>& receiver : receivers) {
            // An earlier receiver of the same event may have destroyed or disabled this one.
            if (!receiver || !receiver->IsActiveAndEnabled()) continue;
            dynamic_cast<AnimationEventReceiver*>(receiver.Get())->OnAnimationEvent(event);
            if (!self || _plays != plays) return false;
        }
        Events.Notify(event);
        if (!self || _plays != plays) return false;
    }
    return true;
}

// ---- Posing ------------------------------------------------------------------------------------------------------

void Animator::ApplyPose() {
    if (!_controller) return;
    const AnimationClip* from = _controller->ClipOf(_current.state);
    const AnimationClip* to = _inTransition ? _controller->ClipOf(_next.state) : nullptr;
    // Taken outside a fade, and also while fading to a state without a clip: the leaving clip then
    // plays at full strength until the fade ends.
    if (!to) {
        if (from)
            for (const AnimationTrack& track : from->tracks) {
                glm::vec4 value = track.Sample(_current.local);
                Drive(track, value, value, 1);
            }
        return;
    }
    const float weight = _fadeDuration > 0 ? std::clamp(_fade / _fadeDuration, 0.0f, 1.0f) : 1.0f;
    for (size_t i = 0; i < to->tracks.size(); ++i) {
        const AnimationTrack& track = to->tracks[i];
        const AnimationTrack* leaving = from ? from->FindTrack(track.path, track.property) : nullptr;
        // The leaving clip is sampled as it plays on, so the blend follows its motion. At 0.1 of a
        // 0.4 second fade the weight is 0.25, and a part going from 0 to 2 stands at 0.5.
        glm::vec4 start = leaving                ? leaving->Sample(_current.local)
                          : i < _snapshot.size() ? _snapshot[i]
                                                 : glm::vec4(0);
        Drive(track, start, track.Sample(_next.local), weight);
    }
    if (!from) return;
    // Parts that only the leaving clip moves are not blended; after the fade they stay as last
    // set.
    for (const AnimationTrack& track : from->tracks) {
        if (to->FindTrack(track.path, track.property)) continue;
        glm::vec4 value = track.Sample(_current.local);
        Drive(track, value, value, 1);
    }
}

Node* Animator::Resolve(const AnimationTrack& track) {
    if (track.path.empty()) return &GetNode();
    // A clip made without part numbers has no slot to keep its node in, so the path is searched
    // each time.
    if (track.part < 0) return GetNode().Find(track.path);
    const auto part = static_cast<size_t>(track.part);
    if (part >= _parts.size()) _parts.resize(part + 1);
    Part& known = _parts[part];
    const uint64_t shape = GetNode().ShapeVersion();
    // While the shape version is unchanged, the node found before is returned with no further
    // check.
    if (known.below && known.shape == shape) return known.below;
    // The shape changed but the node is still below the animator, so it is kept without a search
    // by path, even if it now hangs elsewhere below.
    if (known.node && known.node->IsChildOf(&GetNode())) {
        known.shape = shape;
        return known.below = known.node.Get();
    }
    Node* node = GetNode().Find(track.path);
    // A path may climb out with "..": such a part is looked for again each time, as it is not kept below.
    const bool below = node && node->IsChildOf(&GetNode());
    known = {Ref<Node>(node), below ? node : nullptr, shape};
    return node;
}

// Weight 0 gives from and 1 gives to; callers with nothing to blend pass the same value twice with
// weight 1.
void Animator::Drive(const AnimationTrack& track, const glm::vec4& from, const glm::vec4& to, float weight) {
    Node* node = Resolve(track);
    if (!node) return;
    switch (track.property) {
    case ClipProperty::Position:
        node->SetLocalPosition(glm::mix(glm::vec3(from), glm::vec3(to), weight));
        break;
    case ClipProperty::Scale:
        node->SetLocalScale(glm::mix(glm::vec3(from), glm::vec3(to), weight));
        break;
    case ClipProperty::Rotation: {
        glm::quat target = Turn(track, glm::vec3(to));
        // Blended as quaternions, not angle by angle, so the part turns the short way round. Only
        // the target goes through the cache in Turn.
        if (weight < 1) target = glm::slerp(glm::quat(glm::radians(glm::vec3(from))), target, weight);
        node->SetLocalRotation(target);
        break;
    }
    case ClipProperty::Active:
        // Activity cannot blend, so it switches halfway: weight 0.4 still uses from, 0.5 uses to.
        node->SetActive((weight < 0.5f ? from.x : to.x) >= 0.5f);
        break;
    case ClipProperty::Color:
        if (auto* tintable = node->GetComponent<Tintable>()) tintable->SetTintColor(glm::mix(from, to, weight));
        break;
    }
}

// Compared bit for bit, as the pose is.
glm::quat Animator::Turn(const AnimationTrack& track, const glm::vec3& degrees) {
    // Drive calls Resolve first, which makes the slot for a numbered part; a track without a
    // number is converted each time.
    if (track.part < 0 || static_cast<size_t>(track.part) >= _parts.size()) return glm::quat(glm::radians(degrees));
    Part& part = _parts[static_cast<size_t>(track.part)];
    // Comparing bits tells 0 from -0 and lets a NaN match itself, so the kept turn is reused only
    // for identical input.
    const auto bits = [](const glm::vec3& v) { return std::bit_cast<std::array<uint32_t, 3>>(v); };
    if (part.turned && bits(part.degrees) == bits(degrees)) return part.turn;
    part.degrees = degrees;
    part.turn = glm::quat(glm::radians(degrees));
    part.turned = true;
    return part.turn;
}

glm::vec4 Animator::Current(const AnimationTrack& track) {
    Node* node = Resolve(track);
    // With no node to read, the track's own value at time 0 stands in.
    if (!node) return track.Sample(0);
    switch (track.property) {
    case ClipProperty::Position:
        return glm::vec4(node->LocalPosition(), 0);
    case ClipProperty::Scale:
        return glm::vec4(node->LocalScale(), 0);
    case ClipProperty::Rotation:
        // Kept as Euler angles like the track's keys, because Drive converts the starting value
        // from degrees.
        return glm::vec4(node->LocalEuler(), 0);
    case ClipProperty::Active:
        return glm::vec4(node->ActiveSelf() ? 1.0f : 0.0f);
    case ClipProperty::Color: {
        auto* tintable = node->GetComponent<Tintable>();
        return tintable ? tintable->TintColor() : track.Sample(0);
    }
    }
    return glm::vec4(0);
}
