/*
 * Gives each UI test its own small world: a temporary directory becomes the asset root, screens A,
 * B and C are written into it, and the UI system is installed in a fresh scene. A test calls
 * StartManager first, then opens screens whose probes write lines into one journal shared by the
 * whole process. The constructor empties that journal and the asset cache so that nothing carries
 * over from the test before. The destructor puts the former asset root back and deletes the
 * directory.
 */
#pragma once
// A view manager over a throw-away asset folder of small screens. ProbeView notes what happens to it and answers the
// events it is told to; FakeAnimation is an animation that plays until told to finish.
#include "engine/base/Assets.h"
#include "engine/base/Input.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISystem.h"
#include "framework/core/Lifetime.h"
#include "framework/ui/Animation/IAnimationControl.h"
#include "framework/ui/Controller.h"
#include "framework/ui/EventManager.h"
#include "framework/ui/View.h"
#include "framework/ui/ViewLayer.h"
#include "framework/ui/ViewManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fixture {

using namespace Quillon::UI;

// What every probe saw, in order, by view name.
inline std::vector<std::string>& Journal() {
    // Built on first use, and the same vector in every source file that includes this header,
    // because the function is inline.
    static std::vector<std::string> journal;
    return journal;
}

class ProbeController : public Controller {
public:
    void InvalidateUI() override { Journal().push_back(GetView()->GetViewName() + ":invalidate"); }
};

class ProbeView : public View {
public:
    // Event names this view answers true to.
    std::vector<std::string> Answers;
    // Closes itself (pops its layer) when it hears this event.
    std::string PopOn;

    // The controller is attached in the constructor, so it is in place before InitUI runs.
    ProbeView() { SetController(std::make_unique<ProbeController>()); }
    void InitUI() override {
        View::InitUI();
        Journal().push_back(GetViewName() + ":init");
    }
    void OnDispose() override {
        // Noted before the base class disposes, the mirror of InitUI, where the base goes first.
        Journal().push_back(GetViewName() + ":dispose");
        View::OnDispose();
    }
    bool OnEvent(IEventSender*, UIEventType, const std::string& name, const EventParams&) override {
        // Written whether or not the name is in Answers, so the journal also shows events that
        // reached the view and got false.
        Journal().push_back(GetViewName() + ":" + name);
        if (name == PopOn) ViewManager::Instance()->PopView(GetLayerType());
        return std::find(Answers.begin(), Answers.end(), name) != Answers.end();
    }
};
BOOST_DESCRIBE_STRUCT(ProbeView, (View), (Answers, PopOn))

class SubProbeView : public ProbeView {};
BOOST_DESCRIBE_STRUCT(SubProbeView, (ProbeView), ())

// Plays until Finish; tells OnFinish once when finished.
class FakeAnimation : public Component, public Animation::IAnimationControl {
public:
    void Play() override {
        _playing = true;
        // The flag is set first, so a listener that asks IsPlaying during the notification gets
        // true.
        NotifyPlay();
    }
    // Stop and Pause clear the flag without notifying; only Finish calls NotifyFinish.
    void Stop() override { _playing = false; }
    void Pause() override { _playing = false; }
    void Resume() override { _playing = true; }
    void SetInverseMode(bool) override {}
    void SetLoopMode(bool) override {}
    bool IsInverseSupport() const override { return false; }
    bool IsPauseSupport() const override { return false; }
    bool IsLoopSupport() const override { return false; }
    void Update() override {}
    // One flag stands behind IsStop, IsPlaying and IsFinish, so an animation that has not been
    // played yet already counts as stopped and finished.
    bool IsStop() const override { return !_playing; }
    bool IsPlaying() const override { return _playing; }
    bool IsFinish() const override { return !_playing; }
    void Finish() {
        _playing = false;
        NotifyFinish();
    }

private:
    bool _playing = false;
};
BOOST_DESCRIBE_STRUCT(FakeAnimation, (Component), ())

// A screen asset of a probe view named `name`, with `inner` inside it.
inline std::string ScreenXml(const std::string& name, const std::string& inner = {},
                             const std::string& type = "ProbeView", const std::string& attributes = {}) {
    // The name is used twice, for the node and for ViewName. The strings are pasted in unescaped,
    // so attributes must be ready XML such as PopOn="close", and inner must be whole elements.
    return "<Node name=\"" + name +
           "\"><Canvas/><RectTransform AnchorMin=\"0 0\" AnchorMax=\"1 1\" SizeDelta=\"0 0\"/><" + type +
           " ViewName=\"" + name + "\" " + attributes + "/>" + inner + "</Node>";
}

struct ViewFixture : ::testing::Test {
    ViewFixture() {
        // The process id separates test programs running at the same time, the counter separates
        // tests within one program.
        static int count = 0;
        root = std::filesystem::temp_directory_path() /
               ("sunpress-views-" + std::to_string(getpid()) + "-" + std::to_string(++count));
        std::filesystem::create_directories(root);
        // Read before SetRoot replaces it; the destructor needs it to restore the root.
        previousRoot = Assets::Root();
        Assets::SetRoot(root);
        AssetCache::Clear();
        Journal().clear();
        Screen::SetSize(1280, 800);
        Input::Clear();
        Time::Reset();
        ::UISystem::Install(scene);
        for (const char* name : {"A", "B", "C"})
            Write("UI/" + std::string(name) + ".xml", ScreenXml(name));
    }
    ~ViewFixture() override {
        Input::Clear();
        // Runs while the scene member still exists and the asset root still points at the test's
        // folder; members are destroyed only after this body ends.
        Quillon::Lifetime::TeardownAll();
        Assets::SetRoot(previousRoot);
        AssetCache::Clear();
        // With an error code remove_all reports failure instead of throwing, and an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    void Write(const std::string& path, const std::string& text) {
        auto file = root / path;
        // An output stream does not create directories, so a path such as UI/A.xml needs its
        // folder made first.
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement and can be loaded at once.
        std::ofstream(file) << text;
    }
    // The manager starts on its first frame.
    ViewManager& StartManager() {
        manager = &scene.CreateNode("ViewManager").AddComponent<ViewManager>();
        Frame();
        return *manager;
    }
    void Frame(float dt = 1.0f / 60) {
        Input::BeginFrame();
        scene.RunFrame(dt);
    }
    void QueueBack() {
        InputEvent e;
        // Only queues the event; the test must call Frame afterwards.
        e.kind = InputEvent::Kind::Back;
        Input::Queue(e);
    }
    // Needs manager to be set, by StartManager or by the test itself.
    std::vector<std::string> HistoryOf(ViewLayerType layer) { return manager->GetViewLayer(layer).Records(); }
    void Post(const std::string& name, EventParams params = {}) {
        EventManager::Instance().PostEvent(nullptr, UIEventType::ButtonClicked, name, params);
    }

    std::filesystem::path root;
    std::filesystem::path previousRoot;
    Scene scene;
    // Not owned: the component belongs to a node of the scene.
    ViewManager* manager = nullptr;
};

} // namespace fixture
