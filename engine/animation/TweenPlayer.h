#pragma once
// A tween written into a template and played by id from code. Screens open by playing their "Show" players and close
// by playing the same ones backwards, from wherever the opening has got to.
//
//     <TweenPlayer Id="Show" Type="Scale" From="0.6" To="1" Duration="0.25" Ease="OutBack"/>
//     <TweenPlayer Id="Show" Type="Fade" From="0" To="1" Duration="0.2"/>
//
//     TweenPlayer::Play(*screen, "Show");
//     TweenPlayer::PlayBackwards(*screen, "Show", [screen] { if (screen) screen->SetActive(false); });
//
// Move drives the local position, or the anchored position when the node has an Anchorable; Fade needs a Fadeable
// and Color a Tintable on the node. An empty From starts from the value the node has when first played, kept for
// every replay; Relative adds To to the start. The punches shake by To and come back to the start.
#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"

#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class TweenType { Move, Scale, Rotate, Fade, Color, PunchPosition, PunchScale };
BOOST_DESCRIBE_ENUM(TweenType, Move, Scale, Rotate, Fade, Color, PunchPosition, PunchScale)

// One to four numbers, or a colour; empty when not given. A single number scales all three axes.
struct TweenValue {
    glm::vec4 value{0};
    int size = 0;
    bool IsSet() const { return size > 0; }
};
bool ParseField(std::string_view text, TweenValue& out, FieldContext& context);

class TweenPlayer : public Component {
public:
    std::string Id;
    TweenType Type = TweenType::Move;
    TweenValue From;
    TweenValue To;
    bool Relative = false;
    float Duration = 0.25f;
    float Delay = 0;
    ::Ease Ease = ::Ease::OutQuad;
    // -1 loops forever.
    int Loops = 1;
    ::LoopType LoopType = ::LoopType::Restart;
    // Plays from the start whenever the node becomes active.
    bool AutoPlay = false;
    bool UnscaledTime = false;
    int Vibrato = 10;
    float Elasticity = 1;

    // Every player of the id on the node and below it, inactive ones too; each returns the number found.
    // Forwards from where each is; from the start (with its delay) when it has ended, is back at its start or never
    // played.
    static int Play(Node& root, std::string_view id);
    static int Restart(Node& root, std::string_view id);
    // Back to the start from where each is, without delay. `done` runs once all are there, at once when none is found
    // or none has moved; never when one is played forwards again first.
    static int PlayBackwards(Node& root, std::string_view id, std::function<void()> done = {});
    static int Complete(Node& root, std::string_view id);
    static int Rewind(Node& root, std::string_view id);
    static bool IsPlaying(const Node& root, std::string_view id);

    void Play();
    void Restart();
    void PlayBackwards(std::function<void()> done = {});
    // To the end at once.
    void Complete();
    // To the start at once, paused.
    void Rewind();
    bool IsPlaying() const;
    // Made on first play; null before.
    const std::shared_ptr<Tween>& Handle() const { return _tween; }

protected:
    void OnEnabled() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    static std::vector<TweenPlayer*> Find(const Node& root, std::string_view id);
    // Runs one operation on every player of the id below root; how many there were.
    static int ForEach(Node& root, std::string_view id, void (TweenPlayer::*operation)());
    bool Ensure();
    glm::vec4 Expand(const TweenValue& value) const;
    glm::vec4 Read() const;
    void Write(const glm::vec4& value);
    void Apply(float progress);
    void Rewound();

    std::shared_ptr<Tween> _tween;
    glm::vec4 _start{0};
    glm::vec4 _end{0};
    std::vector<std::function<void()>> _whenRewound;
    bool _startedOnce = false;
};
BOOST_DESCRIBE_STRUCT(TweenPlayer, (Component),
                      (Id, Type, From, To, Relative, Duration, Delay, Ease, Loops, LoopType, AutoPlay, UnscaledTime,
                       Vibrato, Elasticity))
