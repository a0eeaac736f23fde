#pragma once
// The base of every screen and popup of the game. A screen opens with Show (a ShowType and a layer), closes with its
// tween players of AnimationId played backwards behind a transparent blocker, then one step back in its layer's
// history, and closes itself on the UI event "Close" that names it. A direct child "SafeArea" gets the outside frame.
//
// Every screen class follows one pattern, written once in GameScreen<>:
//
//     class Popup_ShopController : public Quillon::UI::Controller {};
//     // Opens "UI/Popup_Shop/Popup_Shop".
//     class Popup_ShopView : public GameScreen<Popup_ShopView, Popup_ShopController> {
//     public:
//         void InitUI() override;
//         bool OnEvent(...) override;       // its own names first, then returns BaseView::OnEvent's answer
//     };
//     BOOST_DESCRIBE_STRUCT(Popup_ShopView, (BaseView), ())
//     REGISTER_COMPONENT(Popup_ShopView)    // in the .cpp
//
//     Popup_ShopView::Show(ShowType::Push, ViewLayerType::Topmost, {std::string("gems")});
//     Popup_ShopView::Close(ViewLayerType::Topmost);
#include "engine/animation/TweenPlayer.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/ui/Controller.h"
#include "framework/ui/View.h"
#include "framework/ui/ViewManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using Quillon::UI::EventParams;
using Quillon::UI::UIEventType;
using Quillon::UI::ViewLayerType;
using Quillon::UI::ViewParams;

// Change replaces the layer's top screen; Push stacks over it.
enum class ShowType { Change = 0, Push = 1, Count = 2 };
BOOST_DESCRIBE_ENUM(ShowType, Change, Push, Count)

class BaseView : public Quillon::UI::View {
public:
    static inline const std::string OutsideFrame = "Prefabs/UI/Common/OutSide";

    // The tween players that open the screen (AutoPlay) and, played backwards, close it.
    std::string AnimationId = "Show";

    // Opens the screen at the path; a missing asset opens nothing.
    static void Show(const std::string& path, ShowType showType, ViewLayerType layer, ViewParams parameters = {});

    // Plays the tweens backwards, then steps the screen out: one step back in its layer's history when it is on top,
    // or, when a newer screen covers it, away with its own record. The callback runs after that. A second Close while
    // one is under way does nothing.
    virtual void Close(std::function<void()> callBack, bool playAnimOut);
    bool IsClosing() const { return _closing; }
    // Redraws the screen from its data.
    virtual void RefreshView() {}

    void InitUI() override;
    // True, closing it, only for "Close" whose first parameter is this screen's name.
    bool OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override;

    // When the opening tweens end, in seconds from the opening.
    float GetAnimInEndTime() const;
    const std::vector<Ref<TweenPlayer>>& Animations() const { return _animations; }

private:
    void CollectAnimations();
    float PlayAnimationsBackwards();
    void AddLockView();
    void FinishClose(std::function<void()> callBack);
    void StepOut();

    std::vector<Ref<TweenPlayer>> _animations;
    Ref<Node> _lockView;
    bool _closing = false;
};
BOOST_DESCRIBE_STRUCT(BaseView, (Quillon::UI::View), (AnimationId))

// The static face of one screen class: its asset path, made from the registered class name without its final
// "View", and Show, Close, Remove and Refresh of the first screen of exactly this class on a layer.
template <class Self, class ControllerT = Quillon::UI::Controller>
class GameScreen : public BaseView {
public:
    GameScreen() {
        auto controller = std::make_unique<ControllerT>();
        _screenController = controller.get();
        SetController(std::move(controller));
    }

    // "UI/<Name>/<Name>".
    static std::string PrefabPath() {
        static const std::string path = [] {
            const ComponentType* type = ComponentRegistry::Instance().Find(typeid(Self));
            std::string name = type ? type->name : std::string();
            if (name.ends_with("View")) name.resize(name.size() - 4);
            return "UI/" + name + "/" + name;
        }();
        return path;
    }
    static void Show(ShowType showType, ViewLayerType layer, ViewParams parameters = {}) {
        BaseView::Show(PrefabPath(), showType, layer, std::move(parameters));
    }
    // The first screen of exactly this class on the layer; null when none.
    static Self* Find(ViewLayerType layer) {
        auto* manager = Quillon::UI::ViewManager::Instance();
        return manager ? manager->GetView<Self>(layer) : nullptr;
    }
    // Destroyed at once: no animation, no record.
    static void Remove(ViewLayerType layer) {
        if (Self* view = Find(layer)) Quillon::UI::ViewManager::Instance()->RemoveView(*view, layer);
    }
    static void Close(ViewLayerType layer, std::function<void()> callBack = {}) {
        if (Self* view = Find(layer)) view->Close(std::move(callBack), true);
    }
    static void Refresh(ViewLayerType layer) {
        if (Self* view = Find(layer)) view->RefreshView();
    }
    using BaseView::Close;

    ControllerT& GetScreenController() const { return *_screenController; }

private:
    ControllerT* _screenController = nullptr;
};
