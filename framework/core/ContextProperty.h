#pragma once
// The typed handle through which code reaches one property of the user context. Making a handle touches nothing, so
// handles can sit in static storage; the property is made (with the zero of T, or null) on first use and found again
// after the context has been torn down and made afresh. Handles with one key share one property.
//
//     static inline ContextProperty<int64_t> Gem{"Gem"};
//     Gem.Set(Gem.Value() + 5);
//     UserData::MachineData.Value()->Owner.insert_or_assign(id, 1);
//     UserData::MachineData.Raise();                 // a record changed in place
#include "engine/base/Object.h"
#include "engine/base/Signal.h"
#include "framework/core/UserContext.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quillon {

template <class T>
class ContextProperty {
public:
    using Held = HeldOf<T>;

    // Keyed by the table's spelled-out name, as "Quillon.ConfigProperty".
    ContextProperty() requires requires { T::element_type::ContextKey(); } : _key(T::element_type::ContextKey()) {
    }
    explicit ContextProperty(std::string key) : _key(std::move(key)) {}
    ContextProperty(const ContextProperty&) = delete;
    ContextProperty& operator=(const ContextProperty&) = delete;
    ~ContextProperty() { Dispose(); }

    const std::string& Key() const { return _key; }
    // The property, made when the key is new. Null after a type clash, which is logged at every use.
    Property* RawData() {
        if (!_data || _generation != Lifetime::Generation()) {
            _data = UserContext::Instance().GetOrCreate<T>(_key);
            _generation = Lifetime::Generation();
        }
        return _data;
    }

    // The zero of T (or null) when the key clashes.
    Held Value() {
        Property* data = RawData();
        return data ? data->Get<T>() : Held{};
    }
    // Notifies only when the value differs.
    void Set(Held value) {
        if (Property* data = RawData()) data->Set<T>(std::move(value));
    }
    void SetAndRaise(Held value) {
        if (Property* data = RawData()) data->SetAndRaise<T>(std::move(value));
    }
    // Announces a record changed in place; that is also what writes a saved key to the device.
    void Raise() {
        if (Property* data = RawData()) data->Raise();
    }

    // The observer hears the current value at once, then every notification, until the token or Dispose releases it.
    [[nodiscard]] Subscription Subscribe(std::function<void(const Held&)> observer) {
        Property* data = RawData();
        if (!data) return {};
        Subscription subscription =
            data->Subscribe([observer = std::move(observer)](const Property& p) { observer(p.Get<T>()); });
        _subscriptions.push_back(subscription.Handle());
        return subscription;
    }
    void Subscribe(Object& owner, std::function<void(const Held&)> observer) {
        Subscribe(std::move(observer)).AddTo(owner);
    }
    // Releases every subscription made through this handle; the property and its other observers stay.
    void Dispose() {
        for (auto& subscription : std::exchange(_subscriptions, {}))
            subscription->Dispose();
    }

private:
    std::string _key;
    Property* _data = nullptr;
    uint64_t _generation = 0;
    std::vector<std::shared_ptr<Disposable>> _subscriptions;
};

} // namespace Quillon
