#pragma once
// The game's event bus between services, world objects and screens: handlers keyed by the event type named at the
// post, run at once and in registration order. One bus serves the whole run (Map::Events()).
//
//     Map::Events().AddEventHandler(EVENT_HANDLER(*this, OnMapEvent));      // void OnMapEvent(const MapEvent&)
//     Map::Events().HandleEvent(MapEvent(MapEvent::MapEventType::BuildMachine, id));
//     Map::Events().RemoveEventHandler(EVENT_HANDLER(*this, OnMapEvent));
//
// A post runs the handlers registered when it began: one added meanwhile first hears the next post, one removed
// meanwhile still hears this one. Handlers may post again, of any type. A handler that throws is logged and the
// others still run. A handler whose scene object was destroyed is not called; the bus drops it with a warning. Other
// objects must remove their handlers themselves; until then a dead one is skipped.
#include "engine/base/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

class IEvent {
public:
    virtual ~IEvent() = default;
    // Called by the bus after each post.
    virtual void Reset() = 0;
};

namespace event_detail {
// A registration, untyped, so that the handlers of every event type share one table. Equal registrations have the
// same target (by identity, a destroyed one included) and the same method.
struct Handler {
    virtual ~Handler() = default;
    virtual bool Equals(const Handler& other) const = 0;
    virtual void Invoke(const void* event) const = 0;

    bool IsAlive() const { return !life || life->alive; }

    std::shared_ptr<Lifeline> life; // none for a free function
    bool sceneObject = false;
    const std::type_info* declaringType = nullptr;
    const char* methodName = "";
};

template <class Method>
struct MemberClass;
template <class R, class M, class... A>
struct MemberClass<R (M::*)(A...)> {
    using type = M;
};
template <class R, class M, class... A>
struct MemberClass<R (M::*)(A...) const> {
    using type = M;
};

template <class E, class C, class Method>
struct MethodHandler final : Handler {
    C* target = nullptr;
    Method method = nullptr;

    bool Equals(const Handler& other) const override {
        auto* same = dynamic_cast<const MethodHandler*>(&other);
        return same && same->target == target && same->life == life && same->method == method;
    }
    void Invoke(const void* event) const override { (target->*method)(*static_cast<const E*>(event)); }
};

template <class E>
struct FunctionHandler final : Handler {
    void (*function)(const E&) = nullptr;

    bool Equals(const Handler& other) const override {
        auto* same = dynamic_cast<const FunctionHandler*>(&other);
        return same && same->function == function;
    }
    void Invoke(const void* event) const override { function(*static_cast<const E*>(event)); }
};
} // namespace event_detail

// What a registration calls for events of type E: a method of an object (an Object, so that the bus can tell when it
// is gone), or a free function. Build the same handler again to remove it.
template <class E>
class EventHandler {
public:
    EventHandler() = default;
    template <class C, class Method>
    requires std::derived_from<C, Object> && std::is_member_function_pointer_v<Method> &&
        std::invocable<Method, C&, const E&>
        EventHandler(C& target, Method method, const char* methodName = "handler") {
        auto handler = std::make_shared<event_detail::MethodHandler<E, C, Method>>();
        handler->target = &target;
        handler->method = method;
        handler->life = target.Life();
        const Object& object = target;
        handler->sceneObject = dynamic_cast<const Node*>(&object) || dynamic_cast<const Component*>(&object);
        handler->declaringType = &typeid(typename event_detail::MemberClass<Method>::type);
        handler->methodName = methodName;
        _handler = std::move(handler);
    }
    EventHandler(void (*function)(const E&), const char* name = "handler") {
        if (!function) return;
        auto handler = std::make_shared<event_detail::FunctionHandler<E>>();
        handler->function = function;
        handler->methodName = name;
        _handler = std::move(handler);
    }

    explicit operator bool() const { return _handler != nullptr; }
    bool operator==(const EventHandler& other) const {
        return _handler == other._handler || (_handler && other._handler && _handler->Equals(*other._handler));
    }

private:
    friend class EventManager;
    std::shared_ptr<const event_detail::Handler> _handler;
};

// A handler of one of target's methods, named for the bus's warnings: EVENT_HANDLER(*this, OnMapEvent).
template <class C, class E, class M>
EventHandler<E> MakeEventHandler(C& target, void (M::*method)(const E&), const char* methodName) {
    return EventHandler<E>(target, method, methodName);
}
template <class C, class E, class M>
EventHandler<E> MakeEventHandler(C& target, void (M::*method)(const E&) const, const char* methodName) {
    return EventHandler<E>(target, method, methodName);
}
#define EVENT_HANDLER(target, Method) MakeEventHandler(target, &std::remove_cvref_t<decltype(target)>::Method, #Method)

class EventManager {
public:
    EventManager() = default;
    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;

    // An empty handler is ignored. A handler added twice runs twice per post.
    template <class T>
    void AddEventHandler(const EventHandler<T>& handler) {
        if (handler) _eventHandlers[typeid(T)].push_back(handler._handler);
    }
    // Removes the first equal registration, if there is one.
    template <class T>
    void RemoveEventHandler(const EventHandler<T>& handler) {
        if (handler) Remove(typeid(T), *handler._handler);
    }

    // Runs the handlers of T, the type as named here (not the event's own type), then resets the event.
    template <class T>
    void HandleEvent(T& eventObject) {
        static_assert(std::is_base_of_v<IEvent, T>);
        Dispatch(typeid(T), typeid(T), &eventObject);
        eventObject.Reset();
    }
    template <class T>
    requires(!std::is_reference_v<T>) void HandleEvent(T&& eventObject) {
        HandleEvent<T>(static_cast<T&>(eventObject));
    }

private:
    using Entry = std::shared_ptr<const event_detail::Handler>;

    void Dispatch(std::type_index type, const std::type_info& eventType, const void* event);
    void Remove(std::type_index type, const event_detail::Handler& handler);

    std::unordered_map<std::type_index, std::vector<Entry>> _eventHandlers;
    // Snapshots of the handler lists, one per level of nested posts, kept for reuse.
    std::vector<std::vector<Entry>> _temporaryArrayPool;
};
