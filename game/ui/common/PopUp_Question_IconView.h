#pragma once
// The shared price-confirm dialog: a title, the amount the player gets, its price, and two buttons, of which "yes"
// cannot be pressed when the player cannot pay. Opened with one parameter, a PopUp_Question_IconViewData; the
// callbacks behave as the question dialog's.
//
//     PopUp_Question_IconView::Show(ShowType::Push, ViewLayerType::Topmost, {PopUp_Question_IconViewData{
//         "Purchase Seeds", "Buy", "No", 500, price, buy, nullptr, gems >= price}});
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/common/BaseView.h"

#include <cstdint>
#include <functional>
#include <string>

struct PopUp_Question_IconViewData {
    std::string title;
    std::string yesText;
    std::string noText;
    int64_t value = 0;
    int64_t price = 0;
    std::function<bool()> _onClickYes;
    std::function<bool()> _onClickNo;
    bool canBuy = false;
};

class PopUp_Question_IconController : public Quillon::UI::Controller {};

class PopUp_Question_IconView : public GameScreen<PopUp_Question_IconView, PopUp_Question_IconController> {
public:
    Ref<Text> _title;
    Ref<Text> _textValue;
    // Carries a FlexibleUIText: its primary colour when affordable, its secondary colour when not.
    Ref<Text> _textPrice;
    Ref<Text> _yesText;
    Ref<Text> _noText;
    Ref<Button> _btn_Yes;

    void InitUI() override;
    // Re-opened from the history it has nothing to ask, and steps back again.
    void StartView() override;
    bool OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override;

private:
    std::function<bool()> _onClickYes;
    std::function<bool()> _onClickNo;
};
BOOST_DESCRIBE_STRUCT(PopUp_Question_IconView, (BaseView),
                      (_title, _textValue, _textPrice, _yesText, _noText, _btn_Yes))
