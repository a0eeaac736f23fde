/*
 * Carries out the commands for jumps, calls, screens, events and dialogs. Execute returns true
 * when a command is done and false when it must be called again on a later step. Commands that
 * wait keep a state between calls and put the root procedure in coroutine mode, so that waiting
 * costs one step a frame. Their callbacks only record what happened; the next Execute acts on it.
 * Bad arguments end in Fail.
 */
#include "framework/ui/Action/Commands.h"

#include "engine/base/Log.h"
#include "framework/ui/Action/Action.h"
#include "framework/ui/DataBinding/DataBindContext.h"
#include "framework/ui/EventManager.h"
#include "framework/ui/Message.h"
#include "framework/ui/Session.h"
#include "framework/ui/View.h"
#include "framework/ui/ViewManager.h"

#include <algorithm>
#include <cctype>
#include <exception>

namespace Quillon::UI::Action {

namespace {
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}
} // namespace

std::string DialogText(const std::string& msg) {
    if (!Blank(msg)) return msg;
    Session& session = Session::GetInstance();
    if (!session.HaveSession("Message")) return msg;
    const std::any value = session.GetSession("Message");
    // The pointer refers to the local value, so it stays valid until the text is copied. A
    // "Message" that is not a std::string shows as empty text and is overwritten as well.
    const auto* text = std::any_cast<std::string>(&value);
    std::string shown = text ? *text : std::string();
    session.SetSession("Message", std::string());
    return shown;
}

bool CmdGoto::Execute() {
    // No address comes back for an argument that is missing or not a number, and the command
    // fails.
    const std::optional<int32_t> address = IntArg("address");
    if (!address) return Fail();
    proc->Goto(*address);
    return true;
}

void CmdCall::Reset() {
    CmdBase::Reset();
    _call.reset();
}

bool CmdCall::Execute() {
    // The first call creates the block and also takes its first step; later calls continue the
    // same block. Reset drops it, so the next run starts at the address again.
    if (!_call) {
        const std::optional<int32_t> address = IntArg("address");
        if (!address || *address < 0) return Fail();
        _call = Action::GetInstance().CreateProcedure("Call " + std::to_string(*address), proc->GetSharedCodes(),
                                                      *address, rootProc);
    }
    _call->UpdateProcedure();
    if (_call->IsError()) return Fail();
    return _call->IsFinished();
}

bool CmdViewAction::Execute() {
    const std::string* target = Arg("target");
    const std::string* action = Arg("action");
    if (!target || !action) return Fail();
    // Only Push and Change need a view, so Pop, GoBack and GoBackHistory may leave it out.
    const bool opens = *action == "Push" || *action == "Change";
    const std::string* view = opens ? Arg("view") : nullptr;
    if (opens && !view) return Fail();
    ViewManager* manager = ViewManager::Instance();
    if (!manager) return Fail();
    const ViewLayerType layer = IViewUtilities::GetLayerTypeByString(*target);
    try {
        // `view` is set whenever the action opens a screen, as checked above.
        if (*action == "Push") {
            manager->PushView(*view, layer); // NOLINT(clang-analyzer-core.NonNullParamChecker)
        } else if (*action == "Change") {
            manager->ChangeView(*view, layer); // NOLINT(clang-analyzer-core.NonNullParamChecker)
        } else if (*action == "Pop") {
            manager->PopView(layer);
        } else if (*action == "GoBack") {
            if (View* current = manager->GetCurrentView(layer)) current->GoBack();
        } else if (*action == "GoBackHistory") {
            if (View* current = manager->GetCurrentView(layer)) current->GoBackHistory();
        }
    } catch (const std::exception& e) {
        // An exception from a screen change is logged and the script goes on, whereas a missing
        // argument or manager fails the command. An action not listed above does nothing and
        // counts as done.
        Log::Error("{}", e.what());
    }
    return true;
}

bool CmdBindData::Execute() {
    const std::optional<std::string> key = Decoded("bindKey");
    const std::optional<std::string> value = Decoded("value");
    const std::string* valueType = Arg("valueType");
    const std::string* layer = Arg("view");
    if (!key || !value || !valueType || !layer) return Fail();
    ViewManager* manager = ViewManager::Instance();
    View* current = manager ? manager->GetCurrentView(IViewUtilities::GetLayerTypeByString(*layer)) : nullptr;
    // No current screen or an empty argument skips the binding and lets the script continue; only
    // an argument that is absent altogether fails.
    if (!current || key->empty() || value->empty() || valueType->empty()) return true;
    current->GetDataBindContext().Set(*key, ToAny(CastText(*value, ParseValueType(*valueType))));
    return true;
}

bool CmdPostEvent::Execute() {
    const std::optional<std::string> name = Decoded("eventName");
    const std::string* list = Arg("eventParam");
    if (!name || !list) return Fail();
    EventParams params;
    // An empty list means no parameters, not one empty parameter.
    if (!list->empty()) {
        size_t start = 0;
        for (;;) {
            const size_t at = list->find(',', start);
            // Each parameter is decoded after the cut at the commas, so "a$Commab,c" gives "a,b"
            // and "c". For the last one `at` is npos, which as a length takes the rest.
            params.push_back(Action::DecodeString(list->substr(start, at == std::string::npos ? at : at - start)));
            if (at == std::string::npos) break;
            start = at + 1;
        }
    }
    EventManager::Instance().PostEvent(this, UIEventType::ViewGraph, *name, params);
    return true;
}

void CmdWaitEvent::Reset() {
    CmdBase::Reset();
    // Must run before the name and state are cleared, to end a registration left by an unfinished
    // wait.
    StopListening();
    _state = WaitEventState::Init;
    _eventName.clear();
}

void CmdWaitEvent::StopListening() {
    // The flag makes a second call harmless, as when Reset follows a finished wait.
    if (!_registered) return;
    _registered = false;
    EventManager::Instance().UnRegisterEventReceiver(*this);
}

bool CmdWaitEvent::Execute() {
    switch (_state) {
    case WaitEventState::Init: {
        const std::optional<std::string> name = Decoded("eventName");
        if (!name) return Fail();
        _eventName = *name;
        if (!_eventName.empty()) {
            EventManager::Instance().RegisterEventReceiver(*this);
            _registered = true;
        }
        // Set on the root because that is the procedure the frame loop steps. Otherwise the loop
        // would repeat the wait within one frame until StepLimit killed the script.
        rootProc->SetCoroutineMode(true);
        _state = WaitEventState::WaitEvent;
        return false;
    }
    case WaitEventState::WaitEvent:
        // Announces on every step that the script is waiting. The type is WaitEvent, not
        // ViewGraph, so OnEvent cannot take this post for the awaited event.
        EventManager::Instance().PostEvent(this, UIEventType::WaitEvent, _eventName);
        return false;
    case WaitEventState::Finish:
        break;
    }
    rootProc->SetCoroutineMode(false);
    // Unregistering waits for this step instead of happening in OnEvent, so the receivers are not
    // changed while an event is being delivered.
    StopListening();
    return true;
}

bool CmdWaitEvent::OnEvent(IEventSender*, UIEventType eventType, const std::string& eventName, const EventParams&) {
    // Events that arrive before the wait begins are not remembered; the name must match exactly.
    if (_state == WaitEventState::WaitEvent && eventType == UIEventType::ViewGraph && eventName == _eventName)
        _state = WaitEventState::Finish;
    return false;
}

// The object is shared by all QuestionAction lines, so the subscriptions and answer of an earlier
// question must go before the next one starts.
void QuestionAction::Reset() {
    CmdBase::Reset();
    _state = QuestionState::InitQuestion;
    _dialog = nullptr;
    _answer = 0;
    _onYes.Release();
    _onNo.Release();
    _block.reset();
}

bool QuestionAction::Execute() {
    Action& action = Action::GetInstance();
    switch (_state) {
    case QuestionState::InitQuestion: {
        const std::optional<std::string> msg = Decoded("msg");
        const std::optional<std::string> view = Decoded("view");
        // Called for their check alone: a bad line number shows in isError before a dialog opens.
        // The same test covers msg and view, which are dereferenced below without another check.
        IntArg("yes");
        IntArg("no");
        ViewManager* manager = ViewManager::Instance();
        if (isError || !manager) return Fail();
        // A custom view opens on the Topmost layer, the standard one on Top.
        const bool custom = !view->empty();
        Question* dialog = manager->PushQuestion(DialogText(*msg), custom ? ViewLayerType::Topmost : ViewLayerType::Top,
                                                 custom ? *view : "UI/Question/Question");
        if (!dialog) return Fail();
        _dialog = dialog;
        _onYes = dialog->OnYes().Subscribe([this] { _answer = 1; });
        _onNo = dialog->OnNo().Subscribe([this] { _answer = 2; });
        rootProc->SetCoroutineMode(true);
        // Event blocking is lifted while the dialog is open; each way out of WaitResponse must
        // turn it on again.
        action.BlockEvent(false);
        _state = QuestionState::WaitResponse;
        return false;
    }
    case QuestionState::WaitResponse: {
        // The answer is 0 for none, 1 for yes and 2 for no. It is tested before the dialog, since
        // a dialog may already be gone once it has answered.
        if (_answer == 0) {
            // Closed without an answer: nothing will ever come.
            if (!_dialog) {
                action.BlockEvent(true);
                return Fail();
            }
            return false;
        }
        _onYes.Release();
        _onNo.Release();
        action.BlockEvent(true);
        const int32_t line = *IntArg(_answer == 1 ? "yes" : "no");
        if (line < 0) return true;
        rootProc->SetCoroutineMode(false);
        _block = action.CreateProcedure((_answer == 1 ? "QuestionYes " : "QuestionNo ") + std::to_string(line),
                                        proc->GetSharedCodes(), line, rootProc);
        _state = QuestionState::CallProcedure;
        return false;
    }
    case QuestionState::CallProcedure:
        _block->UpdateProcedure();
        // An error inside the chosen block fails the question too, and so reaches the script that
        // asked.
        if (_block->IsError()) return Fail();
        if (!_block->IsFinished()) return false;
        _state = QuestionState::Finished;
        return true;
    case QuestionState::Finished:
        break;
    }
    return true;
}

void MessageAction::Reset() {
    CmdBase::Reset();
    _state = MessageState::InitQuestion;
    _dialog = nullptr;
    _acknowledged = false;
    _onOK.Release();
}

// Follows the same course as a question, but has no block to run, so the acknowledgement alone
// completes it.
bool MessageAction::Execute() {
    switch (_state) {
    case MessageState::InitQuestion: {
        const std::optional<std::string> msg = Decoded("msg");
        const std::optional<std::string> view = Decoded("view");
        ViewManager* manager = ViewManager::Instance();
        if (!msg || !view || !manager) return Fail();
        const bool custom = !view->empty();
        Message* dialog = manager->PushMessage(DialogText(*msg), custom ? ViewLayerType::Topmost : ViewLayerType::Top,
                                               custom ? *view : "UI/Message/Message");
        if (!dialog) return Fail();
        _dialog = dialog;
        _onOK = dialog->OnOK().Subscribe([this] { _acknowledged = true; });
        rootProc->SetCoroutineMode(true);
        Action::GetInstance().BlockEvent(false);
        _state = MessageState::WaitResponse;
        return false;
    }
    case MessageState::WaitResponse:
        // Tested before the dialog, so an acknowledgement still counts when the dialog closed
        // along with it.
        if (!_acknowledged) {
            if (!_dialog) {
                Action::GetInstance().BlockEvent(true);
                return Fail();
            }
            return false;
        }
        _onOK.Release();
        Action::GetInstance().BlockEvent(true);
        _state = MessageState::Finished;
        return true;
    case MessageState::Finished:
        break;
    }
    return true;
}

} // namespace Quillon::UI::Action
