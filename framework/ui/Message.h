#pragma once
// The framework's own message and question views, opened by ViewManager::PushMessage and PushQuestion with their
// text under the binding key "message". Their buttons (OkButton, YesButton, NoButton, set in the asset) close the
// view, tell the handlers and post a Message "OK" or a Question "Yes" or "No" event.
#include "engine/ui/Button.h"
#include "framework/ui/View.h"

namespace Quillon::UI {

using DelegateFunc = std::function<void()>;

class Message : public View {
public:
    Ref<::Button> OkButton;

    Subject<>& OnOK() { return _onOK; }
    void OK();

protected:
    void OnCreated() override;

private:
    Subject<> _onOK;
};
BOOST_DESCRIBE_STRUCT(Message, (View), (OkButton))

class Question : public View {
public:
    Ref<::Button> YesButton;
    Ref<::Button> NoButton;

    Subject<>& OnYes() { return _onYes; }
    Subject<>& OnNo() { return _onNo; }
    void Yes();
    void No();

protected:
    void OnCreated() override;

private:
    void Answer(Subject<>& handlers, const char* eventName);
    Subject<> _onYes;
    Subject<> _onNo;
};
BOOST_DESCRIBE_STRUCT(Question, (View), (YesButton, NoButton))

using IMessage = Message;
using IQuestion = Question;

} // namespace Quillon::UI
