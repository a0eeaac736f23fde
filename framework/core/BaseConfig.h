#pragma once
// The base of every data table, and the one rule by which a table finds its asset: the content bundle "configs" when
// its data is newer than the app, an A/B variant when the player has been given one, otherwise the built-in sheet
// "Configs/<Name>". The table template (ConfigTable) wraps the rule around each table's rows.
#include "framework/core/ABTestingInfo.h"

#include <boost/describe.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon {

class CvsQuery;

// Where one merged child sheet's rows lie in its parent table.
struct ChildIndexInfo {
    std::string Name;
    int32_t Index = 0;
    int32_t Total = 0;
};
BOOST_DESCRIBE_STRUCT(ChildIndexInfo, (), (Name, Index, Total))

struct ItemAmount {
    std::string Name;
    int32_t Value = 0;
};
BOOST_DESCRIBE_STRUCT(ItemAmount, (), (Name, Value))

// a.b.c as a x 1,000,000 + b x 1,000 + c, empty parts skipped; none with fewer than three numbers.
std::optional<int64_t> VersionNumber(std::string_view text);

class BaseConfig : public std::enable_shared_from_this<BaseConfig> {
public:
    static constexpr std::string_view BUNDLE_NAME = "configs";

    // The lowest app version that may use this asset when it comes from the content bundle.
    int64_t ChangeVersion = 1000000;
    // Where the rows came from.
    std::string DataSource;
    std::vector<std::string> DataSourceChilds;
    std::vector<ChildIndexInfo> DataSourceChildIndex;

    BaseConfig() = default;
    BaseConfig(const BaseConfig&) = delete;
    BaseConfig& operator=(const BaseConfig&) = delete;
    virtual ~BaseConfig() = default;

    // Registers this asset as its table's instance, logging "Override singleton!!!!!!!!" when it replaces one.
    virtual void Singleton() = 0;
    // Merges this asset's rows into its table's instance, when there is one.
    virtual void Merge() = 0;
    // Publishes this asset in the user context under "Quillon." and its table's name.
    virtual void Publish() = 0;
    // The rows, for the logs.
    virtual std::string ToJsonText() const = 0;

    // Takes where the sheet came from and the data version of its title line into the fields above.
    void ReadSheetFields(const CvsQuery& sheet);

    // The app version as a number, from AppSettings::Version.
    static int64_t CurrentVersion();

    // The A/B tests (bundle first, when not too new for the app; else built in), or none.
    static const ABTestingInfoData* ABTestingList();
    // The first test that varies the table of that class name.
    static const ABTestingInfo* GetABTestingInfo(std::string_view configName);
    static bool IsABTestingConfig(std::string_view configName) { return GetABTestingInfo(configName) != nullptr; }
    static std::vector<std::string> GetABTestingVariants(std::string_view configName);

    // Makes every built-in table, and the A/B tests, load again at their next use.
    static void NeedToReloadConfig();
    static bool NeedsReload(const BaseConfig& table);

    // How the loading rule makes a table of the caller's class.
    struct Factory {
        // Null when the sheet does not read.
        std::shared_ptr<BaseConfig> (*fromSheet)(std::string_view asset, std::string_view text);
        std::shared_ptr<BaseConfig> (*empty)();
    };

protected:
    // The loading rule. A table whose built-in sheet is missing is logged and comes back empty.
    static std::shared_ptr<BaseConfig> LoadAsset(std::string_view name, const Factory& factory);
    // The asset of a game event's variant, from the bundle (fromBundle) or built in; none when there is none.
    static std::shared_ptr<BaseConfig> LoadEventAsset(std::string_view key, const Factory& factory, bool& fromBundle);
    // Built-in assets may load again after NeedToReloadConfig; bundle assets never do.
    static void MarkBuiltIn(const std::shared_ptr<BaseConfig>& table);
    static void UnmarkBuiltIn(const BaseConfig& table);
};
BOOST_DESCRIBE_STRUCT(BaseConfig, (), (ChangeVersion, DataSource, DataSourceChilds, DataSourceChildIndex))

// A list of tables applied at once.
struct ConfigBatch {
    enum class BatchMode { Normal = 0, Singleton = 1, Merge = 2 };

    BatchMode mode = BatchMode::Normal;
    std::vector<std::shared_ptr<BaseConfig>> configs;

    // Singleton: registers and publishes each table in order. Merge: merges each into its instance. Normal: nothing.
    void Load() const;
};

} // namespace Quillon
