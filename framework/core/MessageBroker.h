#pragma once
// A process-wide hub of typed messages: what is published for a type reaches every receiver of that type at once, in
// the order they started receiving.
//
//     Subscription s = MessageBroker::Receive<EntityChanged>([](const EntityChanged& m) { ... });
//     MessageBroker::Publish(EntityChanged{entity});
#include "engine/base/Signal.h"

#include <functional>

namespace Quillon {

class MessageBroker {
public:
    template <class T>
    static void Publish(const T& message) {
        Channel<T>().Notify(message);
    }
    template <class T>
    [[nodiscard]] static Subscription Receive(std::function<void(const T&)> receiver) {
        return Channel<T>().Subscribe([receiver = std::move(receiver)](T message) { receiver(message); });
    }

private:
    template <class T>
    static Subject<T>& Channel() {
        static Subject<T> channel;
        return channel;
    }
};

} // namespace Quillon
