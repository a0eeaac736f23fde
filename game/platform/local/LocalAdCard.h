#pragma once
// The stand-in ad on screen: a full-screen poster above every screen that counts down from 3 s and then closes as
// watched, or closes at once as skipped. It takes every touch and the back key while it is up, and raises no pause
// and no focus change.
#include "engine/scene/ComponentRegistry.h"

#include <functional>

class Text;
class UIImage;
class Scene;

class LocalAdCard final : public Component {
public:
    static constexpr float Duration = 3;
    static constexpr const char* TemplatePath = "Prefabs/Ads/LocalAd";

    // Opens the ad over everything. finished(watched) runs once, after the card is gone.
    static Ref<LocalAdCard> Open(bool rewarded, std::function<void(bool watched)> finished);
    // The card on screen, if any.
    static LocalAdCard* Current() { return s_current.Get(); }
    // Keeps the back key from the screens below while a card is up; once per scene, before its first frame.
    static void HoldBackKeyWhileOpen(Scene& scene);

    // Closes it now, without the reward.
    void Skip() { Finish(false); }
    float Remaining() const { return _remaining; }

protected:
    void OnUpdate(float dt) override;

private:
    void Show();
    void Draw();
    void Finish(bool watched);

    static inline Ref<LocalAdCard> s_current;

    bool _rewarded = false;
    float _remaining = Duration;
    std::function<void(bool)> _finished;
    Ref<Text> _count;
    Ref<UIImage> _fill;
    Ref<UIImage> _ring;
};
BOOST_DESCRIBE_STRUCT(LocalAdCard, (Component), ())
