/*
 * Pairs the template's two lists by index afresh on each call, and both equipping and lookup work
 * from that pairing.
 */
#include "game/world/workers/VineyardModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(VineyardModel)

std::vector<VineyardModel::DataTool> VineyardModel::Tools() const {
    std::vector<DataTool> tools;
    // Three names with two objects give the third entry a null Ref, which EquipTool skips.
    for (size_t i = 0; i < ToolNames.size(); ++i)
        tools.push_back({ToolNames[i], i < ToolObjects.size() ? ToolObjects[i] : Ref<Node>()});
    return tools;
}

void VineyardModel::EquipTool(Tool tool) {
    for (const DataTool& entry : Tools())
        if (entry.Go) entry.Go->SetActive(entry.ToolName == tool);
}

Node* VineyardModel::GetTool(Tool tool) const {
    for (const DataTool& entry : Tools())
        if (entry.ToolName == tool) return entry.Go.Get();
    return nullptr;
}
