#pragma once
// A tutorial marker on a manager card, a pointing hand for instance: shown only during its steps and only on the card
// of the manager it names, so that one card template serves every manager.
#include "engine/base/Object.h"
#include "game/world/tutorial/TutorialSimpleNode.h"

#include <string>

class NpcManagerCardItem;

class TutorialNPCSimpleNode : public TutorialSimpleNode {
public:
    // The card it sits in, found on the first frame.
    Ref<NpcManagerCardItem> npcManagerCardItem;
    std::string enableID;

    bool IsEnable() const override;

protected:
    void OnStart() override;

public:
    BOOST_DESCRIBE_CLASS(TutorialNPCSimpleNode, (TutorialSimpleNode), (enableID), (), ())
};
