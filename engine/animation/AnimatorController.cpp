/*
 * Turns the XML text of an animator controller into an AnimatorController, and answers lookups by
 * name on the result. Loading goes from the asset cache through the AssetLoader specialisation to
 * Parse, which runs a one-shot Reader over the text. The Reader collects parameters, states and
 * clips first and only then resolves the names between them into indices, so elements may stand in
 * any order in the file. Problems gather in one error string with their line numbers, and reading
 * mostly goes on past them, leaving out or defaulting what did not read.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/FieldCodec.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <initializer_list>

// Tests the parameter's present value v against the condition; `value` is the right-hand side, so
// "Level > 2" holds for v = 3 and not for v = 2. A trigger ignores `value` and holds for anything
// but 0.
bool TransitionCondition::Holds(int v) const {
    switch (test) {
    case ConditionTest::Trigger:
        return v != 0;
    case ConditionTest::Equal:
        return v == value;
    case ConditionTest::NotEqual:
        return v != value;
    case ConditionTest::Greater:
        return v > value;
    case ConditionTest::GreaterOrEqual:
        return v >= value;
    case ConditionTest::Less:
        return v < value;
    case ConditionTest::LessOrEqual:
        return v <= value;
    }
    // Reached only when `test` holds no listed enumerator; such a condition never holds.
    return false;
}

namespace {
// Compares without regard to case. The four-iterator form of std::equal also requires equal
// lengths, so "Int" does not match "Integer".
bool SameText(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // The casts matter: std::tolower is undefined for negative values, which a plain char can
        // hold for bytes outside ASCII.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Matches the text against the enumerators' described names, so an enum read this way needs a
// BOOST_DESCRIBE_ENUM. `out` is written only on a match, and callers rely on that to keep their
// default.
template <class E>
bool ReadEnum(std::string_view text, E& out) {
    bool found = false;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto e) {
        if (!found && SameText(TrimField(text), e.name)) {
            out = e.value;
            found = true;
        }
    });
    return found;
}

// The whole text must be one number: "1.5s" fails because parsing stops before the end.
// std::from_chars ignores the locale, so the decimal sign is a point on every machine, and it
// takes no leading "+".
bool ReadNumber(std::string_view text, float& out) {
    text = TrimField(text);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// Same rule for integers. "1.5" fails here, since parsing stops at the point, and a value too
// large for int fails through `ec`.
bool ReadNumber(std::string_view text, int& out) {
    text = TrimField(text);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// Writes `out` only when the text is recognised, so a caller's default survives a bad value.
bool ReadBool(std::string_view text, bool& out) {
    text = TrimField(text);
    if (SameText(text, "true") || text == "1") return out = true, true;
    if (SameText(text, "false") || text == "0") return out = false, true;
    return false;
}

// How many numbers each keyframe of a track on this property must carry; ParseKeyframes is given
// this count.
int Width(ClipProperty property) {
    switch (property) {
    case ClipProperty::Active:
        return 1;
    case ClipProperty::Color:
        return 4;
    default:
        return 3;
    }
}

// Reads one document into _out. It keeps views of the text and source rather than copies, so both
// must outlive it; Parse uses it as a temporary within a single expression.
class Reader {
public:
    Reader(std::string_view text, std::string_view source, std::string* errors)
        : _text(text), _source(source), _errors(errors) {}

    std::shared_ptr<AnimatorController> Read() {
        pugi::xml_document doc;
        // load_buffer parses a copy of its own, so _text stays as it was and offsets into it can
        // still be turned into line numbers.
        auto result = doc.load_buffer(_text.data(), _text.size());
        if (!result) {
            Fail(static_cast<size_t>(result.offset), result.description());
            return nullptr;
        }
        pugi::xml_node root = doc.document_element();
        if (std::string_view(root.name()) != "Controller") {
            Fail(root, fmt::format("the root is <{}>, not <Controller>", root.name()));
            return nullptr;
        }
        _out = std::make_shared<AnimatorController>();
        _out->source = std::string(_source);
        CheckAttributes(root, {"default"});
        // Transitions are passed over here without an error, because the states and parameters
        // they name may come later in the file.
        for (pugi::xml_node child : root.children()) {
            if (child.type() != pugi::node_element) continue;
            std::string_view name = child.name();
            if (name == "Parameter")
                ReadParameter(child);
            else if (name == "State")
                ReadState(child);
            else if (name == "Clip")
                ReadClip(child);
            else if (name != "Transition")
                Fail(child, fmt::format("<{}> is not part of a controller", name));
        }
        // Needs every state and clip in place: a state may name a clip written below it.
        LinkClips(root);
        for (pugi::xml_node child : root.children("Transition"))
            ReadTransition(child);
        // Comes before ReadDefault so that the default index 0 refers to a real state. It counts
        // the states that were kept, so a file whose states all lack names also ends here.
        if (_out->states.empty()) {
            Fail(root, "the controller has no states");
            return nullptr;
        }
        ReadDefault(root);
        return _out;
    }

private:
    size_t Line(size_t offset) const {
        offset = std::min(offset, _text.size());
        return 1 + static_cast<size_t>(std::count(_text.begin(), _text.begin() + offset, '\n'));
    }
    void Fail(size_t offset, std::string_view what) {
        if (!_errors) return;
        *_errors += fmt::format("{}:{}: {}\n", _source, Line(offset), what);
    }
    void Fail(const pugi::xml_node& at, std::string_view what) {
        Fail(static_cast<size_t>(std::max<ptrdiff_t>(at.offset_debug(), 0)), what);
    }

    // Catches misspelt attributes, which would otherwise be dropped without a word.
    void CheckAttributes(const pugi::xml_node& element, std::initializer_list<std::string_view> known) {
        for (pugi::xml_attribute attribute : element.attributes()) {
            std::string_view name = attribute.name();
            if (std::find(known.begin(), known.end(), name) == known.end())
                Fail(element, fmt::format("<{}> has no attribute \"{}\"", element.name(), name));
        }
    }

    // An absent attribute is no error and leaves `out` alone, so the caller sets the default
    // before the call. ReadFlag and ReadChoice work the same way.
    void ReadFloat(const pugi::xml_node& element, const char* name, float& out) {
        pugi::xml_attribute attribute = element.attribute(name);
        if (attribute && !ReadNumber(attribute.value(), out))
            Fail(element, fmt::format("{}=\"{}\" is not a number", name, attribute.value()));
    }

    void ReadFlag(const pugi::xml_node& element, const char* name, bool& out) {
        pugi::xml_attribute attribute = element.attribute(name);
        if (attribute && !ReadBool(attribute.value(), out))
            Fail(element, fmt::format("{}=\"{}\" is neither true nor false", name, attribute.value()));
    }

    template <class E>
    void ReadChoice(const pugi::xml_node& element, const char* name, E& out) {
        pugi::xml_attribute attribute = element.attribute(name);
        if (attribute && !ReadEnum(attribute.value(), out))
            Fail(element, fmt::format("{}=\"{}\" is not one of the choices", name, attribute.value()));
    }

    // A missing attribute reads as an empty string in pugixml, so a missing and an empty name are
    // reported alike. The caller still gets the empty name and decides whether to drop the
    // element.
    std::string RequireName(const pugi::xml_node& element) {
        std::string name = element.attribute("name").value();
        if (name.empty()) Fail(element, fmt::format("<{}> needs a name", element.name()));
        return name;
    }

    void ReadParameter(const pugi::xml_node& element) {
        CheckAttributes(element, {"name", "type", "value"});
        AnimatorParameter parameter;
        parameter.name = RequireName(element);
        ReadChoice(element, "type", parameter.type);
        pugi::xml_attribute value = element.attribute("value");
        if (value && !ReadNumber(value.value(), parameter.value))
            Fail(element, fmt::format("value=\"{}\" is not an integer", value.value()));
        // Checked only after the other attributes, so that their errors are reported even for an
        // element about to be dropped.
        if (parameter.name.empty()) return;
        // The first parameter of a name wins; a later one is reported and left out, so the indices
        // already given stay as they are.
        if (_out->FindParameter(parameter.name) >= 0) return Fail(element, "a second parameter " + parameter.name);
        _out->parameters.push_back(std::move(parameter));
    }

    // Leaves `clip` at -1 even when the attribute is present; LinkClips fills it in once the clips
    // are known.
    void ReadState(const pugi::xml_node& element) {
        CheckAttributes(element, {"name", "clip", "speed"});
        AnimatorState state;
        state.name = RequireName(element);
        ReadFloat(element, "speed", state.speed);
        if (state.speed < 0) {
            Fail(element, "a state cannot play backwards");
            // The state is kept, standing still, so that transitions naming it still resolve.
            state.speed = 0;
        }
        if (state.name.empty()) return;
        if (_out->FindState(state.name) >= 0) return Fail(element, "a second state " + state.name);
        _out->states.push_back(std::move(state));
    }

    void ReadClip(const pugi::xml_node& element) {
        CheckAttributes(element, {"name", "length", "loop", "interpolation"});
        AnimationClip clip;
        clip.name = RequireName(element);
        ReadFlag(element, "loop", clip.loop);
        Interpolation interpolation = Interpolation::Linear;
        ReadChoice(element, "interpolation", interpolation);
        // Latest key or event time seen so far; ReadTrack and ReadEvent push it up. Keys up to 1
        // and an event at 1.2 give a clip of 1.2 seconds unless it states its own length.
        float last = 0;
        for (pugi::xml_node child : element.children()) {
            if (child.type() != pugi::node_element) continue;
            std::string_view name = child.name();
            if (name == "Track")
                ReadTrack(child, interpolation, clip, last);
            else if (name == "Event")
                ReadEvent(child, clip, last);
            else
                Fail(child, fmt::format("<{}> is not part of a clip", name));
        }
        clip.length = last;
        // A stated length replaces the measured one even when it is shorter.
        ReadFloat(element, "length", clip.length);
        if (clip.length <= 0) {
            Fail(element, "the clip has no length: give it length=\"...\" or keys");
            clip.length = 1;
        }
        // Events must be in time order for playback; the stable sort keeps those at the same time
        // in the order they were written.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        if (clip.name.empty()) return;
        if (_out->FindClip(clip.name) >= 0) return Fail(element, "a second clip " + clip.name);
        _out->clips.push_back(std::move(clip));
    }

    void ReadTrack(const pugi::xml_node& element, Interpolation interpolation, AnimationClip& clip, float& last) {
        CheckAttributes(element, {"path", "property", "keys", "interpolation"});
        AnimationTrack track;
        track.path = element.attribute("path").value();
        track.interpolation = interpolation;
        if (!element.attribute("property")) return Fail(element, "a track needs a property");
        ReadChoice(element, "property", track.property);
        ReadChoice(element, "interpolation", track.interpolation);
        // Comes after both ways of choosing an interpolation so that it overrides them: a part is
        // either active or not, with nothing in between to blend.
        if (track.property == ClipProperty::Active) track.interpolation = Interpolation::Step;
        std::string_view keys = element.attribute("keys").value();
        std::string error;
        bool read = ParseKeyframes(keys, Width(track.property), track.keys, error);
        // A scale may be one number for all three axes.
        std::string uniformError;
        // Tried only after the three-number reading failed. "0: 1; 1: 2" then scales all axes from
        // 1 to 2. If this fails too, the message shown is that of the first attempt, in `error`.
        if (!read && track.property == ClipProperty::Scale && ParseKeyframes(keys, 1, track.keys, uniformError)) {
            for (Keyframe& key : track.keys)
                key.value = glm::vec4(key.value.x, key.value.x, key.value.x, 0);
            read = true;
        }
        if (!read) return Fail(element, error);
        if (track.keys.empty()) return Fail(element, "a track needs keys");
        // Only an accepted track gets this far, so one that was rejected does not lengthen the
        // clip. The last key is taken as the latest.
        last = std::max(last, track.keys.back().time);
        clip.tracks.push_back(std::move(track));
    }

    void ReadEvent(const pugi::xml_node& element, AnimationClip& clip, float& last) {
        CheckAttributes(element, {"time", "name", "text", "int"});
        AnimationEvent event;
        event.name = RequireName(element);
        event.text = element.attribute("text").value();
        event.clip = clip.name;
        if (!element.attribute("time")) Fail(element, "an event needs a time");
        ReadFloat(element, "time", event.time);
        pugi::xml_attribute integer = element.attribute("int");
        if (integer && !ReadNumber(integer.value(), event.integer))
            Fail(element, fmt::format("int=\"{}\" is not an integer", integer.value()));
        last = std::max(last, event.time);
        clip.events.push_back(std::move(event));
    }

    // Walks the State elements again because an AnimatorState has no room for the clip's name,
    // only its index. Elements that were dropped for want of a name find no state and are skipped.
    void LinkClips(const pugi::xml_node& root) {
        for (pugi::xml_node element : root.children("State")) {
            int state = _out->FindState(element.attribute("name").value());
            if (state < 0) continue;
            pugi::xml_attribute clip = element.attribute("clip");
            const char* name = clip ? clip.value() : element.attribute("name").value();
            _out->states[state].clip = _out->FindClip(name);
            // Only a clip asked for by attribute must exist. A state without the attribute tries
            // its own name, and finding nothing is normal: it stays at -1.
            if (clip && _out->states[state].clip < 0) Fail(element, fmt::format("there is no clip {}", name));
        }
        for (AnimationClip& clip : _out->clips) {
            for (AnimationEvent& event : clip.events)
                event.clip = clip.name;
            for (AnimationTrack& track : clip.tracks)
                track.part = PartOf(track.path);
        }
    }

    // Gives each distinct path one index, shared by all clips. Tracks on Screw, Screw and Lamp get
    // 0, 0 and 1, so whatever is kept per part is kept once however many tracks move it.
    int PartOf(const std::string& path) {
        auto& parts = _out->parts;
        auto it = std::find(parts.begin(), parts.end(), path);
        if (it != parts.end()) return static_cast<int>(it - parts.begin());
        parts.push_back(path);
        return static_cast<int>(parts.size() - 1);
    }

    int StateNamed(const pugi::xml_node& element, const char* attribute) {
        std::string_view name = element.attribute(attribute).value();
        int state = _out->FindState(name);
        if (state < 0) Fail(element, fmt::format("{}=\"{}\" names no state", attribute, name));
        return state;
    }

    void ReadTransition(const pugi::xml_node& element) {
        CheckAttributes(element, {"from", "to", "when", "duration", "exit", "self"});
        AnimatorTransition transition;
        std::string_view from = element.attribute("from").value();
        // "Any" is recognised in any case and before states are looked up, so a state of that name
        // cannot be the source of a transition. State names themselves match exactly.
        if (SameText(from, "Any")) {
            transition.from = -1;
        } else if ((transition.from = StateNamed(element, "from")) < 0) {
            // Must leave here: StateNamed returns -1 for an unknown state, and -1 in `from` would
            // otherwise mean any state.
            return;
        }
        if ((transition.to = StateNamed(element, "to")) < 0) return;
        ReadFloat(element, "duration", transition.duration);
        ReadFloat(element, "exit", transition.exitTime);
        ReadFlag(element, "self", transition.toSelf);
        std::string_view when = element.attribute("when").value();
        size_t start = 0;
        // Splits at ";". For "Work; Level == 0", 16 characters long, the first item ends at 4 and
        // the second at 16; start then becomes 17 and the loop ends. Empty items, as after a
        // trailing ";", are skipped.
        while (start <= when.size()) {
            size_t end = std::min(when.find(';', start), when.size());
            std::string_view item = TrimField(when.substr(start, end - start));
            start = end + 1;
            // One bad condition drops the whole transition; kept without it, the transition would
            // be taken more readily than was written.
            if (!item.empty() && !ReadCondition(element, item, transition)) return;
        }
        // An exit of 0 or more counts as a rule of its own and is kept, so only a transition with
        // neither condition nor exit gets the end of the clip, or is refused when it comes from
        // Any.
        if (transition.conditions.empty() && transition.exitTime < 0) {
            if (transition.from < 0) return Fail(element, "a transition from Any needs a condition");
            transition.exitTime = 1;
        }
        _out->transitions.push_back(std::move(transition));
    }

    bool ReadCondition(const pugi::xml_node& element, std::string_view text, AnimatorTransition& transition) {
        // Order matters, since the first symbol found anywhere in the text wins. Were ">" tried
        // before ">=", "Level >= 2" would leave "= 2" as its value, which is no integer; "=" comes
        // last for the same reason.
        static const std::pair<std::string_view, ConditionTest> tests[] = {{">=", ConditionTest::GreaterOrEqual},
                                                                           {"<=", ConditionTest::LessOrEqual},
                                                                           {"!=", ConditionTest::NotEqual},
                                                                           {"==", ConditionTest::Equal},
                                                                           {">", ConditionTest::Greater},
                                                                           {"<", ConditionTest::Less},
                                                                           {"=", ConditionTest::Equal}};
        // With no symbol in the text, `test` stays Trigger and the whole text is the name, so a
        // bare name is read as a trigger.
        TransitionCondition condition;
        std::string_view name = text;
        std::string_view value;
        for (auto& [symbol, test] : tests) {
            size_t at = text.find(symbol);
            if (at == std::string_view::npos) continue;
            name = TrimField(text.substr(0, at));
            value = text.substr(at + symbol.size());
            condition.test = test;
            break;
        }
        condition.parameter = _out->FindParameter(name);
        if (condition.parameter < 0) {
            Fail(element, fmt::format("\"{}\" names no parameter", name));
            return false;
        }
        const bool trigger = _out->parameters[condition.parameter].type == ParameterType::Trigger;
        // True when the two disagree: a trigger with a comparison, or an integer without one.
        if (trigger != (condition.test == ConditionTest::Trigger)) {
            Fail(element, trigger ? fmt::format("the trigger {} is not compared", name)
                                  : fmt::format("the integer {} needs a comparison", name));
            return false;
        }
        if (!trigger && !ReadNumber(value, condition.value)) {
            Fail(element, fmt::format("\"{}\" does not compare with an integer", text));
            return false;
        }
        transition.conditions.push_back(condition);
        return true;
    }

    // A missing or unknown default leaves defaultState at 0, the first state in the file.
    void ReadDefault(const pugi::xml_node& root) {
        pugi::xml_attribute attribute = root.attribute("default");
        if (!attribute) return;
        int state = _out->FindState(attribute.value());
        if (state < 0) return Fail(root, fmt::format("default=\"{}\" names no state", attribute.value()));
        _out->defaultState = state;
    }

    std::string_view _text;
    std::string_view _source;
    std::string* _errors;
    std::shared_ptr<AnimatorController> _out;
};

// Exact, case-sensitive search from the front, returning -1 when nothing matches. It is linear and
// compares strings, so callers do well to keep the index.
template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int>(i);
    return -1;
}
} // namespace

int AnimatorController::FindState(std::string_view name) const { return IndexByName(states, name); }
int AnimatorController::FindParameter(std::string_view name) const { return IndexByName(parameters, name); }
int AnimatorController::FindClip(std::string_view name) const { return IndexByName(clips, name); }

// Accepts any index, including the -1 of an Animator that is in no state yet, and gives null for
// it as for a state without a clip. The pointer leads into `clips`, so it lasts only while the
// controller lives and that vector is not changed.
const AnimationClip* AnimatorController::ClipOf(int state) const {
    if (state < 0 || state >= static_cast<int>(states.size())) return nullptr;
    int clip = states[state].clip;
    return clip >= 0 ? &clips[clip] : nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text, std::string_view source,
                                                              std::string* errors) {
    return Reader(text, source, errors).Read();
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view path) {
    return AssetCache::Load<AnimatorController>(path);
}

// Takes the path without its extension. The ".xml" is added to the source name so that logged
// errors read like "Animations/Crusher.xml:12: ...".
std::shared_ptr<AnimatorController> AssetLoader<AnimatorController>::Load(std::string_view path) {
    auto text = Assets::ReadText(path, {".xml"});
    if (!text) {
        Log::Error("No animator controller at {}", path);
        return nullptr;
    }
    std::string errors;
    auto controller = AnimatorController::Parse(*text, std::string(path) + ".xml", &errors);
    // Errors and a usable controller can come together, so the log does not depend on whether the
    // result is null. Each error ends in a newline, and the last one is cut off before logging.
    if (!errors.empty()) {
        errors.pop_back();
        Log::Error("{}", errors);
    }
    return controller;
}
