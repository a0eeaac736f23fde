/*
 * Turns the version of an A/B test list into a comparable number, and the list itself into text.
 * Both leave the list's public data as it was.
 */
#include "framework/core/ABTestingInfo.h"

#include "engine/base/Reflect.h"
#include "framework/core/BaseConfig.h"

namespace Quillon {
namespace {
std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        if (!text.empty()) text += ", ";
        text += item;
    }
    return text;
}
} // namespace

int64_t ABTestingInfoData::VersionL() const {
    // Zero doubles as "not read yet": "1.2.3" is parsed once into 1002003, while a version that
    // does not read is parsed again at the next call. A change of Version after a good read is not
    // seen.
    if (_versionL == 0) _versionL = VersionNumber(Version).value_or(0);
    return _versionL;
}

std::string ABTestingInfoData::ToString() const {
    if (Info.empty()) return "empty";
    std::string text = "ABTesting Info v" + Version + ":";
    for (const ABTestingInfo& test : Info) {
        text += "\n---\n";
        text += "+ System: " + std::string(EnumName(test.System)) + "\n";
        text += "+ DecisionPoint: " + test.DecisionPoint + "\n";
        text += "+ Parameter: " + test.Parameter + "\n";
        text += "+ Variants: [" + Joined(test.Variants) + "]\n";
        text += "+ Configs: [" + Joined(test.Configs) + "]\n";
        text += "+ Applied: [" + test.Applied + "]";
    }
    return text;
}

} // namespace Quillon
