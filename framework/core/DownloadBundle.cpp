/*
 * Answers what the device store holds of a bundle and how far its download has gone. Cached values
 * are read from the store on each call, under keys built from the bundle's name. Progress, and the
 * downloaded sizes derived from it, build on IsCached, so a stored version that matches the list
 * counts as a finished download.
 */
#include "framework/core/DownloadBundle.h"

#include "engine/base/Store.h"
#include "framework/core/DeviceStore.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace Quillon {
namespace {
std::optional<std::string> Stored(const std::string& key) {
    Store* store = DeviceStore::Get();
    return store ? store->Get(key) : std::nullopt;
}

uint32_t StoredNumber(const std::string& key) {
    auto text = Stored(key);
    if (!text) return 0;
    uint32_t number = 0;
    const char* last = text->data() + text->size();
    auto [end, ec] = std::from_chars(text->data(), last, number);
    // The whole text must be a number in range: "12x" and "4294967296" both read as 0.
    if (ec != std::errc() || end != last) return 0;
    return number;
}

bool IsHash(const std::string& text) {
    if (text.size() != BundleInfo::ZeroHash.size()) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}
} // namespace

uint32_t DownloadBundle::CachedCrc32() const { return StoredNumber(_name + "_crc32"); }

std::string DownloadBundle::CachedHash() const {
    auto text = Stored(_name + "_hash256");
    return text && IsHash(*text) ? *text : BundleInfo::ZeroHash;
}

uint32_t DownloadBundle::CachedVersion() const { return StoredNumber(_name + "_version"); }

void DownloadBundle::SetCachedVersion(uint32_t version) {
    if (Store* store = DeviceStore::Get()) store->Set(_name + "_version", std::to_string(version));
}

bool DownloadBundle::IsCached() const {
    const uint32_t cached = CachedVersion();
    // A missing or unreadable entry also reads as 0, so 0 can't count as a match.
    return cached != 0 && cached == Info.Version;
}

float DownloadBundle::downloadProgress() const {
    if (IsLocal() || IsLoaded() || IsCached()) return 1;
    return _downloadProgress;
}

uint64_t DownloadBundle::downloadedSize() const {
    const float bytes = downloadProgress() * static_cast<float>(Hdr.Size);
    // Converting a negative float to an unsigned type is undefined, so a negative product gives 0.
    return bytes > 0 ? static_cast<uint64_t>(bytes) : 0;
}

// The factor is 1/1,048,576, so 3,145,728 bytes give 3.
float DownloadBundle::bundleSizeMb() const { return static_cast<float>(Hdr.Size) * std::ldexp(1.0f, -20); }

float DownloadBundle::downloadedSizeMb() const { return static_cast<float>(downloadedSize()) * std::ldexp(1.0f, -20); }

} // namespace Quillon
