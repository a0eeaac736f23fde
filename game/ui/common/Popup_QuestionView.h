#pragma once
// The shared yes/no dialog. Opened with six parameters: the title, the message, the texts of the two buttons (all
// shown as given) and two callbacks (std::function<bool()>, or nothing) run on "Yes" and "No"; a callback that
// answers true closes the dialog, and a missing one simply closes it. "Yes" and "No" still travel on to the screens
// below after the dialog has acted.
//
//     Popup_QuestionView::Show(ShowType::Push, ViewLayerType::Topmost,
//         {std::string("NEW SEASON PASS"), std::string("Start a new season?"), std::string("Ok"),
//          std::string("Cancel"), std::function<bool()>([] { StartSeason(); return true; }), std::any()});
#include "engine/ui/Text.h"
#include "game/ui/common/BaseView.h"

#include <functional>

class Popup_QuestionController : public Quillon::UI::Controller {};

class Popup_QuestionView : public GameScreen<Popup_QuestionView, Popup_QuestionController> {
public:
    using Answer = std::function<bool()>;

    Ref<Text> _title;
    Ref<Text> _message;
    Ref<Text> _yesText;
    Ref<Text> _noText;

    void InitUI() override;
    // Re-opened from the history it has nothing to ask, and steps back again.
    void StartView() override;
    bool OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override;

    // A parameter as a callback: nothing gives one that closes the dialog, another kind is an error.
    static Answer AnswerAt(const ViewParams& parameters, size_t index);
    // Runs the answer and closes the dialog when it says so. Shared with the price dialog.
    static void Respond(BaseView& dialog, const Answer& answer);

private:
    Answer _onClickYes;
    Answer _onClickNo;
};
BOOST_DESCRIBE_STRUCT(Popup_QuestionView, (BaseView), (_title, _message, _yesText, _noText))
