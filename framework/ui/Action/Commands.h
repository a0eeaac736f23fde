#pragma once
// The commands that steer a script and the screens: jumps and calls, view changes and data binding, dialogs, and
// posting and awaiting UI events. Arguments follow the command word after "|", as name=value pairs separated by ";":
//
//     ViewAction|target=Main;action=Change;view=UI/Screen_Main/Screen_Main
//     QuestionAction|msg=ASK_QUIT;view=;yes=12;no=-1
//     WaitEvent|eventName=Ready
#include "engine/base/Object.h"
#include "engine/base/Signal.h"
#include "framework/ui/Action/ICommand.h"
#include "framework/ui/IEvent.h"

#include <memory>
#include <string>

namespace Quillon::UI {
class Message;
class Question;
} // namespace Quillon::UI

namespace Quillon::UI::Action {

// Goto|address=N: the current procedure continues at line N; an index outside the script is ignored.
class CmdGoto final : public CmdBase {
public:
    bool Execute() override;
};

// Call|address=N: runs the code from line N as a block with its own variables, and is done when the block is.
class CmdCall final : public CmdBase {
public:
    void Reset() override;
    bool Execute() override;

private:
    std::unique_ptr<IProcedure> _call;
};

// ViewAction|target=Layer;action=Push|Change|Pop|GoBack|GoBackHistory;view=path
class CmdViewAction final : public CmdBase {
public:
    bool Execute() override;
};

// BindData|bindKey=key;value=v;valueType=Number|Boolean|String;view=Layer: sets a binding value of the layer's
// current screen.
class CmdBindData final : public CmdBase {
public:
    bool Execute() override;
};

// PostEvent|eventName=name;eventParam=a,b: posts a ViewGraph event.
class CmdPostEvent final : public CmdBase, public IEventSender {
public:
    bool Execute() override;
};

enum class WaitEventState { Init = 0, WaitEvent = 1, Finish = 2 };

// WaitEvent|eventName=name: holds the script, one step a frame, until a ViewGraph event of that name is posted.
class CmdWaitEvent final : public CmdBase, public IEventReceiver, public IEventSender {
public:
    void Reset() override;
    bool Execute() override;
    bool OnEvent(IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override;

private:
    void StopListening();

    WaitEventState _state = WaitEventState::Init;
    std::string _eventName;
    bool _registered = false;
};

enum class QuestionState { InitQuestion = 0, WaitResponse = 1, CallProcedure = 2, Finished = 3 };

// QuestionAction|msg=key;view=path;yes=N;no=M: asks, then runs the block at line N or M (none when negative). With an
// empty msg the session's "Message" is shown and emptied.
class QuestionAction final : public CmdBase {
public:
    void Reset() override;
    bool Execute() override;

private:
    QuestionState _state = QuestionState::InitQuestion;
    Ref<Question> _dialog;
    int _answer = 0;
    Subscription _onYes;
    Subscription _onNo;
    std::unique_ptr<IProcedure> _block;
};

enum class MessageState { InitQuestion = 0, WaitResponse = 1, Finished = 2 };

// MessageAction|msg=key;view=path: shows a message and waits for it to be acknowledged.
class MessageAction final : public CmdBase {
public:
    void Reset() override;
    bool Execute() override;

private:
    MessageState _state = MessageState::InitQuestion;
    Ref<Message> _dialog;
    bool _acknowledged = false;
    Subscription _onOK;
};

// The dialog text: msg, or when it is blank the session's "Message" text, which is then emptied.
std::string DialogText(const std::string& msg);

} // namespace Quillon::UI::Action
