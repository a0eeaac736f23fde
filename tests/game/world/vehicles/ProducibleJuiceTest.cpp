// Which juices the owned machines can promise: a stage is out of reach without its machine, or when the next line
// takes everything it makes.
#include "../core/WorldTestSupport.h"

#include "game/model/UserData.h"

#include <gtest/gtest.h>

using namespace Quillon;

namespace {
// Sets up four machines of three types, without any store or vehicle, since the answers depend on
// ownership alone.
class ProducibleJuiceTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Template("Machine", R"(<Node name="Machine"><LinkProbe/></Node>)");
        Sheet("ConfigMap", "ID\tIndex\nm1\t1\n");
        Sheet("ConfigMachine", "ID\tMachineType\tPointIndex\tPrefabPath\tUnlockAtMap\n"
                               "C1\t1\t0\tPrefabs/Test/Machine\t9\n"
                               "C2\t1\t1\tPrefabs/Test/Machine\t9\n"
                               "B1\t2\t2\tPrefabs/Test/Machine\t9\n"
                               "P1\t3\t3\tPrefabs/Test/Machine\t9\n");
        Sheet("ConfigUpgradeMachines", "ID_NPC\nC1\nC2\nB1\nP1\n");
        Sheet("ConfigEvolveMachines", "ID_NPC\nC1\nC2\nB1\nP1\n");
        WriteMap();
    }
};

// Joins the enum values without a separator, so {Product_3, Product_4} becomes "34". This can be
// read back only while each value has one digit.
std::string Names(const std::vector<ProductType>& types) {
    std::string names;
    for (ProductType type : types)
        names += std::to_string(static_cast<int>(type));
    return names;
}
} // namespace

TEST_F(ProducibleJuiceTest, TheOwnedMachinesDecideWhatCanBeOrderedAndShown) {
    struct Case {
        std::vector<std::string> owned;
        std::string cannot;
        std::string shown;
    };
    // C1 with B1 leaves Product_3 out of reach, because B1 uses up what C1 makes; adding C2 brings
    // it back, and "35" shrinks to "5".
    const Case cases[] = {
        {{}, "345", "3"},          {{"C1", "B1"}, "35", "34"},       {{"C1", "C2", "B1"}, "5", "34"},
        {{"C1", "P1"}, "4", "35"}, {{"C1", "B1", "P1"}, "34", "34"},
    };
    // Every case starts from a new save and ends with Restart, so no machine carries over. Owner
    // is filled before Init and before the map starts.
    for (const Case& c : cases) {
        EnsureSave();
        PlayOn("m1", 0);
        UserData::MachineData.Value()->Owner = c.owned;
        UserData::MachineData.Value()->Init();
        Map& map = StartMap();
        SCOPED_TRACE(c.cannot);
        EXPECT_EQ(Names(map.GetProductsTypeCantProduce()), c.cannot);
        EXPECT_EQ(Names(map.DisplayProductsType()), c.shown);
        // The question about one product must agree with the list.
        EXPECT_EQ(map.CanProduceTheProduct(ProductType::Product_3), c.cannot.find('3') == std::string::npos);
        Restart();
    }
}
