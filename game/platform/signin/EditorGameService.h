#pragma once
// A fixed sign-in for runs on a developer's machine: it always succeeds, as a test player who is never logged in.
#include "game/platform/signin/IGameServiceProvider.h"

class EditorGameService final : public IGameServiceProvider {
public:
    static constexpr const char* EditorTestId = "00_Editor_99";
    static inline bool editorLoggedIn = false;

    void SignIn(std::function<void(GameServiceSigninResult)> callback) override {
        if (callback) callback(GameServiceSigninResult::Success);
    }
    void SignOut() override {}
    bool IsLoggedIn() const override { return editorLoggedIn; }
    std::string GetUserId() const override { return EditorTestId; }
    std::string GetMyName() const override { return "EditorGameService"; }
};
