#pragma once
// Subjects, commands and observable values. Notifying is synchronous and in subscription order. A handler may
// subscribe, release (itself or others) and notify again while it runs: handlers added during a notification first
// hear the next one, and a handler released during a notification is not called after its release.
#include "engine/base/Object.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Holds one subscription (or timer, tween, routine) alive. Releases it on destruction unless it was handed to an owner.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<Disposable> item) : _item(std::move(item)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Release();
            _item = std::move(other._item);
        }
        return *this;
    }
    ~Subscription() { Release(); }

    void Release() {
        if (auto item = std::move(_item)) item->Dispose();
    }
    bool IsActive() const { return _item && !_item->IsDisposed(); }

    // Hands the subscription to an owner, which releases it when destroyed.
    void AddTo(Object& owner) {
        if (_item) owner.Own(std::move(_item));
    }
    // Also ends when the owner is destroyed, while this token keeps the right to release it (a replaceable timer).
    Subscription& Bind(Object& owner) {
        if (_item) owner.Own(_item);
        return *this;
    }
    // Lets the subscription live as long as its source.
    void Forget() { _item.reset(); }
    const std::shared_ptr<Disposable>& Handle() const { return _item; }

private:
    std::shared_ptr<Disposable> _item;
};

namespace signal_detail {
template <class... A>
struct Slot final : Disposable {
    std::function<void(A...)> handler;
    bool disposed = false;
    void Dispose() override {
        disposed = true;
        handler = nullptr;
    }
    bool IsDisposed() const override { return disposed; }
};
} // namespace signal_detail

template <class... A>
class Subject {
public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    ~Subject() {
        for (auto& slot : _slots)
            slot->Dispose();
    }

    [[nodiscard]] Subscription Subscribe(std::function<void(A...)> handler) {
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        Compact();
        _slots.push_back(slot);
        return Subscription(slot);
    }
    // A subscription that ends with its owner.
    void Subscribe(Object& owner, std::function<void(A...)> handler) { Subscribe(std::move(handler)).AddTo(owner); }

    void Notify(const A&... args) {
        auto snapshot = _slots;
        for (auto& slot : snapshot) {
            if (slot->disposed) continue;
            auto handler = slot->handler; // the handler may release itself while it runs
            handler(args...);
        }
    }
    bool HasSubscribers() const {
        for (auto& slot : _slots)
            if (!slot->disposed) return true;
        return false;
    }
    void Clear() {
        for (auto& slot : _slots)
            slot->Dispose();
        _slots.clear();
    }

private:
    using Slot = signal_detail::Slot<A...>;
    void Compact() {
        std::erase_if(_slots, [](const auto& slot) { return slot->disposed; });
    }
    std::vector<std::shared_ptr<Slot>> _slots;
};

// A subject that is executed rather than notified; it keeps no value and replays nothing.
template <class... A>
class Command : public Subject<A...> {
public:
    void Execute(const A&... args) { this->Notify(args...); }
};

// An observable value: a subscriber hears the current value at once, then every change.
template <class T>
class Reactive {
public:
    Reactive() = default;
    explicit Reactive(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    operator const T&() const { return _value; }

    // Notifies only when the value differs.
    void Set(T value) {
        if (_value == value) return;
        _value = std::move(value);
        _changed.Notify(_value);
    }
    // Notifies whatever the value.
    void SetAndNotify(T value) {
        _value = std::move(value);
        _changed.Notify(_value);
    }

    [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> handler) {
        auto copy = handler;
        auto subscription = _changed.Subscribe(std::move(handler));
        copy(_value);
        return subscription;
    }
    void Subscribe(Object& owner, std::function<void(const T&)> handler) { Subscribe(std::move(handler)).AddTo(owner); }
    // Changes only, without the current value.
    [[nodiscard]] Subscription SubscribeChanges(std::function<void(const T&)> handler) {
        return _changed.Subscribe(std::move(handler));
    }

private:
    T _value{};
    Subject<T> _changed;
};
