/*
 * Checks where an asset is loaded from and how a held asset tells its listeners of a change. The
 * fixture writes built-in assets, and the first test fills some bundles under overlapping names,
 * so the text that comes back shows which source was used. A resource looks in the bundles only
 * after Setup; without a match there, the built-in asset is given. The second test drives one
 * Resource both by its type and through the untyped IResource interface.
 */
#include "ContentTestSupport.h"
#include "CoreTestSupport.h"

#include "framework/core/BundleArchive.h"
#include "framework/core/BundleSystem.h"
#include "framework/core/ResourceSystem.h"

using namespace Quillon;

namespace {
class ResourceSystemTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        assets = std::make_unique<TempAssets>();
        assets->Write("UI/Shop/Shop.txt", "built-in shop");
        assets->Write("Languages/fr.txt", "built-in fr");
        assets->Write("Loose.txt", "built-in loose");
        assets->Write("Sounds/Pop.txt", "built-in pop");
    }
    void TearDown() override {
        assets.reset();
        CoreTest::TearDown();
    }
    std::unique_ptr<TempAssets> assets;
};

TEST_F(ResourceSystemTest, APathLooksInTheBundleOfItsFirstPartAndFallsBackToTheBuiltInAsset) {
    BundleSystem bundles;
    // The archive is packed and read back at once, so the bundle holds what a read archive gives
    // and no file is needed.
    bundles.GetBundle("ui").SetValue(BundleArchive::Read(BundleArchive::Pack({{"Shop", "bundled shop"}})));
    bundles.GetBundle("loose").SetValue(BundleArchive::Read(BundleArchive::Pack({{"Loose", "bundled loose"}})));
    // This bundle is loaded but has no Pop, which sets a missing asset apart from a bundle that is
    // not loaded.
    bundles.GetBundle("sounds").SetValue(BundleArchive::Read(BundleArchive::Pack({{"Other", "bundled other"}})));
    ResourceSystem resources;
    EXPECT_EQ(resources.Load("UI/Shop/Shop"), "built-in shop") << "before set-up";

    resources.Setup();
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"UI/Shop/Shop", "bundled shop"},     // the bundle of the first part, in lower case, the asset of the last
        {"ui/Anything/Shop", "bundled shop"}, // the parts between play no part
        {"Loose", "built-in loose"},          // a name without "/" never looks in a bundle
        {"Sounds/Pop", "built-in pop"},       // a loaded bundle without the asset
        {"Languages/fr", "built-in fr"},      // a bundle that is not loaded
        {"Languages/de", std::nullopt},
    };
    for (const auto& [path, text] : cases)
        EXPECT_EQ(resources.Load(path), text) << path;

    std::vector<std::string> names;
    for (const auto& bundle : bundles.GetDownloadBundles())
        names.push_back(bundle->Name());
    // No test line fills "languages": loading from that path registered it. The names come back in
    // alphabetical order, although "ui" was asked for first.
    EXPECT_EQ(names, (std::vector<std::string>{"languages", "loose", "sounds", "ui"}))
        << "asking registers the bundle's name";
}

TEST_F(ResourceSystemTest, AResourceHoldsItsAssetAndTellsOfANewOne) {
    Resource<std::string> resource("Languages/fr");
    IResource& untyped = resource;
    std::vector<std::string> heard;
    Subscription subscription = resource.Subscribe(
        [&](const std::shared_ptr<const std::string>& text) { heard.push_back(text ? *text : "-"); });
    // The type must match exactly, const included, because the asset passes through std::any and
    // any_cast converts nothing. The bare string below therefore throws.
    auto text = std::make_shared<const std::string>("built-in fr");
    untyped.SetData(text);
    untyped.SetData(text);
    EXPECT_EQ(heard, (std::vector<std::string>{"-", "built-in fr"})) << "the same asset again tells nobody";
    EXPECT_EQ(untyped.Path(), "Languages/fr");
    EXPECT_EQ(untyped.ResourceType(), typeid(std::string));
    EXPECT_EQ(std::any_cast<std::shared_ptr<const std::string>>(untyped.Data()), text);
    EXPECT_THROW(untyped.SetData(std::string("not a held asset")), std::bad_any_cast);
}
} // namespace
