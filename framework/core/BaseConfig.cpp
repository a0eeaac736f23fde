/*
 * Finds and builds the asset of a data table: LoadAsset tries the content bundle, then the
 * built-in sheet, and ends with an empty table. Both tries ask AssignedVariant for the player's
 * A/B variant, and a variant that cannot be used is written off through ExcludeFromTest before the
 * base table is taken, so the second try already sees the exclusion. ConfigState is shared by the
 * whole process and holds the app version, the A/B list and the built-in tables with their reload
 * marks. NeedToReloadConfig sets those marks, and the loading itself waits for a later request.
 */
#include "framework/core/BaseConfig.h"

#include "engine/base/Log.h"
#include "engine/base/Reflect.h"
#include "framework/core/AppSettings.h"
#include "framework/core/BundleSystem.h"
#include "framework/core/ContextProperty.h"
#include "framework/core/CvsQuery.h"
#include "framework/core/Lifetime.h"
#include "framework/core/ResourceSystem.h"

#include <charconv>
#include <map>

namespace Quillon {
namespace {
struct ConfigState : Single<ConfigState> {
    struct Mark {
        std::shared_ptr<BaseConfig> table;
        bool reload = false;
    };
    // Keyed by the table's address. The mark holds the table as well, so the address cannot be
    // reused by another table while its entry stands.
    std::map<const BaseConfig*, Mark> builtIn;
    std::optional<int64_t> currentVersion;
    std::optional<ABTestingInfoData> abTesting;
    bool abTestingLoaded = false;
    bool reloadABTesting = false;
};

using Assignments = ContextProperty<std::shared_ptr<ABTestAssignment>>;

struct Assigned {
    std::string decisionPoint;
    std::string variant;
};

// The variant the player was given in the test of the table, unless it is the base table's.
std::optional<Assigned> AssignedVariant(std::string_view name) {
    // The test points into ConfigState's list, which a reload replaces, so the result copies the
    // decision point and variant instead of keeping the pointer.
    const ABTestingInfo* test = BaseConfig::GetABTestingInfo(name);
    if (!test) return std::nullopt;
    Assignments saved{std::string(ABTesting::AssignmentKey)};
    auto assignments = saved.Value();
    if (!assignments) return std::nullopt;
    auto it = assignments->find(test->DecisionPoint);
    if (it == assignments->end()) return std::nullopt;
    if (it->second == ABTesting::NO_AB_TEST || it->second == ABTesting::DEFAULT_VARIANT_AB_TEST) return std::nullopt;
    return Assigned{test->DecisionPoint, it->second};
}

// For good: the player gets the base table of that test from now on, and the save says so at once.
void ExcludeFromTest(const std::string& decisionPoint) {
    Assignments saved{std::string(ABTesting::AssignmentKey)};
    auto assignments = saved.Value();
    if (!assignments) return;
    // The map is changed in place behind the shared pointer, so Raise has to follow to make the
    // change known.
    assignments->insert_or_assign(decisionPoint, std::string(ABTesting::NO_AB_TEST));
    saved.Raise();
}

// The content bundle, when it is loaded and its data is newer than the app.
const AssetBundle* NewerConfigBundle() {
    BundleSystem* bundles = BundleSystem::Instance();
    if (!bundles) return nullptr;
    DownloadBundle& bundle = bundles->GetBundle(std::string(BaseConfig::BUNDLE_NAME));
    if (!bundle.IsLoaded()) return nullptr;
    // Equal versions count as not newer: an app at 1.2.0 (1002000) passes over data of version
    // 1002000 and takes 1002001.
    if (BaseConfig::CurrentVersion() >= static_cast<int64_t>(bundle.CachedVersion())) return nullptr;
    return bundle.Value();
}
} // namespace

std::optional<int64_t> VersionNumber(std::string_view text) {
    int64_t parts[3] = {};
    int found = 0;
    size_t start = 0;
    while (found < 3 && start <= text.size()) {
        size_t end = std::min(text.find('.', start), text.size());
        std::string_view part = text.substr(start, end - start);
        // Stepping past the dot, or past the end after the last part, is what ends the loop when
        // the text runs out.
        start = end + 1;
        if (part.empty()) continue;
        auto [stop, ec] = std::from_chars(part.data(), part.data() + part.size(), parts[found]);
        if (ec != std::errc() || stop != part.data() + part.size()) return std::nullopt;
        ++found;
    }
    if (found < 3) return std::nullopt;
    return parts[0] * 1'000'000 + parts[1] * 1'000 + parts[2];
}

// The factory has to get here before it returns a table, because the bundle rule compares
// ChangeVersion with the app version. Otherwise the default of 1000000, which is 1.0.0, stands.
void BaseConfig::ReadSheetFields(const CvsQuery& sheet) {
    DataSource = sheet.Asset;
    ChangeVersion = sheet.Version;
}

int64_t BaseConfig::CurrentVersion() {
    auto& state = ConfigState::Instance();
    // Worked out once and kept, so a later change of AppSettings::Version has no effect. An
    // unreadable version becomes 0, which refuses bundle tables with a ChangeVersion above 0.
    if (!state.currentVersion) {
        state.currentVersion = VersionNumber(AppSettings::Version);
        if (!state.currentVersion) {
            Log::Error("The app version {} is not a.b.c", AppSettings::Version);
            state.currentVersion = 0;
        }
    }
    return *state.currentVersion;
}

const ABTestingInfoData* BaseConfig::ABTestingList() {
    auto& state = ConfigState::Instance();
    // A failed read is remembered too, as abTestingLoaded is set without a list. A list read
    // before the bundle was loaded likewise stays until NeedToReloadConfig. Pointers handed out
    // earlier end with the next reload.
    if (state.abTestingLoaded && !state.reloadABTesting) return state.abTesting ? &*state.abTesting : nullptr;
    auto read = [](const std::optional<std::string>& text, std::string_view where) -> std::optional<ABTestingInfoData> {
        if (!text) return std::nullopt;
        ABTestingInfoData list;
        std::string error;
        if (FromJsonText(*text, list, &error)) return list;
        Log::Error("{}: the A/B tests do not read: {}", where, error);
        return std::nullopt;
    };
    state.abTesting.reset();
    if (BundleSystem* bundles = BundleSystem::Instance()) {
        DownloadBundle& bundle = bundles->GetBundle(std::string(BUNDLE_NAME));
        if (bundle.IsLoaded()) state.abTesting = read(bundle.Value()->LoadText("ABTestingInfo"), "bundle configs");
    }
    // For an app at 1.2.5 (1002005), a bundle list made for 1.3.0 (1003000) is dropped and the
    // built-in one is read. The built-in list is not compared with the app version.
    if (state.abTesting && state.abTesting->VersionL() > CurrentVersion()) state.abTesting.reset();
    if (!state.abTesting) state.abTesting = read(ResourceSystem::LoadBuiltIn("ABTestingInfo"), "ABTestingInfo");
    state.abTestingLoaded = true;
    state.reloadABTesting = false;
    return state.abTesting ? &*state.abTesting : nullptr;
}

const ABTestingInfo* BaseConfig::GetABTestingInfo(std::string_view configName) {
    const ABTestingInfoData* list = ABTestingList();
    if (!list) return nullptr;
    for (const ABTestingInfo& test : list->Info)
        for (const std::string& config : test.Configs)
            if (config == configName) return &test;
    return nullptr;
}

std::vector<std::string> BaseConfig::GetABTestingVariants(std::string_view configName) {
    const ABTestingInfo* test = GetABTestingInfo(configName);
    return test ? test->Variants : std::vector<std::string>{};
}

void BaseConfig::NeedToReloadConfig() {
    auto& state = ConfigState::Instance();
    for (auto& [table, mark] : state.builtIn)
        mark.reload = true;
    state.reloadABTesting = true;
}

// Tables from the bundle have no entry here, so they answer false even after NeedToReloadConfig.
bool BaseConfig::NeedsReload(const BaseConfig& table) {
    auto& state = ConfigState::Instance();
    auto it = state.builtIn.find(&table);
    return it != state.builtIn.end() && it->second.reload;
}

void BaseConfig::MarkBuiltIn(const std::shared_ptr<BaseConfig>& table) {
    ConfigState::Instance().builtIn.insert_or_assign(table.get(), ConfigState::Mark{table, false});
}

void BaseConfig::UnmarkBuiltIn(const BaseConfig& table) { ConfigState::Instance().builtIn.erase(&table); }

namespace {
// A missing sheet and one that does not read both come back null, so callers treat them alike.
std::shared_ptr<BaseConfig> Parse(const std::optional<std::string>& text, const std::string& asset,
                                  const BaseConfig::Factory& factory) {
    return text ? factory.fromSheet(asset, *text) : nullptr;
}

std::shared_ptr<BaseConfig> InBundle(const AssetBundle& bundle, const std::string& asset,
                                     const BaseConfig::Factory& factory) {
    return Parse(bundle.LoadText(asset), asset, factory);
}

std::shared_ptr<BaseConfig> BuiltIn(const std::string& asset, const BaseConfig::Factory& factory) {
    std::string path = "Configs/" + asset;
    return Parse(ResourceSystem::LoadBuiltIn(path), path, factory);
}

std::shared_ptr<BaseConfig> FromNewerBundle(const std::string& name, const BaseConfig::Factory& factory) {
    const AssetBundle* bundle = NewerConfigBundle();
    if (!bundle) return nullptr;
    const int64_t current = BaseConfig::CurrentVersion();
    std::shared_ptr<BaseConfig> asset;
    if (auto assigned = AssignedVariant(name)) {
        asset = InBundle(*bundle, name + "__" + assigned->variant, factory);
        // A variant that is missing or too new ends the test for this player before the base table
        // is tried. If the base table fails as well, FromBuiltIn finds no assignment and takes the
        // built-in base table, not a variant.
        if (!asset || asset->ChangeVersion > current) {
            ExcludeFromTest(assigned->decisionPoint);
            asset.reset();
        }
    }
    if (!asset) asset = InBundle(*bundle, name, factory);
    if (asset && asset->ChangeVersion > current) asset.reset();
    return asset;
}

// A built-in variant is not held against the app version.
std::shared_ptr<BaseConfig> FromBuiltIn(const std::string& name, const BaseConfig::Factory& factory) {
    std::shared_ptr<BaseConfig> asset;
    if (auto assigned = AssignedVariant(name)) {
        asset = BuiltIn(name + "__" + assigned->variant, factory);
        if (!asset) ExcludeFromTest(assigned->decisionPoint);
    }
    if (!asset) asset = BuiltIn(name, factory);
    return asset;
}
} // namespace

std::shared_ptr<BaseConfig> BaseConfig::LoadAsset(std::string_view name, const Factory& factory) {
    const std::string table(name);
    if (auto asset = FromNewerBundle(table, factory)) {
        UnmarkBuiltIn(*asset);
        return asset;
    }
    auto asset = FromBuiltIn(table, factory);
    if (!asset) {
        Log::Error("{} has no rows: its sheet Configs/{} is missing or its head does not read", table, table);
        // The empty table is marked as built in like a real one, so NeedToReloadConfig gives the
        // sheet another chance.
        asset = factory.empty();
    }
    MarkBuiltIn(asset);
    return asset;
}

std::shared_ptr<BaseConfig> BaseConfig::LoadEventAsset(std::string_view key, const Factory& factory, bool& fromBundle) {
    const std::string asset(key);
    fromBundle = false;
    if (const AssetBundle* bundle = NewerConfigBundle()) {
        auto found = InBundle(*bundle, asset, factory);
        // A bundle asset that is too new falls through to the built-in one, which is not held
        // against the app version. Neither A/B variants nor reload marks play a part here.
        if (found && found->ChangeVersion <= CurrentVersion()) {
            fromBundle = true;
            return found;
        }
    }
    return BuiltIn(asset, factory);
}

void ConfigBatch::Load() const {
    for (const auto& config : configs) {
        if (!config) continue;
        if (mode == BatchMode::Singleton) {
            // The table becomes its class's instance before it is published, so whoever reacts to
            // the publishing can already find it there.
            config->Singleton();
            config->Publish();
        } else if (mode == BatchMode::Merge) {
            config->Merge();
        }
    }
}

} // namespace Quillon
