/*
 * InitUI turns the dialog's parameters into label texts and two answers, and OnEvent runs the
 * answer that fits the event name. AnswerAt makes sure each stored answer can be called, and
 * Respond lets its result decide whether the dialog closes.
 */
#include "game/ui/common/Popup_QuestionView.h"

#include "engine/base/Log.h"

REGISTER_COMPONENT(Popup_QuestionView)

namespace {
void SetLabel(const Ref<Text>& label, const std::optional<std::string>& text) {
    // An absent parameter leaves the label with the text it already had.
    if (label && text) label->Value = *text;
}
} // namespace

Popup_QuestionView::Answer Popup_QuestionView::AnswerAt(const ViewParams& parameters, size_t index) {
    Answer closes = [] { return true; };
    if (index >= parameters.size() || !parameters[index].has_value()) return closes;
    // The cast matches the exact type only: a bare lambda put in the parameters is not an Answer,
    // so it is logged and replaced by one that just closes. Wrap it in std::function<bool()>
    // first.
    if (const Answer* answer = std::any_cast<Answer>(&parameters[index])) return *answer ? *answer : closes;
    Log::Error("Question dialog: parameter {} is not a callback answering bool", index);
    return closes;
}

void Popup_QuestionView::Respond(BaseView& dialog, const Answer& answer) {
    // The answer may open or close screens, this one included: it is copied first.
    const Answer run = answer;
    const Ref<BaseView> self(&dialog);
    // The order matters: self is tested after the answer has run, because the answer may have
    // changed the dialog's state.
    if (run && run() && self) self->Close(nullptr, true);
}

void Popup_QuestionView::InitUI() {
    BaseView::InitUI();
    SetLabel(_title, Parameter<std::string>(0));
    SetLabel(_message, Parameter<std::string>(1));
    SetLabel(_yesText, Parameter<std::string>(2));
    SetLabel(_noText, Parameter<std::string>(3));
    _onClickYes = AnswerAt(GetData(), 4);
    _onClickNo = AnswerAt(GetData(), 5);
}

void Popup_QuestionView::StartView() {
    BaseView::StartView();
    if (GetData().empty()) Close(nullptr, false);
}

bool Popup_QuestionView::OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                                 const EventParams& eventParams) {
    if (eventName == "Yes")
        Respond(*this, _onClickYes);
    else if (eventName == "No")
        Respond(*this, _onClickNo);
    return BaseView::OnEvent(sender, eventType, eventName, eventParams);
}
