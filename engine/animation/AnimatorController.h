#pragma once
// The state machine an Animator plays, with its clips, read from assets/<path>.xml:
//
//     <Controller default="Idle">
//       <Parameter name="Work" type="Trigger"/>
//       <Parameter name="Level" type="Int" value="1"/>
//       <State name="Idle"/>                                     the clip of the same name, if any
//       <State name="Press" clip="Press" speed="1.5"/>
//       <Transition from="Idle" to="Press" when="Work" duration="0.1"/>
//       <Transition from="Press" to="Idle" duration="0.1"/>     no condition: at the end of the clip
//       <Transition from="Any" to="Broken" when="Level == 0"/>
//       <Clip name="Press" length="1" loop="false" interpolation="Smooth">
//         <Track path="Screw" property="Position" keys="0: 0 1 0; 0.5: 0 0.6 0; 1: 0 1 0"/>
//         <Track path="Screw" property="Rotation" keys="0: 0 0 0; 1: 0 720 0" interpolation="Linear"/>
//         <Track path="Lamp" property="Active" keys="0: 0; 0.5: 1"/>
//         <Event time="0.5" name="Take" int="1"/>
//       </Clip>
//     </Controller>
//
// A condition list joins its conditions with ";": a trigger's name, or an integer compared with ==, !=, >, >=, &lt;
// or &lt;= (XML wants "<" written as "&lt;"). "exit" is the normalised time from which a transition may be taken; one
// without a condition waits for the end of the clip (exit 1). A transition from Any may not restart the state it
// would leave unless it says self="true". Names of properties, types and interpolations read in any case.
#include "engine/animation/AnimationClip.h"
#include "engine/scene/AssetCache.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class ParameterType { Trigger, Int };
BOOST_DESCRIBE_ENUM(ParameterType, Trigger, Int)

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    int value = 0;
};

enum class ConditionTest { Trigger, Equal, NotEqual, Greater, GreaterOrEqual, Less, LessOrEqual };

struct TransitionCondition {
    int parameter = 0;
    ConditionTest test = ConditionTest::Trigger;
    int value = 0;

    bool Holds(int parameterValue) const;
};

struct AnimatorTransition {
    // -1: from any state.
    int from = -1;
    int to = 0;
    // Seconds of cross-fade.
    float duration = 0;
    // Normalised time of the source from which the transition may be taken; below 0 when any time will do.
    float exitTime = -1;
    bool toSelf = false;
    std::vector<TransitionCondition> conditions;
};

struct AnimatorState {
    std::string name;
    // -1: no clip; the state lasts a second and moves nothing.
    int clip = -1;
    float speed = 1;
};

class AnimatorController {
public:
    std::string source;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<AnimationClip> clips;
    // The paths its tracks move, each once; a track's `part` indexes them.
    std::vector<std::string> parts;
    int defaultState = 0;

    // -1 when there is none of that name.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    int FindClip(std::string_view name) const;
    const AnimationClip* ClipOf(int state) const;

    // Reads a controller from XML text. Each error, "source:line: what", is added to `errors` on a line of its own;
    // whatever did read is kept. Null only when the text is not XML or has no states.
    static std::shared_ptr<AnimatorController> Parse(std::string_view text, std::string_view source,
                                                     std::string* errors = nullptr);
    // From the asset folder ("Animations/Crusher"), read once; errors are logged. Null when missing or unreadable.
    static std::shared_ptr<const AnimatorController> Load(std::string_view path);
};

template <>
struct AssetLoader<AnimatorController> {
    static std::shared_ptr<AnimatorController> Load(std::string_view path);
};
