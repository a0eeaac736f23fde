#pragma once
// Grading the device, and materials that follow the graphics grade: an estimate of 1 (low) to 3 (high) from the
// processors, memory and screen; a record of known graphics processors; a renderer's material swapped for the
// variant of the current grade; and a material fed a slow, unscaled time value. The render-quality service holds the
// grade and the switch (LightweightRPSystem); nothing in the game changes either, so every material stays as
// designed.
#include "engine/host/Hardware.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "framework/core/LightweightRPSystem.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace Quillon {

class DevicePerformance {
public:
    // The graphics tier decides at either end; in the middle the figures do.
    static int EstimatePerformanceLevel();
    static int EstimatePerformanceLevel(const HardwareFigures& figures);
    static int EstimatePerformanceLevelAndroid(const HardwareFigures& figures);
};

struct GPUInfo {
    std::string Name;
    GPUPerformance Performance = GPUPerformance::Medium;
    int PerformanceGroup = 0;
};
BOOST_DESCRIBE_STRUCT(GPUInfo, (), (Name, Performance, PerformanceGroup))

struct GPUPerformanceData {
    std::vector<GPUInfo> Infos;
};
BOOST_DESCRIBE_STRUCT(GPUPerformanceData, (), (Infos))

// In a template, "material:grade", for example "Grass:Low".
struct MaterialOverrideInfo {
    std::string Material;
    GPUPerformance Performance = GPUPerformance::Medium;
};
bool ParseField(std::string_view text, MaterialOverrideInfo& out, FieldContext& context);

// Swaps the renderer's BaseMaterial for the first override of the current grade, when the light pipeline is on.
class MaterialOptimize : public Component {
public:
    std::string BaseMaterial;
    // In priority order.
    std::vector<MaterialOverrideInfo> MaterialOverrides;

    void ReplaceMaterial(int slot);

protected:
    void OnStart() override;

public:
    BOOST_DESCRIBE_CLASS(MaterialOptimize, (Component), (BaseMaterial, MaterialOverrides), (), ())
};

// Writes (unscaled seconds / 20) mod 4 into the material's "_TimeUnscale" every frame, once InitShader has looked the
// property up.
class TimeUnscaleMaterial : public Component {
public:
    std::string UnscaleTimeMaterial;
    int timeUnscaleID = -1;

    void InitShader();

protected:
    void OnUpdate(float deltaTime) override;

public:
    BOOST_DESCRIBE_CLASS(TimeUnscaleMaterial, (Component), (UnscaleTimeMaterial), (), ())
};

} // namespace Quillon
