#pragma once
// The render-quality service: the device's graphics tier and quality group, and whether the light pipeline with its
// cheaper materials is in force. Nothing switches it on yet: the tier stays Medium and the group 3.
#include "framework/core/ISystem.h"

#include <boost/describe.hpp>

#include <string>
#include <string_view>

namespace Quillon {

enum class GPUPerformance { Low = 0, Medium = 1, High = 2 };
BOOST_DESCRIBE_ENUM(GPUPerformance, Low, Medium, High)

// What the host knows of the machine it runs on.
struct DeviceInfo {
    std::string model;
    std::string operatingSystem;
    std::string graphicsDevice;
};

class LightweightRPSystem : public InstalledSystem<LightweightRPSystem> {
public:
    static inline DeviceInfo Device;

    void Setup() override {}
    bool IsReady() const override { return isLightweightRP; }

    GPUPerformance GetGPUPerformance() const { return gpuPerformance; }
    // 1 is the best, 5 the weakest.
    int GetGPUGroup() const { return performanceGroup; }

    // The tier of a graphics processor by its name, and its quality group into group.
    static GPUPerformance IsGoodGPU(std::string_view gpuName, int& group);

    bool IsPowerVRGPU();
    static bool IsVivoPhone();
    static bool IsAndroid11();
    bool IsDisableGraphicSetting() { return IsVivoPhone() && IsPowerVRGPU() && IsAndroid11(); }

    bool isLightweightRP = false;
    std::string gpuName;
    GPUPerformance gpuPerformance = GPUPerformance::Medium;
    int performanceGroup = 3;

private:
    bool _isInitPowerVR = false;
    bool _isPowerVR = false;
};

} // namespace Quillon
