#pragma once
// A stage of a stream: it hears values of T, turns them into values of U in OnNext, and hands those on with Push to
// whoever subscribed. Errors and the end of the stream pass straight through.
#include "engine/base/Signal.h"

#include <functional>
#include <string>

namespace Quillon {

template <class T, class U>
class AbstractProcessor {
public:
    virtual ~AbstractProcessor() = default;

    // The input side
    virtual void OnNext(const T& value) = 0;
    void OnError(const std::string& error) { _errors.Notify(error); }
    void OnCompleted() { _completed.Notify(); }

    // The output side
    [[nodiscard]] std::vector<Subscription> Subscribe(std::function<void(const U&)> onNext,
                                                      std::function<void(const std::string&)> onError = {},
                                                      std::function<void()> onCompleted = {}) {
        std::vector<Subscription> subscriptions;
        subscriptions.push_back(subject.Subscribe([onNext = std::move(onNext)](U value) { onNext(value); }));
        if (onError)
            subscriptions.push_back(_errors.Subscribe([onError = std::move(onError)](std::string e) { onError(e); }));
        if (onCompleted) subscriptions.push_back(_completed.Subscribe(std::move(onCompleted)));
        return subscriptions;
    }

protected:
    void Push(const U& value) { subject.Notify(value); }

    Subject<U> subject;

private:
    Subject<std::string> _errors;
    Subject<> _completed;
};

} // namespace Quillon
