#pragma once
// Keyframed clips of rigid parts: tracks of position, rotation (Euler degrees), scale, activity and colour for nodes
// below the animator, addressed by path, and events at given times.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

enum class ClipProperty { Position, Rotation, Scale, Active, Color };
BOOST_DESCRIBE_ENUM(ClipProperty, Position, Rotation, Scale, Active, Color)

// Smooth eases in and out of every key, so that a part rests for a moment at each.
enum class Interpolation { Linear, Smooth, Step };
BOOST_DESCRIBE_ENUM(Interpolation, Linear, Smooth, Step)

struct Keyframe {
    float time = 0;
    glm::vec4 value{0};
};

// Reads "0: 0 1 0; 0.5: 0 0.6 0; 1: 0 1 0": a time, a colon and `width` numbers per key (a colour "#RRGGBB" also
// reads where the width is 4). Times must not fall. False, with `error` set, at the first key that does not read.
bool ParseKeyframes(std::string_view text, int width, std::vector<Keyframe>& out, std::string& error);
// Holds the first and last values beyond the ends; zero when there are no keys.
glm::vec4 SampleKeyframes(const std::vector<Keyframe>& keys, float time, Interpolation interpolation);

struct AnimationTrack {
    // "" is the animator's own node, "Press/Screw" a node below it.
    std::string path;
    ClipProperty property = ClipProperty::Position;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<Keyframe> keys;
    // The place of `path` among the controller's parts, given on reading; -1 on a clip made otherwise.
    int part = -1;

    glm::vec4 Sample(float time) const { return SampleKeyframes(keys, time, interpolation); }
};

// What a clip asks of the components on the animator's node at a moment: "Take", "Drop" and the like.
struct AnimationEvent {
    std::string name;
    std::string text;
    int integer = 0;
    // Seconds into the clip.
    float time = 0;
    std::string clip;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    // In time order.
    std::vector<AnimationEvent> events;

    // Calls fn(event) for each event after `from` up to `to` (from `from` on when `inclusive`), in time order.
    template <class F>
    void ForEachEvent(float from, float to, bool inclusive, F&& fn) const {
        for (const AnimationEvent& event : events) {
            if (event.time > to) break;
            if (event.time > from || (inclusive && event.time >= from)) fn(event);
        }
    }
    const AnimationTrack* FindTrack(std::string_view path, ClipProperty property) const;
};
