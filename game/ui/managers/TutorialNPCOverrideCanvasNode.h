#pragma once
// Lifts a manager card above the tutorial's dimming during its steps, only the card of the manager it names.
#include "engine/base/Object.h"
#include "game/world/tutorial/TutorialOverrideCanvasNode.h"

#include <string>

class NpcManagerCardItem;

class TutorialNPCOverrideCanvasNode : public TutorialOverrideCanvasNode {
public:
    // The card it sits in, found on the first frame.
    Ref<NpcManagerCardItem> npcManagerCardItem;
    std::string enableID;

    bool IsEnable() const override;

protected:
    void OnStart() override;

public:
    BOOST_DESCRIBE_CLASS(TutorialNPCOverrideCanvasNode, (TutorialOverrideCanvasNode), (enableID), (), ())
};
