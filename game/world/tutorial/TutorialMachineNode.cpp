/*
 * Narrows the inherited step test to one machine: a null machine or a different id makes it false.
 */
#include "game/world/tutorial/TutorialMachineNode.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/world/machines/MachineInProductionChain.h"

REGISTER_COMPONENT(TutorialMachineNode)

bool TutorialMachineNode::IsEnable() const { return TutorialNode::IsEnable() && machine && machine->ID() == enableID; }
