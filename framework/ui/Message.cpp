/*
 * A click, or a direct call to OK, Yes or No, closes the view, then tells the handlers, then posts
 * the event. PopView is given a layer rather than this view, so it runs before handlers that may
 * open another view there.
 */
#include "framework/ui/Message.h"

#include "framework/ui/EventManager.h"
#include "framework/ui/ViewManager.h"

namespace Quillon::UI {

static const component_detail::Registrar<Message> s_register_Message{"Message"};
static const component_detail::Registrar<Question> s_register_Question{"Question"};

void Message::OnCreated() {
    // A view without the button gets no subscription.
    if (OkButton) OkButton->OnClick.Subscribe(*this, [this] { OK(); });
}

void Message::OK() {
    const ViewLayerType layer = GetLayerType();
    if (ViewManager* manager = ViewManager::Instance()) manager->PopView(layer);
    if (_onOK.HasSubscribers()) _onOK.Notify();
    EventManager::Instance().PostEvent(this, UIEventType::Message, "OK");
}

void Question::OnCreated() {
    if (YesButton) YesButton->OnClick.Subscribe(*this, [this] { Yes(); });
    if (NoButton) NoButton->OnClick.Subscribe(*this, [this] { No(); });
}

void Question::Answer(Subject<>& handlers, const char* eventName) {
    const ViewLayerType layer = GetLayerType();
    // Without a view manager nothing is closed, but the handlers and the bus still hear the
    // answer.
    if (ViewManager* manager = ViewManager::Instance()) manager->PopView(layer);
    if (handlers.HasSubscribers()) handlers.Notify();
    EventManager::Instance().PostEvent(this, UIEventType::Question, eventName);
}

void Question::Yes() { Answer(_onYes, "Yes"); }
void Question::No() { Answer(_onNo, "No"); }

} // namespace Quillon::UI
