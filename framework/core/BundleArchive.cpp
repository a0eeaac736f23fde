/*
 * Writes and reads the bundle file. Pack lays the assets out as length-prefixed pieces, compresses
 * them and puts the header in front. Read goes the other way and gives an archive only when the
 * header, the unpacked size, the CRC and the pieces all agree, so a damaged file yields null and
 * not a partial archive.
 */
#include "framework/core/BundleArchive.h"

#include <zlib.h>

namespace Quillon {
namespace {
constexpr size_t HeaderSize = 16;

// Lowest byte first, whatever the machine's own order: 258 is written as 2, 1, 0, 0.
void PutU32(std::string& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// The caller makes sure that four bytes lie at this place. The cast to unsigned char keeps bytes
// above 127 from being sign-extended into the upper bits.
uint32_t GetU32(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

uint32_t Crc(std::string_view bytes) {
    return static_cast<uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

// Reads the next length-prefixed piece of the body; none when the body is too short for it.
std::optional<std::string_view> NextPiece(std::string_view body, size_t& at) {
    if (body.size() - at < 4) return std::nullopt;
    const uint32_t length = GetU32(body, at);
    at += 4;
    // Compared with what is left, not as at + length, so that a huge length cannot wrap around.
    // The position stays within the body, which keeps the subtraction valid.
    if (body.size() - at < length) return std::nullopt;
    std::string_view piece = body.substr(at, length);
    at += length;
    return piece;
}

std::optional<std::string> Unpack(std::string_view packed, uint32_t size) {
    std::string body(size, '\0');
    uLongf length = size;
    int result = uncompress(reinterpret_cast<Bytef*>(body.data()), &length,
                            reinterpret_cast<const Bytef*>(packed.data()), static_cast<uLong>(packed.size()));
    // A stream that unpacks to fewer bytes than the header says still returns Z_OK, so the length
    // is checked as well.
    if (result != Z_OK || length != size) return std::nullopt;
    return body;
}
} // namespace

std::string BundleArchive::Pack(const std::vector<std::pair<std::string, std::string>>& assets) {
    std::string body;
    for (const auto& [name, data] : assets) {
        PutU32(body, static_cast<uint32_t>(name.size()));
        body += name;
        PutU32(body, static_cast<uint32_t>(data.size()));
        body += data;
    }
    uLongf packedSize = compressBound(static_cast<uLong>(body.size()));
    std::string packed(packedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(body.data()),
              static_cast<uLong>(body.size()), Z_BEST_COMPRESSION);
    // The buffer was sized for the worst case, and compress2 has put the real size into
    // packedSize.
    packed.resize(packedSize);

    std::string file(Mark);
    PutU32(file, static_cast<uint32_t>(assets.size()));
    PutU32(file, static_cast<uint32_t>(body.size()));
    PutU32(file, Crc(body));
    return file + packed;
}

std::shared_ptr<const BundleArchive> BundleArchive::Read(std::string_view file) {
    if (file.size() < HeaderSize || file.substr(0, Mark.size()) != Mark) return nullptr;
    const uint32_t count = GetU32(file, 4);
    const uint32_t size = GetU32(file, 8);
    // Checked before Unpack, which allocates this many bytes on the header's word.
    if (size > MaxBodySize) return nullptr;
    auto body = Unpack(file.substr(HeaderSize), size);
    if (!body || Crc(*body) != GetU32(file, 12)) return nullptr;

    auto archive = std::make_shared<BundleArchive>();
    size_t at = 0;
    for (uint32_t i = 0; i < count; ++i) {
        auto name = NextPiece(*body, at);
        auto data = name ? NextPiece(*body, at) : std::nullopt;
        if (!data) return nullptr;
        if (!archive->_assets.emplace(std::string(*name), std::string(*data)).second) return nullptr;
    }
    if (at != body->size()) return nullptr;
    return archive;
}

std::optional<std::string> BundleArchive::LoadText(std::string_view assetName) const {
    auto it = _assets.find(assetName);
    if (it == _assets.end()) return std::nullopt;
    return it->second;
}

} // namespace Quillon
