/*
 * Grades a graphics processor from its name alone and answers questions about the device from the
 * strings in the static Device. IsGoodGPU asks Classify, which knows three families of names, and
 * falls back to High for the rest. Device has to be filled before the first IsPowerVRGPU call,
 * because that answer is kept.
 */
#include "framework/core/LightweightRPSystem.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

namespace Quillon {
namespace {
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The run of digits at the start; none when there is none, -1 when it does not fit 32 bits.
std::optional<int64_t> LeadingNumber(std::string_view text) {
    size_t digits = 0;
    while (digits < text.size() && IsDigit(text[digits]))
        ++digits;
    if (digits == 0) return std::nullopt;
    int32_t number = 0;
    // On overflow from_chars reports an error, and the resulting -1 makes Classify choose Medium.
    auto [end, ec] = std::from_chars(text.data(), text.data() + digits, number);
    return ec == std::errc() ? number : -1;
}

struct Tier {
    GPUPerformance performance;
    int group;
};
constexpr Tier Low{GPUPerformance::Low, 5};
constexpr Tier Medium{GPUPerformance::Medium, 3};
constexpr Tier High{GPUPerformance::High, 1};

// 509 is Low, 510 and 619 are Medium, 620 is High.
Tier Adreno(int64_t n) { return n < 510 ? Low : n < 620 ? Medium : High; }

Tier Mali(char series, int64_t n) {
    // G71 is Medium but in group 5, unlike the Medium constant with its 3; G72 is High.
    if (series == 'G') return n <= 71 ? Tier{GPUPerformance::Medium, 5} : High;
    if (series != 'T') return Low;
    // Tested ahead of the ranges, which would make 760 Low. T830 is Low, T860 Medium and T880
    // High.
    if (n == 760) return High;
    return n < 860 ? Low : n < 880 ? Medium : High;
}

std::optional<Tier> Classify(std::string_view name) {
    if (StartsWith(name, "Adreno")) {
        std::string_view rest = name.substr(6);
        // Skips to the first digit: "Adreno (TM) 530" leaves "530", which is Medium. Without a
        // digit min turns npos into the whole length, rest becomes empty and the name stays
        // unclassified.
        rest.remove_prefix(std::min(rest.size(), rest.find_first_of("0123456789")));
        if (auto n = LeadingNumber(rest)) return *n < 0 ? Medium : Adreno(*n);
    }
    if (StartsWith(name, "Mali-")) {
        std::string_view rest = name.substr(5);
        char series = !rest.empty() && (rest[0] == 'G' || rest[0] == 'T') ? rest[0] : 0;
        if (series) rest.remove_prefix(1);
        if (auto n = LeadingNumber(rest)) return *n < 0 ? Medium : Mali(series, *n);
    }
    if (StartsWith(name, "PowerVR ")) return Low;
    return std::nullopt;
}

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}
} // namespace

GPUPerformance LightweightRPSystem::IsGoodGPU(std::string_view gpuName, int& group) {
    Tier tier = Classify(gpuName).value_or(High);
    group = tier.group;
    return tier.performance;
}

bool LightweightRPSystem::IsPowerVRGPU() {
    if (!_isInitPowerVR) {
        _isPowerVR = StartsWith(Device.graphicsDevice, "PowerVR ");
        _isInitPowerVR = true;
    }
    return _isPowerVR;
}

bool LightweightRPSystem::IsVivoPhone() { return Lower(Device.model).find("vivo") != std::string::npos; }

bool LightweightRPSystem::IsAndroid11() { return Device.operatingSystem.find("API-30") != std::string::npos; }

} // namespace Quillon
