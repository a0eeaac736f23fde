#pragma once
// The 32-bit hash of a command's payload, which the server computes again to accept the frame. Its seed is a setting
// that client and server share.
#include <cstdint>
#include <string_view>

class Fhash {
public:
    static int32_t Hash(std::string_view bytes);
    static int32_t Hash(std::string_view bytes, int32_t seed);
    // The hash of the text's bytes.
    static int32_t HashString(std::string_view text) { return Hash(text); }
};
