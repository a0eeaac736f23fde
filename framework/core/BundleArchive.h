#pragma once
// The bundle file (".qlb"): named assets packed into one zlib stream behind a small header, so that a content bundle
// is one request and one file in the cache. Numbers are unsigned 32-bit, little-endian.
//
//     offset  size  content
//     0       4     "QLB1"
//     4       4     number of assets
//     8       4     size of the unpacked body in bytes (at most 256 MiB)
//     12      4     CRC-32 of the unpacked body (zlib's crc32)
//     16      ...   the body, as one zlib stream
//
//     body, per asset in order:   name length, name (UTF-8), data length, data (the asset's bytes as they are)
//
// An asset is named as its readers ask for it: "ConfigMachine" (a table's sheet), "bundle_server_version.json". A file
// that is short, carries another mark, unpacks to another size or CRC, has bytes left over, or holds a name twice is
// no bundle at all.
//
//     std::string file = BundleArchive::Pack({{"ConfigMachine", sheet}, {"ABTestingInfo", tests}});
//     auto bundle = BundleArchive::Read(file);      // null when the bytes are not a bundle
//     bundle->LoadText("ConfigMachine");
#include "framework/core/DownloadBundle.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillon {

class BundleArchive : public AssetBundle {
public:
    static constexpr std::string_view Mark = "QLB1";
    static constexpr uint32_t MaxBodySize = 256u << 20;

    // The file of these assets, in this order. Names must differ.
    static std::string Pack(const std::vector<std::pair<std::string, std::string>>& assets);
    static std::shared_ptr<const BundleArchive> Read(std::string_view file);

    std::optional<std::string> LoadText(std::string_view assetName) const override;
    bool Contains(std::string_view assetName) const { return _assets.contains(assetName); }
    size_t Count() const { return _assets.size(); }

private:
    std::map<std::string, std::string, std::less<>> _assets;
};

} // namespace Quillon
