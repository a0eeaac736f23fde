/*
 * Eases the shown fill towards a clamped target. SetSliderValue sets the target, Step moves
 * SliderValue after it, and Show copies the result to the picture if one is assigned.
 */
#include "framework/ui/ViewPresenter/ProgressBar.h"

#include <algorithm>
#include <cmath>

namespace Quillon::UI::ViewPresenter {

static const component_detail::Registrar<ProgressBar> s_register_ProgressBar{"ProgressBar"};

void ProgressBar::OnStart() {
    ViewPresenter::OnStart();
    // A value given before the start, as a screen fills itself in, is kept and eased to.
    if (!_progressAnim) _value = SliderValue;
    Show();
}

void ProgressBar::Show() {
    if (ImageProgressBar) ImageProgressBar->FillAmount = SliderValue;
}

void ProgressBar::SetSliderValue(float value, bool forceUpdateValue) {
    _value = std::clamp(value, 0.0f, 1.0f);
    _progressAnim = true;
    if (!forceUpdateValue) return;
    SliderValue = _value;
    _progressAnim = false;
    Show();
}

void ProgressBar::Step(float dt) {
    ViewPresenter::Step(dt);
    if (_progressAnim) {
        if (std::fabs(_value - SliderValue) < 0.01f) {
            SliderValue = _value;
            _progressAnim = false;
        } else {
            // Moves by a share of the gap, so steps shrink near the target: from 0 towards 1 with
            // dt 0.1 the fill becomes 0.4, then 0.64.
            SliderValue += (_value - SliderValue) * dt * 4;
        }
    }
    // Runs even when settled, so a SliderValue written from outside reaches the picture too.
    Show();
}

} // namespace Quillon::UI::ViewPresenter
