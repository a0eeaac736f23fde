#pragma once
// One value row of the manager popup: a caption, the value now and the value at the next level.
//
//     row->SetValue("Income:", "x1.5", "x2");
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"

#include <string>

class CompareStatComp final : public Component {
public:
    Ref<Text> CaptionTxt;
    Ref<Text> CurrentValue;
    Ref<Text> NextValue;

    void SetValue(const std::string& cap, const std::string& current, const std::string& nextValue);
    // Leaves the caption the asset wrote.
    void SetValue(const std::string& current, const std::string& nextValue);
};
BOOST_DESCRIBE_STRUCT(CompareStatComp, (Component), (CaptionTxt, CurrentValue, NextValue))
