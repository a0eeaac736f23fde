/*
 * Every Bind here follows the same path: fetch the value under the component's key, cast or
 * convert it to the one kind it can show, look up the target on the same node, then write to it.
 * If any step yields nothing, the target keeps what it showed before. Nothing is remembered
 * between calls, so binding the same value again must be harmless.
 */
#include "framework/ui/DataBinding/Binds.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIImage.h"
#include "framework/ui/Animation/IAnimationControl.h"
#include "framework/ui/DataBinding/DataContext.h"
#include "framework/ui/Utilities/Color.h"
#include "framework/ui/Utilities/ImageList.h"
#include "framework/ui/View.h"
#include "framework/ui/ViewPresenter/ProgressBar.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <strings.h>

namespace Quillon::UI {

static const component_detail::Registrar<BindAnimation> s_register_BindAnimation{"BindAnimation"};
static const component_detail::Registrar<BindColor> s_register_BindColor{"BindColor"};
static const component_detail::Registrar<BindImage> s_register_BindImage{"BindImage"};
static const component_detail::Registrar<BindSlider> s_register_BindSlider{"BindSlider"};
static const component_detail::Registrar<BindVisible> s_register_BindVisible{"BindVisible"};
static const component_detail::Registrar<BindProgressBar> s_register_BindProgressBar{"BindProgressBar"};

// The pointer form of any_cast returns null unless the stored type matches exactly, so each
// accepted type needs its own test. An int 2 gives true and a text "TRUE" gives true, while a text
// "1", an unsigned or a char pointer gives no answer.
std::optional<bool> AnyToBool(const std::any& value) {
    if (auto* b = std::any_cast<bool>(&value)) return *b;
    if (auto* i = std::any_cast<int>(&value)) return *i != 0;
    if (auto* l = std::any_cast<int64_t>(&value)) return *l != 0;
    if (auto* f = std::any_cast<float>(&value)) return *f != 0;
    if (auto* d = std::any_cast<double>(&value)) return *d != 0;
    if (auto* s = std::any_cast<std::string>(&value)) {
        if (strcasecmp(s->c_str(), "true") == 0) return true;
        if (strcasecmp(s->c_str(), "false") == 0) return false;
    }
    return std::nullopt;
}

// Reads numbers and fully numeric texts; a bool is not converted. Large integers are rounded to
// the nearest float, so 16777217 comes back as 16777216.
std::optional<float> AnyToFloat(const std::any& value) {
    if (auto* f = std::any_cast<float>(&value)) return *f;
    if (auto* d = std::any_cast<double>(&value)) return static_cast<float>(*d);
    if (auto* i = std::any_cast<int>(&value)) return static_cast<float>(*i);
    if (auto* l = std::any_cast<int64_t>(&value)) return static_cast<float>(*l);
    if (auto* s = std::any_cast<std::string>(&value)) {
        float out = 0;
        auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), out);
        // from_chars reports success once a leading number was read, so the end must be checked
        // too: "0.5" is accepted, but "50%" stops at the percent sign and is refused. A leading
        // space also fails.
        if (ec == std::errc() && end == s->data() + s->size()) return out;
    }
    return std::nullopt;
}

// Points into the context's own storage, not at a copy, so a later write to the same key changes
// what it points at.
const std::any* BindBase::Value(DataContext& context) const { return context.Find(key); }

void BindAnimation::Bind(DataContext& context) {
    const std::any* value = Value(context);
    const std::string* command = value ? std::any_cast<std::string>(value) : nullptr;
    auto* animation = command ? View::FindAnimation(Ref<Node>(&GetNode())) : nullptr;
    if (!animation) return;
    // Playing is tested first because BindAll and repeated writes deliver the same text again; a
    // second "Play" leaves a running animation alone. Commands match by exact case.
    if (*command == "Play" && !animation->IsPlaying())
        animation->Play();
    else if (*command == "Pause" && animation->IsPlaying())
        animation->Pause();
    else if (*command == "Stop" && animation->IsPlaying())
        animation->Stop();
    else if (*command == "Inverse")
        animation->SetInverseMode(true);
    else if (*command == "NoInverse")
        animation->SetInverseMode(false);
    else if (*command == "Reset") {
        // Only a control that also implements the resettable interface reacts; others ignore the
        // command.
        if (auto* reset = dynamic_cast<Animation::IAnimationResettable*>(animation)) reset->ResetAll();
    }
}

void BindColor::Bind(DataContext& context) {
    const std::any* value = Value(context);
    auto* color = value ? std::any_cast<Utilities::Color>(value) : nullptr;
    auto* graphic = Get<Graphic>();
    if (color && graphic) graphic->Color = color->c;
}

void BindImage::Bind(DataContext& context) {
    const std::any* value = Value(context);
    auto* image = value ? std::any_cast<Utilities::ImageData>(value) : nullptr;
    auto* target = Get<UIImage>();
    if (image && target) target->Sprite = image->Sprite;
}

void BindSlider::Bind(DataContext& context) {
    const std::any* value = Value(context);
    // Takes a float exactly: an int or a double leaves the slider where it is, unlike the progress
    // bar, which converts.
    auto* number = value ? std::any_cast<float>(value) : nullptr;
    auto* slider = Get<Slider>();
    if (number && slider) slider->SetValue(*number);
}

void BindVisible::Bind(DataContext& context) {
    const std::any* value = Value(context);
    auto visible = value ? AnyToBool(*value) : std::nullopt;
    // With inverseVisible set, true hides the node and false shows it. No readable answer leaves
    // the active state alone.
    if (visible) GetNode().SetActive(*visible != inverseVisible);
}

void BindProgressBar::Bind(DataContext& context) {
    const std::any* value = Value(context);
    auto fill = value ? AnyToFloat(*value) : std::nullopt;
    auto* bar = Get<ViewPresenter::ProgressBar>();
    // A value of 1.4 fills the bar to 1 and -0.2 empties it to 0.
    if (fill && bar) bar->SetSliderValue(std::clamp(*fill, 0.0f, 1.0f), false);
}

} // namespace Quillon::UI
