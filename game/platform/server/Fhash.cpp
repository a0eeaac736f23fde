/*
 * Folds a payload into 32 bits: first in blocks of four bytes, then the one to three bytes left
 * over, then a final mix. The running value starts as length plus seed. The overload without a
 * seed reads it from the settings on each call.
 */
#include "game/platform/server/Fhash.h"

#include "game/platform/server/NetworkInfos.h"

namespace {
// Sums and left shifts wrap in unsigned arithmetic; right shifts carry the sign, as the server's do.
uint32_t Sar(uint32_t h, int bits) { return static_cast<uint32_t>(static_cast<int32_t>(h) >> bits); }

// Goes through unsigned char so that 0xFF counts as 255, also where plain char is signed.
uint32_t Byte(std::string_view bytes, size_t i) { return static_cast<unsigned char>(bytes[i]); }

// Low byte first, whatever the machine's own order: 0x34, 0x12 gives 0x1234.
uint32_t Word(std::string_view bytes, size_t i) { return Byte(bytes, i) + 256u * Byte(bytes, i + 1); }
} // namespace

int32_t Fhash::Hash(std::string_view bytes) { return Hash(bytes, NetworkInfos::HashSeed()); }

int32_t Fhash::Hash(std::string_view bytes, int32_t seed) {
    const size_t n = bytes.size();
    uint32_t h = static_cast<uint32_t>(n) + static_cast<uint32_t>(seed);
    size_t i = 0;
    // Seven bytes make one round here and leave three for the switch. An empty payload skips both
    // and gets just the final mix of the seed.
    for (; i + 4 <= n; i += 4) {
        h += Word(bytes, i);
        h = h ^ (h << 16) ^ (Word(bytes, i + 2) << 11);
        h += Sar(h, 11);
    }
    switch (n - i) {
    case 3:
        h += Word(bytes, i);
        h ^= h << 16;
        h ^= Byte(bytes, i + 2) << 18;
        h += Sar(h, 11);
        break;
    case 2:
        h += Word(bytes, i);
        h ^= h << 11;
        h += Sar(h, 17);
        break;
    case 1:
        h += Byte(bytes, i);
        h ^= h << 10;
        h += Sar(h, 1);
        break;
    default:
        break;
    }
    h ^= h << 3;
    h += Sar(h, 5);
    h ^= h << 4;
    h += Sar(h, 17);
    h ^= h << 25;
    h += Sar(h, 6);
    return static_cast<int32_t>(h);
}
