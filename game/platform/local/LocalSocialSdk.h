#pragma once
// The social-network service that runs on the device alone: it reports itself initialised before its completion
// handler runs, in a later frame, and counts the app activations it is told of.
#include "framework/core/Lifetime.h"
#include "game/platform/analytics/ISocialSdk.h"
#include "game/platform/local/PendingAnswers.h"

class LocalSocialSdk : public ISocialSdk, public Quillon::Single<LocalSocialSdk> {
public:
    int Activations() const { return _activations; }

    bool IsInitialized() const override { return _initialized; }
    void Init(std::function<void()> onInitComplete) override {
        _answers.Post([this, done = std::move(onInitComplete)] {
            _initialized = true;
            if (done) done();
        });
    }
    void ActivateApp() override { ++_activations; }

private:
    friend class Quillon::Single<LocalSocialSdk>;
    LocalSocialSdk() = default;

    bool _initialized = false;
    int _activations = 0;
    PendingAnswers _answers;
};
