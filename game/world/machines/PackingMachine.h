#pragma once
// The packing bench, last machine of the chain. It takes up to eight finished products at a time from the packing
// input, which hands them over packed four to a crate; lays the crates out on its deck while its packagers work,
// closes them, and drops them into the delivery store. Its cycle is short and fixed whatever its level, it takes no
// taps, and it is never saved: a cancelled order clears it and its stores.
#include "game/common/GameUtilities.h"
#include "game/world/machines/MachineInProductionChain.h"
#include "game/world/machines/NPCPackager.h"

#include <glm/vec3.hpp>

#include <boost/describe.hpp>

#include <vector>

class PackingMachine : public MachineInProductionChain {
public:
    void Init(const InitData& data) override;
    bool Clickable() const override { return false; }
    // Take 0.4 s, Make 0.85 s, WaitToFinish 0.85 s, Finish 0 s.
    void UpdateDuration() override;
    std::optional<Quillon::SaveMachineData> GetDataToSave() const override { return std::nullopt; }

    // Lays the batch out on the deck again.
    void SortProducts();
    // The map makes a packager at each of PointsPackager and hands it over.
    void AddPackager(NPCPackager* packager);
    const std::vector<Ref<NPCPackager>>& Packagers() const { return packagers; }
    // Empties the bench and every store it takes from or drops into, and clears their flags.
    void ForceCancelOrder();

    // Template
    std::vector<Ref<Node>> PointsPackager;
    // The deck's grid: I by J crates a layer.
    int I = 2;
    int J = 5;
    ::SortType SortType = ::SortType::Normal;
    glm::vec3 CellSize{4, 4, 4};

protected:
    void UpdatePositionAfterReceive(const ProductList& products) override;

private:
    void OnStateChanged(MachineState state);

    std::vector<Ref<NPCPackager>> packagers;

public:
    BOOST_DESCRIBE_CLASS(PackingMachine, (MachineInProductionChain), (PointsPackager, I, J, SortType, CellSize), (), ())
};
