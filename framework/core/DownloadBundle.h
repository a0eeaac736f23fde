#pragma once
// One named asset bundle: where it comes from, what the content server's list says of it, how far its download has
// gone, and the bundle itself once it is loaded. The entries are made and owned by BundleSystem, one per name.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Quillon {

class BundleSystem;

// The contents of a loaded bundle.
class AssetBundle {
public:
    virtual ~AssetBundle() = default;
    // The text of the asset of that name, as a table's sheet; none when the bundle does not hold it.
    virtual std::optional<std::string> LoadText(std::string_view assetName) const = 0;
};

enum class BundleMode {
    CDN = 0,   // from the content server
    Local = 1, // packaged with the game
    All = 2,   // from the content server, else the packaged copy
};

// A bundle's line in the built-in bundle list.
struct BundleHdr {
    int32_t Size = 0;
    BundleMode Mode = BundleMode::CDN;
};

enum class DownloadPhase { None = 0, InQueue = 1, Donwloading = 2, Fail = 3 };

// A bundle's line in a CRC list ("crc32.txt"): {"Item1": crc, "Item2": hash, "Item3": data version}.
struct BundleInfo {
    static constexpr uint32_t Unknown = 0xFFFFFFFF;
    static inline const std::string ZeroHash = std::string(32, '0');

    uint32_t Crc32 = Unknown;
    std::string Hash = ZeroHash;
    uint32_t Version = Unknown;
};

class DownloadBundle : public std::enable_shared_from_this<DownloadBundle> {
public:
    // Why the last download failed, in ErrorCode; an HTTP status (or 0 with a message) when the request itself failed.
    static constexpr int64_t CantConnect = -1; // "Can't connect to server.": no CRC list taken in yet
    static constexpr int64_t Timeout = -2;     // "Download Timeout": no byte came for 10 s
    static constexpr int64_t NotFound = -3;    // "BundleNotFound": the answer, or the packaged file, is no bundle

    explicit DownloadBundle(std::string name, BundleInfo info = {}) : Info(std::move(info)), _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    BundleInfo Info;
    BundleHdr Hdr;
    DownloadPhase Phase = DownloadPhase::None;
    // The last failure; "" and 0 while there is none.
    std::string Error;
    int64_t ErrorCode = 0;

    // What the device store keeps of the copy last loaded: Name + "_crc32", "_hash256", "_version". A missing or
    // unreadable number reads 0, a missing hash the zero hash. Only the version is ever written.
    uint32_t CachedCrc32() const;
    std::string CachedHash() const;
    uint32_t CachedVersion() const;
    void SetCachedVersion(uint32_t version);

    // The loaded copy is the list's version (and no version 0).
    bool IsCached() const;
    bool IsLocal() const { return Hdr.Mode == BundleMode::Local; }
    bool IsReady() const { return IsLocal() || IsCached() || IsLoaded(); }
    bool IsQueued() const { return Phase == DownloadPhase::InQueue; }
    bool IsDownloading() const { return Phase == DownloadPhase::Donwloading; }
    bool IsDownloadFailed() const { return Phase == DownloadPhase::Fail; }

    // 0 to 1; 1 once there is nothing left to fetch.
    float downloadProgress() const;
    int32_t bundleSize() const { return Hdr.Size; }
    uint64_t downloadedSize() const;
    float bundleSizeMb() const;
    float downloadedSizeMb() const;

    bool IsLoaded() const { return _value != nullptr; }
    const AssetBundle* Value() const { return _value.get(); }
    void SetValue(std::shared_ptr<const AssetBundle> bundle) { _value = std::move(bundle); }

private:
    friend class BundleSystem;

    std::string _name;
    float _downloadProgress = 0;
    std::shared_ptr<const AssetBundle> _value;
};

} // namespace Quillon
