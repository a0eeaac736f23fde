#pragma once
// A bar whose fill eases towards its target, closing the gap by four times its size per second, and settles once
// within 0.01 of it.
#include "engine/ui/UIImage.h"
#include "framework/ui/ViewPresenter/ViewPresenter.h"

namespace Quillon::UI::ViewPresenter {

class ProgressBar final : public ViewPresenter {
public:
    // A picture drawn by fill amount.
    Ref<UIImage> ImageProgressBar;
    // The fill shown, 0 to 1.
    float SliderValue = 0;

    // Clamped to 0..1; eased to, or shown at once when forced.
    void SetSliderValue(float value, bool forceUpdateValue);
    float Target() const { return _value; }
    bool IsEasing() const { return _progressAnim; }

protected:
    void OnStart() override;
    void Step(float dt) override;

private:
    void Show();
    float _value = 0;
    bool _progressAnim = false;
};
BOOST_DESCRIBE_STRUCT(ProgressBar, (ViewPresenter), (ImageProgressBar, SliderValue))

} // namespace Quillon::UI::ViewPresenter
