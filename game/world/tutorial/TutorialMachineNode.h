#pragma once
// A tutorial marker on one machine of the production chain: shown only during its steps and only over the machine
// whose id it names, so that one template serves every machine.
#include "engine/base/Object.h"
#include "game/world/tutorial/TutorialSimpleNode.h"

#include <string>

class MachineInProductionChain;

class TutorialMachineNode : public TutorialSimpleNode {
public:
    Ref<MachineInProductionChain> machine;
    std::string enableID;

    bool IsEnable() const override;

    BOOST_DESCRIBE_CLASS(TutorialMachineNode, (TutorialSimpleNode), (machine, enableID), (), ())
};
