#pragma once
// The named asset bundles of the process: packaged with the game (the asset folder's "Packaged/") or fetched from the
// content server and kept in a cache folder beside the save. Each name has one entry, made on first ask. Nothing in
// the game downloads by itself: a bundle is fetched only when Download asks for it, and its readers (the table loading
// rule, ResourceSystem) then prefer what it holds over the built-in assets.
//
//     BundleSystem::Instance()->Download("configs");   // checks the server first; the bundle comes frames later
//
// Before the first download the service checks the server once (the system check):
//   1. Built in: "BundlesConfig" {"<name>": {"Size": bytes, "Mode": BundleMode}}, "DataVersions" {"dataVersion":
//      "<folder>"} and the packaged CRC list "Packaged/crc32.txt".
//   2. With ConfigGame::UseBuildUrl, asks https://<ServerUrl>/<dataVersion>/bundle_server_version.json for
//      {"version": "<folder>", "buildNumber": "<n>"}, or, when the server does not answer, reads that text from the
//      packaged "Packaged/bundle_server_version.qlb"; ConfigGame::Url becomes https://<ServerUrl>/<version>. Without
//      UseBuildUrl, Url stays as the settings have it.
//   3. Fetches <Url>/crc32.txt, {"<name>": {"Item1": crc32, "Item2": "<hash>", "Item3": data version}}. A list that
//      reads is kept in the store ("crc32_cached") and stands in when the server cannot give one. The first list
//      taken in makes the service ready, and only a ready service fetches from the server.
// Bundles are then fetched from <Url>/<name><Bundle_Ext> (BundleArchive.h). Folder and bundle names are single plain
// path segments (letters, digits, "-", "_", "."); anything else is refused where it would become an address or a path.
//
// Everything runs on the frame's thread: requests advance at each frame and no frame waits on the network.
#include "engine/base/Signal.h"
#include "engine/scene/Routine.h"
#include "framework/core/DownloadBundle.h"
#include "framework/core/ISystem.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon {

// The content server's version file.
struct BundleVersion {
    std::string version;
    std::string buildNumber;
};

// The built-in folder name of this build's data.
struct DataVersion {
    std::string dataVersion;
};

// Where and when a timed event's data lies on the content server. Nothing fetches one yet.
struct BundleEventInfo {
    std::string FROM;
    std::string TIME_START;
    std::string TIME_END;
    std::string FOLDER_DATAEVENT;
};

// Hears one bundle's download: its progress each frame, then an error or the completion.
struct DownloadObserver {
    std::function<void(float)> onProgress;
    std::function<void(const std::string&)> onError;
    std::function<void()> onCompleted;
};

class BundleSystem : public InstalledSystem<BundleSystem> {
public:
    static constexpr float RequestTimeout = 10;
    static constexpr std::string_view BundlesVersion = "BundleManifestVersion";
    static constexpr std::string_view BundleBuildVersion = "BundleBuildVersion";
    static constexpr std::string_view BundleServerVersion = "bundle_server_version";
    static constexpr std::string_view CachedCrcKey = "crc32_cached";
    static constexpr std::string_view PackagedFolder = "Packaged/";
    // Set before the first system check: that check forgets the loaded version of every built-in bundle.
    static inline bool NeedToClearCachedVersion = false;

    BundleSystem() = default;
    ~BundleSystem() override;

    // Serves the download queue at every frame of the scene current now.
    void Setup() override;
    // A CRC list has been taken in.
    bool IsReady() const override { return _readyProperty.Value(); }
    // The current readiness at once, then its change.
    Reactive<bool>& OnSystemReady() { return _readyProperty; }

    // The entry of that name, made empty (nothing loaded) when it is new.
    DownloadBundle& GetBundle(const std::string& name);
    DownloadBundle& GetBundle(const std::string& name, BundleHdr header);
    DownloadBundle& GetManifestBundle();
    std::vector<std::shared_ptr<DownloadBundle>> GetDownloadBundles() const;
    // Unloads the bundle and forgets its entry.
    void RemoveBundle(const std::string& name);
    // The built-in bundle list, read once (again when asked); empty, with the error logged, when it does not read.
    const std::map<std::string, BundleHdr>& GetBundleConfig(bool reload = false);

    // Queues the bundle, unless it is loaded already, and (with IsAutoCheck) checks the server first. The download
    // starts at the next frame with no check running.
    DownloadBundle& Download(const std::string& name);
    DownloadBundle& Download(DownloadBundle& bundle);
    // Download, and tell the observer how it goes until it ends.
    [[nodiscard]] Subscription DownloadBundleAsync(DownloadBundle& bundle, DownloadObserver observer);
    // Logs "<name>=<progress>%", the error, or "<name> Download done!!!!".
    static DownloadObserver GetDebugLogger(std::string name);

    // Starts the system check, unless the server has answered one already, one is running, or there is no network.
    void CheckSystemReady();
    bool IsCheckingSystem() const { return _isCheckingSystem; }
    bool IsAutoCheck = true;
    const std::optional<DataVersion>& GetDataVersion() const { return _dataVersion; }
    const std::optional<BundleVersion>& GetBundleVersion() const { return _bundleVersion; }

    // Kept in the store; 1 until set.
    uint32_t BundleManifestVersion() const;
    void SetBundleManifestVersion(uint32_t version);
    uint32_t BuildVersion() const;
    void SetBuildVersion(uint32_t version);

    // The content server's host (and port), and the build's number and flavour: build settings.
    std::string ServerUrl;
    int BuildNumber = 0;
    std::string BuildFlavor;

    // The name before its first "."; the name as it is when it has none or starts with one.
    static std::string strimExt(const std::string& name);
    // One path segment of letters, digits, "-", "_" and "." that is not "." or "..".
    static bool IsPlainSegment(std::string_view name);
    // The downloaded bundles' folder beside the save, made when missing; empty without a device store.
    static std::filesystem::path PrepareCachingFolder();

private:
    std::shared_ptr<DownloadBundle> Entry(const std::string& name);
    void ServeQueue();
    void StartRoutine(Routine routine);

    Routine CheckSystemReadyAsync();
    bool TakeInBuiltInLists();
    bool LoadCrc32Local();
    Routine AskServerVersion(std::string& versionText, bool& fromServer);
    std::string PackagedVersionText();
    bool TakeInVersion(const std::string& versionText);
    Routine DownloadCrc32Info();
    void TakeInCrcList(const std::map<std::string, BundleInfo>& list);

    Routine ProcessBundleDownload(std::shared_ptr<DownloadBundle> entry);
    Routine DownloadFromServer(std::shared_ptr<DownloadBundle> entry);
    void LoadPackaged(DownloadBundle& entry);
    void Loaded(DownloadBundle& entry, std::shared_ptr<const AssetBundle> bundle);
    Routine Watch(std::shared_ptr<DownloadBundle> entry, DownloadObserver observer);

    std::map<std::string, std::shared_ptr<DownloadBundle>, std::less<>> _bundles;
    std::vector<std::shared_ptr<DownloadBundle>> _queues;
    int _downloadCount = 0;
    std::optional<std::map<std::string, BundleHdr>> _bundleConfig;
    Reactive<bool> _readyProperty{false};
    std::optional<DataVersion> _dataVersion;
    std::optional<BundleVersion> _bundleVersion;
    bool _isCheckingSystem = false;
    bool _cdnServer = false;
    Subscription _frameTick;
    std::vector<Subscription> _routines;
};

} // namespace Quillon
