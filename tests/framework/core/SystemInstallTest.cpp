/*
 * Checks how the framework's services are installed, set up and torn down, and how a graphics
 * processor's name is turned into a performance tier and a group. The service list and the
 * application settings are static, so state reaches across scenes and handles, and the order of
 * steps inside a test matters. The boot test follows one whole life: boot, a second root object,
 * property writes, the end of the scene and a next run that reads the store.
 */
#include "CoreTestSupport.h"

#include "engine/host/Application.h"
#include "engine/scene/Scene.h"
#include "framework/core/AppSettings.h"
#include "framework/core/BundleSystem.h"
#include "framework/core/ConfigProperty.h"
#include "framework/core/LightweightRPSystem.h"
#include "framework/core/LocalSaveSystem.h"
#include "framework/core/LocalizationSystem.h"
#include "framework/core/ResourceSystem.h"
#include "framework/core/SystemInstall.h"
#include "framework/core/SystemProperties.h"
#include "framework/core/Systems.h"

#include <stdexcept>
#include <typeinfo>

using namespace Quillon;

namespace {
// Shared by all Recorder types, so it shows the set-up order across them. The test clears it
// before installing anything.
std::vector<std::string> g_setUp;

// Each N makes a separate type with its own Instance(), so three services can be installed from
// one template.
template <int N>
struct Recorder : InstalledSystem<Recorder<N>> {
    void Setup() override {
        g_setUp.push_back(std::to_string(N));
        // Thrown after the number is noted, so the failed service still appears in the list: "1",
        // "2", and no "3".
        if (N == 2) throw std::runtime_error("no disk");
    }
    bool IsReady() const override { return true; }
};

class SystemInstallTest : public CoreTest {
protected:
    void TearDown() override {
        // Clears the quit request, which would otherwise still be set for the next test.
        Application::Reset();
        CoreTest::TearDown();
    }
};

TEST_F(SystemInstallTest, EveryHandleSeesOneListAndAFailedSetupStopsTheRest) {
    g_setUp.clear();
    Systems::Get().Install<Recorder<1>>();
    Systems::Get().Install<Recorder<2>>().Install<Recorder<3>>();
    EXPECT_EQ(Systems::Installed().size(), 3u);
    EXPECT_THROW(Systems::Get().Setup(), std::runtime_error);
    EXPECT_EQ(g_setUp, (std::vector<std::string>{"1", "2"}));
    // Recorder itself answers ready, so this false comes from the set-up that failed.
    EXPECT_FALSE(Systems::IsReady());
    // Installing is enough to make a service's Instance() available; the third one was never set
    // up.
    EXPECT_EQ(Recorder<3>::Instance(), Systems::Installed()[2].get());
    EXPECT_THROW(TemplateSystem().Setup(), std::logic_error);
}

// The game's start: the root object installs the services in order, the save writes through to the real store, and
// when the scene goes the framework goes with it.
TEST_F(SystemInstallTest, TheRootObjectBootsTheFrameworkOnce) {
    OpenStore();
    auto scene = std::make_unique<Scene>();
    scene->SetCommit([this] { store->Commit(); });
    SystemInstall& root = SystemInstall::Boot(*scene, *store);
    EXPECT_EQ(SystemInstall::Instance(), &root);
    EXPECT_FALSE(root.UseCheat);
    EXPECT_EQ(AppSettings::TargetFrameRate, 60);
    EXPECT_FALSE(AppSettings::MultiTouch);
    EXPECT_EQ(AppSettings::Culture, "en-US");

    const auto& installed = Systems::Installed();
    // An ASSERT, because the lines below index into the list.
    ASSERT_EQ(installed.size(), 5u);
    EXPECT_EQ(installed[0].get(), BundleSystem::Instance());
    EXPECT_EQ(installed[1].get(), ResourceSystem::Instance());
    EXPECT_EQ(installed[2].get(), LocalizationSystem::Instance());
    EXPECT_EQ(installed[3].get(), LocalSaveSystem::Instance());
    EXPECT_EQ(installed[4].get(), LightweightRPSystem::Instance());
    EXPECT_TRUE(Systems::IsReady());
    EXPECT_EQ(LightweightRPSystem::Instance()->GetGPUPerformance(), GPUPerformance::Medium);
    EXPECT_EQ(LightweightRPSystem::Instance()->GetGPUGroup(), 3);
    // The framework as a whole counts as ready although this service says of itself that it is
    // not.
    EXPECT_FALSE(LightweightRPSystem::Instance()->IsReady());

    // Moved away from 60 so the next lines can show that a second root object applies the settings
    // again.
    AppSettings::TargetFrameRate = 30;
    auto& second = scene->CreateNode("SystemInstall 2").AddComponent<SystemInstall>();
    EXPECT_EQ(AppSettings::TargetFrameRate, 60);
    EXPECT_FALSE(second.UseCheat);
    // The frame removes the surplus root object with its node, so the reference `second` must not
    // be used after it. The five services stay as they were.
    scene->RunFrame(0.016f);
    EXPECT_EQ(scene->Roots().size(), 1u);
    EXPECT_EQ(Systems::Installed().size(), 5u);

    SystemProperties::Language.Set("fr");
    EXPECT_EQ(LocalizationSystem::Instance()->CurLang(), "fr");
    // The order matters here: Language is set before this call and does not reach the store,
    // UserID is set after it and does.
    ConfigProperty::Instance();
    SystemProperties::UserID.Set("player-7");
    scene->RunFrame(0.016f);
    EXPECT_EQ(store->PendingCount(), 0u);
    scene.reset();
    EXPECT_EQ(SystemInstall::Instance(), nullptr);
    EXPECT_TRUE(Systems::Installed().empty());

    NextRun();
    EXPECT_EQ(store->Get("UserId"), "player-7");
    EXPECT_FALSE(store->Has("Language")) << "set before the load, so never written";
}

TEST_F(SystemInstallTest, QuittingWaitsHalfASecondForTheRootObject) {
    OpenStore();
    // The frames add up to 0.7 seconds, past the half second. With the root object destroyed after
    // 0.1 seconds, the pending quit goes with it and no request is made.
    for (bool destroyFirst : {false, true}) {
        SCOPED_TRACE(destroyFirst);
        Application::Reset();
        Scene scene;
        SystemInstall::Boot(scene, *store).QuitApplication();
        scene.RunFrame(0.1f);
        if (destroyFirst) scene.Destroy(&SystemInstall::Instance()->GetNode());
        for (int i = 0; i < 6; ++i)
            scene.RunFrame(0.1f);
        EXPECT_EQ(Application::QuitRequested(), !destroyFirst);
    }
}

TEST_F(SystemInstallTest, AGraphicsProcessorIsClassifiedByItsName) {
    struct Case {
        const char* name;
        GPUPerformance tier;
        int group;
    };
    using enum GPUPerformance;
    // Rows sit on both sides of the limits: Adreno turns Medium at 510 and High at 620. The Mali-T
    // rows do not simply rise with the number, since T760 is High and T830 Low. A number too long
    // for an int lands in Medium, and a name without a known pattern in High. The tier does not
    // fix the group: Medium goes with 3 or 5.
    const Case cases[] = {
        {"Adreno (TM) 509", Low, 5},
        {"Adreno (TM) 510", Medium, 3},
        {"Adreno 619", Medium, 3},
        {"Adreno 620", High, 1},
        {"Adreno 99999999999", Medium, 3},
        {"Mali-G71", Medium, 5},
        {"Mali-G72", High, 1},
        {"Mali-T760", High, 1},
        {"Mali-T830", Low, 5},
        {"Mali-T859", Low, 5},
        {"Mali-T860", Medium, 3},
        {"Mali-T879", Medium, 3},
        {"Mali-T880", High, 1},
        {"Mali-400 MP", Low, 5},
        {"PowerVR Rogue GE8320", Low, 5},
        {"PowerVRX", High, 1},
        {"NVIDIA Tegra", High, 1},
        {"Adreno", High, 1},
    };
    for (const Case& c : cases) {
        // Reset for each case; no row expects 0, so a group that was not written fails the check.
        int group = 0;
        EXPECT_EQ(LightweightRPSystem::IsGoodGPU(c.name, group), c.tier) << c.name;
        EXPECT_EQ(group, c.group) << c.name;
    }
}
} // namespace
