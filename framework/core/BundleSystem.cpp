/*
 * Fetches bundles from the content server, the disk cache or the packaged assets, and keeps one
 * shared entry per name. Download queues an entry and may start a system check, which reads the
 * built-in lists, asks the server for its version and takes in its CRC list. ServeQueue runs once
 * a frame, holds the queue back during a check and then starts a routine for each queued entry.
 * That routine moves the entry's Phase from InQueue through Donwloading to None or Fail, which
 * ServeQueue and Watch read to see that it has ended. Everything waits in coroutines on the
 * scene's timers.
 */
#include "framework/core/BundleSystem.h"

#include "engine/base/Assets.h"
#include "engine/base/Http.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Store.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "framework/core/BundleArchive.h"
#include "framework/core/ConfigGame.h"
#include "framework/core/DeviceStore.h"
#include "framework/core/ResourceSystem.h"

#include <charconv>
#include <fstream>
#include <system_error>

namespace Quillon {
namespace fs = std::filesystem;

namespace {
// Clears a flag however the routine that holds it ends: done, failed or dropped with its owner.
class ClearOnExit {
public:
    explicit ClearOnExit(bool& flag) : _flag(flag) {}
    ~ClearOnExit() { _flag = false; }

private:
    bool& _flag;
};

// A request is dropped with the routine that waits on it. The waits capture the bare request: GCC 12 destroys a
// lambda in a co_await operand twice, so a captured shared_ptr would be released twice.
class AbortOnExit {
public:
    explicit AbortOnExit(Http::Request request) : _request(std::move(request)) {}
    ~AbortOnExit() {
        // A request that has finished is left alone, so on the normal way out this does nothing.
        if (_request && !_request->Done()) _request->Abort();
    }

private:
    Http::Request _request;
};

std::optional<uint32_t> ReadU32(const Json& json) {
    // Negative numbers, fractions and texts are refused here, and the range is checked before
    // narrowing, as 4294967296 would otherwise turn into 0.
    if (!json.is_number_unsigned()) return std::nullopt;
    const auto value = json.get<uint64_t>();
    if (value > 0xFFFFFFFFu) return std::nullopt;
    return static_cast<uint32_t>(value);
}

std::optional<Json> ReadObject(std::string_view text, std::string_view what) {
    std::string error;
    auto json = ParseJson(text, &error);
    if (json && !json->is_object()) error = "not an object";
    if (!json || !json->is_object()) {
        Log::Error("{} does not read: {}", what, error);
        return std::nullopt;
    }
    return json;
}

// A list that does not read is refused whole; a name that is not a plain segment is dropped from it.
std::optional<std::map<std::string, BundleInfo>> ParseCrcList(std::string_view text, std::string_view what) {
    auto json = ReadObject(text, what);
    if (!json) return std::nullopt;
    std::map<std::string, BundleInfo> list;
    for (const auto& [name, item] : json->items()) {
        // The name is checked before the fields, so an entry with a bad name is skipped even when
        // its fields are broken, while broken fields under a good name refuse the whole list.
        if (!BundleSystem::IsPlainSegment(name)) {
            Log::Error("{}: {} is not a bundle name", what, name);
            continue;
        }
        auto crc = item.is_object() && item.contains("Item1") ? ReadU32(item["Item1"]) : std::nullopt;
        auto version = item.is_object() && item.contains("Item3") ? ReadU32(item["Item3"]) : std::nullopt;
        const bool hash = item.is_object() && item.contains("Item2") && item["Item2"].is_string();
        if (!crc || !version || !hash) {
            Log::Error("{} does not read: {} needs Item1, Item2 and Item3", what, name);
            return std::nullopt;
        }
        list[name] = BundleInfo{*crc, item["Item2"].get<std::string>(), *version};
    }
    return list;
}

std::optional<std::string> TextMember(const Json& json, const char* name) {
    auto it = json.find(name);
    if (it == json.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::string ResultName(const HttpRequest& request) {
    if (request.Ok()) return "Success";
    return request.Status() > 0 ? "ProtocolError" : "ConnectionError";
}

fs::path CachedCopy(const DownloadBundle& entry) {
    fs::path folder = BundleSystem::PrepareCachingFolder();
    if (folder.empty()) return {};
    // The version is part of the file name, so a new version in the CRC list leads to a path that
    // does not exist yet and the old copy is passed over. An empty path means there is no device
    // store and nothing is cached.
    return folder / entry.Name() / (std::to_string(entry.Info.Version) + ConfigGame::Instance().Bundle_Ext);
}

// One copy per bundle: the new version's file replaces the others.
void KeepCachedCopy(const fs::path& file, const std::string& bytes) {
    if (file.empty()) return;
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    fs::path partial = file;
    // Written under another name and renamed once complete, so a write that breaks off leaves no
    // half file where CachedCopy looks. The inner block closes the stream before the rename.
    partial += ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            Log::Warn("The bundle cache cannot write {}", partial.string());
            return;
        }
    }
    fs::rename(partial, file, ec);
    if (ec) return Log::Warn("The bundle cache cannot write {}: {}", file.string(), ec.message());
    // Reached only after the rename worked, so a failed write leaves the older copy in place. The
    // folder must hold nothing but this bundle's copies, since the other files in it are removed.
    for (const auto& other : fs::directory_iterator(file.parent_path(), ec))
        if (other.path() != file) fs::remove(other.path(), ec);
}

std::shared_ptr<const BundleArchive> ReadPackaged(const std::string& fileName) {
    auto file = Assets::Find(std::string(BundleSystem::PackagedFolder) + fileName, {""});
    auto bytes = file ? Assets::ReadFile(*file) : std::nullopt;
    return bytes ? BundleArchive::Read(*bytes) : nullptr;
}

// Gives 1 when there is no store, no value or a value that is not wholly a number: "12" gives 12,
// "12a" gives 1.
uint32_t StoredNumber(std::string_view key) {
    Store* store = DeviceStore::Get();
    auto text = store ? store->Get(key) : std::nullopt;
    uint32_t number = 1;
    if (!text) return number;
    const char* last = text->data() + text->size();
    auto [end, ec] = std::from_chars(text->data(), last, number);
    return ec == std::errc() && end == last ? number : 1;
}

void StoreNumber(std::string_view key, uint32_t number) {
    if (Store* store = DeviceStore::Get()) store->Set(std::string(key), std::to_string(number));
}
} // namespace

// Ending a routine destroys its guards, which abort open requests and write to _isCheckingSystem,
// so this has to happen while the members still exist.
BundleSystem::~BundleSystem() {
    // The routines point at this service; they go first.
    _routines.clear();
    _frameTick.Release();
}

void BundleSystem::Setup() {
    if (!Scene::HasCurrent()) return Log::Warn("BundleSystem: no scene, so no download will run");
    _frameTick = Scene::Current().Timers().EveryFrame([this] { ServeQueue(); });
}

// ---- Registry ------------------------------------------------------------------------------------------------------

std::shared_ptr<DownloadBundle> BundleSystem::Entry(const std::string& name) {
    // An unknown name gets an empty entry, so asking for a bundle does not fail. The references
    // given out by GetBundle hold until RemoveBundle, unless someone else shares the entry.
    auto it = _bundles.find(name);
    if (it == _bundles.end()) it = _bundles.emplace(name, std::make_shared<DownloadBundle>(name)).first;
    return it->second;
}

DownloadBundle& BundleSystem::GetBundle(const std::string& name) { return *Entry(name); }

DownloadBundle& BundleSystem::GetBundle(const std::string& name, BundleHdr header) {
    DownloadBundle& bundle = GetBundle(name);
    bundle.Hdr = header;
    return bundle;
}

DownloadBundle& BundleSystem::GetManifestBundle() { return GetBundle(ConfigGame::Instance().BundleManifestName); }

std::vector<std::shared_ptr<DownloadBundle>> BundleSystem::GetDownloadBundles() const {
    std::vector<std::shared_ptr<DownloadBundle>> all;
    for (const auto& [name, bundle] : _bundles)
        all.push_back(bundle);
    return all;
}

void BundleSystem::RemoveBundle(const std::string& name) {
    auto it = _bundles.find(name);
    if (it == _bundles.end()) return;
    // The value is cleared first because a routine or watcher may still share the entry, and would
    // otherwise go on seeing the removed bundle as loaded.
    it->second->SetValue(nullptr);
    std::erase(_queues, it->second);
    _bundles.erase(it);
}

const std::map<std::string, BundleHdr>& BundleSystem::GetBundleConfig(bool reload) {
    // The function returns a reference, so the failed cases need an empty map that outlives the
    // call. _bundleConfig stays unset then, which makes the next call read again and lets
    // TakeInBuiltInLists tell a failure from an empty list.
    static const std::map<std::string, BundleHdr> none;
    if (_bundleConfig && !reload) return *_bundleConfig;
    _bundleConfig.reset();
    auto text = ResourceSystem::LoadBuiltIn("BundlesConfig");
    if (!text) {
        Log::Error("The bundle list BundlesConfig is missing");
        return none;
    }
    auto json = ReadObject(*text, "BundlesConfig");
    if (!json) return none;
    std::map<std::string, BundleHdr> config;
    for (const auto& [name, item] : json->items()) {
        const bool hasSize = item.is_object() && item.contains("Size") && item["Size"].is_number_integer();
        auto mode = item.is_object() && item.contains("Mode") ? ReadU32(item["Mode"]) : std::nullopt;
        if (!hasSize || !mode || *mode > static_cast<uint32_t>(BundleMode::All) || !IsPlainSegment(name)) {
            Log::Error("BundlesConfig: {} needs a plain name, a Size and a Mode of 0 to 2", name);
            continue;
        }
        config[name] = BundleHdr{item["Size"].get<int32_t>(), static_cast<BundleMode>(*mode)};
    }
    _bundleConfig = std::move(config);
    return *_bundleConfig;
}

// ---- Queue ---------------------------------------------------------------------------------------------------------

DownloadBundle& BundleSystem::Download(const std::string& name) { return Download(GetBundle(name)); }

DownloadBundle& BundleSystem::Download(DownloadBundle& bundle) {
    if (IsAutoCheck) CheckSystemReady();
    if (bundle.IsLoaded()) return bundle;
    auto entry = bundle.shared_from_this();
    if (std::find(_queues.begin(), _queues.end(), entry) == _queues.end()) _queues.push_back(entry);
    // An entry that failed before goes back to InQueue, so calling Download again is how a retry
    // is made. One that is already downloading keeps its phase, or ServeQueue would start a second
    // routine for it.
    if (!bundle.IsDownloading()) bundle.Phase = DownloadPhase::InQueue;
    return bundle;
}

void BundleSystem::ServeQueue() {
    if (_isCheckingSystem || _downloadCount > 0) Http::Poll();
    std::erase_if(_routines, [](const Subscription& routine) { return !routine.IsActive(); });
    // Downloads wait for the check to end, as it may still change the server address and the
    // bundle versions they use.
    if (_isCheckingSystem) return;
    // Goes over a copy because finished entries are erased from _queues inside the loop.
    for (const auto& entry : std::vector(_queues)) {
        if (entry->Phase == DownloadPhase::None || entry->Phase == DownloadPhase::Fail) {
            std::erase(_queues, entry);
        } else if (entry->Phase == DownloadPhase::InQueue) {
            // Set before the routine starts, so that the next frame does not find the entry
            // InQueue and start it again.
            entry->Phase = DownloadPhase::Donwloading;
            StartRoutine(ProcessBundleDownload(entry));
        }
    }
}

void BundleSystem::StartRoutine(Routine routine) {
    _routines.push_back(Scene::Current().Timers().Start(std::move(routine)));
}

// The subscription covers the watching alone, as the download runs from the queue in a routine
// this service holds. Without a scene nothing is queued and the observer hears nothing.
Subscription BundleSystem::DownloadBundleAsync(DownloadBundle& bundle, DownloadObserver observer) {
    if (!Scene::HasCurrent()) return {};
    return Scene::Current().Timers().Start(Watch(bundle.shared_from_this(), std::move(observer)));
}

Routine BundleSystem::Watch(std::shared_ptr<DownloadBundle> entry, DownloadObserver observer) {
    Download(*entry);
    co_await EndOfFrame();
    // For a bundle that is already loaded, Download queues nothing, so the loop is skipped and the
    // observer gets progress 1 and then completion. After a failure it gets the error and no
    // completion.
    while (entry->IsQueued() || entry->IsDownloading()) {
        if (observer.onProgress) observer.onProgress(entry->downloadProgress());
        co_await EndOfFrame();
    }
    if (!entry->IsLoaded()) {
        if (observer.onError) observer.onError(entry->Error);
        co_return;
    }
    if (observer.onProgress) observer.onProgress(1);
    if (observer.onCompleted) observer.onCompleted();
}

DownloadObserver BundleSystem::GetDebugLogger(std::string name) {
    // The members are initialised in order, so the first logger copies the name before the last
    // one moves it away.
    return {[name](float progress) { Log::Info("{}={}%", name, progress); },
            [](const std::string& error) { Log::Error("{}", error); },
            [name = std::move(name)] { Log::Info("{} Download done!!!!", name); }};
}

// ---- System check --------------------------------------------------------------------------------------------------

void BundleSystem::CheckSystemReady() {
    // _cdnServer is set once the server itself has given a usable version. After an answer from
    // the packaged file it stays false, so a later Download checks again.
    if (_cdnServer || _isCheckingSystem || !Network::IsReachable()) return;
    if (!Scene::HasCurrent()) return Log::Warn("BundleSystem: no scene to check the content server in");
    _isCheckingSystem = true;
    StartRoutine(CheckSystemReadyAsync());
}

Routine BundleSystem::CheckSystemReadyAsync() {
    ClearOnExit checking(_isCheckingSystem);
    // _dataVersion is set when the built-in lists have been taken in, so later checks skip this
    // step.
    if (!_dataVersion && !TakeInBuiltInLists()) co_return;
    if (Network::IsReachable() && ConfigGame::Instance().UseBuildUrl) {
        std::string versionText;
        bool fromServer = false;
        // The routine writes into these two locals, which live in this coroutine's frame while it
        // waits. An empty text lets the check go on to the CRC list, but a text that does not read
        // ends it.
        co_await AskServerVersion(versionText, fromServer);
        if (!versionText.empty()) {
            if (!TakeInVersion(versionText)) co_return;
            if (fromServer) _cdnServer = true;
        }
    }
    co_await DownloadCrc32Info();
}

bool BundleSystem::TakeInBuiltInLists() {
    for (const auto& [name, header] : GetBundleConfig(false)) {
        DownloadBundle& bundle = GetBundle(name, header);
        if (NeedToClearCachedVersion) bundle.SetCachedVersion(0);
    }
    NeedToClearCachedVersion = false;
    if (!_bundleConfig) return false;

    auto text = ResourceSystem::LoadBuiltIn("DataVersions");
    auto json = text ? ReadObject(*text, "DataVersions") : std::nullopt;
    auto folder = json ? TextMember(*json, "dataVersion") : std::nullopt;
    if (!folder || !IsPlainSegment(*folder)) {
        Log::Error("DataVersions needs a dataVersion that is one plain folder name");
        return false;
    }
    Log::Info("Data Ver: {}", *folder);
    if (!LoadCrc32Local()) return false;
    // Set last: if a step above fails, it stays unset and the next check starts from the built-in
    // lists again.
    _dataVersion = DataVersion{*folder};
    return true;
}

bool BundleSystem::LoadCrc32Local() {
    const std::string path = std::string(PackagedFolder) + "crc32.txt";
    Log::Info("crc32 url: {}", path);
    auto text = Assets::ReadText(path, {""});
    if (!text) {
        Log::Error("The packaged CRC list {} is missing", path);
        return false;
    }
    auto list = ParseCrcList(*text, path);
    if (!list) return false;
    TakeInCrcList(*list);
    return true;
}

Routine BundleSystem::AskServerVersion(std::string& versionText, bool& fromServer) {
    ConfigGame& config = ConfigGame::Instance();
    // Needs _dataVersion. This address is provisional, and TakeInVersion replaces it with the
    // folder named by the version text.
    config.Url = "https://" + ServerUrl + "/" + _dataVersion->dataVersion;
    Log::Info("Use CDN................. {}", config.Url);
    const std::string address = config.Url + "/" + std::string(BundleServerVersion) + ".json" +
                                "?t=" + std::to_string(Time::CurrentClock().LocalTicks() / ticks::PerSecond);
    Log::Info("Bundle Version URL: {}", address);
    Http::Request request = Http::Get(address, {}, {.timeoutSeconds = RequestTimeout});
    AbortOnExit pending(request);
    auto answered = [done = request.get()] { return done->Done(); };
    co_await Until(answered);
    if (request->Ok() && !request->Body().empty()) {
        versionText = request->Body();
        fromServer = true;
        co_return;
    }
    // Here fromServer stays false, so the packaged version is used for this check without counting
    // as the server's answer.
    versionText = PackagedVersionText();
    if (versionText.empty()) Log::Warn("Bundle Error = {}|{}", ResultName(*request), request->Status());
}

std::string BundleSystem::PackagedVersionText() {
    const std::string name(BundleServerVersion);
    // Drops the value of an earlier try, so that a failed read does not leave the old version
    // bundle in the registry.
    RemoveBundle(name);
    DownloadBundle& entry = GetBundle(name);
    auto bundle = ReadPackaged(name + ConfigGame::Instance().Bundle_Ext);
    if (!bundle) return {};
    entry.SetValue(bundle);
    return bundle->LoadText(name + ".json").value_or("");
}

bool BundleSystem::TakeInVersion(const std::string& versionText) {
    Log::Info("Have Sever.................");
    auto json = ReadObject(versionText, "The bundle version");
    auto folder = json ? TextMember(*json, "version") : std::nullopt;
    if (!folder || !IsPlainSegment(*folder)) {
        Log::Error("The bundle version names no plain folder: {}", versionText);
        return false;
    }
    _bundleVersion = BundleVersion{*folder, TextMember(*json, "buildNumber").value_or("")};
    Log::Info("Bundle Ver: {}", _bundleVersion->version);
    Log::Info("Bundle Build: {}", _bundleVersion->buildNumber);
    ConfigGame::Instance().Url = "https://" + ServerUrl + "/" + _bundleVersion->version;
    Log::Info("URL: {}", ConfigGame::Instance().Url);
    return true;
}

Routine BundleSystem::DownloadCrc32Info() {
    Http::Request request =
        Http::Get(ConfigGame::Instance().Url + "/crc32.txt", {}, {.timeoutSeconds = RequestTimeout});
    AbortOnExit pending(request);
    auto answered = [done = request.get()] { return done->Done(); };
    co_await Until(answered);
    Store* store = DeviceStore::Get();
    std::optional<std::map<std::string, BundleInfo>> list;
    if (request->Ok()) {
        list = ParseCrcList(request->Body(), "The server's crc32.txt");
        // Stored only once it has been read successfully, so a broken answer does not replace the
        // last good list. That list is the fallback when the request fails or its body does not
        // read.
        if (list && store) store->Set(std::string(CachedCrcKey), request->Body());
    }
    if (!list && store)
        if (auto cached = store->Get(CachedCrcKey)) list = ParseCrcList(*cached, "The cached crc32.txt");
    if (list) {
        TakeInCrcList(*list);
        _readyProperty.Set(true);
    }
    co_await Frames(1);
}

void BundleSystem::TakeInCrcList(const std::map<std::string, BundleInfo>& list) {
    // The server's list comes after the packaged one and overwrites it. Bundles missing from the
    // list keep the info they had, and new names get an entry.
    for (const auto& [name, info] : list)
        GetBundle(name).Info = info;
}

// ---- Downloads -----------------------------------------------------------------------------------------------------

Routine BundleSystem::ProcessBundleDownload(std::shared_ptr<DownloadBundle> entry) {
    entry->Phase = DownloadPhase::Donwloading;
    // GetBundle takes names unchecked, so this comes before the name is made part of an address or
    // a cache path.
    if (!IsPlainSegment(entry->Name())) {
        Log::Error("{} is not a bundle name", entry->Name());
        entry->Error = "BundleNotFound";
        entry->ErrorCode = DownloadBundle::NotFound;
    } else if (entry->IsLocal()) {
        LoadPackaged(*entry);
    } else {
        if (IsReady()) {
            co_await DownloadFromServer(entry);
        } else {
            entry->Error = "Can't connect to server.";
            entry->ErrorCode = DownloadBundle::CantConnect;
        }
        // In mode All the packaged bundle stands in for a failed download. LoadPackaged resets the
        // error first, so when that fails too the entry reports BundleNotFound and not the
        // server's error.
        if (!entry->IsLoaded() && entry->Hdr.Mode == BundleMode::All) LoadPackaged(*entry);
    }
    entry->Phase = entry->IsLoaded() ? DownloadPhase::None : DownloadPhase::Fail;
}

Routine BundleSystem::DownloadFromServer(std::shared_ptr<DownloadBundle> entry) {
    entry->Error.clear();
    entry->ErrorCode = 0;
    const fs::path copy = CachedCopy(*entry);
    // A cached copy of the listed version makes the request unnecessary. One that does not read is
    // passed over, and a good download later takes its place.
    if (auto bytes = copy.empty() ? std::nullopt : Assets::ReadFile(copy))
        if (auto bundle = BundleArchive::Read(*bytes)) co_return Loaded(*entry, bundle);

    const ConfigGame& config = ConfigGame::Instance();
    // ServeQueue polls Http while this count is above zero, so the ways out below must lower it
    // again.
    ++_downloadCount;
    Http::Request request = Http::Get(config.Url + "/" + entry->Name() + config.Bundle_Ext, {}, {.timeoutSeconds = 0});
    AbortOnExit pending(request);
    float stalled = 0;
    int64_t lastBytes = 0;
    co_await EndOfFrame();
    while (!request->Done()) {
        const int64_t total = request->BytesTotal();
        entry->_downloadProgress =
            total > 0 ? static_cast<float>(static_cast<double>(request->BytesReceived()) / total) : 0;
        // Measures the time without new bytes, not the length of the download. With frames of 0.5
        // seconds and no progress it grows to 0.5 and then 1.0, and one more byte sets it back to
        // 0, so a slow but steady transfer is not cut off.
        if (request->BytesReceived() == lastBytes) {
            stalled += Time::UnscaledDeltaTime();
        } else {
            stalled = 0;
            lastBytes = request->BytesReceived();
        }
        // The entry's phase counts as well: once it is no longer downloading, the request is
        // aborted and reported as a timeout too.
        if (entry->IsDownloading() && stalled < RequestTimeout) {
            co_await EndOfFrame();
            continue;
        }
        entry->Error = "Download Timeout";
        entry->ErrorCode = DownloadBundle::Timeout;
        request->Abort();
        --_downloadCount;
        co_return;
    }
    if (!request->Ok()) {
        entry->Error = request->Error();
        entry->ErrorCode = request->Status();
    } else if (auto bundle = BundleArchive::Read(request->Body())) {
        // Kept only after the archive has been read, so bytes that are no bundle do not reach the
        // cache. A cache that cannot be written costs a warning, not the download.
        KeepCachedCopy(copy, request->Body());
        Loaded(*entry, bundle);
    } else {
        entry->Error = "BundleNotFound";
        entry->ErrorCode = DownloadBundle::NotFound;
    }
    --_downloadCount;
    co_await Frames(1);
}

void BundleSystem::LoadPackaged(DownloadBundle& entry) {
    entry.Error.clear();
    entry.ErrorCode = 0;
    if (auto bundle = ReadPackaged(entry.Name() + ConfigGame::Instance().Bundle_Ext)) return Loaded(entry, bundle);
    entry.Error = "BundleNotFound";
    entry.ErrorCode = DownloadBundle::NotFound;
}

void BundleSystem::Loaded(DownloadBundle& entry, std::shared_ptr<const AssetBundle> bundle) {
    entry._downloadProgress = 1;
    entry.SetValue(std::move(bundle));
    // This is the number the table loader compares with the app version: a "configs" bundle with
    // Info.Version 1003000 is newer than an app at 1.2.5 (1002005), so its tables are considered
    // first.
    entry.SetCachedVersion(entry.Info.Version);
    entry.Error.clear();
    entry.ErrorCode = 0;
}

// ---- Settings and names --------------------------------------------------------------------------------------------

uint32_t BundleSystem::BundleManifestVersion() const { return StoredNumber(BundlesVersion); }
void BundleSystem::SetBundleManifestVersion(uint32_t version) { StoreNumber(BundlesVersion, version); }
uint32_t BundleSystem::BuildVersion() const { return StoredNumber(BundleBuildVersion); }
void BundleSystem::SetBuildVersion(uint32_t version) { StoreNumber(BundleBuildVersion, version); }

std::string BundleSystem::strimExt(const std::string& name) {
    const size_t dot = name.find('.');
    // Cuts at the first dot, not the last: "a.b.c" gives "a". A name that begins with a dot is
    // left whole, as nothing would remain of it.
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

bool BundleSystem::IsPlainSegment(std::string_view name) {
    // These two consist of allowed characters but would step through folders, so they are refused
    // by name. "v1.2-a" passes and "a/b" does not.
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.';
        if (!plain) return false;
    }
    return true;
}

fs::path BundleSystem::PrepareCachingFolder() {
    Store* store = DeviceStore::Get();
    if (!store) return {};
    fs::path folder = store->Folder() / "LanternfallCached";
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        Log::Info("Cache folder: {}", folder.string());
        // An error here is not reported and the path is returned all the same. KeepCachedCopy then
        // warns when it cannot write there.
        fs::create_directories(folder, ec);
    }
    return folder;
}

} // namespace Quillon
