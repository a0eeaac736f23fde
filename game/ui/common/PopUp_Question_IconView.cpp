/*
 * Fills the price dialog from its single parameter and routes the "Yes" and "No" events to the
 * stored callbacks through the question dialog's Respond. InitUI must run before any event, as it
 * puts a callable answer in both slots.
 */
#include "game/ui/common/PopUp_Question_IconView.h"

#include "engine/base/Log.h"
#include "game/ui/common/FlexibleUI.h"
#include "game/ui/common/Popup_QuestionView.h"

#include <fmt/format.h>

REGISTER_COMPONENT(PopUp_Question_IconView)

namespace {
void SetLabel(const Ref<Text>& label, const std::string& text) {
    if (label) label->Value = text;
}
// Respond does nothing with an empty answer, so a missing callback is replaced by one that returns
// true and thereby closes the dialog.
std::function<bool()> OrClose(std::function<bool()> answer) {
    return answer ? std::move(answer) : [] { return true; };
}
} // namespace

void PopUp_Question_IconView::InitUI() {
    BaseView::InitUI();
    auto data = Parameter<PopUp_Question_IconViewData>(0);
    if (!data) {
        // Re-opened from the history, or a caller's mistake: there is nothing to confirm.
        if (!GetData().empty()) Log::Error("Price dialog: parameter 0 is not a PopUp_Question_IconViewData");
        // The default data has canBuy false and no callbacks, so the yes button is disabled and
        // both answers merely close.
        data = PopUp_Question_IconViewData{};
    }
    SetLabel(_title, data->title);
    SetLabel(_textValue, fmt::format("{}", data->value));
    SetLabel(_textPrice, fmt::format("{}", data->price));
    SetLabel(_yesText, data->yesText);
    SetLabel(_noText, data->noText);
    _onClickYes = OrClose(data->_onClickYes);
    _onClickNo = OrClose(data->_onClickNo);
    if (_btn_Yes) _btn_Yes->Interactable = data->canBuy;
    auto* skin = _textPrice ? _textPrice->Get<FlexibleUIText>() : nullptr;
    // The skin is looked up on the price label's own node; without one the label keeps its colour.
    if (skin) _textPrice->Color = data->canBuy ? skin->PrimaryColor : skin->SecondaryColor;
}

void PopUp_Question_IconView::StartView() {
    BaseView::StartView();
    // InitUI has already filled the dialog with defaults by now, so closing here works on a
    // complete view.
    if (GetData().empty()) Close(nullptr, false);
}

bool PopUp_Question_IconView::OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType,
                                      const std::string& eventName, const EventParams& eventParams) {
    if (eventName == "Yes")
        Popup_QuestionView::Respond(*this, _onClickYes);
    else if (eventName == "No")
        Popup_QuestionView::Respond(*this, _onClickNo);
    return BaseView::OnEvent(sender, eventType, eventName, eventParams);
}
