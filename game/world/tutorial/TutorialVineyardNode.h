#pragma once
// A tutorial marker on a vineyard: shown only during its steps and only over the vineyard whose id it names.
#include "engine/base/Object.h"
#include "game/world/tutorial/TutorialSimpleNode.h"

#include <string>

class Vineyard;

class TutorialVineyardNode : public TutorialSimpleNode {
public:
    Ref<Vineyard> vineyard;
    std::string enableID;

    bool IsEnable() const override;

    BOOST_DESCRIBE_CLASS(TutorialVineyardNode, (TutorialSimpleNode), (vineyard, enableID), (), ())
};
