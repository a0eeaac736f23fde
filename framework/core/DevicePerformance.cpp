/*
 * Grades a device from 1 to 3 and gives two components that change materials. A graphics tier of 2
 * leaves the grade to the processor, memory and screen figures; other tiers decide it alone. One
 * component swaps a renderer's material at start, by the grade read from LightweightRPSystem, and
 * the other feeds a time value into a named material on each update.
 */
#include "framework/core/DevicePerformance.h"

#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"

#include <cmath>

namespace Quillon {

REGISTER_COMPONENT(MaterialOptimize)
REGISTER_COMPONENT(TimeUnscaleMaterial)

int DevicePerformance::EstimatePerformanceLevel() { return EstimatePerformanceLevel(Hardware::Figures()); }

int DevicePerformance::EstimatePerformanceLevel(const HardwareFigures& figures) {
    if (figures.graphicsTier <= 1) return 1;
    if (figures.graphicsTier >= 3) return 3;
    return EstimatePerformanceLevelAndroid(figures);
}

int DevicePerformance::EstimatePerformanceLevelAndroid(const HardwareFigures& figures) {
    const float frequency = figures.processorMHz;
    const int processors = figures.processorCount;
    const int memory = figures.systemMemoryMB;
    const int graphicsMemory = figures.graphicsMemoryMB;
    if (frequency <= 1000) return 1;
    if (frequency <= 1500) {
        // 250 MB over a width of 1080 gives about 0.23 and level 1, while 400 MB gives 0.37 and
        // passes. A width of 0 counts as 0, hence level 1.
        const float perPixel = figures.screenWidth > 0
                                   ? static_cast<float>(graphicsMemory) / static_cast<float>(figures.screenWidth)
                                   : 0.0f;
        if (memory < 512 || graphicsMemory < 250 || perPixel <= 0.3f) return 1;
        return processors >= 2 ? 2 : 1;
    }
    if (graphicsMemory < 250 || processors < 2 || memory < 512) return processors >= 2 ? 2 : 1;
    // Eight processors at 2000 MHz make 16000 and level 3; four at 2800 MHz make 11200 and level
    // 2.
    return static_cast<float>(processors) * frequency > 15000 ? 3 : 2;
}

bool ParseField(std::string_view text, MaterialOverrideInfo& out, FieldContext& context) {
    text = TrimField(text);
    // The last colon splits, so a material name may itself hold colons. Material is filled before
    // the grade is read, so a false result can leave out partly changed.
    const size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) return false;
    out.Material = std::string(TrimField(text.substr(0, colon)));
    return !out.Material.empty() && ParseField(text.substr(colon + 1), out.Performance, context);
}

// The renderer has one material slot.
void MaterialOptimize::OnStart() {
    const LightweightRPSystem* settings = LightweightRPSystem::Instance();
    if (!settings || !settings->isLightweightRP) return;
    const MeshRenderer* renderer = Get<MeshRenderer>();
    if (!renderer) return;
    const std::shared_ptr<::Material> current = renderer->CurrentMaterial();
    if (current && current->name == BaseMaterial) ReplaceMaterial(0);
}

void MaterialOptimize::ReplaceMaterial(int slot) {
    MeshRenderer* renderer = Get<MeshRenderer>();
    const LightweightRPSystem* settings = LightweightRPSystem::Instance();
    if (!renderer || !settings || slot != 0) return;
    for (const MaterialOverrideInfo& option : MaterialOverrides) {
        if (option.Performance != settings->gpuPerformance) continue;
        // An override whose material isn't found is passed over, and a later one of the same grade
        // may serve; with none, the renderer keeps its material.
        if (auto material = MaterialLibrary::Get(option.Material)) {
            renderer->SetMaterial(std::move(material));
            return;
        }
    }
}

void TimeUnscaleMaterial::InitShader() {
    if (!UnscaleTimeMaterial.empty()) timeUnscaleID = ::Material::PropertyToID("_TimeUnscale");
}

void TimeUnscaleMaterial::OnUpdate(float /*deltaTime*/) {
    if (timeUnscaleID < 0 || UnscaleTimeMaterial.empty()) return;
    const auto material = MaterialLibrary::Get(UnscaleTimeMaterial);
    if (!material) return;
    // At 90 seconds this is 4.5 mod 4, or 0.5; the value starts again from 0 every 80 seconds.
    const float value = std::fmod(static_cast<float>(Time::UnscaledSinceStartup()) / 20.0f, 4.0f);
    material->SetFloat(timeUnscaleID, value);
}

} // namespace Quillon
